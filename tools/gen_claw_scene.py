#!/usr/bin/env python3
"""Writes data/Scenes/Claw.json, the claw machine's scene, from the compact description below.

    tools/gen_claw_scene.py            write the scene
    tools/gen_claw_scene.py --check    exit 1 when the file is not what the description gives

Units are metres, y is up, the player stands at -z looking towards +z. The bin's floor is at
FLOOR_Y; the chute is a hole in the front-left corner, fenced by a shield on its two inner sides.
The claw head hangs from the claw holder; three fingers, 120 degrees apart, swing about their
hinges (a finger's local x) and carry a prize by friction where they press into it. Positive finger
angles close the claw. Prizes are laid out on a grid (jittered by a fixed seed) resting on the
floor, so that the machine starts at rest.
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "Scenes", "Claw.json")

# ---- The description.
FLOOR_Y = 1.5
BIN = {"x": (-1.05, 1.05), "z": (-0.85, 0.85)}          # inside of the glass walls
CHUTE = {"x": (-1.05, -0.45), "z": (-0.85, -0.35)}      # the hole in the floor
SHIELD_TOP = 2.2                                       # the shield around the chute (inside walls)
WALL_TOP = 3.6
MARKERS = {"Left": (-1.0, 3.0, 0.0), "Right": (1.0, 3.0, 0.0), "Back": (0.0, 3.0, 0.8), "Forward": (0.0, 3.0, -0.8)}
HOME = (0.0, 3.0, -0.5)                                # the claw holder's start
CONTROLLER = {                                         # the controller's tunables (the rest keep their defaults)
    "playerCoins": 10, "movementSpeed": 1.0, "dropSpeed": 1.0, "failRate": 0, "LimitY": 2.074,
    "shouldReturnHomeAutomatically": False, "clawHeadSizeX": 0.3, "clawHeadSizeZ": 0.13, "propJoystickSpeed": 2.0,
}
HEAD = {"size": (0.2, 0.1, 0.2), "sensor": (0.24, 0.12, 0.24), "sensorY": -0.05}
# Closed, the straight prongs hang upright and press into a prize's sides: friction alone carries
# it (with a friction of zero on the fingers the same grip lifts nothing).
FINGER = {"count": 3, "hingeRadius": 0.10, "hingeY": -0.1, "prong": 0.40, "thickness": 0.02, "width": 0.05,
          "friction": 1.0}
ANGLES = {"closed": 0.0, "open": -25.0, "weak": -6.0, "slack": -14.0}   # finger angles, degrees
CLIP_LENGTH = 0.5
DETECTOR = {"center": (-0.75, 3.0, -0.65), "size": (0.2, 0.7, 0.2)}
PRIZE_GRID = {"x": [-0.68, -0.34, 0.0, 0.34, 0.68], "z": [-0.6, -0.3, 0.0, 0.3, 0.6], "jitter": 0.03, "seed": 29}
PRIZE_KINDS = [  # cycled over the grid: shape, size (radius or edge), value
    ("ball", 0.11, 1), ("box", 0.16, 2), ("ball", 0.10, 1), ("ball", 0.11, 3), ("box", 0.15, 1), ("ball", 0.11, 5),
]
PRIZE_BODY = {"mass": 0.3, "friction": 0.8, "rollingFriction": 0.02, "spinningFriction": 0.02,
              "linearDamping": 0.05, "angularDamping": 0.3}


def v(*xs):
    return [round(float(x), 6) for x in xs]


def obj(name, position=None, rotation=None, components=None, children=None, tag=None, active=True, rect=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = v(*position)
    if rotation is not None:
        o["rotation"] = v(*rotation)
    if rect is not None:
        o["rectTransform"] = rect
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def ref(path):
    return {"ref": path}


def box(size, center=(0, 0, 0), trigger=False):
    f = {"size": v(*size)}
    if any(center):
        f["center"] = v(*center)
    if trigger:
        f["isTrigger"] = True
    return comp("BoxCollider", **f)


def body(motion, **fields):
    return comp("PhysicsBody", motion=motion, **fields)


def slab(name, xr, yr, zr, tag=None, own_body=False):
    """An axis-aligned box from its ranges."""
    center = ((xr[0] + xr[1]) / 2, (yr[0] + yr[1]) / 2, (zr[0] + zr[1]) / 2)
    size = (xr[1] - xr[0], yr[1] - yr[0], zr[1] - zr[0])
    comps = [body("static", friction=0.6)] if own_body else []
    comps.append(box(size))
    return obj(name, position=center, components=comps, tag=tag)


def cabinet():
    t = 0.1
    (x0, x1), (z0, z1) = BIN["x"], BIN["z"]
    (cx0, cx1), (cz0, cz1) = CHUTE["x"], CHUTE["z"]
    floor_under = (FLOOR_Y - 0.1, FLOOR_Y)
    floors = [
        slab("Floor_Right", (cx1, x1), floor_under, (z0, z1)),
        slab("Floor_Back", (x0, cx1), floor_under, (cz1, z1)),
        slab("ChuteBottom", (cx0 - t, cx1 + t), (0.7, 0.8), (cz0 - t, cz1 + t)),
    ]
    walls = [
        slab("Wall_Left", (x0 - t, x0), (FLOOR_Y, WALL_TOP), (z0 - t, z1 + t), "InsideWall", True),
        slab("Wall_Right", (x1, x1 + t), (FLOOR_Y, WALL_TOP), (z0 - t, z1 + t), "InsideWall", True),
        slab("Wall_Back", (x0, x1), (FLOOR_Y, WALL_TOP), (z1, z1 + t), "InsideWall", True),
        slab("Wall_Front", (x0, x1), (0.7, WALL_TOP), (z0 - t, z0), "InsideWall", True),
        slab("ChuteWall_Left", (x0 - t, x0), (0.7, FLOOR_Y), (cz0, cz1), None, True),
        slab("Shield_Side", (cx1 - 0.015, cx1 + 0.015), (FLOOR_Y - 0.1, SHIELD_TOP), (cz0, cz1), "InsideWall", True),
        slab("Shield_Back", (cx0, cx1 + 0.015), (FLOOR_Y - 0.1, SHIELD_TOP), (cz1 - 0.015, cz1 + 0.015), "InsideWall", True),
        slab("ChuteWall_Inner", (cx1, cx1 + 0.02), (0.7, FLOOR_Y - 0.1), (cz0, cz1), None, True),
    ]
    return obj("Cabinet", components=[body("static", friction=0.6)], children=floors), walls


def finger(i):
    f = FINGER
    yaw = 360.0 * i / f["count"]
    prong = obj("Prong", components=[box((f["width"], f["prong"], f["thickness"]), (0, -f["prong"] / 2, 0))])
    moving = obj(f"Finger_{i}", position=(0, f["hingeY"], f["hingeRadius"]), rotation=(ANGLES["closed"], 0, 0),
                 components=[body("kinematic", friction=f["friction"])], children=[prong])
    return obj(f"Mount_{i}", rotation=(0, yaw, 0), children=[moving])


def clips():
    def clip(name, start, end):
        curves = [{"path": f"Mount_{i}/Finger_{i}", "property": "localEulerAngles.x",
                   "keys": [v(0, start), v(CLIP_LENGTH, end)]} for i in range(FINGER["count"])]
        return {"name": name, "length": CLIP_LENGTH, "curves": curves}
    # Time 0 of each clip is the pose a backwards play ends on.
    return [clip("Claw_Open_New", ANGLES["closed"], ANGLES["open"]),
            clip("Claw_Open_Weak", ANGLES["weak"], ANGLES["open"]),
            clip("Claw_Close_From_Weak", ANGLES["slack"], ANGLES["weak"])]


def claw_holder():
    sensor = obj("WallSensor", position=(0, HEAD["sensorY"], 0), tag="WallSensor",
                 components=[box(HEAD["sensor"], trigger=True),
                             comp("WallSensor_ClawMachine", managerClawMovement=ref("ClawMachine"))])
    head = obj("ClawHead", components=[body("kinematic", friction=FINGER["friction"]), box(HEAD["size"]),
                                       comp("ClipPlayer", clips=clips())],
               children=[sensor] + [finger(i) for i in range(FINGER["count"])])
    return obj("ClawHolder", position=HOME, children=[head])


def prizes():
    rng = random.Random(PRIZE_GRID["seed"])
    out = []
    n = 0
    (cx0, cx1), (cz0, cz1) = CHUTE["x"], CHUTE["z"]
    for z in PRIZE_GRID["z"]:
        for x in PRIZE_GRID["x"]:
            if x < cx1 + 0.1 and z < cz1 + 0.1:
                continue  # the chute and its shield
            shape, size, value = PRIZE_KINDS[n % len(PRIZE_KINDS)]
            n += 1
            j = PRIZE_GRID["jitter"]
            px, pz = x + rng.uniform(-j, j), z + rng.uniform(-j, j)
            reach = 0.12 + 0.03  # a prize's half width, turned, and the shield's half thickness with a gap
            if pz - reach < cz1 and px - reach < cx1:
                px = cx1 + reach  # clear of the shield, so that nothing starts pressed against it
            if shape == "ball":
                collider = comp("SphereCollider", radius=size)
                y, rot = FLOOR_Y + size, None
            else:
                collider = box((size, size, size))
                y, rot = FLOOR_Y + size / 2, (0, round(rng.uniform(0, 90), 1), 0)
            out.append(obj(f"Prize_{n:02d}", position=(px, y, pz), rotation=rot,
                           components=[body("dynamic", **PRIZE_BODY), collider, comp("Item_ClawMachine", value=value)]))
    return obj("Prizes", children=out)


def chute():
    (cx0, cx1), (cz0, cz1) = CHUTE["x"], CHUTE["z"]
    center = ((cx0 + cx1) / 2, 1.1, (cz0 + cz1) / 2)
    size = (cx1 - cx0, 0.5, cz1 - cz0)
    effect = obj("CoinExplosion", components=[comp("ParticleSystem", playOnAwake=False)])
    catcher = obj("PrizeChute", position=center,
                  components=[body("static"), box(size, trigger=True),
                              comp("PrizeCatcher_ClawMachine", coinExplosion=ref("ClawMachine/PrizeChute/CoinExplosion"),
                                   managerClawMachine=ref("ClawMachine"))],
                  children=[effect])
    detector = obj("PrizeCatcherDetector", position=DETECTOR["center"],
                   components=[body("static"), box(DETECTOR["size"], trigger=True),
                               comp("PrizeCatcherDetector_ClawMachine")])
    return [catcher, detector]


def screen():
    def button(name, x, y, sprite):
        rect = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [220, 120], "anchoredPosition": [x, y]}
        return obj(name, rect=rect, components=[comp("Image", sprite=sprite), comp("Button")])
    popup_rect = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, 400], "anchoredPosition": [0, 0]}
    popup = obj("OutOfCoinsPopup", rect=popup_rect, active=False,
                components=[comp("Image", sprite="claw_popup_bg")],
                children=[button("PurchaseMoreButton", 0, 60, "claw_btn_purchase_more")])
    canvas_rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return obj("ClawCanvas", rect=canvas_rect,
               components=[comp("Canvas"), comp("ClawMachineScreen", machine=ref("ClawMachine"),
                                                dropButton=ref("ClawCanvas/DropButton"),
                                                openButton=ref("ClawCanvas/OpenButton"),
                                                outOfCoinsPopup=ref("ClawCanvas/OutOfCoinsPopup"),
                                                purchaseMoreButton=ref("ClawCanvas/OutOfCoinsPopup/PurchaseMoreButton"))],
               children=[button("DropButton", 160, 120, "claw_btn_drop"), button("OpenButton", -160, 120, "claw_btn_open"),
                         popup])


def scene():
    markers = obj("Markers", children=[obj(f"ClawBoundary_{k}", position=p) for k, p in MARKERS.items()])
    cab, walls = cabinet()
    controller = dict(CONTROLLER)
    controller.update({
        "clawHolder": ref("ClawMachine/ClawHolder"),
        "clawHeadAnimation": ref("ClawMachine/ClawHolder/ClawHead"),
        "clawBoundaryX_Left": ref("ClawMachine/Markers/ClawBoundary_Left"),
        "clawBoundaryX_Right": ref("ClawMachine/Markers/ClawBoundary_Right"),
        "clawBoundaryZ_Back": ref("ClawMachine/Markers/ClawBoundary_Back"),
        "clawBoundaryZ_Forward": ref("ClawMachine/Markers/ClawBoundary_Forward"),
        "topMainMotor": ref("ClawMachine/TopMainMotor"),
        "overHeadMotorRailSystem": ref("ClawMachine/OverHeadMotorRailSystem"),
        "propJoyStick": ref("ClawMachine/PropJoyStick"),
        "prizeCatcherDetector": ref("ClawMachine/PrizeCatcherDetector"),
    })
    machine = obj("ClawMachine", components=[comp("Manager_ClawMovement", **controller)], children=[
        markers, cab, *walls, claw_holder(),
        obj("TopMainMotor", position=(HOME[0], 3.45, HOME[2])),
        obj("OverHeadMotorRailSystem", position=(0, 3.5, HOME[2])),
        obj("PropJoyStick", position=(0.6, 1.2, -1.1)),
        *chute(), prizes()])
    camera = obj("Main Camera", tag="MainCamera", position=(0, 3.2, -3.2), rotation=(20, 0, 0),
                 components=[comp("Camera", orthographic=False, fieldOfView=50, nearClipPlane=0.1, farClipPlane=50)])
    return {"objects": [camera, machine, screen()]}


def main():
    text = json.dumps(scene(), indent=1, ensure_ascii=False) + "\n"
    if "--check" in sys.argv[1:]:
        try:
            with open(OUT, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print("gen_claw_scene: data/Scenes/Claw.json is not current; run tools/gen_claw_scene.py")
            return 1
        return 0
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
