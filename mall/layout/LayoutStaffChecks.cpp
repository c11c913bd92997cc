// What the staff, the camera moves and the scene effects read of the data: the staff shells and
// figures (facing sub-models found by position, with the staff clips), the main camera's
// camera-move component and overlay camera, the effects manager, the effect templates (which
// must return to their pool by themselves) and the anchor set's groups.
#include "mall/layout/LayoutTree.h"

#include <algorithm>

using namespace layout_check;

namespace {

// Matched by exact spelling and case: a sub-model that carries "idle" instead of "Idle" is
// reported. The list applies to each facing separately, so one incomplete sub-model can give up to
// ten findings.
const char* const kStaffClips[] = {"walk", "Idle", "Sit", "cashier", "greet", "sell", "tidy", "mop_the_floor",
                                   "clear_table", "nod"};

// JNode keeps only the type names of components, so the clip names are read from the raw JSON
// behind desc. The contains tests have to come before each [] because operator[] on a const json
// must not be given an absent key. A null node, or one without an Animation, gives an empty list,
// which the callers then report clip by clip.
std::vector<std::string> Clips(const JNode* n) {
    std::vector<std::string> out;
    if (!n || !n->desc || !n->desc->contains("components")) return out;
    for (auto& c : (*n->desc)["components"])
        if (c.value("type", std::string()) == "Animation" && c.contains("fields") && c["fields"].contains("clips"))
            for (auto& v : c["fields"]["clips"]) out.push_back(v.get<std::string>());
    return out;
}

void CheckFigure(const Ctx& ctx, const LayoutValidator::Sources& src, const std::string& name) {
    // Holds the parsed document that the nodes' desc pointers point into. It must live as long as
    // t, because Clips follows desc in the loop below.
    std::shared_ptr<json> keep;
    auto t = LoadTemplate(ctx, src, name, keep);
    if (!t) return;
    // Group 0 holds (right, up), group 1 (down, left).
    for (size_t g = 0; g < 2; ++g) {
        // A missing group is reported once here, and the null pointer then ends the inner loop, so
        // its two sub-models are not reported as well.
        const JNode* group = NeedAt(ctx, &*t, g, g == 0 ? "right and up" : "down and left");
        for (size_t v = 0; v < 2 && group; ++v) {
            const JNode* sub = NeedAt(ctx, group, v, "facing sub-model");
            if (!sub) continue;
            NeedComponent(ctx, sub, "Animation");
            const auto have = Clips(sub);
            for (const char* c : kStaffClips)
                if (std::find(have.begin(), have.end(), c) == have.end()) ctx.Fail(sub->path, std::string("has no clip \"") + c + "\"");
        }
    }
}

// The toilet cleaner: a staff figure whose facings (right, up, down, left) hold the mop at
// child 1, 2, 1, 2 and the trolley at child 3, and play the trolley walk.
void CheckCleanerFigure(const Ctx& ctx, const LayoutValidator::Sources& src, const std::string& name) {
    CheckFigure(ctx, src, name);
    std::shared_ptr<json> keep;
    auto t = LoadTemplate(ctx, src, name, keep);
    if (!t) return;
    // CheckFigure has already reported missing groups and sub-models, so this pass looks them up
    // by index without reporting and skips the gaps.
    for (size_t g = 0; g < 2; ++g) {
        const JNode* group = t->children.size() > g ? &t->children[g] : nullptr;
        for (size_t v = 0; v < 2 && group; ++v) {
            const JNode* sub = group->children.size() > v ? &group->children[v] : nullptr;
            if (!sub) continue;
            // Props are recognised by position alone; the word "mop" only goes into the message.
            // Since children count from 0, a facing needs four children to satisfy the trolley
            // test.
            NeedAt(ctx, sub, v == 0 ? 1 : 2, "mop");
            NeedAt(ctx, sub, 3, "trolley");
            const auto have = Clips(sub);
            if (std::find(have.begin(), have.end(), "Refuse_trolley") == have.end()) ctx.Fail(sub->path, "has no clip \"Refuse_trolley\"");
        }
    }
}

// Looks only at the scene's top-level objects and returns the first of that name. Nothing is
// reported here, so each caller words its own finding.
const JNode* Root(const Mall& m, const std::string& name) {
    if (!m.scene) return nullptr;
    for (auto& c : m.scene->children)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

namespace layout_check {

// The scene part is skipped when the scene did not load, while the template checks run regardless
// of it.
void CheckStaffAndEffects(const Ctx& ctx, const Mall& m, const LayoutValidator::Sources& src) {
    if (m.scene) {
        if (const JNode* cam = Root(m, "Main Camera")) {
            for (const char* c : {"Camera", "TouchCameraController", "CameraExcursion"}) NeedComponent(ctx, cam, c);
            if (const JNode* overlay = Need(ctx, cam, "RoomUpCamera")) NeedComponent(ctx, overlay, "Camera");
        } else {
            ctx.Fail("Main Camera", "missing");
        }
        const JNode* fx = Root(m, "EffectMgr");
        if (!fx) ctx.Fail("EffectMgr", "missing (the scene effects and the anchor set)");
        else NeedComponent(ctx, fx, "EffectMgr");
    }
    // Each pair is a shell template and the agent component it must carry; two of the shells share
    // AiCashier.
    const std::pair<const char*, const char*> shells[] = {{"AiCashier", "AiCashier"},
                                                         {"AiCashier_shopCol", "AiCashier"},
                                                         {"AiCashier_canteen", "AiCashier_Canteen"},
                                                         {"AiCashier_Wc", "AiCashier_Toilets"}};
    for (auto [shell, agent] : shells) {
        std::shared_ptr<json> keep;
        if (auto t = LoadTemplate(ctx, src, shell, keep)) {
            NeedComponent(ctx, &*t, agent);
            NeedComponent(ctx, &*t, "AiBase_Col");
            NeedAt(ctx, &*t, 0, "bubble anchor");
        }
    }
    CheckFigure(ctx, src, "ShopWaiter1");
    CheckFigure(ctx, src, "ShopWaiter4");
    CheckCleanerFigure(ctx, src, "ShopWaiter3");
    // The source is optional, and calling an empty std::function throws.
    if (src.managerModels) {
        auto models = src.managerModels();
        // unique drops only neighbouring equals, so the sort must come first: {A, B, A} becomes
        // {A, A, B} and then {A, B}. Each model is then loaded and reported once, however many
        // rows name it.
        std::sort(models.begin(), models.end());
        models.erase(std::unique(models.begin(), models.end()), models.end());
        for (auto& name : models) CheckFigure(ctx, src, name);
    }
    for (const char* gold : {"GoldPool_Eff", "DoubleEarning"}) {
        std::shared_ptr<json> keep;
        if (auto t = LoadTemplate(ctx, src, gold, keep)) {
            NeedComponent(ctx, &*t, "EffectPrefab");
            NeedComponent(ctx, &*t, "AutoDespawn");
            if (const JNode* label = Need(ctx, &*t, "money")) {
                NeedComponent(ctx, label, "Text");
                NeedComponent(ctx, label, "CanvasGroup");
            }
            if (const JNode* p = Need(ctx, &*t, "fx")) NeedComponent(ctx, p, "ParticleSystem");
        }
    }
    for (const char* e : {"room_eff", "GoodsUp_Ui", "GoodsUp_Ui_scene", "upRoomEff2"}) {
        std::shared_ptr<json> keep;
        if (auto t = LoadTemplate(ctx, src, e, keep)) NeedComponent(ctx, &*t, "AutoDespawn");
    }
    // For chapter 1 this loads SceneModelEffertPos_1.
    const std::string anchors = "SceneModelEffertPos_" + std::to_string(m.chapter);
    std::shared_ptr<json> keep;
    if (auto t = LoadTemplate(ctx, src, anchors, keep)) {
        // Per shop: its stages with their sparkle anchors and look points, its seat groups, its look point.
        NeedEachCount(ctx, Need(ctx, &*t, "ShopRoomList"), 10);
        // NeedEachCount looks at the children of each entry and passes a list with no entries; the
        // number of entries is checked in ValidateChapter.
        NeedEachCount(ctx, Need(ctx, &*t, "upShopRoomLookList"), 10);
        NeedCount(ctx, Need(ctx, &*t, "ShopRoomSit"), 10);
        NeedCount(ctx, Need(ctx, &*t, "LookShopRoomPos"), 10);
        NeedCount(ctx, Need(ctx, &*t, "ToiletsChairList"), 1);
        NeedCount(ctx, Need(ctx, &*t, "lookCanteenSit"), 2);
        Need(ctx, &*t, "CamTo_Office");
    }
}

}  // namespace layout_check
