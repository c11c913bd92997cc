#!/usr/bin/env python3
"""Writes the malls' layouts: the chapter scenes and the templates they instantiate.

Usage: python3 tools/gen_layouts.py [repo root] [--check]

From the compact description below (one PLAN per mall: floors, door, escalators, the places of
the rooms and the walking routes as lists of world points) it writes
  data/Scenes/Chapter_{1,2}.json                       the scene (camera, tap detector, set-up
                                                        component, world canvas, sounds, escalators,
                                                        car park, monster spawn points)
  data/Bundles/AiPath_{n}/AiPath_{n}.template.json     the 30 route children
  data/Bundles/RoomModel_{n}/RoomModel_{n}.template.json  walls, build sites, room models, shops,
                                                        toilets, food court, vending corner
  data/Bundles/SceneModelEffertPos_{n}/...              the effect and camera anchors
  data/Bundles/Chapter{n}UI/, event_clown1/, SpeedUpUI/ the world-space chapter interface, the
                                                        wish house and the customer-flow marker
Points are authored in world coordinates; the writer turns them into local positions. Nothing
is random. `idlemall --validate` checks the result (mall/layout/LayoutValidator).
--check writes nothing and exits 1 when a written file differs from what the generator makes.
"""
import json
import os
import sys

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
CHECK = "--check" in sys.argv
ROOT = ARGS[0] if ARGS else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def table(name):
    with open(os.path.join(ROOT, "data", "tables", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


# ---------------------------------------------------------------------------------------------
# Node building. A node holds its world position; `write` turns it into the loader's format.
# ---------------------------------------------------------------------------------------------
class Node:
    def __init__(self, name, pos=None, children=None, components=None, active=True, tag=None, layer=None,
                 rect=None, rot=None):
        self.name = name
        self.rot = rot
        self.pos = pos
        self.children = list(children or [])
        self.components = list(components or [])
        self.active = active
        self.tag = tag
        self.layer = layer
        self.rect = rect

    def add(self, *nodes):
        self.children.extend(nodes)
        return self


def r3(v):
    return [round(float(x), 4) for x in v]


def write(node, parent_world=(0.0, 0.0, 0.0)):
    world = node.pos if node.pos is not None else parent_world
    out = {"name": node.name}
    if node.tag:
        out["tag"] = node.tag
    if node.layer is not None:
        out["layer"] = node.layer
    if not node.active:
        out["active"] = False
    local = [world[i] - parent_world[i] for i in range(3)]
    if any(abs(x) > 1e-9 for x in local):
        out["position"] = r3(local)
    if node.rot:
        out["rotation"] = r3(node.rot)
    if node.rect:
        out["rectTransform"] = node.rect
    if node.components:
        out["components"] = node.components
    if node.children:
        names = [c.name for c in node.children]
        dup = {n for n in names if names.count(n) > 1}
        if dup:
            raise SystemExit("duplicate sibling names under %s: %s" % (node.name, sorted(dup)))
        out["children"] = [write(c, world) for c in node.children]
    return out


# A room's tap target covers the floor the window draws for it (9 x 9, 3 high, on the floor).
ROOM_BOX = [9, 3, 9]


def tap_box(size, center=None):
    """The collider a tap needs: ClickRayMgr's ray from the chapter camera stops at the highest
    box under the finger, so a marker that stands over a room carries its box above the room's."""
    fields = {"size": size}
    if center:
        fields["center"] = center
    return {"type": "BoxCollider", "fields": fields}


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def ref(path):
    return {"ref": path}


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def spread(name, at, n=3, r=0.8):
    """A point with n child points around it (the mover picks one at random)."""
    offs = [(-r, 0, 0), (r, 0, 0), (0, 0, -r), (0, 0, r), (-r, 0, -r), (r, 0, r), (-r, 0, r), (r, 0, -r)]
    return Node(name, at, [Node("c%d" % i, add(at, offs[i % len(offs)])) for i in range(n)])


def points(name, pts, spread_last=0):
    """A route: its children are the points in order; the last may spread."""
    kids = [Node("p%d" % i, p) for i, p in enumerate(pts)]
    if spread_last:
        kids[-1] = spread("p%d" % (len(pts) - 1), pts[-1], spread_last)
    return Node(name, None, kids)


def row(name, start, step, n, child=None, prefix="p"):
    """n points from start by step; child(i, pos) may give each point its children."""
    kids = []
    for i in range(n):
        p = add(start, (step[0] * i, step[1] * i, step[2] * i))
        nd = Node("%s%d" % (prefix, i), p)
        if child:
            nd.children = child(i, p)
        kids.append(nd)
    return Node(name, start, kids)


def three(i, p):
    return [Node(str(k), add(p, (0.3 * (k - 1), 0, -0.4))) for k in range(3)]


# ---------------------------------------------------------------------------------------------
# The two malls. World units; y is the floor height. Ground floor shops 0-3, the rest upstairs.
# Escalator tracks run from the boarding end to the leaving end and cross the riders' floor test
# (chapter 1: up x > 35, down x < 23.5 and x > -24; chapter 2: up z < -13, down z > -6).
# ---------------------------------------------------------------------------------------------
def plan_chapter1():
    G, U = -3.5, 3.3
    door = (10, G, 60)
    P = dict(chapter=1, G=G, U=U, door=door)
    P["shops"] = [(10, G, 38), (-14, G, 38), (-14, G, 16), (10, G, 16),  # ground floor
                  (46, U, 2), (46, U, -20), (16, U, -32), (-10, U, -32), (-46, U, -14), (-46, U, 10)]
    P["toilets"] = [(62, U, -6), (62, U, -18)]
    P["canteen"] = (-51, U, -47)
    P["vending"] = (28, U, 8)
    P["escalators"] = [
        dict(track=[(27, G, 22), (43, U, 22)], speed=2.0, steps=6),   # 0 up
        dict(track=[(31, U, 42), (17, G, 48)], speed=2.0, steps=6),   # 1 down
        dict(track=[(-33, U, 50), (-17, G, 52)], speed=2.0, steps=6),  # 2 down
    ]
    low_lift = (-26, G, 72)
    R = {}
    R["in_parkingTODoor_Path"] = [low_lift, (-10, G, 67), (8, G, 61)]
    R["out_parkingDoor_Path"] = [(8, G, 61), (-10, G, 67), low_lift]
    R["in_ShopRoom_Path"] = [door, (10, G, 52), (10, G, 47.5)]
    R["out_ShopRoom_Path"] = [(0, G, 46), (5, G, 54), (10, G, 59.5)]
    R["in_fountTODoor_Path"] = [(10.6, -2.46, 79.27), (11.85, -3.76, 71.21), (10.6, G, 66), (10, G, 61)]
    R["out_fountDoor_Path"] = [(10, G, 61), (10.6, G, 66), (10.6, -2.46, 79.27)]
    R["in_otherPosTODoor_Path"] = [(40, G, 95), (26, G, 78), (11, G, 61)]
    R["pathIn_bus"] = [(-70, G, 110), (-30, G, 96), (-6, G, 88)]
    R["pathOut_bus"] = [(-6, G, 88), (20, G, 100), (70, G, 112)]
    R["outLot_Up"] = [(70, G, 84), (85, G, 100), (100, G, 114)]
    R["in_cashCheck_path"] = [door, (-2, G, 55), (-14, G, 47.5)]
    R["in_cashCheck2_path"] = [(15, G, 22), (21, G, 22), (26.5, G, 22)]
    R["out_cashCheck2_path"] = [(16.5, G, 48), (14, G, 52), (12, G, 56), (10, G, 59.5)]
    R["in_cashCheck3_path"] = [(-16.5, G, 52), (-4, G, 57), (9, G, 60)]
    R["out_cashCheck3_path"] = [(16.5, G, 48), (20, G, 54), (12, G, 60.5)]
    R["parking_Remove_Path"] = [(12, G, 62), (35, G, 80), (60, G, 100)]
    R["classRoomToWc_in"] = [(43.5, U, 22), (44, U, 14), (52, U, 4), (58, U, -4)]
    R["parking2_Entr"] = [(110, G, 110), (90, G, 98), (80, G, 90), (74, G, 86)]
    R["parking2_Exit"] = [(74, G, 86), (90, G, 100), (110, G, 116)]
    R["classRoom5ToDoor_Exit"] = [(44, U, 8), (40, U, 14), (37, U, 20), (35, U, 27), (33, U, 34), (31.5, U, 41.5)]
    R["classRoom5ToDoor2_Exit"] = [(16, U, -24), (22, U, -10), (27, U, 4), (30, U, 24), (31, U, 41)]
    R["classRoom5ToDoor3_Exit"] = [(-50, U, -38), (-48, U, -4), (-44, U, 24), (-38, U, 46), (-33.5, U, 49.5)]
    R["in_BusToDoor"] = [(-6, G, 88), (4, G, 70), (10, G, 61)]
    P["routes"] = R
    P["lot"] = dict(origin=(56, G, 70), entry=(74, G, 86), door=(12, G, 61))
    P["lower_lifts"] = [low_lift]
    P["wish"] = (1.57, -3.52, 33.4)
    P["flow"] = (4.6, G, 44)
    P["monsters"] = [(0, G, 50), (20, G, 50), (-5, G, 28), (30, G, 30), (40, U, -8), (-30, U, 0)]
    P["camera"] = (4, 30)
    return P


def plan_chapter2():
    G, U = -17.5, -10.5
    door = (0, G, 50)
    P = dict(chapter=2, G=G, U=U, door=door)
    P["shops"] = [(10, G, 36), (-12, G, 36), (-12, G, 16), (10, G, 16),
                  (18, U, -26), (18, U, -46), (-2, U, -58), (-24, U, -58), (-40, U, -40), (-40, U, -22)]
    P["toilets"] = [(36, U, -36), (36, U, -48)]
    P["canteen"] = (-30, U, -74)
    P["vending"] = (6, U, -34)
    P["escalators"] = [
        dict(track=[(5, G, -6), (5, U, -20)], speed=2.0, steps=6),     # 0 up
        dict(track=[(-16, U, -15), (-16, G, -1)], speed=2.0, steps=6),  # 1 down
    ]
    lifts = [(-30, G, 72), (-10, G, 76), (10, G, 76), (30, G, 72)]
    R = {}
    R["out_parkingDoor_Path"] = [(-27, G, 66), (-9, G, 68), (9, G, 68), (27, G, 66)]
    R["in_ShopRoom_Path"] = [door, (10, G, 47.5)]
    R["out_ShopRoom_Path"] = [(0, G, 44), (0, G, 49.5)]
    R["in_fountTODoor_Path"] = [(2, G, 80), (2, G, 70), (1, G, 60), (0, G, 51)]
    R["out_fountDoor_Path"] = [(0, G, 51), (1, G, 60), (2, G, 80)]
    R["in_otherPosTODoor_Path"] = [(40, G, 92), (20, G, 72), (1, G, 51)]
    R["pathIn_bus"] = [(-70, G, 108), (-30, G, 94), (-8, G, 86)]
    R["pathOut_bus"] = [(-8, G, 86), (20, G, 98), (70, G, 110)]
    R["outLot_Up"] = [(66, G, 80), (80, G, 96), (100, G, 110)]
    R["in_cashCheck_path"] = [door, (-6, G, 46), (-12, G, 45.5)]
    R["in_cashCheck2_path"] = [(10, G, 10), (6, G, 2), (5, G, -5.5)]
    R["out_cashCheck2_path"] = [(-16, G, 0.5), (-10, G, 20), (-4, G, 40), (-1, G, 49.5)]
    R["in_cashCheck3_path"] = [(-16, G, 0.5), (-8, G, 30), (0, G, 49)]
    R["out_cashCheck3_path"] = [(-16, G, 0.5), (-18, G, 26), (-2, G, 50.5)]
    R["parking_Remove_Path"] = [(2, G, 52), (30, G, 76), (60, G, 100)]
    R["classRoomToWc_in"] = [(5, U, -20.5), (10, U, -24), (20, U, -30), (30, U, -34)]
    R["parking2_Entr"] = [(110, G, 106), (90, G, 94), (76, G, 86), (70, G, 82)]
    R["parking2_Exit"] = [(70, G, 82), (90, G, 96), (110, G, 112)]
    R["classRoom5ToDoor_Exit"] = [(16, U, -40), (14, U, -32), (8, U, -26), (0, U, -22), (-8, U, -18), (-15.5, U, -15.5)]
    R["classRoom5ToDoor2_Exit"] = [(-36, U, -48), (-30, U, -36), (-24, U, -26), (-20, U, -19), (-16, U, -15.5)]
    R["classRoom5ToDoor3_Exit"] = [(-30, U, -66), (-34, U, -48), (-24, U, -28), (-16.5, U, -16)]
    R["in_BusToDoor"] = [(-8, G, 86), (-3, G, 66), (0, G, 51)]
    P["routes"] = R
    P["lot"] = dict(origin=(52, G, 66), entry=(70, G, 82), door=(2, G, 51))
    P["lower_lifts"] = lifts
    P["wish"] = (2.6, -17.2, 26.7)
    P["flow"] = (4.6, -18, 39.7)
    P["monsters"] = [(-4, G, 40), (14, G, 40), (-4, G, 24), (14, G, 24), (10, U, -36), (-30, U, -30)]
    P["camera"] = (0, 10)
    return P


# Fitting-room shops (record ids) and the shop whose spots include shoes, per chapter.
FITTING = {1: {1, 4, 6, 7, 10}, 2: {1, 5, 7, 9}}


# ---------------------------------------------------------------------------------------------
# The path model "AiPath_n": RoadPathMgr's 30 children, by index.
# ---------------------------------------------------------------------------------------------
ROUTE_CHILDREN = [
    "in_parkingTODoor_Path", "out_parkingDoor_Path", "in_ShopRoom_Path", "out_ShopRoom_Path",
    "parking_Entr", "parking_Exit", "unused_6", "in_fountTODoor_Path", "out_fountDoor_Path",
    "in_otherPosTODoor_Path", "Elevator_wait", "pathIn_bus", "pathOut_bus", "sitdownCar", "outLot_Up",
    "in_cashCheck_path", "unused_16", "in_cashCheck2_path", "out_cashCheck2_path", "in_cashCheck3_path",
    "out_cashCheck3_path", "parking_Remove_Path", "unused_22", "classRoomToWc_in", "parking2_Entr",
    "parking2_Exit", "classRoom5ToDoor_Exit", "classRoom5ToDoor2_Exit", "in_BusToDoor",
    "classRoom5ToDoor3_Exit",
]
assert len(ROUTE_CHILDREN) == 30


def lot_space(P, k):
    """Upper car park space k: row 0 (spaces 0-9) and row 1 (10-19) on either side of the aisle."""
    o = P["lot"]["origin"]
    return add(o, (3.2 * (k % 10), 0, 9 * (k // 10)))


def lot_geometry(P):
    """The car park's fixed points: the aisle between the rows (cars drive it towards -x), the
    entry barrier at its +x end with the car queue behind it, the exit barrier at its -x end, the
    ramps to the lower floor, the bus bay and the walkway junctions."""
    o = P["lot"]["origin"]
    G = o[1]
    aisle = o[2] + 4.5
    entry = (o[0] + 34, G, aisle)
    exit_ = (o[0] - 12, G, aisle)
    lower = G - 8
    return dict(aisle=aisle, entry=entry, exit=exit_, lower=lower,
                slots=[(entry[0] + 4 + 3.5 * k, G, aisle) for k in range(5)],
                tail=(entry[0] + 22, G, aisle),
                bay=(o[0] - 4, G, o[2] - 3),
                junction=[(o[0] - 6, G, o[2] - 3), (o[0] - 6, G, o[2] + 12)],
                far=[(o[0] + 30, G, o[2] - 3), (o[0] + 30, G, o[2] + 12)])


def space_path(P, k):
    """Aisle point ahead of the space (the car reverses in from it), aisle point in front, half in,
    parked."""
    L = lot_geometry(P)
    s = lot_space(P, k)
    side = 1 if k < 10 else -1
    return [(s[0] - 3.5, s[1], L["aisle"]), (s[0], s[1], L["aisle"]), (s[0], s[1], s[2] + side * 2), s]


def walkways(P, entry):
    """Upper car park walkways per row (left = spaces 0-9, right = 10-19): segment 0 joins the far
    end of the row to the row's junction, segment 1 the junction to the mall side. Leaving, the
    segments run the other way: 0 from the mall side to the junction, 1 on to the far end."""
    L = lot_geometry(P)
    G = P["G"]
    door = P["lot"]["door"]
    sides = []
    for side, j, f in (("left", L["junction"][0], L["far"][0]), ("right", L["junction"][1], L["far"][1])):
        half = lerp(j, door, 0.5)
        if entry:
            kids = [points("seg0", [f, lerp(f, j, 0.5), j]), points("seg1", [j, half, door])]
        else:
            kids = [points("seg0", [door, half, j]), points("seg1", [j, lerp(f, j, 0.5), f])]
        sides.append(Node(side, None, kids))
    return sides


def aipath(P):
    R = P["routes"]
    ch = P["chapter"]
    G = P["G"]
    kids = []
    for name in ROUTE_CHILDREN:
        if name.startswith("unused_"):
            kids.append(Node(name))
        elif name == "in_parkingTODoor_Path" and ch == 2:
            # One entry per parking lift: the entry is walked alone; its child 0 is the start.
            entries = []
            for i, lift in enumerate(P["lower_lifts"]):
                at = (-3 + 2 * i, G, 52)
                entries.append(Node("p%d" % i, at, [Node("start", add(lift, (0, 0, -2)))]))
            kids.append(Node(name, None, entries))
        elif name == "out_parkingDoor_Path" and ch == 2:
            pts = []
            for i, p in enumerate(R[name]):
                pts.append(Node("p%d" % i, p, [Node("lift", add(P["lower_lifts"][i], (0, 0, 1)))]))
            kids.append(Node(name, None, pts))
        elif name == "parking_Entr":
            kids.append(Node(name, None, walkways(P, True)))
        elif name == "parking_Exit":
            kids.append(Node(name, None, walkways(P, False)))
        elif name == "Elevator_wait":
            waits = []
            if ch == 2:
                for i, lift in enumerate(P["lower_lifts"]):
                    waits.append(Node("lift%d" % i, None,
                                      [Node("w%d" % k, add(lift, (-1.5 + 1.5 * k, 0, -3))) for k in range(3)]))
            kids.append(Node(name, None, waits))
        elif name == "sitdownCar":
            spaces = []
            for k in range(20):
                s = lot_space(P, k)
                side = -1 if k < 10 else 1  # away from the aisle
                spaces.append(Node("space%d" % k, add(s, (1.2, 0, 0)),
                                   [Node("0", add(s, (1.2, 0, 1.5 * side))), Node("1", add(s, (1.2, 0, 3 * side)))]))
            kids.append(Node(name, None, spaces))
        elif name in ("in_ShopRoom_Path",):
            kids.append(points(name, R[name], spread_last=6))
        else:
            kids.append(points(name, R[name]))
    return Node("AiPath_%d" % ch, (0, 0, 0), kids, [comp("RoadPathMgr")])


# ---------------------------------------------------------------------------------------------
# Rooms. A room's entrance faces +z (towards the door side); its queue line stands in front.
# ---------------------------------------------------------------------------------------------
def queue_line(c, slots, checks=("LineCheck", "LineCheck2"), kind=None):
    q = Node("queueLine", add(c, (0, 0, 6)), components=[comp(kind)] if kind else None)
    for i in range(slots):
        q.add(Node("slot%d" % i, add(c, (0, 0, 6 + 1.2 * i))))
    for j, name in enumerate(checks):
        q.add(spread(name, add(c, (-2.5 + 5 * j, 0, 9.5)), n=6, r=0.7))
    return q


def checkout_queues(c, count, slots):
    box = Node("checkoutQueue", c)
    for k in range(count):
        line = row("CheckoutQueue%d" % k, add(c, (-3 + 2 * k, 0, -1)), (0, 0, 1.1), slots, prefix="slot")
        line.components.append(comp("CheckoutQueue"))
        box.add(line)
    return box


def group(name, c, offsets, child=None):
    kids = []
    for i, o in enumerate(offsets):
        p = add(c, o)
        nd = Node("p%d" % i, p)
        if child:
            nd.children = child(i, p)
        kids.append(nd)
    return Node(name, c, kids)


def ring(n, r=3.0, z=0.0):
    import math
    return [(round(r * math.cos(2 * math.pi * i / n), 3), 0, round(z + r * math.sin(2 * math.pi * i / n), 3))
            for i in range(n)]


def shop_path(ch, shop_id, c):
    path = Node("ShopRoomPath", c, components=[comp("ShopRoomPath")])
    path.add(group("SitPoints", c, [(-3 + 2 * i, 0, -3) for i in range(4)], three))
    path.add(group("CheckCashPoints", c, [(-3, 0, -2), (-1, 0, -2)], three))
    path.add(group("EnterSitPoints", c, [(-2, 0, 2), (0, 0, 2), (2, 0, 2)]))
    path.add(group("ExitSitPoints", c, [(2, 0, 1), (2, 0, 3)]))
    path.add(group("EnterDoorPoints", c, [(0, 0, 5), (0, 0, 3)]))
    path.add(group("ExitDoorPoints", c, [(1.5, 0, 3), (1.5, 0, 5.5)]))
    path.add(Node("waitopen", add(c, (0, 0, 4))))
    path.add(group("WorkerPos", c, [(-3, 0, -3.5), (-1, 0, -3.5)]))
    # Stroll loop: a junction, the level groups sit_1..11, the capacity groups sp_1..4 and the
    # chapter's extras; each group point holds two browsing spots.
    names = ["change"] + ["sit_%d" % v for v in range(1, 12)] + ["sp_%d" % v for v in range(1, 5)]
    if ch == 1 and shop_id == 3:
        names += ["shose_%d" % v for v in range(1, 5)]
    if ch == 1 and shop_id == 5:
        names += ["sp_11"]
    loop = Node("loop0", c)
    offs = ring(len(names), 3.5)
    for i, n in enumerate(names):
        p = add(c, offs[i])
        spots = [] if n == "change" else [Node("Left", add(p, (-0.4, 0, 0))), Node("Right", add(p, (0.4, 0, 0)))]
        loop.add(Node(n, p, spots))
    path.add(Node("storllPath", c, [loop]))
    if shop_id in FITTING[ch]:
        path.add(Node("tryClothesPath", c, [group("room%d" % k, add(c, (3.5, 0, -3 + 2 * k)),
                                                  [(0, 0, 0), (-0.8, 0, 0), (-1.6, 0, 0)]) for k in range(2)]))
        path.add(Node("clothesRoomPath", c, [group("walk0", c, [(2, 0, -2), (2, 0, 0)])]))
    path.add(group("thiefPos", c, [(-3.5, 0, 2), (3.5, 0, 2)]))
    path.add(group("waiterWalkPos", c, [(-3 + 1.2 * i, 0, -1) for i in range(6)]))
    path.add(group("waiterWalkPos2", c, [(-2, 0, 0), (2, 0, 0)]))
    path.add(group("shopMgrWalkPos", c, [(-1, 0, -1), (1, 0, -1)]))
    return path


def shop(ch, k, c):
    n = Node("ShopRoom%d" % k, c, tag="ShopRoom")
    n.add(queue_line(c, 3, kind="ShopRoomQueue"), checkout_queues(c, 2, 3), shop_path(ch, k + 1, c))
    n.components.append(tap_box(ROOM_BOX))
    n.components.append(comp("ShopRoom"))
    return n


def toilet_side(ch, side, c):
    n = Node("Toilets%d" % side, c, tag="ToiletsRoom", components=[tap_box(ROOM_BOX), comp("Toilets")])
    n.add(queue_line(c, 5, ("LineCheck", "LineCheck2") if side == 0 else ("LineCheck",), kind="ToiletsQueue"))
    n.add(Node("checkoutQueue", c))
    path = Node("ToiletsPath", c, components=[comp("ToiletsPath")])
    stalls = 8 if (ch == 2 and side == 0) else 4
    path.add(group("SitPoints", c, [(-3 + 1.5 * (i % 4), 0, -3 + 1.5 * (i // 4)) for i in range(stalls)], three))
    path.add(group("EnterSitPoints", c, [(-3 + 1.5 * i, 0, 1) for i in range(5)]))
    path.add(group("ExitSitPoints", c, [(-3 + 1.5 * i, 0, 2) for i in range(5)]))
    path.add(group("EnterDoorPoints", c, [(0, 0, 5), (0, 0, 3)]))
    path.add(group("ExitDoorPoints", c, [(1.5, 0, 3), (1.5, 0, 4), (1.5, 0, 5), (1.5, 0, 6), (1.5, 0, 7)]))
    basins = 4 if ch == 2 else 3
    path.add(group("washbasinPos", c, [(3, 0, -2 + i) for i in range(basins)],
                   lambda i, p: [Node("0", add(p, (-0.5, 0, 0)))]))
    path.add(group("WorkerPos", c, [(-3.5, 0, 3), (3.5, 0, 3)]))
    path.add(group("WaterGround_Eff", c, [(-2 + i, 0, 0) for i in range(4)]))
    path.add(group("washbasinEffPos", c, [(3, 0.5, -2 + i) for i in range(basins)]))
    if side == 0:
        # The cleaners' walk from the men's end (0) to the women's end (7).
        path.add(group("waiterWalkPos", c, [(-3, 0, 4 - 1.7 * i) for i in range(8)]))
    path.add(Node("waitopen", add(c, (0, 0, 4))))
    n.add(path)
    return n


def canteen_room(ch, c):
    n = Node("CanteenRoom", c, tag="Canteen", components=[tap_box(ROOM_BOX), comp("CanteenRoom")])
    n.add(queue_line(c, 5, kind="CanteenQueue"))
    box = Node("checkoutQueue", c)
    for k in range(2):
        # Ten slots from the counter back, then the point where a customer joins.
        line = row("CanteenCheckQueue%d" % k, add(c, (-4 + 3 * k, 0, 3)), (0, 0, 0.9), 10, prefix="slot")
        line.add(Node("LineCheck", add(c, (-4 + 3 * k, 0, 3 + 0.9 * 10))))
        line.components.append(comp("CanteenCheckQueue"))
        box.add(line)
    n.add(box)
    seats = 16 if ch == 1 else 18
    path = Node("CanteenPath", c, components=[comp("CanteenPath")])
    seat_pos = [(-8 + 2.4 * (i % 6), 0, -8 + 3 * (i // 6)) for i in range(seats)]
    if ch == 1:
        # Seat 14 is where the food of the food-court model stands.
        seat_pos[14] = (-51.17889 - c[0], 3.264828 - c[1], -46.84032 - c[2])
    path.add(group("SitPoints", c, seat_pos, three))
    path.add(group("CheckCashPoints", c, [(-4, 0, 1), (-1, 0, 1)], three))
    enter = 6 if ch == 1 else 8
    path.add(group("EnterSitPoints", c, [(-8 + 2 * i, 0, -1) for i in range(enter)]))
    path.add(group("ExitSitPoints", c, [(-8 + 2 * i, 0, 0) for i in range(enter)]))
    path.add(group("EnterDoorPoints", c, [(0, 0, 5), (0, 0, 3)]))
    path.add(group("ExitDoorPoints", c, [(2, 0, 3), (2, 0, 5), (2, 0, 7)]))
    path.add(group("ExitDoorPoints2", c, [(3, 0, 3), (3, 0, 6)]))
    path.add(group("waiterWalkPos", c, [(-9 + 0.9 * i, 0, -9.5) for i in range(5 + seats)]))
    path.add(group("WorkerPos", c, [(-4, 0, 2), (-1, 0, 2), (5, 0, -2), (5, 0, -4)],
                   lambda i, p: [Node("0", add(p, (0.5, 0, 0))), Node("1", add(p, (-0.5, 0, 0)))]))
    path.add(Node("waitopen", add(c, (0, 0, 4))))
    n.add(path)
    return n


def vending_machine(c):
    n = Node("VendingMachine", c, tag="vending", components=[tap_box(ROOM_BOX), comp("VendingMachine")])
    n.add(queue_line(c, 3, ("LineCheck", "LineCheck2", "LineCheck3"), kind="VendingQueue"))
    n.add(Node("checkoutQueue", c))
    path = Node("VendingPath", c, components=[comp("VendingPath")])
    path.add(group("SitPoints", c, [(-1, 0, -1), (1, 0, -1)], three))
    path.add(group("EnterSitPoints", c, [(-1, 0, 1), (1, 0, 1)]))
    path.add(group("ExitSitPoints", c, [(2, 0, 1), (2, 0, 3)]))
    path.add(group("EnterDoorPoints", c, [(0, 0, 3)]))
    path.add(group("ExitDoorPoints", c, [(2, 0, 4)]))
    path.add(Node("waitopen", add(c, (0, 0, 3))))
    n.add(path)
    # The stored income's marker stands beside the machine, its box over the corner's.
    n.add(Node("goldUI", add(c, (0, 2, -3)), tag="vendingUI", components=[tap_box([2.5, 1, 2.5])]))
    return n


def room_model(ch, k, c):
    """Shop k's level model: 10 tier stages, fitting rooms, shelves, staff anchors."""
    n = Node("room%d" % k, c)
    n.add(Node("stages", c, [Node("LV%d" % i, c, active=(i == 0)) for i in range(10)]))
    n.add(Node("clothes", c, [Node("fit%d" % i, add(c, (3.5, 0, -3 + 2 * i)),
                                   [Node("door", add(c, (3.5, 0, -3 + 2 * i)))] +
                                   ([Node("a", c), Node("b", c), Node("movableWall", c)] if (ch == 1 and k == 0 and i == 0) else []),
                                   components=[comp("Animator")]) for i in range(2)]))
    n.add(Node("shelves", c, [Node("shelf%d" % i, add(c, (-3 + 2 * i, 0, 0))) for i in range(4)]))
    n.add(group("Cashier", c, [(-3, 0, -3.5), (-1, 0, -3.5)]))
    n.add(group("Sales", c, [(2, 0, -3), (3, 0, -3)]))
    n.add(Node("worker", add(c, (0, 0, -3.5))))
    base = "RoomModel_%d/daditu/fangjian/room%d/" % (ch, k)
    n.components.append(comp(
        "RoomModelLvCol",
        roomLvModel=[ref(base + "stages/LV%d" % i) for i in range(10)],
        clothesLvModel=[ref(base + "clothes/fit%d" % i) for i in range(2)],
        Cashier=[ref(base + "Cashier/p%d" % i) for i in range(2)],
        Sales=[ref(base + "Sales/p%d" % i) for i in range(2)],
        Customers_Lv=[ref(base + "shelves/shelf%d" % i) for i in range(4)]))
    return n


def walls(P):
    """12 wall places: shops 0-9, toilets (10), food court (11)."""
    ch = P["chapter"]
    places = list(P["shops"]) + [P["toilets"][0], P["canteen"]]
    group_ = Node("neibuqiang", (0, 0, 0))
    for k, c in enumerate(places):
        if ch == 1:
            ui = "Shop%dwall_Ui" % k
            lv0 = Node("LV0", c, [
                Node("plaster", c),
                Node("buildSite", c, [Node(ui, add(c, (0, 1, 4)))], active=False),
                Node("notYet", c, [Node("sign", add(c, (0, 1, 4)))]),
            ])
            group_.add(Node("wall%d" % k, c, [lv0, Node("LV1", c, active=False)]))
        else:
            ui = "Shop%dwall_Ui(Clone)" % (k + 1)
            group_.add(Node("wall%d" % k, c, [
                Node("buildSite", c, [Node(ui, add(c, (0, 1, 4)))], active=False),
                Node("notYet", c, [Node("sign", add(c, (0, 1, 4)))]),
            ]))
    return group_


def counters(ch, shops):
    box = Node("CustomersNumUI", (0, 0, 0))
    for k, c in enumerate(shops):
        text = Node("0", c, [Node("text", add(c, (0, 3, 0)),
                                  components=[comp("Text", text="0/0")], rect={"sizeDelta": [2, 1]})])
        kids = [Node("wenzi", c, [text])]
        kids += [Node("blue", c), Node("red", c)] if ch == 1 else [Node("red", c)]
        box.add(Node("counter%d" % k, c, kids, components=[comp("CustomersNumUI")]))
    return box


def toilet_model(ch, c):
    stalls = [Node("stall%d" % i, add(c, (-3 + 0.8 * i, 0, -3)),
                   [Node("v%d" % j, c, [Node("prop%d" % t, c) for t in range(6)] + [Node("shadow", c)]) for j in range(3)],
                   components=[comp("Animator")]) for i in range(8)]
    if ch == 2:
        stalls.append(Node("urinals", c, [Node("style%d" % g, c, [Node("u%d" % u, c) for u in range(4)]) for g in range(3)]))
    root = Node("model", c, [Node("floor", c), Node("stalls", c, stalls)] +
                [Node("items%d" % i, c, [Node("var%d" % v, c, active=False) for v in range(3)]) for i in range(2, 6)])
    root.active = False
    return Node("toiletModel", c, [root, group("Cashier", c, [(-3.5, 0, 3), (3.5, 0, 3)]),
                                   group("Sales", c, [(-3, 0, 2), (3, 0, 2)])])


def chef(c, base):
    """The cook behind the counter: its bubble anchor, four facings by name, its stations (0-3 the
    counter, 4 the stove)."""
    clips = ["walk", "idle", "thief", "cook", "merchant", "Joker", "cook2"]
    views = [Node(h, c, [Node(v, c, components=[comp("Animation", defaultClip="idle", clips=clips)]) for v in ("Back", "Front")])
             for h in ("UpAndRight", "DownAndLeft")]
    return Node("chef", add(c, (-5, 0, 4)), [Node("uiPos", add(c, (-5, 3, 4)))] + views, active=False,
                components=[comp("AiChef", path=[ref(base + "chefStations/p%d" % i) for i in range(5)])])


def canteen_model(ch, c):
    # Seat objects (chapter 1) and tables (chapter 2) carry litter children at the indexes the
    # seat tables name; chapter 1's first child holds the food the seats' food copies from.
    if ch == 1:
        holder = Node("table", c, [Node("a", c), Node("b", c), Node("food", add(c, (0, 1, 0)), active=False)])
        seats = [holder] + [Node("seat%d" % i, c, [Node("litter%d" % r, c, active=False) for r in range(5)]) for i in range(1, 17)]
        root = Node("tables", c, seats)
    else:
        tables = [Node("table%d" % i, c, [Node("litter%d" % r, c, active=False) for r in range(9)]) for i in range(9)]
        root = Node("tables", c, [Node("row", c, tables)])
    base = "RoomModel_%d/canteenModel/" % ch
    return Node("canteenModel", c, [Node("model", c, [root], active=False), Node("food", add(c, (0, 1, 0))),
                                    group("Cashier", c, [(-4, 0, 2), (-1, 0, 2)]), group("Sales", c, [(5, 0, -2), (5, 0, -4)]),
                                    Node("props", c, [Node("prop%d" % i, c, active=False) for i in range(10)]),
                                    group("chefStations", c, [(-5 + 1.5 * i, 0, 4) for i in range(5)]), chef(c, base)],
                components=[comp("RoomModelLvCol", roomLvModel=[ref(base + "props/prop%d" % i) for i in range(10)])])


def room_model_template(P):
    ch = P["chapter"]
    shops = P["shops"]
    root = Node("RoomModel_%d" % ch, (0, 0, 0))
    daditu = Node("daditu", (0, 0, 0))
    daditu.add(walls(P))
    daditu.add(Node("fangjian", (0, 0, 0), [room_model(ch, k, c) for k, c in enumerate(shops)]))
    root.add(daditu)
    root.add(Node("ShopRoomMgr", (0, 0, 0), [shop(ch, k, c) for k, c in enumerate(shops)],
                  components=[comp("ShopRoomMgr")]))
    root.add(Node("ShopRoomLvMgr", (0, 0, 0), [
        Node("ShopRoomLvCol%d" % k, c, [Node("model", c), Node("seats", c, [Node("seat%d" % i, c) for i in range(4)])],
             components=[comp("ShopRoomLvCol")])
        for k, c in enumerate(shops)], components=[comp("ShopRoomLvMgr")]))
    root.add(Node("ToiletsMgr", (0, 0, 0), [toilet_side(ch, s, c) for s, c in enumerate(P["toilets"])],
                  components=[comp("ToiletsMgr")]))
    root.add(Node("ToiletsLevelMgr", (0, 0, 0), [Node("ToiletsLevelCol", P["toilets"][0], [
        Node("model", P["toilets"][0]), Node("stalls", P["toilets"][0], [Node("stall%d" % i, P["toilets"][0]) for i in range(8)])],
        components=[comp("ToiletsLevelCol")])], components=[comp("ToiletsLevelMgr")]))
    root.add(Node("CanteenMgr", (0, 0, 0), [canteen_room(ch, P["canteen"])], components=[comp("CanteenMgr")]))
    root.add(Node("CanteenLvMgr", (0, 0, 0), [Node("CanteenLvCol", P["canteen"], [Node("model", P["canteen"]), Node("seats", P["canteen"])],
                                                   components=[comp("CanteenLvCol")])], components=[comp("CanteenLvMgr")]))
    root.add(Node("VendingMgr", (0, 0, 0), [vending_machine(P["vending"])],
                  components=[comp("VendingMgr", goldUI=ref("RoomModel_%d/VendingMgr/VendingMachine/goldUI" % ch))]))
    root.add(Node("VendingLevelMgr", (0, 0, 0), [Node("VendingLevelCol", P["vending"], components=[comp("VendingLevelCol")])],
                  components=[comp("VendingLevelMgr")]))
    root.add(toilet_model(ch, P["toilets"][0]))
    root.add(canteen_model(ch, P["canteen"]))
    root.add(Node("vendingModel", P["vending"], [Node("machine", P["vending"])]))
    root.add(counters(ch, shops))
    effects = Node("roomLvEff", (0, 0, 0), [Node("eff%d" % i, c, components=[comp("ParticleSystem")])
                                             for i, c in enumerate(shops[:3])] if ch == 2 else [])
    root.add(effects)
    sweep = Node("sweepCar", P["toilets"][0], [Node("sweepCar%d_%d" % (u, i), add(P["toilets"][0], (u, 0, i)))
                                               for u in (1, 2) for i in range(1, 5)])
    root.add(sweep)
    for e in (["cesuoEff1", "cesuoEff2"] + (["cesuoEff3"] if ch == 2 else [])):
        root.add(Node(e, P["toilets"][0], [Node("e%d" % i, P["toilets"][0]) for i in range(4)]))
    base = "RoomModel_%d/" % ch
    root.components.append(comp("RoomMgrController"))
    root.components.append(comp(
        "UnlockRoomWallMgr",
        canteenRoom=ref(base + "canteenModel/model"), toilet=ref(base + "toiletModel/model"), Vending=ref(base + "vendingModel"),
        chefModel=ref(base + "canteenModel/chef"),
        roomLv_eff_chapter2=[ref(base + "roomLvEff/eff%d" % i) for i in range(len(effects.children))],
        CustomersNumUI=[ref(base + "CustomersNumUI/counter%d" % k) for k in range(len(shops))]))
    return root


# ---------------------------------------------------------------------------------------------
# The scene.
# ---------------------------------------------------------------------------------------------
def escalators(P):
    box = Node("ElevatorMgr", (0, 0, 0), components=[comp("ElevatorMgr")])
    for i, e in enumerate(P["escalators"]):
        a, b = e["track"]
        esc = Node("Escalator%d" % i, a)
        n = e["steps"]
        for s in range(n):
            phase = s / n
            esc.add(Node("step%d" % s, lerp(a, b, phase), components=[comp(
                "TrackMover", points=[r3([a[j] - a[j] for j in range(3)]), r3([b[j] - a[j] for j in range(3)])],
                speed=e["speed"], phase=round(phase, 4), loop=True)]))
        box.add(esc)
    return box


def gate(name, at, arm):
    """A barrier or lift door: its animator plays "open"/"close"; the arm's track runs with it."""
    return Node(name, at, [Node("arm", at, components=[comp(
        "TrackMover", points=[[0, 0, 0], r3(arm)], speed=4.0, phase=0, loop=False, playing=False)])],
        components=[comp("Animator")])


def car_park(P):
    """The car park's object: the manager and both floors; child 0 the upper spaces and the bus
    bay, child 1 the car queue line with the drive paths, then the spawner's scene references."""
    ch = P["chapter"]
    lot = P["lot"]
    L = lot_geometry(P)
    e, x = L["entry"], L["exit"]
    G, low = P["G"], L["lower"]
    mgr = Node("ParkingLotMgr", lot["origin"], components=[comp("ParkingLotMgr"), comp("ParkingLot_up"), comp("ParkingLot_down")])
    spaces = Node("spaces", lot["origin"])
    for k in range(20):
        spaces.add(points("space%d" % k, space_path(P, k)))
    bay = L["bay"]
    spaces.add(points("busBay", [(bay[0] - 4, G, L["aisle"]), (bay[0], G, L["aisle"]), (bay[0], G, bay[2] + 2), bay]))
    mgr.add(spaces)
    q = Node("ParkingLotQueueLine", e, components=[comp("ParkingLotQueueLine")])
    aisle_in = (e[0] - 4, G, L["aisle"])
    q.add(Node("exit", x, [points("ExitDoor_Path1", [(x[0] + 4, G, L["aisle"]), x]),
                           points("ExitDoor_Path2", [add(x, (-3, 0, 0)), add(x, (-10, 0, 12)), add(x, (-30, 0, 40))])]))
    q.add(Node("enter", e, [points("EnterDoor_Path1", [L["slots"][0], e]),
                            points("EnterDoor_Path2", [add(e, (-2, 0, 0)), aisle_in])]))
    q.add(Node("slots", L["slots"][0], [Node("slot%d" % k, p) for k, p in enumerate(L["slots"])]))
    q.add(points("Enter_DownPath", [aisle_in, add(aisle_in, (0, 0, -10)), add(aisle_in, (-6, (low - G) / 2, -16)),
                                    add(aisle_in, (-14, low - G, -18))]))
    q.add(points("Exit_DownPath", [add(x, (10, low - G, -18)), add(x, (6, (low - G) / 2, -14)), add(x, (2, 0, -8)), x]))
    q.add(points("ExitDoor_Path3", [L["tail"], add(L["tail"], (6, 0, 8)), add(L["tail"], (20, 0, 24)), add(L["tail"], (40, 0, 40))]))
    mgr.add(q)
    mgr.add(Node("parkingLotLvTab", lot["origin"], [Node("lock%d" % i, lot_space(P, 2 * i)) for i in range(10)]))
    mgr.add(Node("parkingAnimator", e, [gate("entryBarrier", e, (0, 3, 0)), gate("exitBarrier", x, (0, 3, 0))]))
    lifts = Node("lowerLifts", (0, 0, 0))
    for i, l in enumerate(P["lower_lifts"]):
        lifts.add(gate("lift%d" % i, l, (1.5, 0, 0)) if ch == 2 else Node("lift%d" % i, l))
    mgr.add(lifts)
    mgr.add(Node("guide_ai", P["routes"]["in_fountTODoor_Path"][0]))
    return mgr


def car_routes(P):
    """The car and bus roads of the path model follow the car park: the arrival road ends behind
    the car queue, the bus road in the chapter-1 bus drive ends before the queue's head, the bus
    passengers walk from the bus bay. The chapter's world-space parking text stands over the
    entry barrier."""
    R = P["routes"]
    L = lot_geometry(P)
    t, h, bay = L["tail"], L["slots"][0], L["bay"]
    R["parking2_Entr"] = [add(t, (40, 0, 30)), add(t, (20, 0, 14)), add(t, (8, 0, 4)), t]
    R["parking2_Exit"] = [L["exit"], add(L["exit"], (-10, 0, 12)), add(L["exit"], (-30, 0, 40))]
    R["pathIn_bus"] = [add(h, (60, 0, -30)), add(h, (30, 0, -12)), add(h, (8, 0, 0))]
    door = P["lot"]["door"]
    start = add(bay, (0, 0, -3))
    R["in_BusToDoor"] = [start, lerp(start, door, 0.5), door]
    P["lot"]["entry"] = L["entry"]
    return P


def event_bus():
    """The tourist bus event: the bus itself comes from the pool; the highlight shown over it."""
    return Node("Event_Bus", None, [Node("car_eff", None, components=[comp("ParticleSystem", playOnAwake=False)])],
                components=[comp("SceneEvent_Bus")])


def event_investor():
    """The investor: the figure (first child, its model the figure's second child) and the marker
    over its head (second child). The event places it beside the mall's way out to the street."""
    at = (0, 0, 0)
    figure = Node("investor", at, [Node("uiPos", (0, 3, 0)), Node("model", at)], tag="InvestorRole",
                  components=[comp("AiCustomer_Move"), comp("BoxCollider", size=[2, 3, 2])])
    return Node("Event_Investor", None, [figure, Node("headUI", (0, 3.5, 0), active=False)],
                components=[comp("SceneEvent_Investor")])


def tap_targets(P):
    """The tap targets that are not rooms: the car park (a flat box over the upper spaces, low
    enough that a car on it takes the tap), the billboard beside it, and the mall's boards that
    open the management screen on a tab (by name: "vipRoom" the building list, "buildList2" the
    statistics, any other the reviews). Each object's own position is a point of its box that
    the chapter camera shows."""
    o = P["lot"]["origin"]
    G = P["G"]
    door = P["door"]
    lot = Node("ParkingLot", (o[0] - 1, G, o[2] + 4.5), tag="ParkingLot",
               components=[tap_box([36, 0.2, 14], center=[16, 0, 0])])
    billboard = Node("Billboard", (o[0] - 10, G, o[2] + 16), tag="Billboard", components=[tap_box([5, 4, 2], center=[0, 2, 0])])
    boards = Node("MallBoards", (door[0] + 14, G, door[2] - 4), [
        Node(name, (door[0] + 14 + 4 * i, G, door[2] - 4), tag="buildList", components=[tap_box([3, 2, 1.5], center=[0, 1, 0])])
        for i, name in enumerate(("vipRoom", "buildList2", "buildList"))])
    return [lot, billboard, boards]


def scene(P):
    ch = P["chapter"]
    objs = []
    # The camera looks straight down on the mall from the height its glides keep (40), over the
    # middle of the floor plan; its child, the overlay camera of one layer, shares its view.
    eye = (P["camera"][0], 40, P["camera"][1])
    overlay = Node("RoomUpCamera", eye, active=False,
                   components=[comp("Camera", orthographic=True, orthographicSize=35, depth=1)])
    objs.append(Node("Main Camera", eye, [overlay], tag="MainCamera", rot=(90, 0, 0), components=[
        comp("Camera", orthographic=True, orthographicSize=96, nearClipPlane=0.3, farClipPlane=1000),
        comp("TouchCameraController"), comp("CameraSetting"), comp("CameraExcursion", CamSize=35)]))
    objs.append(Node("EffectMgr", None, components=[comp("EffectMgr")]))
    objs.append(Node("ClickRayMgr", None, components=[comp("ClickRayMgr")]))
    objs.append(Node("WordUIMgr", (0, 0, 0), layer=5, components=[comp("Canvas", renderMode=2), comp("WordUIMgr")]))
    sounds = Node("MusicSup", (0, 0, 0))
    for k, c in enumerate(P["shops"][:8]):
        sounds.add(Node("money%d" % k, c, components=[comp("AudioSource")]))
    sounds.components.append(comp("MusicSup", SceneASList=[ref("MusicSup/money%d" % k) for k in range(8)]))
    objs.append(sounds)
    objs.append(escalators(P))
    objs.append(car_park(P))
    objs.append(Node("SceneEventMgr", (0, 0, 0), [Node("spawn%d" % i, p) for i, p in enumerate(P["monsters"])],
                     components=[comp("SceneEventMgr")]))
    objs.append(Node("DoorPoint", P["door"]))
    objs.extend(tap_targets(P))
    # Last, so that every other object of the scene is awake when the set-up runs.
    objs.append(Node("ChapterSceneColl", None, components=[comp("ChapterSceneColl")]))
    return {"objects": [write(o) for o in objs]}


def effect_anchors(P):
    ch = P["chapter"]
    root = Node("SceneModelEffertPos_%d" % ch, (-3, 0, 9.97))
    shops = P["shops"]
    root.add(Node("ShopRoomList", None, [Node("shop%d" % k, c, [Node("stage%d" % s, c, [Node("a", add(c, (0, 2, 0)))])
                                                                  for s in range(10)]) for k, c in enumerate(shops)]))
    root.add(Node("ShopRoomSit", None, [Node("shop%d" % k, c, [Node("lv%d" % s, c, [Node("a", c)]) for s in range(4)])
                                        for k, c in enumerate(shops)]))
    root.add(Node("upShopRoomLookList", None, [Node("look%d" % k, c, [Node("stage%d" % s, c) for s in range(10)])
                                               for k, c in enumerate(shops)]))
    t = P["toilets"][0]
    root.add(Node("wcEffParent", t, [Node("e%d" % i, t) for i in range(10)]))
    root.add(Node("ToiletsChairList", t, [Node("c%d" % i, t) for i in range(8)]))
    root.add(Node("LoikParkingLot", P["lot"]["origin"], [Node("l%d" % i, P["lot"]["origin"]) for i in range(11)]))
    cn = P["canteen"]
    root.add(Node("lookCanteenProb_Eff", cn, [Node("e%d" % i, cn) for i in range(10)]))
    root.add(Node("lookCanteenSit", cn, [Node("s%d" % i, cn) for i in range(2 * 18)]))
    root.add(Node("CamTo_parking", P["lot"]["origin"], [Node("p0", P["lot"]["origin"]), Node("marker", P["lot"]["entry"])]))
    root.add(Node("CamTo_Canteen", cn))
    root.add(Node("CamTo_Office", P["door"]))
    root.add(Node("LookShopRoomPos", None, [Node("shop%d" % k, c) for k, c in enumerate(shops)]))
    root.add(Node("LookVendingPos", P["vending"]))
    root.add(Node("LookFountainPos", P["routes"]["in_fountTODoor_Path"][0]))
    root.add(Node("LookDoorPos", P["door"]))
    root.add(Node("Lookwc", t))
    return root


def chapter_ui(ch, P):
    lot = P["lot"]["entry"]
    rect = {"sizeDelta": [4, 1]}
    text = Node("ParkingText", add(lot, (0, 3, 0)), [Node("label", add(lot, (0, 3, 0)), components=[comp("Text", text="0/0")], rect=rect)],
                rect=rect, components=[comp("Text", text="")])
    return Node("Chapter%dUI" % ch, (0, 0, 0), [text], rect={"sizeDelta": [200, 200]})


def wish_house():
    model = Node("model", None)
    return Node("event_clown1", None, [model], tag="WishHouse",
                components=[comp("BoxCollider", size=[3, 4, 3]), comp("WishHouseOpenBtn", model_Obj=ref("event_clown1/model"))])


def monster_basic():
    """The monster super customer's shell: head marker first, then the model's place."""
    return Node("Monster_Basic", None, [Node("head", (0, 3, 0)), Node("model", None)], tag="Monster",
                components=[comp("BoxCollider", size=[2, 3, 2])])


def staff_figure(name):
    """A preview staff figure: four poses, child v of child g (g: 0 right/up, 1 down/left)."""
    poses = [Node(str(g), None, [Node(str(v), None, [Node("skins", None, [Node("skin0", None)])], active=(g == 0 and v == 0))
                                for v in range(2)]) for g in range(2)]
    return Node(name, None, poses)


def wait_open():
    """The build sign: the ready and shortage markers, the room's name, the price and its icon."""
    kids = [Node("CanUnLock", (0, 0.5, 0), active=False), Node("CoinShort", (0, 0.5, 0), active=False),
            Node("UnlockTxt", (0, 1.2, 0), components=[comp("Text", text="")], rect={"sizeDelta": [3, 0.6]}),
            Node("UnlockGold", (0.3, 0.8, 0), components=[comp("Text", text="")], rect={"sizeDelta": [2, 0.6]}),
            Node("goldIcon", (-0.8, 0.8, 0), components=[comp("Image")], rect={"sizeDelta": [0.5, 0.5]})]
    return Node("WaitOpen", None, kids, tag="WaitOpen", components=[
        tap_box([3, 2, 1.5], center=[0, 1.5, 0]), comp("Animator"),
        comp("WaitOpen", CanUnLock=ref("WaitOpen/CanUnLock"), CoinShort=ref("WaitOpen/CoinShort"),
             UnlockTxt_text=ref("WaitOpen/UnlockTxt"), UnlockGold_text=ref("WaitOpen/UnlockGold"),
             goldIcon=ref("WaitOpen/goldIcon"), animator=ref("WaitOpen"))])


def lazy_marker():
    """The marker over a lazy member of staff (pooled "AiLazyUI"): it stands at the worker's
    feet, its tap box and its bar over the worker's head; the idle animation is hidden when shown."""
    bar = {"sizeDelta": [1.6, 0.3]}
    return Node("AiLazyUI", None, [
        Node("bar", (0, 3.6, 0), [Node("fill", (0, 3.6, 0), components=[comp("Image", fillAmount=1.0)], rect=bar)], rect=bar),
        Node("lazyAnim", (0, 3.6, 0), components=[comp("SkeletonGraphic")], rect={"sizeDelta": [1, 1]}),
    ], tag="lazyUI", components=[tap_box([2, 1, 2], center=[0, 3.5, 0]),
                                comp("AiLazyUI", fill_img=ref("AiLazyUI/bar/fill"), lazyAnim=ref("AiLazyUI/lazyAnim"))])


def quest_marker():
    """The pooled "ToComplete" arrow the quest's go-to button points at the place to act."""
    return Node("ToComplete", None, [Node("arrow", (0, 3, 0))])


def follow_marker():
    """The pooled "FollowArrowUI" mark left where the camera went after a tap on a follow arrow."""
    return Node("FollowArrowUI", None, [Node("arrow", (0, 3, 0))])


def quest_hint():
    """"TaskTips", the quest hint on the HUD: its first child's image carries the shimmer
    material the hinted buttons borrow."""
    shimmer = comp("Image", raycastTarget=False, material={"shader": "UI/CustomShimmer"})
    return Node("TaskTips", None, [Node("shimmer", None, components=[shimmer], rect={"sizeDelta": [120, 120]}),
                                   Node("hand", None, components=[comp("Image", raycastTarget=False)], rect={"sizeDelta": [80, 80]})],
                rect={"sizeDelta": [120, 120]})


def speed_up_ui():
    return Node("SpeedUpUI", None, [Node("marker", None, active=False)],
                components=[comp("SpeedUpUI", ui_obj=ref("SpeedUpUI/marker"))])


def effects():
    """The facilities' pooled and loaded effects, and the second mall's food (one look shown)."""
    # The gold amount that pops up ("GoldPool_Eff") is the effects' template (tools/gen_agents.py).
    return [Node("Water_ground", None), Node("Tap_Water", None), Node("upEff", None),
            Node("food", None, [Node("look%d" % i, None, active=(i == 0)) for i in range(3)])]


def template(node):
    return {"object": write(node)}


def outputs():
    files = {}
    for P in (car_routes(plan_chapter1()), car_routes(plan_chapter2())):
        ch = P["chapter"]
        files["data/Scenes/Chapter_%d.json" % ch] = scene(P)
        for name, node in (("AiPath_%d" % ch, aipath(P)), ("RoomModel_%d" % ch, room_model_template(P)),
                           ("SceneModelEffertPos_%d" % ch, effect_anchors(P)), ("Chapter%dUI" % ch, chapter_ui(ch, P))):
            files["data/Bundles/%s/%s.template.json" % (name, name)] = template(node)
    files["data/Bundles/event_clown1/event_clown1.template.json"] = template(wish_house())
    files["data/Bundles/Event_Bus/Event_Bus.template.json"] = template(event_bus())
    files["data/Bundles/Event_Investor/Event_Investor.template.json"] = template(event_investor())
    files["data/Bundles/SpeedUpUI/SpeedUpUI.template.json"] = template(speed_up_ui())
    files["data/Bundles/WaitOpen/WaitOpen.template.json"] = template(wait_open())
    files["data/Bundles/Monster_Basic/Monster_Basic.template.json"] = template(monster_basic())
    for k in range(1, 5):
        files["data/Bundles/Upwaiter_%d/Upwaiter_%d.template.json" % (k, k)] = template(staff_figure("Upwaiter_%d" % k))
    # A shop manager's preview figure in its shop's model: the Worker row's model name + "_up".
    for w in table("Worker"):
        name = w["ModelNae"] + "_up"
        files["data/Bundles/%s/%s.template.json" % (name, name)] = template(staff_figure(name))
    files["data/Bundles/AiLazyUI/AiLazyUI.template.json"] = template(lazy_marker())
    files["data/Bundles/ToComplete/ToComplete.template.json"] = template(quest_marker())
    files["data/Bundles/FollowArrowUI/FollowArrowUI.template.json"] = template(follow_marker())
    files["data/Bundles/TaskTips/TaskTips.template.json"] = template(quest_hint())
    for node in effects():
        files["data/Bundles/%s/%s.template.json" % (node.name, node.name)] = template(node)
    return files


def main():
    stale = []
    for rel, doc in sorted(outputs().items()):
        path = os.path.join(ROOT, rel)
        text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if CHECK:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", rel)
    if stale:
        print("out of date (run tools/gen_layouts.py):", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
