#!/usr/bin/env python3
"""Writes the panel templates from their compact descriptions.

    gen_panels.py [--root DIR] [--check] [PANEL.yaml ...]

Reads data/panels/*.yaml (or the files given) and writes, for each, the template JSON the scene
loader builds (engine/core/SceneLoader.h):
    out: bundle      (default) data/Bundles/<Panel>/<panel in lower case>.template.json
    out: prefab      a pooled prefab: data/Bundles/<Name>/<Name>.template.json (exact name; Name is
                     `name` when given, else the class)
    out: ModulesAssets/LogPanel   a built-in resource: data/Resources/ModulesAssets/LogPanel.json
--check writes nothing and exits 1 when a written file differs from what it would write.

A bundle panel may also carry the skeletons its widgets play (skins, animations with their
length and timed events), each written beside the template as the skeleton asset the code loads:
data/Bundles/<Panel>/<Name>_SkeletonData.asset.skeleton.json.

A description (see data/panels/README.md for the whole list):

    panel: TipsPanel          # the panel's class: the root object's component type (and name)
    name: LogPanel            # optional: the root object's name when it differs from the class
    fields: {}                # fields of that component (optional)
    level: Tips               # optional note for readers; the class fixes the layer
    canvas: false             # true: the root also carries Canvas + CanvasScaler (own overlay)
    widgets:
      - text tips_text: {rect: "center 600x80 @0,200", text: "", size: 32}
      - button CloseBtn: {rect: "tr 80x80 @-20,-20", sprite: "common:close", label: "X"}
      - node row{i}: {repeat: 3, rect: "top-fill 0x60 @0,-100", step: "0,-70", children: [...]}
      - node item{i}: {repeat: "rows of StoreAreaBasic", ...}   # one per row of the sheet (most of any mall)

Each widget is one mapping "KIND NAME: {props}". Kinds: node, image, text, button, toggle, input,
scroll, grid, vlist, hlist, group (a toggle group), or any component type name (capitalised)
for a bare object with that component. The name is the name the code binds to.
Rect: "ANCHOR [WxH] [@X,Y]", anchors c t b l r tl tr bl br fill top-fill bottom-fill left-fill
right-fill; the pivot sits on the anchor, so @X,Y is the offset from that edge or corner, in
pixels of the reference resolution (720x1280).
"""
import argparse
import json
import os
import re
import sys

try:
    import yaml
except ImportError:  # pragma: no cover
    print("gen_panels: PyYAML is needed (Debian package python3-yaml; scripts/setup installs it)", file=sys.stderr)
    sys.exit(2)

REFERENCE = [720, 1280]

ANCHORS = {
    # name: (anchorMin, anchorMax, pivot)
    "c": ((0.5, 0.5), (0.5, 0.5), (0.5, 0.5)),
    "t": ((0.5, 1), (0.5, 1), (0.5, 1)),
    "b": ((0.5, 0), (0.5, 0), (0.5, 0)),
    "l": ((0, 0.5), (0, 0.5), (0, 0.5)),
    "r": ((1, 0.5), (1, 0.5), (1, 0.5)),
    "tl": ((0, 1), (0, 1), (0, 1)),
    "tr": ((1, 1), (1, 1), (1, 1)),
    "bl": ((0, 0), (0, 0), (0, 0)),
    "br": ((1, 0), (1, 0), (1, 0)),
    "fill": ((0, 0), (1, 1), (0.5, 0.5)),
    "top-fill": ((0, 1), (1, 1), (0.5, 1)),
    "bottom-fill": ((0, 0), (1, 0), (0.5, 0)),
    "left-fill": ((0, 0), (0, 1), (0, 0.5)),
    "right-fill": ((1, 0), (1, 1), (1, 0.5)),
}
ANCHORS.update({"center": ANCHORS["c"], "top": ANCHORS["t"], "bottom": ANCHORS["b"],
                "left": ANCHORS["l"], "right": ANCHORS["r"]})

KINDS = {"node", "image", "text", "button", "toggle", "input", "scroll", "grid", "vlist", "hlist", "group"}
COMMON_PROPS = {"rect", "pivot", "active", "children", "repeat", "step", "components", "fields", "tag", "layer"}
KIND_PROPS = {
    "node": set(),
    "image": {"sprite", "color", "raycast", "fill"},
    "text": {"text", "size", "color", "font", "raycast", "lang"},
    "button": {"sprite", "color", "label", "size", "interactable", "lang"},
    "toggle": {"sprite", "color", "label", "size", "isOn", "group", "check", "lang"},
    "input": {"sprite", "color", "placeholder", "text", "size", "limit"},
    "scroll": {"sprite", "color", "content", "layout", "spacing", "horizontal", "vertical", "cell", "columns"},
    "grid": {"cell", "spacing", "columns", "rows"},
    "vlist": {"spacing"},
    "hlist": {"spacing"},
    "group": {"switchoff"},
}
LABEL_SIZE = 26


class Fail(Exception):
    pass


def num(v):
    f = float(v)
    return int(f) if f == int(f) else f


def parse_pair(text, what, where):
    parts = re.split(r"[x,]", str(text).strip())
    if len(parts) != 2:
        raise Fail("%s: %s '%s' is not two numbers" % (where, what, text))
    try:
        return [num(parts[0]), num(parts[1])]
    except ValueError:
        raise Fail("%s: %s '%s' is not two numbers" % (where, what, text))


def parse_rect(text, where):
    words = str(text).split()
    if not words or words[0] not in ANCHORS:
        raise Fail("%s: rect '%s' must start with an anchor (%s)" % (where, text, " ".join(sorted(ANCHORS))))
    amin, amax, pivot = ANCHORS[words[0]]
    size, pos = [0, 0], [0, 0]
    for w in words[1:]:
        if w.startswith("@"):
            pos = parse_pair(w[1:], "position", where)
        else:
            size = parse_pair(w, "size", where)
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": size, "anchoredPosition": pos}


def parse_color(v, where):
    if isinstance(v, list) and len(v) in (3, 4):
        return [num(x) for x in v] + ([1] if len(v) == 3 else [])
    m = re.fullmatch(r"#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?", str(v))
    if not m:
        raise Fail("%s: colour '%s' is not #RRGGBB[AA] or [r, g, b(, a)]" % (where, v))
    h = m.group(1) + (m.group(2) or "ff")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in range(0, 8, 2)]


def sprite(v):
    # "atlas:name" or "name"
    if ":" in str(v):
        tex, name = str(v).split(":", 1)
        return {"name": name, "texture": tex}
    return str(v)


def comp(type_, **fields):
    c = {"type": type_}
    f = {k: v for k, v in fields.items() if v is not None}
    if f:
        c["fields"] = f
    return c


def relative_refs(fields, path, where):
    # A reference written {ref: "./Child"} or {ref: "../Sibling"} is taken from the widget that
    # holds the field; any other reference is a path from the root, as the loader reads it.
    out = {}
    for k, v in fields.items():
        if isinstance(v, dict) and isinstance(v.get("ref"), str) and v["ref"].startswith(("./", "../")):
            base, rel = path, v["ref"]
            while rel.startswith("../"):
                if base.count("/") < 2:
                    raise Fail("%s: reference '%s' leaves the template" % (where, v["ref"]))
                base, rel = base.rsplit("/", 1)[0], rel[3:]
            if rel.startswith("./"):
                rel = rel[2:]
            v = {"ref": (base + "/" + rel).lstrip("/")}
        out[k] = v
    return out


def obj(name, rect=None, components=None, children=None, active=True):
    o = {"name": name, "rect": True}
    if rect:
        o["rectTransform"] = rect
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text_obj(name, text, size, color=None, rect=None, raycast=False, font=None, lang=None):
    comps = [comp("Text", text=text, fontSize=size, color=color, font=font, raycastTarget=raycast)]
    if lang:
        comps.append(comp("LanguageText", group=lang[0], line=lang[1]))
    return obj(name, rect or parse_rect("fill", name), comps)


# The (group, line) pairs the language files hold, from their sources (set by main).
KNOWN_TEXTS = None


def parse_lang(v, where):
    # A text the language files hold: [group, line]; the layout's own words are only a stand-in.
    if not isinstance(v, list) or len(v) != 2 or not all(isinstance(x, int) and x >= 1 for x in v):
        raise Fail("%s: lang must be [group, line] (two whole numbers from 1), got %r" % (where, v))
    if KNOWN_TEXTS is not None and tuple(v) not in KNOWN_TEXTS:
        raise Fail("%s: lang %r is no text of data/ui_texts.json or data/text_keys.json" % (where, v))
    return v


def load_known_texts(root):
    known = set()
    with open(os.path.join(root, "data", "ui_texts.json"), encoding="utf-8") as f:
        known.update((row[0], row[1]) for row in json.load(f))
    with open(os.path.join(root, "data", "text_keys.json"), encoding="utf-8") as f:
        known.update((row["group"], row["line"]) for row in json.load(f))
    return known


def repeat_count(value, where):
    """A repeat is a number, or "rows of SHEET": the most rows any mall's sheet SHEET has
    (data/tables/SHEET.json or SHEET_<chapter>.json), for a list with one row per table row."""
    if not isinstance(value, str):
        return int(value)
    m = re.fullmatch(r"rows of (\w+)", value.strip())
    if not m:
        raise Fail('%s: repeat is a number or "rows of SHEET", got %r' % (where, value))
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "tables")
    sheet = m.group(1)
    files = [f for f in sorted(os.listdir(folder)) if re.fullmatch(re.escape(sheet) + r"(_\d+)?\.json", f)]
    if not files:
        raise Fail("%s: no table sheet %s in data/tables" % (where, sheet))
    most = 0
    for f in files:
        with open(os.path.join(folder, f), encoding="utf-8") as fh:
            most = max(most, len(json.load(fh)))
    return most


class Builder:
    def __init__(self, desc, where):
        self.desc = desc
        self.where = where
        self.root = str(desc.get("name", desc["panel"]))

    def widgets(self, items, parent_path, where):
        if items is None:
            return []
        if not isinstance(items, list):
            raise Fail("%s: widgets must be a list" % where)
        out, seen = [], set()
        for item in items:
            for o in self.widget(item, parent_path, where):
                if o["name"] in seen:
                    raise Fail("%s: two widgets named '%s' under one parent" % (where, o["name"]))
                seen.add(o["name"])
                out.append(o)
        return out

    def widget(self, item, parent_path, where):
        if not isinstance(item, dict) or len(item) != 1:
            raise Fail("%s: each widget is one mapping 'KIND NAME: {props}', got %r" % (where, item))
        (head, props), = item.items()
        props = props or {}
        words = str(head).split()
        if len(words) != 2:
            raise Fail("%s: '%s' must be 'KIND NAME'" % (where, head))
        kind, name = words
        if not isinstance(props, dict):
            raise Fail("%s/%s: the props must be a mapping" % (where, name))
        if kind not in KINDS and not kind[:1].isupper():
            raise Fail("%s/%s: unknown kind '%s'" % (where, name, kind))
        allowed = COMMON_PROPS | KIND_PROPS.get(kind, set())
        for p in props:
            if p not in allowed:
                raise Fail("%s/%s: '%s' takes no '%s' (takes %s)" % (where, name, kind, p, ", ".join(sorted(allowed))))
        repeat = repeat_count(props.get("repeat", 1), where + "/" + name)
        if repeat < 1 or repeat > 200:
            raise Fail("%s/%s: repeat must be 1..200" % (where, name))
        if repeat > 1 and "{i}" not in name and "{n}" not in name:
            raise Fail("%s/%s: a repeated widget's name holds {i} (from 0) or {n} (from 1)" % (where, name))
        step = parse_pair(props["step"], "step", where + "/" + name) if "step" in props else [0, 0]
        out = []
        for i in range(repeat):
            n = name.replace("{i}", str(i)).replace("{n}", str(i + 1))
            out.append(self.one(kind, n, props, parent_path, where + "/" + n, i, step))
        return out

    def one(self, kind, name, p, parent_path, where, index, step):
        path = parent_path + "/" + name
        rect = parse_rect(p.get("rect", "fill"), where)
        if "pivot" in p:
            rect["pivot"] = parse_pair(p["pivot"], "pivot", where)
        rect["anchoredPosition"] = [num(rect["anchoredPosition"][0] + step[0] * index),
                                    num(rect["anchoredPosition"][1] + step[1] * index)]
        color = parse_color(p["color"], where) if "color" in p else None
        size = p.get("size")
        lang = parse_lang(p["lang"], where) if "lang" in p else None
        # A repeated widget's words may number it as its name does.
        words = {k: str(p[k]).replace("{i}", str(index)).replace("{n}", str(index + 1))
                 for k in ("label", "text") if k in p}
        comps, kids = [], []

        if kind == "image":
            comps.append(comp("Image", sprite=sprite(p["sprite"]) if "sprite" in p else None, color=color,
                              raycastTarget=p.get("raycast"), fillAmount=p.get("fill")))
        elif kind == "text":
            comps.append(comp("Text", text=words.get("text", ""), fontSize=size or 28, color=color,
                              font=p.get("font"), raycastTarget=bool(p.get("raycast", False))))
            if lang:
                comps.append(comp("LanguageText", group=lang[0], line=lang[1]))
        elif kind == "button":
            comps.append(comp("Image", sprite=sprite(p["sprite"]) if "sprite" in p else None, color=color))
            comps.append(comp("Button", interactable=p.get("interactable")))
            if "label" in p or lang:
                kids.append(text_obj("Text", words.get("label", ""), size or LABEL_SIZE, lang=lang))
        elif kind == "toggle":
            comps.append(comp("Image", sprite=sprite(p["sprite"]) if "sprite" in p else None, color=color))
            group = None
            if "group" in p:
                group = {"ref": self.root + "/" + str(p["group"]).lstrip("/")}
            comps.append(comp("Toggle", isOn=bool(p.get("isOn", True)), graphic={"ref": path.lstrip("/") + "/Checkmark"},
                              group=group))
            kids.append(obj("Checkmark", parse_rect("l 40x40 @4,0", where),
                            [comp("Image", sprite=sprite(p.get("check", "common:check")), raycastTarget=False)]))
            if "label" in p or lang:
                kids.append(text_obj("Label", words.get("label", ""), size or LABEL_SIZE, rect=parse_rect("fill", where),
                                     lang=lang))
        elif kind == "input":
            comps.append(comp("Image", sprite=sprite(p["sprite"]) if "sprite" in p else None, color=color))
            comps.append(comp("InputField", characterLimit=p.get("limit"),
                              textComponent={"ref": path.lstrip("/") + "/Text"},
                              placeholder={"ref": path.lstrip("/") + "/Placeholder"}))
            kids.append(text_obj("Placeholder", str(p.get("placeholder", "")), size or LABEL_SIZE,
                                 color=[0.6, 0.6, 0.6, 1]))
            kids.append(text_obj("Text", str(p.get("text", "")), size or LABEL_SIZE))
        elif kind == "scroll":
            comps.append(comp("Image", sprite=sprite(p["sprite"]) if "sprite" in p else None,
                              color=color if color else [0, 0, 0, 0.3]))
            base = path.lstrip("/")
            comps.append(comp("ScrollRect", content={"ref": base + "/Viewport/Content"},
                              viewport={"ref": base + "/Viewport"},
                              horizontal=bool(p.get("horizontal", False)), vertical=bool(p.get("vertical", True))))
            layout = p.get("layout", "vertical")
            content_comps = []
            if layout == "vertical":
                content_comps.append(comp("VerticalLayoutGroup", spacing=p.get("spacing", 0)))
            elif layout == "horizontal":
                content_comps.append(comp("HorizontalLayoutGroup", spacing=p.get("spacing", 0)))
            elif layout == "grid":
                content_comps.append(self.grid(p, where))
            elif layout != "none":
                raise Fail("%s: layout is vertical, horizontal, grid or none" % where)
            content = obj("Content", parse_rect("top-fill", where), content_comps,
                          self.widgets(p.get("content"), path + "/Viewport/Content", where))
            kids.append(obj("Viewport", parse_rect("fill", where), [comp("Image", color=[1, 1, 1, 0.01])], [content]))
        elif kind == "grid":
            comps.append(self.grid(p, where))
        elif kind in ("vlist", "hlist"):
            comps.append(comp("VerticalLayoutGroup" if kind == "vlist" else "HorizontalLayoutGroup",
                              spacing=p.get("spacing", 0)))
        elif kind == "group":
            comps.append(comp("ToggleGroup", allowSwitchOff=bool(p.get("switchoff", False))))
        elif kind != "node":
            comps.append(comp(kind, **(p.get("fields") or {})))

        if kind in KINDS and "fields" in p:
            # Extra fields of the widget's main component (the last one added).
            if not comps:
                raise Fail("%s: a node has no component to take fields" % where)
            comps[-1].setdefault("fields", {}).update(relative_refs(p["fields"], path, where))
        elif kind not in KINDS and comps and "fields" in comps[-1]:
            comps[-1]["fields"] = relative_refs(comps[-1]["fields"], path, where)
        for extra in p.get("components") or []:
            if not isinstance(extra, dict) or "type" not in extra:
                raise Fail("%s: components are {type, fields}" % where)
            comps.append(comp(extra["type"], **relative_refs(extra.get("fields") or {}, path, where)))
        kids += self.widgets(p.get("children"), path, where)
        o = obj(name, rect, comps, kids, bool(p.get("active", True)))
        if "tag" in p:
            o["tag"] = p["tag"]
        if "layer" in p:
            o["layer"] = int(p["layer"])
        return o

    def grid(self, p, where):
        cell = parse_pair(p.get("cell", "100x100"), "cell", where)
        spacing = parse_pair(p.get("spacing", "0,0"), "spacing", where) if not isinstance(p.get("spacing"), (int, float)) \
            else [p["spacing"], p["spacing"]]
        constraint, count = 0, 2
        if "columns" in p:
            constraint, count = 1, int(p["columns"])
        elif "rows" in p:
            constraint, count = 2, int(p["rows"])
        return comp("GridLayoutGroup", cellSize=cell, spacing=spacing, constraint=constraint, constraintCount=count)

    def build(self):
        d = self.desc
        for k in d:
            if k not in ("panel", "name", "out", "fields", "canvas", "level", "widgets", "components", "reference",
                         "skeletons"):
                raise Fail("%s: unknown key '%s'" % (self.where, k))
        ref = d.get("reference", REFERENCE)
        comps = []
        if d.get("canvas"):
            comps.append(comp("Canvas", renderMode=0, sortingOrder=1000, overrideSorting=True))
            comps.append(comp("CanvasScaler", uiScaleMode=1, referenceResolution=list(ref), matchWidthOrHeight=0))
        comps.append(comp(str(d["panel"]), **(d.get("fields") or {})))
        for extra in d.get("components") or []:
            comps.append(comp(extra["type"], **(extra.get("fields") or {})))
        rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
                "anchoredPosition": [0, 0]}
        if d.get("canvas"):
            rect = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "sizeDelta": list(ref),
                    "anchoredPosition": [0, 0]}
        root = obj(self.root, rect, comps, self.widgets(d.get("widgets"), "/" + self.root, self.root))
        return {"object": root}


def skeleton(name, d, where):
    """A 2D skeleton asset: one bone, the named skins, each animation a bone key at its start and
    end (its length) and its events at their times, which must fall within the animation."""
    where = "%s/skeletons/%s" % (where, name)
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", str(name)):
        raise Fail("%s: a skeleton is named as its asset (letters, digits, _)" % where)
    if not isinstance(d, dict) or set(d) - {"skins", "animations"}:
        raise Fail("%s: a skeleton takes skins and animations" % where)
    skins = [str(s) for s in d.get("skins") or []]
    if not skins or len(set(skins)) != len(skins):
        raise Fail("%s: skins must be a list of distinct names" % where)
    anims = d.get("animations")
    if not isinstance(anims, dict) or not anims:
        raise Fail("%s: animations must map names to {duration, events}" % where)
    out = {}
    for a, desc in anims.items():
        if not isinstance(desc, dict) or set(desc) - {"duration", "events"} or "duration" not in desc:
            raise Fail("%s/%s: an animation takes duration (seconds) and events {NAME: time}" % (where, a))
        length = float(desc["duration"])
        if length <= 0:
            raise Fail("%s/%s: duration must be above 0" % (where, a))
        anim = {"bones": {"root": {"scale": [{"time": 0}, {"time": num(length)}]}}}
        events = desc.get("events") or {}
        if not isinstance(events, dict):
            raise Fail("%s/%s: events map names to times" % (where, a))
        for ev, t in events.items():
            t = float(t)
            if not 0 < t <= length:
                raise Fail("%s/%s: event %s at %ss falls outside the animation (0, %s]" % (where, a, ev, t, length))
        if events:
            anim["events"] = [{"time": num(t), "name": str(ev)} for ev, t in sorted(events.items(), key=lambda e: float(e[1]))]
        out[str(a)] = anim
    names = sorted({str(ev) for desc in anims.values() for ev in (desc.get("events") or {})})
    doc = {"skeleton": {"spine": "generated"}, "bones": [{"name": "root"}], "skins": [{"name": s} for s in skins],
           "events": {n: {} for n in names}, "animations": out}
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def skeleton_files(root, desc, where):
    """(path, text) of each skeleton the panel carries, beside its template."""
    sk = desc.get("skeletons") or {}
    if not sk:
        return []
    if not isinstance(sk, dict):
        raise Fail("%s: skeletons map names to {skins, animations}" % where)
    if desc.get("out", "bundle") != "bundle":
        raise Fail("%s: only a bundle panel carries skeletons" % where)
    folder = os.path.join(root, "data", "Bundles", desc["panel"])
    return [(os.path.join(folder, str(n) + "_SkeletonData.asset.skeleton.json"), skeleton(n, d, where))
            for n, d in sk.items()]


def out_path(root, desc):
    out = desc.get("out", "bundle")
    if out == "bundle":
        return os.path.join(root, "data", "Bundles", desc["panel"], desc["panel"].lower() + ".template.json")
    if out == "prefab":
        # A pooled prefab: its bundle and asset both carry the exact name (the root's name when
        # it differs from the class).
        name = str(desc.get("name", desc["panel"]))
        return os.path.join(root, "data", "Bundles", name, name + ".template.json")
    if not re.fullmatch(r"[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*", out):
        raise Fail("%s: out is 'bundle', 'prefab' or a resource path like ModulesAssets/LogPanel" % desc["panel"])
    return os.path.join(root, "data", "Resources", *out.split("/")) + ".json"


def generate(path):
    with open(path, encoding="utf-8") as f:
        desc = yaml.safe_load(f)
    if not isinstance(desc, dict) or "panel" not in desc:
        raise Fail("%s: needs 'panel: ClassName'" % path)
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", str(desc["panel"])):
        raise Fail("%s: panel must be a class name" % path)
    doc = Builder(desc, os.path.basename(path)).build()
    text = json.dumps(doc, ensure_ascii=False, indent=1)
    # Number pairs and colours on one line: a moved widget is a one-line diff.
    text = re.sub(r"\[\s+(-?[\d.e+-]+(?:,\s+-?[\d.e+-]+)*)\s+\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    return desc, text + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    ap.add_argument("--check", action="store_true")
    ap.add_argument("files", nargs="*")
    a = ap.parse_args()
    global KNOWN_TEXTS
    # The texts are the game's own, wherever the templates are written.
    KNOWN_TEXTS = load_known_texts(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = a.files
    if not files:
        folder = os.path.join(a.root, "data", "panels")
        files = [os.path.join(folder, f) for f in sorted(os.listdir(folder)) if f.endswith(".yaml")]
    stale = []
    try:
        outputs = []
        for path in files:
            desc, text = generate(path)
            outputs.append((out_path(a.root, desc), text))
            outputs += skeleton_files(a.root, desc, os.path.basename(path))
        for target, text in outputs:
            try:
                with open(target, encoding="utf-8") as f:
                    current = f.read()
            except OSError:
                current = None
            if current == text:
                continue
            if a.check:
                stale.append(os.path.relpath(target, a.root))
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(text)
            print("gen_panels: wrote " + os.path.relpath(target, a.root))
    except Fail as e:
        print("gen_panels: %s" % e, file=sys.stderr)
        return 1
    if stale:
        print("gen_panels: out of date (run tools/gen_panels.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
