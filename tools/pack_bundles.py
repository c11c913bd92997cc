#!/usr/bin/env python3
"""Packs the authored asset bundles into the runtime bundle folder.

    pack_bundles.py SRC OUT --offset N [--also FILE.ab ...]

SRC/<Bundle>/<asset><suffix>   one bundle per folder; every file below it becomes an entry
                               named by its file name (the suffix names the asset kind:
                               .template.json, .texture.json, .font.json, .clip.json,
                               .skeleton.json, .txt, .bytes)
SRC/dependencies.json          optional: {"<Bundle>": ["<Bundle>", ...]} direct dependencies

OUT/<bundle>.ab                the folder name in lower case; N padding bytes, then a zip archive
OUT/Andriod                    the manifest bundle: entry "AssetBundleManifest.manifest.json" =
                               {"bundles": {"<file>.ab": ["<dependency file>.ab", ...]}}

Bundles written by other tools into OUT (gamedatas.ab) and the names given with --also are
listed in the manifest with no dependencies. OUT/.packed_bundles lists the bundles this tool
wrote; one whose folder is gone from SRC is deleted on the next run (and leaves the manifest). An unknown dependency, a dependency cycle, two
entries of one name in a bundle, a language bundle with dependencies, or one texture name in two
bundles with different pictures stop the build.
"""
import argparse
import io
import json
import os
import sys
import zipfile

PLATFORM = "Andriod"
MANIFEST_ENTRY = "AssetBundleManifest.manifest.json"
FIXED_TIME = (1980, 1, 1, 0, 0, 0)  # reproducible archives
LANGUAGE_SUFFIX = "_language_jsondata.ab"
TEXTURE_SUFFIX = ".texture.json"
PACKED_LIST = ".packed_bundles"


def bundle_file(name):
    return name if name.endswith(".ab") else name.lower() + ".ab"


def zip_bytes(entries):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, entries[name])
    return buf.getvalue()


def write_bundle(path, offset, entries):
    data = b"\0" * offset + zip_bytes(entries)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return  # unchanged: keep the timestamp
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def fail(msg):
    print("pack_bundles: " + msg, file=sys.stderr)
    sys.exit(1)


def find_cycle(deps):
    state = {}

    def visit(node, chain):
        state[node] = 1
        for d in deps.get(node, []):
            if state.get(d) == 1:
                return chain + [node, d]
            if d not in state:
                found = visit(d, chain + [node])
                if found:
                    return found
        state[node] = 2
        return None

    for n in sorted(deps):
        if n not in state:
            found = visit(n, [])
            if found:
                return found
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("src")
    ap.add_argument("out")
    ap.add_argument("--offset", type=int, required=True)
    ap.add_argument("--also", action="append", default=[])
    args = ap.parse_args()
    if args.offset < 0:
        fail("negative offset")
    os.makedirs(args.out, exist_ok=True)

    bundles = {}
    if os.path.isdir(args.src):
        for name in sorted(os.listdir(args.src)):
            folder = os.path.join(args.src, name)
            if not os.path.isdir(folder):
                continue
            entries = {}
            for root, _, files in os.walk(folder):
                for fn in files:
                    if fn.startswith(".") or fn == "README.md":
                        continue
                    if fn in entries:
                        fail("bundle %s holds two entries named %s" % (name, fn))
                    with open(os.path.join(root, fn), "rb") as f:
                        entries[fn] = f.read()
            bundles[bundle_file(name)] = entries

    deps = {b: [] for b in bundles}
    dep_path = os.path.join(args.src, "dependencies.json")
    if os.path.exists(dep_path):
        with open(dep_path, encoding="utf-8") as f:
            authored = json.load(f)
        for name, lst in authored.items():
            b = bundle_file(name)
            if b not in bundles:
                fail("dependencies.json names an unknown bundle: " + name)
            for d in lst:
                if bundle_file(d) not in bundles:
                    fail("bundle %s depends on an unknown bundle: %s" % (name, d))
                deps[b].append(bundle_file(d))
    cycle = find_cycle(deps)
    if cycle:
        fail("dependency cycle: " + " -> ".join(cycle))
    # The language loader force-unloads a language bundle after each read, and unloading follows
    # dependencies: a font or atlas it depended on would be destroyed while in use.
    for b in sorted(deps):
        if b.endswith(LANGUAGE_SUFFIX) and deps[b]:
            fail("language bundle %s must not depend on other bundles: %s" % (b, ", ".join(deps[b])))
    # Sprites are cached by texture name alone, whichever bundle is asked: a second bundle's
    # texture of the same name would never be shown, unless it is the same picture.
    texture_owner = {}
    for b in sorted(bundles):
        for fn in sorted(bundles[b]):
            if fn.endswith(TEXTURE_SUFFIX):
                name = fn[:-len(TEXTURE_SUFFIX)]
                if name in texture_owner and bundles[texture_owner[name]][fn] != bundles[b][fn]:
                    fail("texture %s is in both %s and %s with different pictures" % (name, texture_owner[name], b))
                texture_owner.setdefault(name, b)

    # A bundle packed last time whose folder is gone goes too (other tools' bundles stay).
    list_path = os.path.join(args.out, PACKED_LIST)
    try:
        with open(list_path, encoding="utf-8") as f:
            packed_before = set(f.read().split())
    except OSError:
        packed_before = set()
    for b in sorted(packed_before - set(bundles) - set(args.also)):
        path = os.path.join(args.out, b)
        if os.path.basename(b) == b and b.endswith(".ab") and os.path.exists(path):
            os.remove(path)
    for b, entries in bundles.items():
        write_bundle(os.path.join(args.out, b), args.offset, entries)
    with open(list_path + ".tmp", "w", encoding="utf-8") as f:
        f.write("".join(b + "\n" for b in sorted(bundles)))
    os.replace(list_path + ".tmp", list_path)

    others = set(args.also)
    for fn in os.listdir(args.out):
        if fn.endswith(".ab"):
            others.add(fn)
    for fn in others:
        deps.setdefault(fn, [])
    manifest = json.dumps({"bundles": {k: deps[k] for k in sorted(deps)}}, indent=1, sort_keys=True)
    write_bundle(os.path.join(args.out, PLATFORM), args.offset, {MANIFEST_ENTRY: manifest.encode("utf-8")})


if __name__ == "__main__":
    main()
