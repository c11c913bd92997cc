/*
 * Turns the scene into a top-down drawing in two parts: Plan lays out the ground (roads, floors,
 * corridors, car park, escalator tracks), and Mark gives single objects a symbol, colour and
 * layer. MayMark picks the candidates by what an object is, while Mark looks at its present state
 * and may still decline one. Both take room sizes from the same helper, so a room's block fits the
 * floor slab drawn for it. Plan also empties the label cache that Mark fills through Label, and
 * stores the extent that Bounds hands out, so Bounds has nothing to give before a plan with rooms
 * was made.
 */
#include "app/MallWorldStyle.h"

#ifdef IDLEMALL_WINDOW
#include <algorithm>
#include <cmath>

#include "agents/AgentTypes.h"
#include "agents/Ai_Move.h"
#include "agents/CarAi.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TrackMover.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/taps/TapHandlers.h"
#include "framework/ui/UIBase.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/vending/VendingMachine.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "tables/AllTables.h"

using engine::Vector3;
using engine::render::PlanShape;
using engine::render::Rgba;
using engine::render::WorldMark;

namespace {

// Clients leave the switch and take the blue at the end, as would a value outside the enum; Mark
// then replaces that blue for clients whose isMen is false.
Rgba KindColour(WorkerType t) {
    switch (t) {
    case WorkerType::cashier: return {40, 150, 70, 255};
    case WorkerType::sales: return {30, 150, 160, 255};
    case WorkerType::shopColl: return {220, 140, 30, 255};
    case WorkerType::monster: return {140, 60, 170, 255};
    case WorkerType::Thief: return {60, 60, 60, 255};
    case WorkerType::client: break;
    }
    return {50, 90, 200, 255};
}

// Up on the plan is +z and right is +x, the same axes the floor boxes use. None yields a default
// vector, so a figure standing still gets no direction of its own.
Vector3 Facing(AiDir d) {
    switch (d) {
    case AiDir::Up: return {0, 0, 1};
    case AiDir::Down: return {0, 0, -1};
    case AiDir::Left: return {-1, 0, 0};
    case AiDir::Right: return {1, 0, 0};
    case AiDir::None: break;
    }
    return {};
}

// A null object simply does not match, so callers may pass a missing parent. The search is
// case-sensitive: "wall" is found in "wall_3" but not in "Wall".
bool NameHas(const engine::GameObject* go, const char* part) {
    return go && go->name().find(part) != std::string::npos;
}

// Routes cars and buses drive (outside the mall), by their names in the layout.
bool IsRoad(const std::string& n) {
    // Any one of these parts makes a route a road; the match is case-sensitive, hence both
    // spellings of parking. "Door_Exit" contains "_Exit", so it is ruled out by name and stays a
    // walkway, which matters because walkways widen the ground floor and roads do not.
    for (const char* w : {"parking", "Parking", "Lot", "bus", "Entr", "Exit_", "sitdownCar", "_Exit"})
        if (n.find(w) != std::string::npos && n.find("Door_Exit") == std::string::npos) return true;
    return false;
}

// The box a room stands in, in world x/z, at its floor's height.
struct Box2 {
    // Starts inside out, so the first Add sets all four sides: Add(10, 5, 2) gives x 8 to 12 and z
    // 3 to 7. Until then x0 > x1, which is what Empty tests; an empty box must not be merged into
    // another, as its huge values would spread.
    float x0 = 1e9f, z0 = 1e9f, x1 = -1e9f, z1 = -1e9f;
    void Add(float x, float z, float r) {
        x0 = std::min(x0, x - r), z0 = std::min(z0, z - r), x1 = std::max(x1, x + r), z1 = std::max(z1, z + r);
    }
    bool Empty() const { return x0 > x1; }
};

// The corners run around the edge in order, so the outline does not cross itself.
std::vector<Vector3> Rect(const Box2& b, float y) { return {{b.x0, y, b.z0}, {b.x1, y, b.z0}, {b.x1, y, b.z1}, {b.x0, y, b.z1}}; }

// A room without its own collider still takes the room's usual size.
Vector3 RoomSize(const RoomBase& room) {
    // Width, height and depth by roomType alone. Plan uses it for the floor's margin and Mark for
    // the block, so a changed size moves both together.
    switch (room.roomType) {
    case RoomType::Wc: return {8, 3, 8};
    case RoomType::canteen: return {16, 3, 14};
    case RoomType::vending: return {4, 3, 4};
    default: return {9, 3, 9};
    }
}

}  // namespace

// A panel without UIBase, or on a level other than View and Dialog, gets None and so counts as
// neither window nor modal.
engine::render::PanelKind MallPanelLook::Kind(const engine::GameObject& go) {
    const auto* panel = go.GetComponent<UIBase>();
    if (!panel) return engine::render::PanelKind::None;
    switch (panel->uiLevel) {
    case Vantor::UILevel::View: return engine::render::PanelKind::Window;
    case Vantor::UILevel::Dialog: return engine::render::PanelKind::Modal;
    default: return engine::render::PanelKind::None;
    }
}

std::string MallWorldStyle::GreyShader() { return ImageExtension::kGrayShaderName; }

// The cache is keyed by the room's address and holds the level the text was built for. Rooms that
// are not shops, and shops without a save record, keep level -1, so their text is built once and
// stays until Plan clears the map. The returned reference points into the map and is good only
// until that entry is rebuilt or the map cleared.
const std::string& MallWorldStyle::Label(RoomBase& room) {
    int level = -1;
    if (auto* shop = dynamic_cast<ShopRoom*>(&room); shop && shop->shopRoomSave) level = shop->shopRoomSave->roomLevel;
    auto it = labels_.find(&room);
    if (it != labels_.end() && it->second.first == level) return it->second.second;
    std::string text;
    switch (room.roomType) {
    case RoomType::ShopRoom:
        // The index is checked against the table before the lookup; a shop outside it gets no
        // name, only the level line if it has a level.
        if (room.index >= 0 && room.index < StoreAreaBasic_DataGetter::GetArrayLenth())
            text = LanguageMgr::GetTranstionStr(StoreAreaBasic_DataGetter::GetDataByIndex(room.index).OutletNameID);
        if (level >= 0) text += "\nLv." + std::to_string(level);
        break;
    case RoomType::Wc: text = LanguageMgr::GetTranstionStr(24, 1); break;
    case RoomType::canteen:
        text = LanguageMgr::GetTranstionStr(2, Vantor::PlayerDataMgr::Inst()->GetGameChaperId() == 1 ? 6 : 9);
        break;
    case RoomType::vending: text = LanguageMgr::GetTranstionStr(2, 4); break;
    case RoomType::path: break;
    }
    // The entry is stored first and then looked up again, so the reference returned is to the
    // map's string and not to the local text, which ends with this call.
    return labels_[&room] = {level, text}, labels_[&room].second;
}

void MallWorldStyle::Plan(std::vector<PlanShape>& out) {
    labels_.clear();  // a new tree may hold new rooms at old addresses
    engine::World& world = engine::World::Get();
    // Floors: the rooms of one height, with room around them for the walkways.
    std::map<int, std::pair<Box2, float>> floors;
    // Rooms are grouped by rounded height: 0.1 and 0.4 share key 0, while 0.6 goes to key 1. The
    // map sorts its keys, so begin() is the lowest floor, which the code below relies on. A 9 by 9
    // room at x 10 reaches 4.5 + 6 = 10.5 each way, from -0.5 to 20.5.
    for (RoomBase* room : world.FindObjectsOfType<RoomBase>(true)) {
        const Vector3 p = room->transform()->position();
        const Vector3 s = RoomSize(*room);
        auto& [box, y] = floors[static_cast<int>(std::lround(p.y))];
        box.Add(p.x, p.z, std::max(s.x, s.z) * 0.5f + 6);
        y = p.y;
    }
    // The walkways belong to the floor they run on.
    std::vector<std::pair<PlanShape, bool>> routes;
    // Routes are gathered before anything is put out, because walkways may still enlarge the
    // ground floor's box, and roads and corridors go to different places in the drawing order.
    for (RoadPathMgr* paths : world.FindObjectsOfType<RoadPathMgr>(true))
        for (auto& route : paths->gameObject()->children()) {
            // A single point makes no line.
            if (route->children().size() < 2) continue;
            PlanShape s;
            s.kind = PlanShape::Kind::Path;
            const bool road = IsRoad(route->name());
            s.fill = road ? Rgba{150, 152, 158, 255} : Rgba{247, 244, 236, 255};
            s.width = road ? 4.5f : 1.8f;
            for (auto& pt : route->children()) {
                // A walkway point counts for the ground floor when it lies less than 0.8 from its
                // height: with the floor at 0, a point at 0.5 widens the box by 3 around itself
                // and one at 0.9 does not.
                const Vector3 p = pt->transform()->position();
                s.points.push_back(p);
                // The ground floor reaches out to the door along its walkways; an upper floor is
                // its rooms' (it stands over the ground floor, see-through in the plan).
                if (!road && !floors.empty() && std::fabs(floors.begin()->second.second - p.y) < 0.8f)
                    floors.begin()->second.first.Add(p.x, p.z, 3);
            }
            routes.push_back({s, road});
        }
    const Rgba floorFill[2] = {{236, 230, 214, 255}, {214, 222, 234, 170}};
    Box2 all;
    // Only rooms make the plan bounded. A scene with just a car park still draws it, but Bounds
    // goes on returning false.
    bounded_ = !floors.empty();
    groundY_ = floors.empty() ? 0 : floors.begin()->second.second;
    // Roads under the floors, the floors (lowest first) in their walls, corridors over them.
    for (auto& [s, road] : routes)
        if (road) out.push_back(s);
    int n = 0;
    // The lowest slab gets the opaque fill, the next one the fill with alpha 170, and so on in
    // turn. Two opposite corners with radius 0 are enough to merge a slab into the overall box.
    for (auto& [key, f] : floors) {
        PlanShape slab;
        slab.points = Rect(f.first, f.second - 0.05f);
        slab.fill = floorFill[n++ % 2];
        slab.outline = {110, 100, 90, 255};
        slab.width = 0.8f;
        out.push_back(slab);
        all.Add(f.first.x0, f.first.z0, 0);
        all.Add(f.first.x1, f.first.z1, 0);
    }
    for (auto& [s, road] : routes)
        if (!road) out.push_back(s);
    // The car park: its spaces on asphalt, each space's lines.
    for (ParkingLotMgr* lot : world.FindObjectsOfType<ParkingLotMgr>(true)) {
        engine::Transform* spaces = lot->transform()->Find("spaces");
        if (!spaces) continue;
        Box2 box;
        float y = lot->transform()->position().y;
        std::vector<PlanShape> lines;
        // The children of a space are the points of its line, taken in child order. The lines are
        // held back in their own list, since the asphalt's size is known only after all spaces
        // were read and it has to come before them in the output.
        for (size_t i = 0; i < spaces->childCount(); ++i) {
            engine::Transform* space = spaces->GetChild(i);
            PlanShape line;
            line.kind = PlanShape::Kind::Path;
            line.fill = {245, 245, 245, 255};
            line.width = 0.25f;
            for (size_t k = 0; k < space->childCount(); ++k) {
                const Vector3 p = space->GetChild(k)->position();
                box.Add(p.x, p.z, 2.5f);
                line.points.push_back(p);
            }
            lines.push_back(line);
        }
        // Without a single point the box is still inside out; adding its corners to the overall
        // box would blow the bounds up to 1e9.
        if (box.Empty()) continue;
        PlanShape tarmac;
        tarmac.points = Rect(box, y - 0.05f);
        tarmac.fill = {96, 100, 108, 255};
        tarmac.outline = {60, 62, 66, 255};
        tarmac.width = 0.5f;
        out.push_back(tarmac);
        all.Add(box.x0, box.z0, 0);
        all.Add(box.x1, box.z1, 0);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    // The vectors' y holds world z here. If nothing was added these are the inside-out start
    // values, which Bounds keeps back because bounded_ is then false.
    min_ = {all.x0, all.z0};
    max_ = {all.x1, all.z1};
    // Escalators along their tracks (the steps' places).
    for (engine::GameObject* root : {world.Find("ElevatorMgr")}) {
        if (!root) continue;
        for (auto& esc : root->children()) {
            PlanShape track;
            track.kind = PlanShape::Kind::Path;
            track.fill = {120, 128, 140, 255};
            track.width = 3.2f;
            for (auto& step : esc->children()) track.points.push_back(step->transform()->position());
            // An escalator needs two steps to have a direction. The rail repeats the track's
            // points at half the width, 1.6 on 3.2, so 0.8 of the darker track shows on each side.
            if (track.points.size() < 2) continue;
            PlanShape rail = track;
            rail.fill = {200, 205, 214, 255};
            rail.width = 1.6f;
            out.push_back(track);
            out.push_back(rail);
        }
    }
}

// On false the three outputs are left untouched, so the caller must test the result before using
// them.
bool MallWorldStyle::Bounds(engine::Vector2& min, engine::Vector2& max, float& groundY) const {
    if (!bounded_) return false;
    min = min_, max = max_, groundY = groundY_;
    return true;
}

// Tests kinds and names, not live state: a disabled collider or a stopped effect still passes here
// and is turned down in Mark. skipChildren is assigned before the first return, so it holds a
// valid answer whatever the result. A new kind of symbol in Mark needs a matching test here as
// well.
bool MallWorldStyle::MayMark(engine::GameObject& go, bool& skipChildren) {
    // The body's parts draw as the figure (its bubble and bars are world-space widgets drawn
    // with the UI), a car is one block, an escalator's steps are the plan's track.
    const engine::GameObject* parent = go.parentObject();
    const bool escalator = parent && parent->name() == "ElevatorMgr" && !go.children().empty();
    skipChildren = go.GetComponent<Ai_Move>() || go.GetComponent<CarAi>() || escalator;
    if (skipChildren || go.GetComponent<RoomBase>() || go.GetComponent<ParkingLotMgr>() || go.name() == "DoorPoint")
        return true;
    if (parent && (parent->name() == "LV0" || NameHas(parent, "wall"))) return true;
    return go.GetComponent<engine::BoxCollider>() || go.GetComponent<engine::SphereCollider>() ||
           go.GetComponent<engine::ParticleSystem>();
}

// The first matching test wins, so the order matters: a person, car or room that also carries a
// collider must be recognised before the collider tests, or it would become a plain patch. Layers
// run from rooms at 0 through wall outlines and tap patches at 1, cars and signs at 2 and figures
// at 3 to effects at 4.
bool MallWorldStyle::Mark(engine::GameObject& go, WorldMark& mark) {
    if (auto* ai = go.GetComponent<Ai_Move>()) {
        mark.shape = WorldMark::Shape::Figure;
        mark.fill = KindColour(ai->aiType);
        if (ai->aiType == WorkerType::client && !ai->isMen) mark.fill = {220, 80, 140, 255};
        // Monsters share the customer's figure and differ by colour; whatever is not a client,
        // monster or thief counts as staff.
        mark.figure = ai->aiType == WorkerType::client || ai->aiType == WorkerType::monster ? WorldMark::Figure::Customer
                      : ai->aiType == WorkerType::Thief                                   ? WorldMark::Figure::Thief
                                                                                           : WorldMark::Figure::Staff;
        mark.size = 2.2f;
        mark.facing = Facing(ai->_aiDir);
        mark.layer = 3;
        return true;
    }
    if (go.GetComponent<CarAi>()) {
        mark.shape = WorldMark::Shape::Area;
        // Each car its own colour, from its name.
        uint32_t h = 2166136261u;
        // An FNV-1a hash, where unsigned overflow simply wraps. The same name gives the same
        // colour on every draw, and cars with equal names look alike. For example "a" hashes to
        // 3826002220, and % 5 gives 0, the first colour.
        for (unsigned char c : go.name()) h = (h ^ c) * 16777619u;
        static const Rgba kCars[] = {{200, 50, 50, 255}, {40, 110, 200, 255}, {240, 200, 40, 255}, {240, 240, 240, 255}, {60, 160, 90, 255}};
        mark.fill = kCars[h % 5];
        mark.outline = {30, 30, 30, 255};
        mark.boxSize = {2, 1.5f, 4};
        mark.layer = 2;
        return true;
    }
    if (auto* room = go.GetComponent<RoomBase>()) {
        mark.shape = WorldMark::Shape::Area;
        mark.boxSize = RoomSize(*room);
        mark.layer = 0;
        mark.label = Label(*room);
        mark.outlineWidth = 3;
        switch (room->roomType) {
        case RoomType::Wc: mark.icon = WorldMark::Icon::Toilet; break;
        case RoomType::canteen: mark.icon = WorldMark::Icon::Food; break;
        case RoomType::vending: mark.icon = WorldMark::Icon::Vending; break;
        default: break;
        }
        switch (room->roomState) {
        case RoomState::_open: mark.fill = {250, 236, 200, 255}; mark.outline = {120, 90, 50, 255}; break;
        case RoomState::_waitUnlock: mark.fill = {250, 214, 110, 230}; mark.outline = {180, 130, 20, 255}; break;
        case RoomState::_lock: mark.fill = {178, 176, 172, 230}; mark.outline = {100, 100, 100, 255}; break;
        }
        return true;
    }
    if (go.GetComponent<ParkingLotMgr>()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.icon = WorldMark::Icon::Parking;
        mark.iconSize = 4;
        // A fully transparent fill leaves just the icon to be seen; the door and the escalator
        // below do the same.
        mark.fill = {0, 0, 0, 0};
        mark.layer = 2;
        return true;
    }
    if (go.name() == "DoorPoint") {
        mark.shape = WorldMark::Shape::Dot;
        mark.icon = WorldMark::Icon::Door;
        mark.iconSize = 3;
        mark.fill = {0, 0, 0, 0};
        mark.layer = 2;
        return true;
    }
    const engine::GameObject* parent = go.parentObject();
    // The same test as in MayMark, and the two have to change together: the steps are skipped
    // there because this icon and the plan's track stand for them.
    if (parent && parent->name() == "ElevatorMgr" && !go.children().empty()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.icon = WorldMark::Icon::Escalator;
        mark.iconSize = 3;
        mark.fill = {0, 0, 0, 0};
        mark.layer = 2;
        return true;
    }
    // The wall places show one stage: still closed, a build site, or plastered (open).
    if (parent && (parent->name() == "LV0" || NameHas(parent, "wall"))) {
        // Outlines over the room's floor: the room's own state colours the floor.
        if (go.name() == "notYet") {
            mark.shape = WorldMark::Shape::Area, mark.fill = {0, 0, 0, 0}, mark.outline = {60, 60, 60, 255};
        } else if (go.name() == "buildSite") {
            mark.shape = WorldMark::Shape::Area, mark.fill = {240, 190, 60, 50}, mark.outline = {200, 140, 0, 255};
        } else if (go.name() == "plaster" && parent->name() == "LV0") {
            return false;  // an opened wall leaves the room's floor to show
        }
        // Relies on the mark arriving with shape None. An object under a wall that matched none of
        // the names falls through to the collider tests. The 9.6 box reaches 0.3 past a usual 9 by
        // 9 room on each side, so the outline stays visible around it.
        if (mark.shape != WorldMark::Shape::None) {
            mark.boxSize = {9.6f, 3, 9.6f};
            mark.layer = 1;
            mark.outlineWidth = 2;
            return true;
        }
    }
    if (auto* box = go.GetComponent<engine::BoxCollider>(); box && box->enabled()) {
        // Something to tap (a sign, an event's object): a soft green patch where the finger
        // goes; any other solid thing (the claw machine's parts) a faint outline.
        const TapHandlers::Entry* e = TapHandlers::Find(go.tag());
        mark.shape = WorldMark::Shape::Area;
        // A tag entry without a handler is treated like no entry at all: faint grey, not the green
        // of something to tap.
        if (e && e->handler) mark.fill = {120, 190, 120, 110}, mark.outline = {40, 120, 40, 255};
        else mark.fill = {160, 160, 160, 50}, mark.outline = {110, 110, 110, 160};
        mark.layer = 1;
        return true;
    }
    if (auto* ball = go.GetComponent<engine::SphereCollider>(); ball && ball->enabled()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.fill = {230, 90, 120, 255};
        mark.outline = {120, 30, 50, 255};
        // The size is a diameter: a radius of 0.75 gives 1.5.
        mark.size = ball->radius * 2;
        mark.layer = 2;
        return true;
    }
    // Asked anew on each call, so the flash is gone as soon as the effect stops playing.
    if (auto* ps = go.GetComponent<engine::ParticleSystem>(); ps && ps->isPlaying()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.fill = {255, 220, 40, 220};
        mark.outline = {255, 140, 0, 255};
        mark.size = 1.5f;
        mark.layer = 4;
        return true;
    }
    return false;
}
#endif
