#include "engine/serial/NrbfDocument.h"

#include <algorithm>
#include <cstring>

namespace engine::serial {

void Document::Clear() {
    bytes = {};
    metas.clear();
    memberNames.clear();
    memberTypes.clear();
    memberPrims.clear();
    values.clear();
    nodes.clear();
    std::fill(positiveIds.begin(), positiveIds.end(), -1);
    std::fill(negativeIds.begin(), negativeIds.end(), -1);
    otherIds.clear();
    rootId = 0;
    metaById.clear();
    std::fill(metaByIdDirect.begin(), metaByIdDirect.end(), -1);
    std::fill(metaByNegativeId.begin(), metaByNegativeId.end(), -1);
    std::fill(referencesDirect.begin(), referencesDirect.end(), 0);
    referencesOther.clear();
    scratch.clear();
}

namespace {

// Nesting of inline records (value types inside value types). Real streams nest a few levels.
constexpr int kMaxDepth = 64;
// Arrays hold at most this many elements over all their dimensions (the runtime's own limit).
constexpr uint64_t kMaxElements = 0x7fffffff;

inline uint64_t LoadLE(const uint8_t* p, size_t n) {
    switch (n) {
        case 1: return p[0];
        case 2: return static_cast<uint64_t>(p[0]) | static_cast<uint64_t>(p[1]) << 8;
        case 4: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
        case 8: {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return v;
        }
        default: {
            uint64_t v = 0;
            for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
            return v;
        }
    }
}

// The bits of a fixed-size primitive of type `t` at `p` (signed types sign-extended); the
// caller has checked that PrimitiveSize(t) bytes are there.
inline uint64_t LoadPrimitive(PrimType t, const uint8_t* p) {
    switch (t) {
        case PrimType::SByte: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(p[0])));
        case PrimType::Int16: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(LoadLE(p, 2))));
        case PrimType::Int32: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(LoadLE(p, 4))));
        case PrimType::Boolean:
        case PrimType::Byte: return p[0];
        case PrimType::UInt16: return LoadLE(p, 2);
        case PrimType::UInt32:
        case PrimType::Single: return LoadLE(p, 4);
        default: return LoadLE(p, 8);  // Int64, UInt64, Double, TimeSpan, DateTime
    }
}

class Parser {
public:
    explicit Parser(Document& doc) : doc_(doc), data_(doc.bytes.data()), size_(doc.bytes.size()) {}

    bool Run() {
        uint8_t type = 0;
        if (!U8(type)) return false;
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) return Fail("missing stream header");
        int32_t root = 0, header = 0, major = 0, minor = 0;
        if (!I32(root) || !I32(header) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0) return Fail("unsupported stream version");
        doc_.rootId = root;
        // Every top-level record takes at least one byte, so this loop ends with the input.
        for (;;) {
            if (!U8(type)) return false;
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (!Record(type, Slot{&topLevel_, 0}, 0, /*topLevel=*/true)) return false;
        }
        Trim();
        if (!doc_.Find(doc_.rootId)) return Fail("root object missing");
        return true;
    }

    const std::string& Error() const { return error_; }

    // Cuts the value and node tables to what the records took.
    void Trim() {
        doc_.values.resize(valuesUsed_);
        doc_.nodes.resize(nodesUsed_);
    }

private:
    [[gnu::cold, gnu::noinline]] bool Fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason) + " at offset " + std::to_string(pos_);
        return false;
    }
    // Failures with a number in the reason, kept out of the hot functions.
    [[gnu::cold, gnu::noinline]] bool Fail(const char* reason, int64_t number) {
        return Fail(reason + std::to_string(number));
    }
    size_t Left() const { return size_ - pos_; }
    bool Need(size_t n) { return n <= Left() ? true : Fail("unexpected end of stream"); }
    bool U8(uint8_t& v) {
        if (pos_ >= size_) return Fail("unexpected end of stream");
        v = data_[pos_++];
        return true;
    }
    bool I32(int32_t& v) {
        if (!Need(4)) return false;
        v = static_cast<int32_t>(LoadLE(data_ + pos_, 4));
        pos_ += 4;
        return true;
    }
    bool Count(int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }
    // A length-prefixed string; the length is checked against the bytes left first.
    bool String(std::string_view& out) {
        uint32_t len = 0;
        if (pos_ < size_ && data_[pos_] < 0x80) {
            len = data_[pos_++];
        } else {
            if (!LongLength(len)) return false;
        }
        if (!Need(len)) return false;
        out = std::string_view(reinterpret_cast<const char*>(data_ + pos_), len);
        pos_ += len;
        return true;
    }
    bool LongLength(uint32_t& len) {
        for (int shift = 0;; shift += 7) {
            if (shift > 28) return Fail("bad string length");
            uint8_t b = 0;
            if (!U8(b)) return false;
            len |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return true;
        }
    }

    // One char: a UTF-8 sequence. `units` is how many UTF-16 code units it stands for.
    bool Char(uint32_t& cp, int& units) {
        uint8_t b0 = 0;
        if (!U8(b0)) return false;
        const int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
        if (extra < 0) return Fail("bad char");
        cp = extra == 0 ? b0 : b0 & (0x3f >> extra);
        for (int i = 0; i < extra; ++i) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            if ((b & 0xc0) != 0x80) return Fail("bad char");
            cp = (cp << 6) | (b & 0x3f);
        }
        units = cp >= 0x10000 ? 2 : 1;
        return true;
    }

    bool Primitive(PrimType t, Value& v) {
        v.kind = Value::Kind::Primitive;
        v.prim = t;
        const size_t n = PrimitiveSize(t);
        if (n != 0) {
            if (!Need(n)) return false;
            v.bits = LoadPrimitive(t, data_ + pos_);
            pos_ += n;
            return true;
        }
        if (t == PrimType::Char) {
            uint32_t cp = 0;
            int units = 0;
            if (!Char(cp, units)) return false;
            v.bits = cp;
            return true;
        }
        if (t == PrimType::Decimal) {
            // The decimal's invariant text.
            std::string_view text;
            if (!String(text)) return false;
            v.bits = static_cast<uint64_t>(reinterpret_cast<const uint8_t*>(text.data()) - data_);
            v.count = static_cast<uint32_t>(text.size());
            return true;
        }
        return Fail("bad primitive type");
    }

    bool PrimTypeByte(PrimType& t) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        t = static_cast<PrimType>(b);
        if (b == 4 || b == 0 || b > 18) return Fail("bad primitive type");
        return true;
    }

    bool TypeInfo(MemberType& m) {
        switch (m.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!PrimTypeByte(m.prim)) return false;
                if (m.prim == PrimType::Null || m.prim == PrimType::String) return Fail("bad primitive type");
                return true;
            case BinaryType::SystemClass: return String(m.className);
            case BinaryType::Class: return String(m.className) && I32(m.libraryId);
            default: return true;
        }
    }

    bool BinaryTypeByte(BinaryType& t) {
        uint8_t b = 0;
        if (!U8(b)) return false;
        if (b > 7) return Fail("bad member type");
        t = static_cast<BinaryType>(b);
        return true;
    }

    // The value and node tables grow in steps, cut to what was taken at the end (Trim): the
    // library's general growth path, taken for every record, cost more than reading most records.
    // Entries taken are value-initialised, as the growth made them.
    size_t TakeValues(size_t n) {
        const size_t first = valuesUsed_;
        const size_t size = doc_.values.size();
        if (n > size - first) doc_.values.resize(std::max(size + size / 2 + 256, first + n));
        valuesUsed_ = first + n;
        return first;
    }
    size_t TakeNode() {
        const size_t index = nodesUsed_;
        if (index == doc_.nodes.size()) doc_.nodes.resize(index + index / 2 + 64);
        nodesUsed_ = index + 1;
        return index;
    }

    // The id's slot in the direct tables (grown on demand), or null when the id is too large.
    int32_t* DirectSlot(int32_t id) {
        // Ids above the input's size cannot all be in use: those go to the map.
        const size_t cap = size_ + 16;
        std::vector<int32_t>* table = &doc_.positiveIds;
        size_t index = 0;
        if (id >= 0) {
            index = static_cast<size_t>(id);
        } else {
            table = &doc_.negativeIds;
            index = static_cast<size_t>(-static_cast<int64_t>(id));
        }
        if (index >= cap) return nullptr;
        if (index >= table->size()) table->resize(std::min(cap, std::max(index + 1, table->size() * 2 + 64)), -1);
        return &(*table)[index];
    }

    // Metadata by the id of the record that defined it: small positive ids in a direct table.
    // (Value records such as enums and big integers have negative ids: a table for those too.)
    int32_t MetaOf(int32_t id) const {
        const auto& table = id >= 0 ? doc_.metaByIdDirect : doc_.metaByNegativeId;
        const size_t index = id >= 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
        if (index < table.size()) return table[index];
        auto it = metaById_.find(id);
        return it == metaById_.end() ? -1 : static_cast<int32_t>(it->second);
    }
    void SetMetaOf(int32_t id, int32_t meta) {
        auto& table = id >= 0 ? doc_.metaByIdDirect : doc_.metaByNegativeId;
        const size_t index = id >= 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
        if (index < size_ + 16) {
            if (index >= table.size()) table.resize(std::min(size_ + 16, std::max(index + 1, table.size() * 2 + 64)), -1);
            table[index] = meta;
        } else {
            metaById_[id] = static_cast<uint32_t>(meta);
        }
    }

    void CountReference(int32_t id) {
        if (id >= 0 && static_cast<size_t>(id) < size_ + 16) {
            auto& table = doc_.referencesDirect;
            const auto index = static_cast<size_t>(id);
            if (index >= table.size()) table.resize(std::min(size_ + 16, std::max(index + 1, table.size() * 2 + 64)), 0);
            if (table[index] < 2) ++table[index];
        } else if (uint8_t& refs = doc_.referencesOther[id]; refs < 2) {
            ++refs;
        }
    }

    // Registers node `index` under its id. `depth` above 0: the record stands in place of a
    // member or element value.
    bool AddNode(size_t index, int depth) {
        Node& n = doc_.nodes[index];
        n.inlined = depth > 0;
        bool fresh = false;
        if (int32_t* slot = DirectSlot(n.id)) {
            fresh = *slot < 0;
            if (fresh) *slot = static_cast<int32_t>(index);
        } else {
            fresh = doc_.otherIds.emplace(n.id, static_cast<uint32_t>(index)).second;
        }
        if (!fresh) return Fail("duplicate object id ", n.id);
        return true;
    }

    // Where a value goes: an entry of a table that may grow while nested records are read, so
    // it is reached through its table at the moment it is written. Values are written field by
    // field where they rest, never assembled aside and copied (a copy right after such writes
    // waits for them to reach the cache).
    struct Slot {
        std::vector<Value>* table;
        size_t index;
        Value& operator*() const { return (*table)[index]; }
    };
    static void SetObject(Value& v, int32_t id) {
        v.kind = Value::Kind::Object;
        v.objectId = id;
    }

    // Reads one record whose type byte was already read. `out` receives the value it stands for
    // where it is a member value (an object reference, null, a null run or a primitive).
    bool Record(uint8_t type, Slot out, int depth, bool topLevel) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary: {
                // Classes bind by name whatever library they name, so only the record's form matters.
                int32_t id = 0;
                std::string_view name;
                if (!I32(id) || !String(name)) return false;
                Value& v = *out;
                v.kind = Value::Kind::NullRun;  // no value: the caller reads the next record
                v.count = 0;
                return true;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ClassRecord(static_cast<RecordType>(type), out, depth);
            case RecordType::BinaryObjectString: {
                int32_t id = 0;
                std::string_view text;
                if (!I32(id) || !String(text)) return false;
                const size_t index = TakeNode();
                Node& n = doc_.nodes[index];
                n.kind = Node::Kind::String;
                n.id = id;
                n.first = static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(text.data()) - data_);
                n.count = static_cast<uint32_t>(text.size());
                SetObject(*out, id);
                return AddNode(index, depth);
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ArrayRecord(static_cast<RecordType>(type), out, depth);
            case RecordType::MemberPrimitiveTyped: {
                if (topLevel) return Fail("primitive outside an object");
                PrimType t;
                if (!PrimTypeByte(t)) return false;
                if (t == PrimType::Null || t == PrimType::String) return Fail("bad primitive type");
                return Primitive(t, *out);
            }
            case RecordType::MemberReference: {
                if (topLevel) return Fail("reference outside an object");
                int32_t id = 0;
                if (!I32(id)) return false;
                SetObject(*out, id);
                CountReference(id);
                return true;
            }
            case RecordType::ObjectNull:
                if (topLevel) return Fail("null outside an object");
                (*out).kind = Value::Kind::Null;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (topLevel) return Fail("null run outside an array");
                uint32_t count = 0;
                if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                    uint8_t c = 0;
                    if (!U8(c)) return false;
                    count = c;
                } else {
                    int32_t c = 0;
                    if (!Count(c, "null count")) return false;
                    count = static_cast<uint32_t>(c);
                }
                if (count == 0) return Fail("empty null run");
                Value& v = *out;
                v.kind = Value::Kind::NullRun;
                v.count = count;
                return true;
            }
            default: return Fail("unknown record type ", type);
        }
    }

    // Reads one member or element value given by records: records until one that stands for a
    // value (library records may come between).
    bool MemberValue(Slot v, int depth, bool allowRun) {
        // The commonest values, references and nulls, first and in place.
        if (pos_ < size_) {
            const uint8_t rt = data_[pos_];
            if (rt == static_cast<uint8_t>(RecordType::MemberReference) && Left() >= 5) {
                const auto id = static_cast<int32_t>(LoadLE(data_ + pos_ + 1, 4));
                pos_ += 5;
                SetObject(*v, id);
                CountReference(id);
                return true;
            }
            if (rt == static_cast<uint8_t>(RecordType::ObjectNull)) {
                ++pos_;
                (*v).kind = Value::Kind::Null;
                return true;
            }
        }
        for (;;) {
            uint8_t rt = 0;
            if (!U8(rt)) return false;
            if (rt == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                if (!Record(rt, v, depth + 1, false)) return false;
                continue;
            }
            if (rt == static_cast<uint8_t>(RecordType::MessageEnd) || rt == 0) return Fail("record out of place");
            if (!Record(rt, v, depth + 1, false)) return false;
            if ((*v).kind == Value::Kind::NullRun && !allowRun) return Fail("null run outside an array");
            return true;
        }
    }

    bool ClassRecord(RecordType rt, Slot out, int depth) {
        int32_t id = 0;
        int32_t metaIndex = -1;
        if (!I32(id)) return false;
        if (rt == RecordType::ClassWithId) {
            int32_t metaId = 0;
            if (!I32(metaId)) return false;
            metaIndex = MetaOf(metaId);
            if (metaIndex < 0) return Fail("unknown metadata id ", metaId);
        } else {
            ClassMeta meta;
            int32_t count = 0;
            if (!String(meta.name) || !Count(count, "member count")) return false;
            if (static_cast<size_t>(count) > Left()) return Fail("member count larger than the stream");
            meta.first = static_cast<uint32_t>(doc_.memberNames.size());
            meta.count = static_cast<uint32_t>(count);
            doc_.memberNames.resize(meta.first + meta.count);
            for (uint32_t i = 0; i < meta.count; ++i)
                if (!String(doc_.memberNames[meta.first + i])) return false;
            meta.typed = rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes;
            doc_.memberPrims.resize(meta.first + meta.count, 0);
            if (meta.typed) {
                // Member types share the names' numbering.
                doc_.memberTypes.resize(meta.first + meta.count);
                MemberType* types = doc_.memberTypes.data() + meta.first;
                for (uint32_t i = 0; i < meta.count; ++i)
                    if (!BinaryTypeByte(types[i].binary)) return false;
                uint8_t* prims = doc_.memberPrims.data() + meta.first;
                for (uint32_t i = 0; i < meta.count; ++i) {
                    if (!TypeInfo(types[i])) return false;
                    if (types[i].binary == BinaryType::Primitive && PrimitiveSize(types[i].prim) != 0)
                        prims[i] = static_cast<uint8_t>(types[i].prim);
                }
            }
            if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithMembers) {
                if (!I32(meta.libraryId)) return false;
            }
            metaIndex = static_cast<int32_t>(doc_.metas.size());
            doc_.metas.push_back(meta);
            SetMetaOf(id, metaIndex);
        }
        // Copied: inline records among the members may add metadata (and move the tables).
        const ClassMeta meta = doc_.metas[static_cast<size_t>(metaIndex)];
        // The node and its value slots are taken before the members are read: inline records
        // among them append their own after.
        const size_t index = TakeNode();
        const auto first = static_cast<uint32_t>(TakeValues(meta.count));
        {
            Node& n = doc_.nodes[index];
            n.kind = Node::Kind::Class;
            n.id = id;
            n.meta = metaIndex;
            n.first = first;
            n.count = meta.count;
        }
        uint32_t i = 0;
        while (i < meta.count) {
            // Most members are fixed-size primitives: runs of them read straight into their
            // slots, through local copies of the cursor and the tables (which a byte store could
            // otherwise be changing, for all the compiler knows).
            {
                const uint8_t* prims = doc_.memberPrims.data() + meta.first;
                Value* slots = doc_.values.data() + first;
                const uint8_t* data = data_;
                const size_t end = size_;
                size_t pos = pos_;
                for (; i < meta.count; ++i) {
                    const auto prim = static_cast<PrimType>(prims[i]);
                    if (prim == PrimType::None) break;
                    const size_t size = PrimitiveSize(prim);
                    if (size > end - pos) {
                        pos_ = pos;
                        return Need(size);
                    }
                    const uint64_t bits = LoadPrimitive(prim, data + pos);
                    pos += size;
                    Value& slot = slots[i];
                    slot.kind = Value::Kind::Primitive;
                    slot.prim = prim;
                    slot.bits = bits;
                }
                pos_ = pos;
                if (i == meta.count) break;
            }
            const uint32_t at = first + i++;
            if (meta.typed) {
                // A primitive of variable size (a char or a decimal).
                const MemberType& type = doc_.memberTypes[meta.first + i - 1];
                if (type.binary == BinaryType::Primitive) {
                    if (!Primitive(type.prim, doc_.values[at])) return false;
                    continue;
                }
            }
            // Then references, without the general record reader.
            if (Left() >= 5 && data_[pos_] == static_cast<uint8_t>(RecordType::MemberReference)) {
                const auto ref = static_cast<int32_t>(LoadLE(data_ + pos_ + 1, 4));
                pos_ += 5;
                SetObject(doc_.values[at], ref);
                CountReference(ref);
                continue;
            }
            if (!MemberValue(Slot{&doc_.values, at}, depth, false)) return false;
        }
        SetObject(*out, id);
        return AddNode(index, depth);
    }

    // The head of a BinaryArray: shape, rank, lengths, lower bounds, element type.
    bool BinaryArrayHead(bool& single, MemberType& element, uint64_t& elements) {
        uint8_t shape = 0;
        int32_t rank = 0;
        if (!U8(shape)) return false;
        if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset)) return Fail("unknown array shape");
        if (!Count(rank, "rank")) return false;
        const auto s = static_cast<ArrayShape>(shape);
        const bool multi = s == ArrayShape::Rectangular || s == ArrayShape::RectangularOffset;
        if (rank < 1 || (!multi && rank != 1) || rank > 32) return Fail("bad array rank");
        elements = 1;
        for (int32_t i = 0; i < rank; ++i) {
            int32_t length = 0;
            if (!Count(length, "array length")) return false;
            elements *= static_cast<uint64_t>(length);
            if (elements > kMaxElements) return Fail("array longer than the stream");
        }
        const bool offset = s == ArrayShape::SingleOffset || s == ArrayShape::JaggedOffset || s == ArrayShape::RectangularOffset;
        bool zeroBased = true;
        if (offset) {
            for (int32_t i = 0; i < rank; ++i) {
                int32_t lower = 0;
                if (!I32(lower)) return false;
                zeroBased = zeroBased && lower == 0;
            }
        }
        single = rank == 1 && zeroBased;
        return BinaryTypeByte(element.binary) && TypeInfo(element);
    }

    bool ArrayRecord(RecordType rt, Slot out, int depth) {
        int32_t id = 0;
        if (!I32(id)) return false;
        uint64_t elements = 0;
        bool single = true;
        MemberType element;  // the declared element type (BinaryArray), Object otherwise
        if (rt == RecordType::BinaryArray) {
            if (!BinaryArrayHead(single, element, elements)) return false;
        } else {
            int32_t length = 0;
            if (!Count(length, "array length")) return false;
            elements = static_cast<uint64_t>(length);
            if (rt == RecordType::ArraySinglePrimitive) {
                element.binary = BinaryType::Primitive;
                if (!PrimTypeByte(element.prim)) return false;
                if (element.prim == PrimType::Null || element.prim == PrimType::String)
                    return Fail("bad primitive type");
            } else if (rt == RecordType::ArraySingleString) {
                element.binary = BinaryType::String;
            }
        }
        const auto length = static_cast<uint32_t>(elements);
        const size_t index = TakeNode();
        {
            Node& n = doc_.nodes[index];
            n.kind = Node::Kind::Array;
            n.id = id;
            n.single = single;
            n.length = length;
        }
        uint32_t first = 0, count = 0;
        if (element.binary == BinaryType::Primitive) {
            const PrimType t = element.prim;
            doc_.nodes[index].prim = t;
            if (const size_t size = PrimitiveSize(t)) {
                if (length > Left() / size) return Fail("array longer than the stream");
                doc_.nodes[index].kind = Node::Kind::PrimitiveArray;
                first = static_cast<uint32_t>(pos_);
                pos_ += length * size;
            } else {
                // Chars (UTF-8, one sequence per char) and decimals (texts): each element is read.
                if (length > Left()) return Fail("array longer than the stream");
                first = static_cast<uint32_t>(valuesUsed_);
                uint32_t filled = 0;
                while (filled < length) {
                    Value& v = doc_.values[TakeValues(1)];
                    if (t == PrimType::Char) {
                        uint32_t cp = 0;
                        int units = 0;
                        if (!Char(cp, units)) return false;
                        v.kind = Value::Kind::Primitive;
                        v.prim = t;
                        v.bits = cp;
                        filled += static_cast<uint32_t>(units);
                        if (filled > length) return Fail("bad char");
                    } else {
                        if (!Primitive(t, v)) return false;
                        ++filled;
                    }
                }
                count = static_cast<uint32_t>(valuesUsed_ - first);
            }
        } else {
            // Every element or null run takes at least one byte, so growth is bounded by the input.
            // Elements gather on the scratch stack: inline records among them add values of their own.
            const size_t base = scratch_.size();
            uint64_t filled = 0;
            while (filled < length) {
                const size_t slot = scratch_.size();
                scratch_.emplace_back();
                if (!MemberValue(Slot{&scratch_, slot}, depth, true)) return false;
                const Value& v = scratch_[slot];
                if (v.kind == Value::Kind::NullRun) {
                    if (v.count > length - filled) return Fail("null run past the array's end");
                    filled += v.count;
                } else {
                    filled += 1;
                }
            }
            count = static_cast<uint32_t>(scratch_.size() - base);
            first = static_cast<uint32_t>(TakeValues(count));
            std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(base), scratch_.end(), doc_.values.begin() + first);
            scratch_.resize(base);
        }
        Node& n = doc_.nodes[index];
        n.first = first;
        n.count = count;
        SetObject(*out, id);
        return AddNode(index, depth);
    }

    Document& doc_;
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    size_t valuesUsed_ = 0;
    size_t nodesUsed_ = 0;
    std::string error_;
    std::unordered_map<int32_t, uint32_t>& metaById_ = doc_.metaById;
    std::vector<Value>& scratch_ = doc_.scratch;
    std::vector<Value> topLevel_ = std::vector<Value>(1);  // where top-level records put their value
};

}  // namespace

Value Document::PrimitiveElement(const Node& n, uint32_t i) const {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.prim = n.prim;
    const size_t size = PrimitiveSize(n.prim);
    v.bits = LoadPrimitive(n.prim, bytes.data() + n.first + size_t{i} * size);
    return v;
}

bool ParseNrbf(std::span<const uint8_t> bytes, Document& doc, std::string& error) {
    doc.Clear();
    if (bytes.size() >= UINT32_MAX) {
        error = "stream too large";
        return false;
    }
    doc.bytes = bytes;
    // Every record and value takes some bytes: these bounds are never passed by much.
    doc.nodes.reserve(bytes.size() / 24 + 4);
    doc.values.reserve(bytes.size() / 4 + 4);
    Parser parser(doc);
    if (!parser.Run()) {
        parser.Trim();
        error = parser.Error();
        return false;
    }
    return true;
}

}  // namespace engine::serial
