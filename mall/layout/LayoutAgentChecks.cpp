// The agents' templates as the customers read them: the shell, the bubble's parts, the four
// facing sub-models of every customer model with their clips and body parts, the catalogue of
// the reference models with a pooled piece of the same shape for every entry, the runway and
// yoga figures, and the effects the customers spawn.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "agents/AiBubble.h"
#include "agents/AiCustomer_Move.h"
#include "agents/AiStorll.h"
#include "agents/BodyParts.h"
#include "mall/layout/LayoutTree.h"

using namespace layout_check;

namespace {

// Binary mode keeps the bytes as stored. Null means that the file could not be opened; an empty
// file gives an empty string, which Load then reports as not parsing.
std::optional<std::string> Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A built-in template "Ai/<group>/<name>": its tree, or a finding.
std::optional<JNode> Load(const Ctx& ctx, const std::string& dataDir, const std::string& group, const std::string& name,
                          std::vector<std::shared_ptr<json>>& keep) {
    const std::string rel = "Ai/" + group + "/" + name;
    auto text = Read(dataDir + "/Resources/" + rel + ".json");
    if (!text) {
        ctx.Fail(rel, "agent template is missing");
        return std::nullopt;
    }
    // Parsing with exceptions off gives a discarded value on bad text, so one broken template
    // becomes a finding and the run goes on.
    auto doc = std::make_shared<json>(json::parse(*text, nullptr, false));
    if (doc->is_discarded() || !doc->contains("object")) {
        ctx.Fail(rel, "agent template does not parse");
        return std::nullopt;
    }
    // The nodes reach their JSON through desc pointers, so the document has to outlive the
    // returned tree; keep holds it until the caller is done.
    keep.push_back(doc);
    return Build((*doc)["object"], "Ai/" + group, {});
}

// Goes down one child name per part and gives null at the first that is missing. A null start
// stays null, and an empty path gives the start node itself.
const JNode* Path(const JNode* n, const std::string& path) {
    std::stringstream s(path);
    std::string part;
    while (n && std::getline(s, part, '/')) n = Child(n, part);
    return n;
}

const JNode* NeedPath(const Ctx& ctx, const JNode* root, const std::string& path) {
    const JNode* n = Path(root, path);
    if (!n) ctx.Fail(root->path + "/" + path, "missing");
    return n;
}

std::set<std::string> Names(const JNode* n, std::set<std::string> out = {}) {
    if (!n) return out;
    out.insert(n->name);
    for (auto& c : n->children) out = Names(&c, std::move(out));
    return out;
}

// Joins the values from every component of that type on the node. Absent parts give an empty list,
// but a value that is not a string makes get throw.
std::vector<std::string> Strings(const JNode* n, const std::string& comp, const std::string& field) {
    std::vector<std::string> out;
    if (!n || !n->desc || !n->desc->contains("components")) return out;
    for (auto& c : (*n->desc)["components"])
        if (c.value("type", std::string()) == comp && c.contains("fields") && c["fields"].contains(field))
            for (auto& v : c["fields"][field]) out.push_back(v.get<std::string>());
    return out;
}

// Takes the first match. -1 stands for absent, so a stored -1 can't be told from a missing field;
// the caller rejects both.
int IntField(const JNode* n, const std::string& comp, const std::string& field) {
    if (!n || !n->desc || !n->desc->contains("components")) return -1;
    for (auto& c : (*n->desc)["components"])
        if (c.value("type", std::string()) == comp && c.contains("fields") && c["fields"].contains(field))
            return c["fields"][field].get<int>();
    return -1;
}

// Order matters: entries 0 and 1 share the first half, 2 and 3 the second, which lets h * 2 and v
// / 2 convert between half and view. kSuffix runs parallel to this table.
const char* const kViews[4][2] = {{"UpAndRight", "Back"}, {"UpAndRight", "Front"}, {"DownAndLeft", "Front"}, {"DownAndLeft", "Back"}};
const int kSuffix[4] = {1, 0, 2, 3};  // the pieces' last number: up 1, right 0, down 2, left 3

// With body false a model is checked for its two halves, the four views, their clips and child
// counts; true adds the parts from which a dressed customer is put together.
void CheckFacings(const Ctx& ctx, const JNode& model, bool body) {
    std::vector<std::string> clips;
    // Manicure is taken as the last state, so a state added after it in the enum would go
    // unchecked. States without a clip are skipped.
    for (int s = 0; s <= static_cast<int>(AiState::Manicure); ++s)
        if (const char* c = AiCustomer_Move::ClipOf(static_cast<AiState>(s))) clips.push_back(c);
    for (int h = 0; h < 2; ++h) {
        const JNode* half = NeedAt(ctx, &model, static_cast<size_t>(h), h == 0 ? "UpAndRight" : "DownAndLeft");
        if (!half) continue;
        if (half->name != kViews[h * 2][0]) ctx.Fail(half->path, std::string("must be named ") + kViews[h * 2][0]);
        if (body) NeedComponent(ctx, half, "BodyPartsCol");
    }
    for (auto& v : kViews) {
        const JNode* sub = NeedPath(ctx, &model, std::string(v[0]) + "/" + v[1]);
        if (!sub) continue;
        NeedComponent(ctx, sub, "Animation");
        const auto have = Strings(sub, "Animation", "clips");
        for (auto& c : clips)
            if (std::find(have.begin(), have.end(), c) == have.end()) ctx.Fail(sub->path, "has no clip \"" + c + "\"");
        NeedCount(ctx, sub, 3);  // the third child is the coffee cup
        if (!body) continue;
        NeedComponent(ctx, sub, "BodyInitPartsColI");
        NeedComponent(ctx, sub, "InstanNewBodyItem");
        NeedCount(ctx, NeedAt(ctx, sub, 0, "skeleton"), 1);
        for (int i = 0; i < 2; ++i) NeedPath(ctx, sub, "skin/skin" + std::to_string(i));
        // The limits come from the agents' own constants, so raising one there makes this check
        // ask for more parts.
        for (int i = 0; i < BodyInitPartsColI::kSkins; ++i) NeedPath(ctx, sub, "heads/h" + std::to_string(i));
        for (int i = 0; i < BodyInitPartsColI::kBodyParts; ++i)
            NeedComponent(ctx, NeedPath(ctx, sub, "body/b" + std::to_string(i)), "SkinnedBones");
        for (int i = 0; i < InstanNewBodyItem::kSlots; ++i) NeedPath(ctx, sub, "slots/s" + std::to_string(i));
    }
}

// The clothes ids each slot is drawn from by the try-on tables of both malls.
bool Drawn(int slot, int id) { return slot == 1 ? id < 15 : id < 10; }

}  // namespace

// A finding does not stop the run: each block works on what did load, and an empty result means
// that no check failed. keep is declared at the top so that it spans all the trees used below.
std::vector<LayoutIssue> LayoutValidator::ValidateAgents(const std::string& dataDir) {
    std::vector<LayoutIssue> out;
    Ctx ctx{"Resources", &out};
    std::vector<std::shared_ptr<json>> keep;
    if (auto t = Load(ctx, dataDir, "Other", "AI_Basic", keep)) {
        for (const char* c : {"AiCustomer_Move", "AiBase_Col", "AiStorll"}) NeedComponent(ctx, &*t, c);
        NeedAt(ctx, &*t, 0, "the bubble anchor");
    }
    if (auto t = Load(ctx, dataDir, "Other", "Bubble", keep)) {
        NeedComponent(ctx, &*t, "AiBubble");
        for (const std::string& p : AiBubble::PartPaths()) {
            const JNode* n = NeedPath(ctx, &*t, p);
            if (!n) continue;
            // The length test comes first because size() - 5 would wrap round for shorter paths.
            if (p.size() > 5 && p.substr(p.size() - 5) == "/fill") NeedComponent(ctx, n, "Image");
        }
        NeedComponent(ctx, Path(&*t, "CDFilled_BGParent/cdFill_btn"), "Button");
        NeedComponent(ctx, Path(&*t, "bubble_obj/bubble_text"), "Text");
        NeedComponent(ctx, Path(&*t, "Emoticons_Img"), "Image");
    }
    for (const char* y : {"yujia_men", "yujia_women"})
        if (auto t = Load(ctx, dataDir, "Other", y, keep)) {
            NeedComponent(ctx, &*t, "YogaCol");
            for (int i = 0; i < YogaCol::kPoses; ++i) NeedPath(ctx, &*t, "model/pose" + std::to_string(i));
            for (int k = 1; k <= 3; ++k)
                for (int i = 0; i < YogaCol::kHeads; ++i) NeedPath(ctx, &*t, "head" + std::to_string(k) + "/h" + std::to_string(i));
        }
    for (int i = 1; i <= 5; ++i)
        if (auto t = Load(ctx, dataDir, "Student", "Twoman00" + std::to_string(i), keep)) CheckFacings(ctx, *t, false);
    for (int c : {1, 2})
        for (const char* sex : {"women", "men"}) {
            const std::string chapter = std::to_string(c);
            auto model = Load(ctx, dataDir, "Student", std::string("studen_") + sex + "_" + chapter, keep);
            if (model) {
                NeedComponent(ctx, &*model, "InstanNewBody");
                CheckFacings(ctx, *model, true);
            }
            const std::string refName = std::string(std::string(sex) == "men" ? "Man_" : "Women_") + chapter;
            auto ref = Load(ctx, dataDir, "Student", refName, keep);
            if (!ref) continue;
            // One skeleton serves all four views: the names under the first child of
            // UpAndRight/Back are the set in which the bones of every piece are looked up.
            const std::set<std::string> bones = model ? Names(At(Path(&*model, "UpAndRight/Back"), 0)) : std::set<std::string>{};
            for (int v = 0; v < 4; ++v) {
                if (const JNode* half = NeedAt(ctx, &*ref, static_cast<size_t>(v / 2 == 0 ? 0 : 1))) NeedComponent(ctx, half, "BodyPartsCol");
                const JNode* items = NeedPath(ctx, &*ref, std::string(kViews[v][0]) + "/" + kViews[v][1] + "/items");
                if (!items) continue;
                std::set<int> ids;
                for (auto& item : items->children) {
                    const int id = IntField(&item, "BodyPartsColItem", "index");
                    if (id < 0) {
                        ctx.Fail(item.path, "has no BodyPartsColItem with an index");
                        continue;
                    }
                    if (!ids.insert(id).second) ctx.Fail(item.path, "repeats clothes id " + std::to_string(id));
                    for (int s = 0; s < InstanNewBodyItem::kSlots; ++s) {
                        const JNode* piece = Child(&item, "slot" + std::to_string(s));
                        if (!piece) {
                            // What is asked depends on slot and id: for id 12 a missing slot1 is a
                            // finding, while a missing slot0 is passed over, as Drawn stops at 10
                            // there.
                            if (Drawn(s, id)) ctx.Fail(item.path + "/slot" + std::to_string(s), "missing (the try-ons draw it)");
                            continue;
                        }
                        // Follows the chain of first children from the piece down; siblings are
                        // not looked at.
                        for (const JNode* n = piece; n; n = At(n, 0))
                            for (auto& b : Strings(n, "SkinnedBones", "boneNames"))
                                if (!bones.count(b)) ctx.Fail(n->path, "binds bone \"" + b + "\" the customer model lacks");
                        // For chapter 1, men, id 4, slot 2 and the DownAndLeft/Back view this
                        // gives 1_men_4_2_3. The last number comes from kSuffix, not from v: view
                        // 0 ends in 1.
                        const std::string name = chapter + "_" + sex + "_" + std::to_string(id) + "_" + std::to_string(s) + "_" +
                                                 std::to_string(kSuffix[v]);
                        auto made = Load(ctx, dataDir, "RoleBody", name, keep);
                        // Fewer children than the reference piece are accepted, more are not; only
                        // direct children are counted.
                        if (made && made->children.size() > piece->children.size())
                            ctx.Fail(made->path, "has more children than its reference piece " + piece->path);
                    }
                }
                // Slot 1 is drawn up to id 14, so all 15 ids must have an entry in each view;
                // higher ids are allowed.
                for (int id = 0; id < 15; ++id)
                    if (!ids.count(id)) ctx.Fail(items->path, "has no entry for clothes id " + std::to_string(id));
            }
        }
    return out;
}
