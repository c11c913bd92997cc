#!/usr/bin/env python3
"""Writes the agents' templates: the customer shell, its bubble, the customer and reference
models with their body parts, the clothes pieces, the runway and yoga figures, and the effects
the customers spawn.

Usage: python3 tools/gen_agents.py [repo root] [--check]

  data/Resources/Ai/Other/AI_Basic.json        the customer shell (mover, timers, stroll)
  data/Resources/Ai/Other/Bubble.json          the bubble widget (7 bars, speech box, emoticon)
  data/Resources/Ai/Other/yujia_{men,women}.json  the yoga figures (3 poses, 3 x 15 heads)
  data/Resources/Ai/Student/studen_{women,men}_{c}.json  customer models (4 facing sub-models)
  data/Resources/Ai/Student/{Women,Man}_{c}.json the reference models carrying the catalogue
  data/Resources/Ai/Student/Twoman00{1..5}.json  runway models
  data/Resources/Ai/RoleBody/{c}_{men,women}_{id}_{slot}_{k}.json  clothes pieces
  data/Bundles/{ChangeClothe_eff,Thief_appear,upRoomEff1,upRoomEff2}/  effects (return themselves)
  data/Bundles/Car_{id}/                        the cars (ids 1-8, 10-20) and the tourist buses (21-24)
  data/Bundles/AI_Thief/                        the thief (overhead bar first, model second)
  data/Bundles/Bubble_car/                      the bubble over a car
  data/Bundles/{GoldPool_Eff,DoubleEarning}/     the gold amount over a paying customer (EffectPrefab)
  data/Bundles/{room_eff,GoodsUp_Ui,GoodsUp_Ui_scene}/  unlock and upgrade sparkles
  data/Bundles/{AiCashier,AiCashier_shopCol}/  the staff shells (a cashier, a shop manager)
  data/Bundles/{AiCashier_canteen,AiCashier_Wc}/  the food court's and the toilets' staff shells
  data/Bundles/{ShopWaiter1,ShopWaiter4,Manager_1..20}/  staff figures (4 facing sub-models by position)
  data/Bundles/ShopWaiter3/                     the toilet cleaner (each facing with its mop and trolley)
  data/Bundles/{Man,Women}_{k}_{c}/              the cards' figures the monster event takes by card model
                                                (PictorialBook_N.abName + "_" + chapter): a customer
                                                model whose halves list the ten body variants
  data/Bundles/Manager_{n}/manager_{n}_SkeletonData.asset.skeleton.json   the managers' portraits
  data/Bundles/card_{id}/card_{id}_SkeletonData.asset.skeleton.json      the cards' figures (2D)
Every name, child index and count here is one the code reads; `idlemall --validate` checks them.
--check writes nothing and exits 1 when a file differs from what the generator makes.
"""
import json
import os
import sys

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
CHECK = "--check" in sys.argv
ROOT = ARGS[0] if ARGS else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

CUSTOMER_CLIPS = ["walk", "idle", "coffee", "Sit", "lie", "pose1", "pose2", "pose3", "clothing", "clothing2", "Bag",
                  "prefume", "shoe", "shoe2", "makeup", "Cap", "jewelrstore", "wash", "hair", "jewelrystore2",
                  "Manicure"]
SKINS = 5          # head and material per skin colour index
BODY_PARTS = 3     # default parts hidden by clothes
SLOTS = 5          # attachment nodes per sub-model
# Clothes ids per slot (the try-on draws of both malls).
SLOT_IDS = {0: range(10), 1: range(15), 2: range(10), 3: range(10), 4: range(10)}
SLOT_BONES = {0: ["Head"], 1: ["Pelvis", "Spine", "L_Arm", "R_Arm"], 2: ["L_Leg", "R_Leg"],
              3: ["Pelvis", "L_Leg", "R_Leg"], 4: ["Spine"]}
# Facing sub-models: (half, name, piece suffix k of InstanNewBody: up 1, down 2, left 3, right 0).
VIEWS = [("UpAndRight", "Back", 1), ("UpAndRight", "Front", 0), ("DownAndLeft", "Front", 2), ("DownAndLeft", "Back", 3)]
YOGA_POSES = 3
STAFF_CLIPS = ["walk", "Idle", "Sit", "cashier", "greet", "sell", "tidy", "mop_the_floor", "clear_table", "nod"]
# Staff figures are read by position: group 0 holds (Right, Up), group 1 (Down, Left).
STAFF_VIEWS = [("UpAndRight", ["Right", "Up"]), ("DownAndLeft", ["Down", "Left"])]
MANAGERS = 20
YOGA_HEADS = 15


def node(name, children=None, components=None, pos=None, active=True, rect=None):
    out = {"name": name}
    if not active:
        out["active"] = False
    if pos:
        out["position"] = pos
    if rect:
        out["rectTransform"] = rect
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def skeleton():
    return node("Bip001", [node("Pelvis", [node("Spine", [node("Head"), node("L_Arm"), node("R_Arm")]),
                                           node("L_Leg"), node("R_Leg")])])


def sub_model(name, active):
    """A facing sub-model: skeleton first, then skins, the coffee cup (third child), heads,
    default body parts and the attachment nodes."""
    return node(name, [
        skeleton(),
        node("skin", [node("skin0"), node("skin1", active=False)]),
        node("coffee", active=False),
        node("heads", [node("h%d" % i, [node("hair")], active=(i == 0)) for i in range(SKINS)]),
        node("body", [node("b%d" % i, components=[comp("SkinnedBones", boneNames=["Pelvis", "Spine"])])
                      for i in range(BODY_PARTS)]),
        node("slots", [node("s%d" % i) for i in range(SLOTS)]),
    ], [comp("Animation", defaultClip="idle", clips=CUSTOMER_CLIPS), comp("BodyInitPartsColI"),
        comp("InstanNewBodyItem")], active=active)


def customer_model(name):
    halves = []
    for half in ("UpAndRight", "DownAndLeft"):
        # All four start shown, so their players start at once; the mover shows one as it walks.
        subs = [sub_model(v, True) for h, v, _ in VIEWS if h == half]
        halves.append(node(half, subs, [comp("BodyPartsCol")]))
    return node(name, halves, [comp("InstanNewBody")])


def card_model(name):
    """A card's figure as the monster event dresses it: a customer model whose halves carry the
    body variants (items 0-9, one shown by the card's modelindex)."""
    model = customer_model(name)
    for half in model["children"]:
        for sub in half["children"]:
            sub["children"].append(node("items", [node("item%d" % i, [node("look")], [comp("BodyPartsColItem", index=i)])
                                                  for i in range(10)]))
    return model


def skeleton_data(clips):
    """A 2D skeleton the portraits play: one bone, the named animations (a second each)."""
    return {"skeleton": {"spine": "generated"}, "bones": [{"name": "root"}], "skins": [{"name": "default"}],
            "animations": {c: {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1}]}}} for c in clips}}


def table(name):
    with open(os.path.join(ROOT, "data", "tables", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def piece(name):
    return node(name, [node("mesh", components=[comp("SkinnedBones")])])


def reference_piece(slot):
    return node("slot%d" % slot, [node("mesh", components=[comp("SkinnedBones", boneNames=SLOT_BONES[slot])])],
                pos=[0, 0.1 * slot, 0])


def reference_model(name):
    halves = []
    for half in ("UpAndRight", "DownAndLeft"):
        subs = []
        for h, v, _ in VIEWS:
            if h != half:
                continue
            items = []
            for cid in range(15):
                slots = [reference_piece(s) for s in range(SLOTS) if cid in SLOT_IDS[s]]
                items.append(node("item%d" % cid, slots, [comp("BodyPartsColItem", index=cid)]))
            subs.append(node(v, [node("items", items)]))
        halves.append(node(half, subs, [comp("BodyPartsCol")]))
    return node(name, halves)


def runway_model(name):
    halves = []
    for half in ("UpAndRight", "DownAndLeft"):
        subs = [node(v, [node("body"), node("extra"), node("coffee", active=False)],
                     [comp("Animation", defaultClip="idle", clips=CUSTOMER_CLIPS)],
                     active=(half == "UpAndRight" and v == "Back"))
                for h, v, _ in VIEWS if h == half]
        halves.append(node(half, subs))
    return node(name, halves)


def shell():
    return node("AI_Basic", [node("uiPos", pos=[0, 3, 0])],
                [comp("AiCustomer_Move"), comp("AiBase_Col"), comp("AiStorll"), comp("Ai_Rest")])


def bubble():
    r = {"sizeDelta": [120, 24]}
    bars = [node("bg%d" % i, [node("fill", components=[comp("Image")], rect=r)], active=False, rect=r) for i in range(7)]
    bars.append(node("cdFill_btn", components=[comp("Button")], rect=r))
    return node("Bubble", [
        node("CDFilled_BGParent", bars, rect=r),
        node("bubble_obj", [node("bubble_text", components=[comp("Text")], rect={"sizeDelta": [200, 60]})],
             active=False, rect={"sizeDelta": [220, 80]}),
        node("Emoticons_Img", components=[comp("Image")], active=False, rect={"sizeDelta": [48, 48]}),
    ], [comp("AiBubble")], active=False, rect={"sizeDelta": [220, 120]})


def yoga(name):
    return node(name, [
        node("model", [node("pose%d" % i, active=(i == 0)) for i in range(YOGA_POSES)]),
    ] + [node("head%d" % k, [node("h%d" % i, active=False) for i in range(YOGA_HEADS)]) for k in (1, 2, 3)],
        [comp("YogaCol")])


CAR_IDS = [1, 2, 3, 4, 5, 6, 7, 8] + list(range(10, 21))
BUS_IDS = [21, 22, 23, 24]


def car(cid):
    """A car or bus: its driver and its tap target (the bus's is tagged for the bus event)."""
    bus = cid in BUS_IDS
    out = node("Car_%d" % cid, [node("model")],
               [comp("CarAi"), comp("BoxCollider", size=[3, 2, 8] if bus else [2, 1.5, 4])])
    if bus:
        out["tag"] = "bus"
    return out


def thief():
    r = {"sizeDelta": [80, 12]}
    bar = node("bar", [node("fill", components=[comp("Image", fillAmount=1.0)], rect=r)], pos=[0, 3, 0], rect=r)
    out = node("AI_Thief", [bar, node("model")], [comp("AiThief"), comp("BoxCollider", size=[2, 3, 2])])
    out["tag"] = "Thief"
    return out


def effect(name):
    return node(name, [node("fx")], [comp("AutoDespawn", DespawnTime=2.0)])


def gold_effect(name):
    """The floating amount: label "money" (with its fade group) and particles "fx"; returns itself."""
    return node(name, [node("money", components=[comp("Text"), comp("CanvasGroup")], rect={"sizeDelta": [200, 40]}),
                       node("fx", components=[comp("ParticleSystem")])],
                [comp("EffectPrefab"), comp("Animation", defaultClip="float", clips=["float"]),
                 comp("AutoDespawn", DespawnTime=1.5)])


def staff_shell(name, agent="AiCashier"):
    """A member of staff: bubble anchor first, the staff agent and its timers."""
    return node(name, [node("uiPos", pos=[0, 3, 0])], [comp(agent), comp("AiBase_Col")])


def cleaner_figure(name):
    """The toilet cleaner: each facing holds its mop (child 1 facing right or down, child 2 facing
    up or left, hidden until it mops) and its trolley (child 3)."""
    clips = STAFF_CLIPS + ["Refuse_trolley"]
    def view(v):
        first = v in ("Right", "Down")
        mop, hand = node("mop", active=False), node("hand")
        kids = [node("body")] + ([mop, hand] if first else [hand, mop]) + [node("sweepCar")]
        return node(v, kids, [comp("Animation", defaultClip="Idle", clips=clips)])
    return node(name, [node(g, [view(v) for v in views]) for g, views in STAFF_VIEWS])


def staff_figure(name, clips=STAFF_CLIPS):
    groups = [node(g, [node(v, [node("body")], [comp("Animation", defaultClip="Idle", clips=clips)]) for v in views])
              for g, views in STAFF_VIEWS]
    return node(name, groups)


def outputs():
    files = {}
    res = "data/Resources/Ai/"
    files[res + "Other/AI_Basic.json"] = shell()
    files[res + "Other/Bubble.json"] = bubble()
    for sex in ("men", "women"):
        files[res + "Other/yujia_%s.json" % sex] = yoga("yujia_" + sex)
    for c in (1, 2):
        for sex in ("women", "men"):
            files[res + "Student/studen_%s_%d.json" % (sex, c)] = customer_model("studen_%s_%d" % (sex, c))
            for cid in range(15):
                for s in range(SLOTS):
                    if cid not in SLOT_IDS[s]:
                        continue
                    for _, _, k in VIEWS:
                        n = "%d_%s_%d_%d_%d" % (c, sex, cid, s, k)
                        files[res + "RoleBody/%s.json" % n] = piece(n)
        files[res + "Student/Women_%d.json" % c] = reference_model("Women_%d" % c)
        files[res + "Student/Man_%d.json" % c] = reference_model("Man_%d" % c)
    for i in range(1, 6):
        files[res + "Student/Twoman00%d.json" % i] = runway_model("Twoman00%d" % i)
    for e in ("GoldPool_Eff", "DoubleEarning"):
        files["data/Bundles/%s/%s.template.json" % (e, e)] = gold_effect(e)
    for e in ("ChangeClothe_eff", "Thief_appear", "upRoomEff1", "upRoomEff2", "room_eff", "GoodsUp_Ui", "GoodsUp_Ui_scene"):
        files["data/Bundles/%s/%s.template.json" % (e, e)] = effect(e)
    for cid in CAR_IDS + BUS_IDS:
        files["data/Bundles/Car_%d/Car_%d.template.json" % (cid, cid)] = car(cid)
    files["data/Bundles/AI_Thief/AI_Thief.template.json"] = thief()
    b = bubble()
    b["name"] = "Bubble_car"
    files["data/Bundles/Bubble_car/Bubble_car.template.json"] = b
    for name in ("AiCashier", "AiCashier_shopCol"):
        files["data/Bundles/%s/%s.template.json" % (name, name)] = staff_shell(name)
    for name, agent in (("AiCashier_canteen", "AiCashier_Canteen"), ("AiCashier_Wc", "AiCashier_Toilets")):
        files["data/Bundles/%s/%s.template.json" % (name, name)] = staff_shell(name, agent)
    for name in ["ShopWaiter1", "ShopWaiter4"] + ["Manager_%d" % i for i in range(1, MANAGERS + 1)]:
        files["data/Bundles/%s/%s.template.json" % (name, name)] = staff_figure(name)
    files["data/Bundles/ShopWaiter3/ShopWaiter3.template.json"] = cleaner_figure("ShopWaiter3")
    cards = [r for ch in (1, 2) for r in table("PictorialBook_%d" % ch)]
    for ch in (1, 2):
        for model in sorted({r["abName"] for r in cards}):
            name = "%s_%d" % (model, ch)
            files["data/Bundles/%s/%s.template.json" % (name, name)] = card_model(name)
    out = {k: {"object": v} for k, v in files.items()}
    # The portraits: a manager's in its figure's bundle (the same file name), a card's in its own.
    for w in table("Worker"):
        folder = w["ModelNae"] if w["ModelNae"].lower() == w["spineName"].lower() else w["spineName"]
        out["data/Bundles/%s/%s_SkeletonData.asset.skeleton.json" % (folder, w["spineName"])] = skeleton_data(["idle"])
    for r in cards:
        out["data/Bundles/%s/%s_SkeletonData.asset.skeleton.json" % (r["spineName"], r["spineName"])] = skeleton_data(["Idle"])
    return out


def main():
    stale = []
    for rel, doc in sorted(outputs().items()):
        path = os.path.join(ROOT, rel)
        text = json.dumps(doc, indent=None, separators=(",", ":"), ensure_ascii=False) + "\n"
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
    if stale:
        print("out of date (run tools/gen_agents.py):", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
