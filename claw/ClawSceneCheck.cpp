/*
 * Loads the claw scene's JSON, indexes its objects by path, and checks that the objects,
 * components and references the claw needs are there. Findings go into one list, which is returned
 * at the end, so a single run can report many problems. Only three cases stop early, because the
 * later checks would have nothing to work on: no file, no readable scene, or a number of
 * controllers other than one.
 */
#include "claw/ClawSceneCheck.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using nlohmann::json;

constexpr const char* kSheet = "Scenes/Claw";

// Points into the parsed document and into the checker's map, so both must outlive it and the
// document must not be changed meanwhile.
struct Node {
    const json* obj = nullptr;
    std::string path;
    const Node* parent = nullptr;
};

class Checker {
public:
    explicit Checker(std::vector<Violation>& out) : out_(out) {}

    void Fail(const std::string& message) { out_.push_back({kSheet, -1, "", message}); }

    void Index(const json& objects) {
        for (auto& o : objects) Walk(o, "", nullptr);
    }

    // Returns the first component of that type, as a pointer into `obj`, or null if there is none.
    static const json* Component(const json& obj, const std::string& type) {
        if (!obj.contains("components") || !obj["components"].is_array()) return nullptr;
        for (auto& c : obj["components"])
            if (c.is_object() && c.value("type", std::string()) == type) return &c;
        return nullptr;
    }
    // Gives a null value when the component, its fields or the name is missing, so callers can
    // compare the result without testing each level.
    static json Field(const json* comp, const std::string& name) {
        if (!comp || !comp->contains("fields") || !(*comp)["fields"].contains(name)) return json();
        return (*comp)["fields"][name];
    }
    static bool IsTriggerCollider(const json& obj) {
        for (const char* t : {"BoxCollider", "SphereCollider"})
            if (const json* c = Component(obj, t); c && Field(c, "isTrigger") == json(true)) return true;
        return false;
    }
    // A collider with no isTrigger field counts as solid, because null differs from true. An
    // object with a solid box and a trigger sphere answers true for both kinds.
    static bool HasCollider(const json& obj, bool trigger) {
        for (const char* t : {"BoxCollider", "SphereCollider"})
            if (const json* c = Component(obj, t); c && (Field(c, "isTrigger") == json(true)) == trigger) return true;
        return false;
    }

    // The object a reference field names, checked to carry `needs` when given.
    const Node* Ref(const json* comp, const std::string& owner, const std::string& field, const char* needs = nullptr) {
        // Each failure is recorded here before null is returned, so a caller that needs only the
        // check can ignore the result.
        json v = Field(comp, field);
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
            Fail(owner + "." + field + " is not set");
            return nullptr;
        }
        // References are matched by full path from the scene's root, as Walk builds it, not by
        // bare name.
        auto it = byPath_.find(v["ref"].get<std::string>());
        if (it == byPath_.end()) {
            Fail(owner + "." + field + " names no object ('" + v["ref"].get<std::string>() + "')");
            return nullptr;
        }
        // Without `needs`, any existing object will do.
        if (needs && !Component(*it->second.obj, needs)) {
            Fail(owner + "." + field + " names '" + it->first + "', which has no " + needs);
            return nullptr;
        }
        return &it->second;
    }

    std::vector<const Node*> With(const std::string& type) const {
        std::vector<const Node*> out;
        for (auto& n : order_)
            if (Component(*n->obj, type)) out.push_back(n);
        return out;
    }
    std::vector<const Node*> Tagged(const std::string& tag) const {
        std::vector<const Node*> out;
        for (auto& n : order_)
            if (n->obj->value("tag", std::string()) == tag) out.push_back(n);
        return out;
    }
    // The body a collider on this object belongs to: its own or the nearest above.
    static const json* BodyOf(const Node* n) {
        // Starts at the object itself and climbs. For a collider on "Claw/Head" with no body
        // there, a body on "Claw" is found; running past the root gives null.
        for (; n; n = n->parent)
            if (const json* b = Component(*n->obj, "PhysicsBody")) return b;
        return nullptr;
    }
    const std::vector<const Node*>& All() const { return order_; }

private:
    void Walk(const json& o, const std::string& prefix, const Node* parent) {
        if (!o.is_object()) return;
        // A "Head" inside "Claw" becomes "Claw/Head"; a root object's path is just its name.
        const std::string path = prefix.empty() ? o.value("name", std::string()) : prefix + "/" + o.value("name", std::string());
        // The first object to take a path keeps it. A later one with the same path adds no node,
        // and its children are walked with the first one as parent.
        auto [it, fresh] = byPath_.try_emplace(path, Node{&o, path, parent});
        if (fresh) order_.push_back(&it->second);
        if (o.contains("children") && o["children"].is_array())
            for (auto& ch : o["children"]) Walk(ch, path, &it->second);
    }

    std::vector<Violation>& out_;
    std::map<std::string, Node> byPath_;  // nodes stay put: a map never moves its entries
    // Scene order, parents before children. The map sorts by path, so going through it instead
    // would list findings in another order.
    std::vector<const Node*> order_;
};

}  // namespace

std::vector<Violation> CheckClawScene(const std::string& dataDir) {
    std::vector<Violation> out;
    Checker c(out);
    std::ifstream in(dataDir + "/Scenes/Claw.json", std::ios::binary);
    if (!in) {
        c.Fail("the claw machine's scene is missing");
        return out;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The last argument turns exceptions off: broken text comes back as a discarded value, which
    // the next test catches.
    json doc = json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        c.Fail("the claw machine's scene is not a scene file");
        return out;
    }
    c.Index(doc["objects"]);

    auto machines = c.With("Manager_ClawMovement");
    // Everything below reads machines[0], so zero controllers cannot go on, and with several it
    // would be unclear which one to check.
    if (machines.size() != 1) {
        c.Fail("the scene needs exactly one Manager_ClawMovement, not " + std::to_string(machines.size()));
        return out;
    }
    const std::string m = machines[0]->path;
    const json* mc = Checker::Component(*machines[0]->obj, "Manager_ClawMovement");
    c.Ref(mc, m, "clawHolder");
    // These only have to name an existing object; no component is demanded of them.
    for (const char* f : {"clawBoundaryX_Left", "clawBoundaryX_Right", "clawBoundaryZ_Back", "clawBoundaryZ_Forward",
                          "topMainMotor", "overHeadMotorRailSystem", "propJoyStick"})
        c.Ref(mc, m, f);
    c.Ref(mc, m, "prizeCatcherDetector", "PrizeCatcherDetector_ClawMachine");
    // If the reference is bad, Ref has already reported it and the clips are skipped.
    if (const Node* head = c.Ref(mc, m, "clawHeadAnimation", "ClipPlayer")) {
        // A missing list is null here, and looping over null does nothing, so all three clips are
        // then reported.
        json clips = Checker::Field(Checker::Component(*head->obj, "ClipPlayer"), "clips");
        for (const char* name : {"Claw_Open_New", "Claw_Open_Weak", "Claw_Close_From_Weak"}) {
            bool found = false;
            // A clip without a length reads as 0 and does not count as found.
            for (auto& clip : clips)
                found = found || (clip.is_object() && clip.value("name", std::string()) == name &&
                                  clip.value("length", 0.0) > 0);
            if (!found) c.Fail("the claw head has no clip \"" + std::string(name) + "\" with a length");
        }
    }

    auto sensors = c.Tagged("WallSensor");
    if (sensors.empty()) c.Fail("no object is tagged \"WallSensor\"");
    for (const Node* s : sensors) {
        if (!Checker::IsTriggerCollider(*s->obj)) c.Fail(s->path + " (tagged \"WallSensor\") has no trigger collider");
        const json* ws = Checker::Component(*s->obj, "WallSensor_ClawMachine");
        if (!ws) c.Fail(s->path + " (tagged \"WallSensor\") has no WallSensor_ClawMachine");
        else c.Ref(ws, s->path, "managerClawMovement", "Manager_ClawMovement");
    }
    // Only solid colliders count: a trigger tagged "InsideWall" does not help towards the one that
    // is needed.
    int walls = 0;
    for (const Node* w : c.Tagged("InsideWall")) walls += Checker::HasCollider(*w->obj, false) ? 1 : 0;
    if (walls == 0) c.Fail("no solid collider is tagged \"InsideWall\"");

    auto catchers = c.With("PrizeCatcher_ClawMachine");
    if (catchers.empty()) c.Fail("no PrizeCatcher_ClawMachine (the chute)");
    for (const Node* ch : catchers) {
        if (!Checker::IsTriggerCollider(*ch->obj)) c.Fail(ch->path + " (the chute) has no trigger collider");
        const json* pc = Checker::Component(*ch->obj, "PrizeCatcher_ClawMachine");
        c.Ref(pc, ch->path, "coinExplosion", "ParticleSystem");
        c.Ref(pc, ch->path, "managerClawMachine", "Manager_ClawMovement");
    }
    for (const Node* d : c.With("PrizeCatcherDetector_ClawMachine"))
        if (!Checker::IsTriggerCollider(*d->obj)) c.Fail(d->path + " (the chute's detector) has no trigger collider");

    auto prizes = c.With("Item_ClawMachine");
    if (prizes.empty()) c.Fail("the bin holds no prize (Item_ClawMachine)");
    for (const Node* p : prizes) {
        // The collider must sit on the prize's own object, because PrizeCatcher_ClawMachine looks
        // for the item on the object of the collider that entered.
        if (!Checker::HasCollider(*p->obj, false)) c.Fail(p->path + " (a prize) has no collider on its object");
        const json* body = Checker::BodyOf(p);
        // The body, unlike the collider, may sit on a parent. Without a body, or with any motion
        // but "dynamic", the prize is reported.
        if (!body || Checker::Field(body, "motion") != json("dynamic")) c.Fail(p->path + " (a prize) is not a dynamic body");
        json value = Checker::Field(Checker::Component(*p->obj, "Item_ClawMachine"), "value");
        // Only a stored whole number is judged: 0 is reported, while a missing value passes.
        if (value.is_number_integer() && value.get<int>() < 1) c.Fail(p->path + " (a prize) pays no coin");
    }
    // The two calls together match an object with a collider of either kind.
    for (const Node* n : c.All())
        if ((Checker::HasCollider(*n->obj, false) || Checker::HasCollider(*n->obj, true)) && !Checker::BodyOf(n))
            c.Fail(n->path + " has a collider that belongs to no PhysicsBody: it would not take part in the simulation");
    return out;
}
