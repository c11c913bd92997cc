#include "engine/serial/NrbfDocument.h"

#include <cstring>

namespace engine::serial {

size_t PrimitiveSize(PrimType t) {
    switch (t) {
        case PrimType::Boolean:
        case PrimType::Byte:
        case PrimType::SByte: return 1;
        case PrimType::Int16:
        case PrimType::UInt16: return 2;
        case PrimType::Int32:
        case PrimType::UInt32:
        case PrimType::Single: return 4;
        case PrimType::Int64:
        case PrimType::UInt64:
        case PrimType::Double:
        case PrimType::TimeSpan:
        case PrimType::DateTime: return 8;
        default: return 0;
    }
}

namespace {

// Nesting of inline records (value types inside value types). Real streams nest a few levels.
constexpr int kMaxDepth = 64;

uint64_t LoadLE(const uint8_t* p, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

uint64_t SignExtend(uint64_t v, size_t n) {
    if (n >= 8) return v;
    const uint64_t sign = 1ull << (8 * n - 1);
    return (v ^ sign) - sign;
}

bool IsSigned(PrimType t) {
    return t == PrimType::SByte || t == PrimType::Int16 || t == PrimType::Int32 || t == PrimType::Int64 ||
           t == PrimType::TimeSpan;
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
            Value v;
            if (!Record(type, v, 0, /*topLevel=*/true)) return false;
        }
        if (!doc_.Find(doc_.rootId)) return Fail("root object missing");
        return true;
    }

    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason) + " at offset " + std::to_string(pos_);
        return false;
    }
    size_t Left() const { return size_ - pos_; }
    bool Need(size_t n) { return n <= Left() ? true : Fail("unexpected end of stream"); }
    bool U8(uint8_t& v) {
        if (!Need(1)) return false;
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
    bool String(std::string_view& out) {
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) return Fail("bad string length");
            uint8_t b = 0;
            if (!U8(b)) return false;
            len |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (!Need(len)) return false;
        out = std::string_view(reinterpret_cast<const char*>(data_ + pos_), len);
        pos_ += len;
        return true;
    }
    bool StringCopy(std::string& out) {
        std::string_view v;
        if (!String(v)) return false;
        out.assign(v);
        return true;
    }

    bool Primitive(PrimType t, Value& v) {
        v.kind = Value::Kind::Primitive;
        v.prim = t;
        if (t == PrimType::Char) {
            // One UTF-8 sequence.
            uint8_t b0 = 0;
            if (!U8(b0)) return false;
            int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
            if (extra < 0) return Fail("bad char");
            uint32_t cp = extra == 0 ? b0 : b0 & (0x3f >> extra);
            for (int i = 0; i < extra; ++i) {
                uint8_t b = 0;
                if (!U8(b)) return false;
                if ((b & 0xc0) != 0x80) return Fail("bad char");
                cp = (cp << 6) | (b & 0x3f);
            }
            v.bits = cp;
            return true;
        }
        if (t == PrimType::Decimal) {
            std::string_view text;
            if (!String(text)) return false;
            v.bits = static_cast<uint64_t>(reinterpret_cast<const uint8_t*>(text.data()) - data_);
            v.count = static_cast<uint32_t>(text.size());
            return true;
        }
        size_t n = PrimitiveSize(t);
        if (n == 0) return Fail("bad primitive type");
        if (!Need(n)) return false;
        v.bits = LoadLE(data_ + pos_, n);
        if (IsSigned(t)) v.bits = SignExtend(v.bits, n);
        pos_ += n;
        return true;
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
            case BinaryType::SystemClass: return StringCopy(m.className);
            case BinaryType::Class: return StringCopy(m.className) && I32(m.libraryId);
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

    bool AddNode(Node&& n) {
        const auto index = static_cast<int32_t>(doc_.nodes.size());
        bool fresh = false;
        if (int32_t* slot = doc_.DirectSlot(n.id)) {
            fresh = *slot < 0;
            if (fresh) *slot = index;
        } else {
            fresh = doc_.otherIds.emplace(n.id, static_cast<uint32_t>(index)).second;
        }
        if (!fresh) return Fail("duplicate object id " + std::to_string(n.id));
        doc_.nodes.push_back(std::move(n));
        return true;
    }

    // Reads one record whose type byte was already read. `out` receives the value it stands for
    // where it is a member value (an object reference, null, a null run or a primitive).
    bool Record(uint8_t type, Value& out, int depth, bool topLevel) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary: {
                int32_t id = 0;
                std::string name;
                if (!I32(id) || !StringCopy(name)) return false;
                doc_.libraries[id] = std::move(name);
                out.kind = Value::Kind::NullRun;  // no value: the caller reads the next record
                out.count = 0;
                return true;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ClassRecord(static_cast<RecordType>(type), out, depth);
            case RecordType::BinaryObjectString: {
                Node n;
                n.kind = Node::Kind::String;
                if (!I32(n.id) || !String(n.text)) return false;
                out.kind = Value::Kind::Object;
                out.objectId = n.id;
                return AddNode(std::move(n));
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ArrayRecord(static_cast<RecordType>(type), out, depth);
            case RecordType::MemberPrimitiveTyped: {
                if (topLevel) return Fail("primitive outside an object");
                PrimType t;
                return PrimTypeByte(t) && Primitive(t, out);
            }
            case RecordType::MemberReference: {
                if (topLevel) return Fail("reference outside an object");
                out.kind = Value::Kind::Object;
                return I32(out.objectId);
            }
            case RecordType::ObjectNull:
                if (topLevel) return Fail("null outside an object");
                out.kind = Value::Kind::Null;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (topLevel) return Fail("null run outside an array");
                out.kind = Value::Kind::NullRun;
                if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                    uint8_t c = 0;
                    if (!U8(c)) return false;
                    out.count = c;
                } else {
                    int32_t c = 0;
                    if (!Count(c, "null count")) return false;
                    out.count = static_cast<uint32_t>(c);
                }
                if (out.count == 0) return Fail("empty null run");
                return true;
            }
            default: return Fail("unknown record type " + std::to_string(type));
        }
    }

    // Reads one member or element value: a raw primitive when the type says so, else records
    // until one that stands for a value (library records may come between).
    bool MemberValue(const MemberType* type, Value& v, int depth, bool allowRun) {
        if (type && type->binary == BinaryType::Primitive) return Primitive(type->prim, v);
        for (;;) {
            uint8_t rt = 0;
            if (!U8(rt)) return false;
            if (rt == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                if (!Record(rt, v, depth + 1, false)) return false;
                continue;
            }
            if (rt == static_cast<uint8_t>(RecordType::MessageEnd) || rt == 0) return Fail("record out of place");
            if (!Record(rt, v, depth + 1, false)) return false;
            if (v.kind == Value::Kind::NullRun && !allowRun) return Fail("null run outside an array");
            return true;
        }
    }

    bool ClassRecord(RecordType rt, Value& out, int depth) {
        Node n;
        n.kind = Node::Kind::Class;
        if (!I32(n.id)) return false;
        if (rt == RecordType::ClassWithId) {
            int32_t metaId = 0;
            if (!I32(metaId)) return false;
            auto it = metaById_.find(metaId);
            if (it == metaById_.end()) return Fail("unknown metadata id " + std::to_string(metaId));
            n.meta = static_cast<int32_t>(it->second);
        } else {
            ClassMeta meta;
            int32_t count = 0;
            if (!StringCopy(meta.name) || !Count(count, "member count")) return false;
            if (static_cast<size_t>(count) > Left()) return Fail("member count larger than the stream");
            meta.memberNames.resize(static_cast<size_t>(count));
            for (auto& name : meta.memberNames)
                if (!StringCopy(name)) return false;
            if (rt == RecordType::SystemClassWithMembersAndTypes || rt == RecordType::ClassWithMembersAndTypes) {
                meta.memberTypes.resize(meta.memberNames.size());
                for (auto& t : meta.memberTypes)
                    if (!BinaryTypeByte(t.binary)) return false;
                for (auto& t : meta.memberTypes)
                    if (!TypeInfo(t)) return false;
            }
            if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithMembers) {
                if (!I32(meta.libraryId)) return false;
            }
            n.meta = static_cast<int32_t>(doc_.metas.size());
            doc_.metas.push_back(std::move(meta));
        }
        const ClassMeta& meta = doc_.metas[static_cast<size_t>(n.meta)];
        if (rt != RecordType::ClassWithId) metaById_[n.id] = static_cast<uint32_t>(n.meta);
        const bool typed = !meta.memberTypes.empty();
        // The node's slots are taken before its members are read: inline records among them
        // append their own values after.
        n.first = static_cast<uint32_t>(doc_.values.size());
        n.count = static_cast<uint32_t>(meta.memberNames.size());
        doc_.values.resize(doc_.values.size() + n.count);
        for (uint32_t i = 0; i < n.count; ++i) {
            Value v;
            if (!MemberValue(typed ? &meta.memberTypes[i] : nullptr, v, depth, false)) return false;
            doc_.values[n.first + i] = v;
        }
        out.kind = Value::Kind::Object;
        out.objectId = n.id;
        return AddNode(std::move(n));
    }

    bool ArrayRecord(RecordType rt, Value& out, int depth) {
        Node n;
        n.kind = Node::Kind::Array;
        if (!I32(n.id)) return false;
        int32_t length = 0;
        if (rt == RecordType::BinaryArray) {
            uint8_t shape = 0;
            int32_t rank = 0;
            if (!U8(shape) || !Count(rank, "rank")) return false;
            // Single (0) and jagged (1) arrays are one-dimensional; others are not saved.
            if ((shape != 0 && shape != 1) || rank != 1) return Fail("unsupported array shape");
            if (!Count(length, "array length")) return false;
            if (!BinaryTypeByte(n.elementType.binary) || !TypeInfo(n.elementType)) return false;
        } else {
            if (!Count(length, "array length")) return false;
            if (rt == RecordType::ArraySinglePrimitive) {
                n.elementType.binary = BinaryType::Primitive;
                if (!PrimTypeByte(n.elementType.prim)) return false;
            } else if (rt == RecordType::ArraySingleString) {
                n.elementType.binary = BinaryType::String;
            }
        }
        n.length = static_cast<uint32_t>(length);
        if (n.elementType.binary == BinaryType::Primitive) {
            const PrimType t = n.elementType.prim;
            const size_t size = PrimitiveSize(t);
            if (size == 0) return Fail("unsupported primitive array type");
            if (n.length > Left() / size) return Fail("array longer than the stream");
            n.kind = Node::Kind::PrimitiveArray;
            n.prim = t;
            n.rawOffset = pos_;
            pos_ += n.length * size;
        } else {
            // Every element or null run takes at least one byte, so growth is bounded by the input.
            // Elements are gathered apart (inline records among them add values of their own).
            std::vector<Value> elements;
            uint64_t filled = 0;
            while (filled < n.length) {
                Value v;
                if (!MemberValue(nullptr, v, depth, true)) return false;
                if (v.kind == Value::Kind::NullRun) {
                    if (v.count > n.length - filled) return Fail("null run past the array's end");
                    filled += v.count;
                } else {
                    filled += 1;
                }
                elements.push_back(v);
            }
            n.first = static_cast<uint32_t>(doc_.values.size());
            n.count = static_cast<uint32_t>(elements.size());
            doc_.values.insert(doc_.values.end(), elements.begin(), elements.end());
        }
        out.kind = Value::Kind::Object;
        out.objectId = n.id;
        return AddNode(std::move(n));
    }

    Document& doc_;
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    std::string error_;
    std::unordered_map<int32_t, uint32_t> metaById_;
};

}  // namespace

Value Document::PrimitiveElement(const Node& n, uint32_t i) const {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.prim = n.prim;
    const size_t size = PrimitiveSize(n.prim);
    v.bits = LoadLE(bytes.data() + n.rawOffset + size_t{i} * size, size);
    if (IsSigned(n.prim)) v.bits = SignExtend(v.bits, size);
    return v;
}

ParseResult ParseNrbf(std::vector<uint8_t> bytes) {
    ParseResult result;
    Document doc;
    doc.bytes = std::move(bytes);
    // Every object takes some bytes, so these tables grow with the input only.
    const size_t direct = doc.bytes.size() / 4 + 16;
    doc.positiveIds.assign(direct, -1);
    doc.negativeIds.assign(direct, -1);
    doc.nodes.reserve(doc.bytes.size() / 24 + 4);
    doc.values.reserve(doc.bytes.size() / 4 + 4);
    Parser parser(doc);
    if (!parser.Run()) {
        result.error = parser.Error();
        return result;
    }
    result.document.emplace(std::move(doc));
    return result;
}

}  // namespace engine::serial
