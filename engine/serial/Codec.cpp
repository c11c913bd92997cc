/*
 * Supplies the shared, non-template side of reading and writing typed values: the tables a read
 * works in, cached lookups of members and class names, and the conversions for date-times, big
 * integers and enums. A ReadSession lends out the tables for one read. The Read functions resolve
 * a Value to its Node through the context, find members by name, and return false once something
 * does not fit. Lookups are remembered per class metadata, so many objects of one class cost one
 * search.
 */
#include "engine/serial/Codec.h"
#include "engine/serial/CodecContainers.h"

namespace engine::serial {

namespace {
// One set per thread, so reads on different threads need no lock and later reads reuse the memory
// already grown.
thread_local ReadSession::Tables t_tables;
// Tables grown past this by one large input are given back after its read.
constexpr size_t kKeepBytes = size_t{4} << 20;
}  // namespace

// A session opened while another is active on the same thread gets tables of its own, since
// sharing them would overwrite the outer read's document.
ReadSession::ReadSession() {
    if (!t_tables.busy) {
        tables_ = &t_tables;
    } else {
        own_ = std::make_unique<Tables>();
        tables_ = own_.get();
    }
    tables_->busy = true;
}

ReadSession::~ReadSession() {
    // Measured first, because bytes is emptied two lines below.
    const bool large = tables_->doc.bytes.size() > kKeepBytes;
    tables_->context.End();
    tables_->doc.bytes = {};  // no view into the caller's bytes outlives the read
    if (large) {
        tables_->doc = Document{};
        tables_->context = ReadContext{};
    }
    tables_->busy = false;
}

// Returns null for a node that is not a class or lacks the member. A miss is kept too, as -1, so
// an absent member is searched for only once per class.
const Value* FindMember(ReadContext& c, const Node& n, std::string_view name) {
    if (n.kind != Node::Kind::Class) return nullptr;
    const Document& doc = c.Doc();
    int32_t at = -1;
    if (const int32_t* known = c.Answer(n.meta, name)) {
        at = *known;
    } else {
        const auto names = doc.MemberNames(doc.Meta(n));
        for (size_t i = 0; i < names.size() && at < 0; ++i)
            if (names[i] == name) at = static_cast<int32_t>(i);
        c.KeepAnswer(n.meta, name, at);
    }
    return at < 0 ? nullptr : &doc.Values(n)[static_cast<size_t>(at)];
}

// Keeps its 0 or 1 in the same answers as FindMember's positions, under metadata and text. A text
// used here must therefore not also be looked up as a member name of the same class.
bool IsClassNamed(ReadContext& c, const Node& n, std::string_view prefix) {
    if (n.kind != Node::Kind::Class) return false;
    if (const int32_t* known = c.Answer(n.meta, prefix)) return *known != 0;
    const bool named = c.Doc().Meta(n).name.starts_with(prefix);
    c.KeepAnswer(n.meta, prefix, named ? 1 : 0);
    return named;
}

// Gives the smallest odd prime not below count: 0 gives 3, 4 gives 5, and 8 gives 11 because 9 is
// divisible by 3.
int32_t DictionaryHashSize(size_t count) {
    // The runtime's bucket counts are primes of at least 3.
    size_t p = count < 3 ? 3 : count;
    for (;; ++p) {
        bool prime = p % 2 != 0;
        for (size_t d = 3; prime && d * d <= p; d += 2) prime = p % d != 0;
        if (prime) return static_cast<int32_t>(p);
    }
}

bool Codec<engine::DateTime>::Read(ReadContext& c, const Value& v, engine::DateTime& out) {
    uint64_t raw = 0;
    if (v.kind == Value::Kind::Primitive && v.prim == PrimType::DateTime) {
        raw = v.bits;
    } else if (v.kind == Value::Kind::Object) {
        // A boxed date-time is a class with its packed field.
        const Node* n = c.Object(v);
        if (!n) return false;
        const Value* data = IsClassNamed(c, *n, "System.DateTime") ? FindMember(c, *n, "dateData") : nullptr;
        if (!data || data->kind != Value::Kind::Primitive) return Mismatch(c, "a date-time");
        raw = data->bits;
    } else {
        return Mismatch(c, "a date-time");
    }
    // The low 62 bits are the ticks and the top two the kind. Only the ticks are range checked;
    // the full value goes on to FromBinaryRaw.
    const int64_t ticks = static_cast<int64_t>(raw & 0x3fffffffffffffffull);
    if (ticks > engine::DateTime::MaxTicks) return c.Fail("date-time out of range");
    out = engine::DateTime::FromBinaryRaw(raw);
    return true;
}

const ClassShape& Codec<engine::BigInteger>::Shape() {
    static const ClassShape s{Name(), std::string(kNumericsLibrary), {"_sign", "_bits"},
                              {Codec<int32_t>::Type(), ArrayTypeOf<uint32_t>()}};
    return s;
}

void Codec<engine::BigInteger>::Write(NrbfWriter& w, const engine::BigInteger& v) {
    engine::BigInteger::Words words = v.ToWords();
    w.ClassHeader(Shape(), w.NewValueId());
    w.I32(words.sign);
    // A value small enough to sit in _sign alone has no words, and its _bits is written as null.
    // Read takes null the same way.
    if (words.bits.empty()) {
        w.Null();
        return;
    }
    // The words move into the callback, which then does not depend on this function's local
    // variable.
    w.Reference(w.Enqueue([bits = std::move(words.bits)](NrbfWriter& wa, int32_t id) {
        WriteArrayRecord<uint32_t>(wa, id, bits);
    }));
}

bool Codec<engine::BigInteger>::Read(ReadContext& c, const Value& v, engine::BigInteger& out) {
    const Node* n = c.Object(v);
    if (!n) return false;
    // Most saved numbers are big integers: where their two members are is one kept answer,
    // the positions plus one in 16 bits each (0: absent; -1: not a big integer).
    static constexpr std::string_view kShape = "System.Numerics.BigInteger members";
    if (n->kind != Node::Kind::Class) return Mismatch(c, "a big integer");
    const int32_t* known = c.Answer(n->meta, kShape);
    // -2 stands for no kept answer yet and is used only inside this function.
    int32_t shape = known ? *known : -2;
    if (shape == -2) {
        if (!IsClassNamed(c, *n, "System.Numerics.BigInteger")) {
            shape = -1;
        } else {
            const auto names = c.Doc().MemberNames(c.Doc().Meta(*n));
            int32_t at[2] = {0, 0};
            // Runs backwards so that the first of two equal names wins, as in FindMember.
            for (size_t i = names.size(); i-- > 0;) {
                if (names[i] == "_sign") at[0] = static_cast<int32_t>(i) + 1;
                if (names[i] == "_bits") at[1] = static_cast<int32_t>(i) + 1;
            }
            // Members _sign and _bits at positions 0 and 1 become 1 and 2, packed as 1 | 2 << 16 =
            // 131073. The limit of 0x8000 keeps the result from going negative and clashing with
            // the markers.
            shape = at[0] < 0x8000 && at[1] < 0x8000 ? at[0] | at[1] << 16 : -3;  // -3: not kept
        }
        if (shape != -3) c.KeepAnswer(n->meta, kShape, shape);
    }
    if (shape == -1) return Mismatch(c, "a big integer");
    const Value* sign = nullptr;
    const Value* bits = nullptr;
    if (shape == -3) {
        sign = FindMember(c, *n, "_sign");
        bits = FindMember(c, *n, "_bits");
    } else {
        const Value* values = c.Doc().Values(*n).data();
        if (shape & 0xffff) sign = values + (shape & 0xffff) - 1;
        if (shape >> 16) bits = values + (shape >> 16) - 1;
    }
    int32_t s = 0;
    if (!sign || !Codec<int32_t>::Read(c, *sign, s)) return c.Fail("big integer without sign");
    if (!bits || bits->kind == Value::Kind::Null) {
        out.AssignWords(s, nullptr, 0);
        return true;
    }
    const Node* array = c.Object(*bits);
    if (!array) return false;
    // The words as the runtime writes them, a uint[]: read from the stream's own bytes.
    if (array->kind == Node::Kind::PrimitiveArray && array->single && array->prim == PrimType::UInt32) {
        // Charged before the words are copied, so a length over the budget is refused first. 100
        // words cost 100 * 5 + 16 = 516.
        if (!c.Charge(size_t{array->length} * (sizeof(uint32_t) + 1) + 16)) return false;
        if (array->length != 0 && s == 0) return c.Fail("big integer with words but no sign");
        out.AssignWords(s, c.Doc().bytes.data() + array->first, array->length);
        return true;
    }
    // Any other array shape the element reads accept (or refuse).
    thread_local std::vector<uint32_t> words;
    // The vector keeps its capacity between calls, and so also the last call's words until they
    // are cleared.
    words.clear();
    if (!ReadArrayElements(c, *array, array->length, words)) return false;
    if (!words.empty() && s == 0) return c.Fail("big integer with words but no sign");
    out = engine::BigInteger::FromWords(s, words);
    return true;
}

// Accepts a bare integer or a boxed enum, whose class name must equal name exactly and whose
// number is in value__. On failure out is left unchanged.
bool ReadEnumValue(ReadContext& c, const Value& v, const std::string& name, int64_t& out) {
    const Value* inner = &v;
    if (v.kind == Value::Kind::Object) {
        const Node* n = c.Object(v);
        if (!n) return false;
        if (n->kind != Node::Kind::Class || c.Doc().Meta(*n).name != name) return Mismatch(c, name.c_str());
        inner = FindMember(c, *n, "value__");
        if (!inner) return c.Fail("enum without value__");
    }
    if (inner->kind != Value::Kind::Primitive) return Mismatch(c, name.c_str());
    // Only the eight integer types can underlie an enum here; other primitives are a mismatch.
    switch (inner->prim) {
        case PrimType::SByte:
        case PrimType::Byte:
        case PrimType::Int16:
        case PrimType::UInt16:
        case PrimType::Int32:
        case PrimType::UInt32:
        case PrimType::Int64:
        case PrimType::UInt64: out = inner->AsInt64(); return true;
        default: return Mismatch(c, name.c_str());
    }
}

}  // namespace engine::serial
