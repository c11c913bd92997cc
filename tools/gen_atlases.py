#!/usr/bin/env python3
"""Writes the sprite atlases the room, staff and manager screens read by names from the tables.

    gen_atlases.py [--check] [repo root]

Reads data/tables/*.json and writes data/Bundles/<Atlas>/<sprite>.texture.json for
  RoomLevelIcon1, RoomLevelIcon2   each mall's shop stage pictures (StoreAreaStage_N.ImageName)
  WorkerIcon                       manager portraits (Worker.bustIcon), clips (workerClip_ID),
                                   small icons (workerSmallIcon_ID),
                                   stage backgrounds (iconBg_1..max stage), staff slot pictures
                                   (staff_1, staff_3)
  WorkerSkill                      job icons (Worker.jobIcon), skill icons (WorkerSkill.icon),
                                   grade backgrounds (workerBg_1..3), the battle goods' kinds
                                   (BattleGoodsType.GoodTypeIcon)
  WorkerLock                       a manager's locked picture (workerGray<ID>)
  RoomIcon1, RoomIcon2             each mall's shop icons (roomIcon<N>_<shop>; _12 the food court) and
                                   badges (StoreAreaBasic_N.Badge); RoomIcon1 also the building
                                   list's row backgrounds (roombg_1_K)
  RoomSmallIcon                    the shops' small badges (SmallIcon_<N>_<shop>)
  wcIcon                           food-court stalls and toilet fixtures (FoodCourtProp_N, ToiletsUp_N)
  VendingMachine                   goods icons and their backgrounds (VendingPropsLevel_N.ItemIcon[_bg])
  fruiticon                        the mall skills' icons (MallSkill.SkillIcon)
  specialevent, touchad            the special events' and the tap-advert offers' icons
                                   (AdsEventLeft_N.ThumbnailIcon, AdsEventRight_N.EventIcon)
  RoleIcon                         the customers' faces in the reviews (Customer_N.icon)
  lotteryicon                      the lucky wheel's prizes (Turntable_N.IconAsset)
  StudentIcon, RoleImage           the cards' pictures (PictorialBook_N.BigIcon, portraitIcon and
                                   its grey "gray_" twin)
  CardCollection                   the card frames by grade (frame_<gradeType>), the album's lock
                                   (lock) and its progress chests (box_1..4)
  OpenBox                          the box's card backgrounds by grade (iconBg_0..3, clipBg_0..2)
  GoldIcon, StoreIcon              reward and quest coins (BattleReward.iconSmall/iconBig, money_3,
                                   money_big_1), the reward flight's icons (money_<CurrentMoney.ID>,
                                   CurrentMoney.icon, workerClip_<Worker.ID>) and the gem packs (jewel_1..5)
  BattleBossRequest, BattleGoodsIcon the battle's bosses and goods (BossProperty.iconName, BattleGoods.icon)
  BattleMgrIcon                    the managers' battle figures (Worker.battleMgrFull)
  BattleMgrTypeBG                  battle cards' backgrounds by stage (BattleMgr_[TeamUp_]Main_/Down_1..max
                                   stage) and each map's level path (Battle_Level_BG_0..last map)
RoomIcon1/2 also hold the quest panel's build icons (build<N>_icon11/12, build_icon13/14) and
WorkerIcon the staff kinds the staff quests name (waiter_<kind>).
Each atlas folder is rewritten whole, so a sprite the tables no longer name goes with it.
`idlemall --validate` checks every name the screens read is shipped; `--check` only tells
whether the atlases are current (exit status 1 when not).
"""
import json
import os
import shutil
import sys

ARGS = [a for a in sys.argv[1:] if a != "--check"]
CHECK = "--check" in sys.argv[1:]
ROOT = ARGS[0] if ARGS else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SIZE = {"RoomLevelIcon": (140, 140), "WorkerIcon": (128, 128), "WorkerSkill": (64, 64), "WorkerLock": (160, 160),
        "RoomIcon": (90, 90), "RoomSmallIcon": (40, 40), "wcIcon": (80, 80), "VendingMachine": (80, 80),
        "fruiticon": (96, 96), "specialevent": (90, 90), "touchad": (90, 90), "RoleIcon": (64, 64),
        "lotteryicon": (80, 80), "StudentIcon": (200, 200), "RoleImage": (160, 220), "CardCollection": (180, 240),
        "OpenBox": (128, 128), "GoldIcon": (64, 64), "StoreIcon": (120, 120), "BattleBossRequest": (80, 80),
        "BattleGoodsIcon": (80, 80), "BattleMgrIcon": (180, 240), "BattleMgrTypeBG": (200, 260)}
# The battle's last map (the save's map runs from 0 up to it).
LAST_BATTLE_MAP = 5


def table(name):
    with open(os.path.join(ROOT, "data", "tables", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def atlases():
    out = {}
    for ch in (1, 2):
        out["RoomLevelIcon%d" % ch] = sorted({r["ImageName"] for r in table("StoreAreaStage_%d" % ch)})
    workers = table("Worker")
    icon, skill = set(), set()
    for w in workers:
        icon.add(w["bustIcon"])
        icon.add("workerClip_%d" % w["ID"])
        icon.add("workerSmallIcon_%d" % w["ID"])
        skill.add(w["jobIcon"])
        skill.add("workerBg_%d" % w["gradeType"])
    for s in range(1, max(w["maxLevel"] for w in workers) + 1):
        icon.add("iconBg_%d" % s)
    icon.update({"staff_1", "staff_3"})
    skill.update(r["icon"] for r in table("WorkerSkill"))
    skill.update(r["GoodTypeIcon"] for r in table("BattleGoodsType"))
    out["WorkerIcon"] = sorted(icon)
    out["WorkerSkill"] = sorted(skill)
    out["WorkerLock"] = sorted("workerGray%d" % w["ID"] for w in workers)
    small, stalls, goods = set(), set(), set()
    rows = {ch: table("StoreAreaBasic_%d" % ch) for ch in (1, 2)}
    for ch in (1, 2):
        shops = [r["StoreCodeID"] for r in rows[ch]]
        names = {"roomIcon%d_%d" % (ch, s) for s in shops} | {"roomIcon%d_12" % ch} | {r["Badge"] for r in rows[ch]}
        if ch == 1:  # the building list's row backgrounds, for either mall
            names |= {"roombg_1_%d" % (k + 1) for k in range(max(len(rows[1]), len(rows[2])))}
        out["RoomIcon%d" % ch] = sorted(names)
        small.update("SmallIcon_%d_%d" % (ch, s) for s in shops)
        stalls.update(r["icon"] for r in table("FoodCourtProp_%d" % ch))
        stalls.update(r["icon"] for r in table("ToiletsUp_%d" % ch))
        for r in table("VendingPropsLevel_%d" % ch):
            goods.update({r["ItemIcon"], r["ItemIcon"] + "_bg"})
    # The quest panel's build icons and the staff kinds its staff quests name.
    for ch in (1, 2):
        out["RoomIcon%d" % ch] = sorted(set(out["RoomIcon%d" % ch]) | {"build%d_icon11" % ch, "build%d_icon12" % ch})
    out["RoomIcon1"] = sorted(set(out["RoomIcon1"]) | {"build_icon13", "build_icon14"})
    kinds = {q["ConditionKey"][1] for ch in (1, 2) for q in table("Quest_%d" % ch)
             if q["CategoryID"] in (4, 5) and len(q["ConditionKey"]) > 1}
    out["WorkerIcon"] = sorted(set(out["WorkerIcon"]) | {"waiter_%d" % k for k in kinds})
    cards = [r for ch in (1, 2) for r in table("PictorialBook_%d" % ch)]
    per_mall = lambda sheet, col: sorted({r[col] for ch in (1, 2) for r in table("%s_%d" % (sheet, ch))})
    out["fruiticon"] = sorted({r["SkillIcon"] for r in table("MallSkill")})
    out["specialevent"] = per_mall("AdsEventLeft", "ThumbnailIcon")
    out["touchad"] = per_mall("AdsEventRight", "EventIcon")
    out["RoleIcon"] = per_mall("Customer", "icon")
    out["lotteryicon"] = per_mall("Turntable", "IconAsset")
    out["StudentIcon"] = sorted({r["BigIcon"] for r in cards})
    out["RoleImage"] = sorted({r["portraitIcon"] for r in cards} | {"gray_" + r["portraitIcon"] for r in cards})
    # The album's own pictures besides the frames: the lock and the four progress chests.
    out["CardCollection"] = sorted({"frame_%d" % r["gradeType"] for r in cards} | {"lock"} | {"box_%d" % i for i in range(1, 5)})
    out["OpenBox"] = sorted({"iconBg_0"} | {"iconBg_%d" % w["gradeType"] for w in workers} |
                            {"clipBg_%d" % (w["gradeType"] - 1) for w in workers})
    rewards = table("BattleReward")
    # The reward flight's icons: money_<currency ID> and the currency's own icon, and each
    # manager's card (workerClip_<ID>).
    money = table("CurrentMoney")
    out["GoldIcon"] = sorted({"money_3", "money_big_1"} | {r["iconSmall"] for r in rewards} | {r["iconBig"] for r in rewards} |
                             {"money_%d" % r["ID"] for r in money} | {r["icon"] for r in money} |
                             {"workerClip_%d" % w["ID"] for w in workers})
    out["StoreIcon"] = ["jewel_%d" % k for k in range(1, 6)]
    # The battle screens: bosses, goods, the managers' battle figures, their cards' backgrounds
    # by stage (main screen and team editor) and each map's level background.
    out["BattleBossRequest"] = sorted({r["iconName"] for r in table("BossProperty")})
    out["BattleGoodsIcon"] = sorted({r["icon"] for r in table("BattleGoods")})
    out["BattleMgrIcon"] = sorted({w["battleMgrFull"] for w in workers})
    stages = range(1, max(w["maxLevel"] for w in workers) + 1)
    out["BattleMgrTypeBG"] = sorted({"BattleMgr_%s%s_%d" % (t, part, s) for t in ("", "TeamUp_") for part in ("Main", "Down")
                                     for s in stages} | {"Battle_Level_BG_%d" % m for m in range(LAST_BATTLE_MAP + 1)})
    out["RoomSmallIcon"] = sorted(small)
    out["wcIcon"] = sorted(stalls)
    out["VendingMachine"] = sorted(goods)
    return out


def main():
    bundles = os.path.join(ROOT, "data", "Bundles")
    stale = []
    every = atlases()
    size_of = lambda atlas: next(v for k, v in SIZE.items() if atlas.startswith(k))
    # A name two atlases hold is one picture (the loader keys a sprite by its name alone): the
    # larger atlas's size, e.g. a manager's card in the reward flight is its staff-screen picture.
    shared = {}
    for atlas, names in every.items():
        for n in names:
            shared[n] = max(shared.get(n, (0, 0)), size_of(atlas), key=lambda v: v[0] * v[1])
    for atlas, names in every.items():
        folder = os.path.join(bundles, atlas)
        if CHECK:
            want = {n + ".texture.json": json.dumps({"width": shared[n][0], "height": shared[n][1]}) + "\n" for n in names}
            have = {}
            if os.path.isdir(folder):
                for fn in os.listdir(folder):
                    with open(os.path.join(folder, fn), encoding="utf-8") as f:
                        have[fn] = f.read()
            if have != want:
                stale.append(atlas)
            continue
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for n in names:
            with open(os.path.join(folder, n + ".texture.json"), "w", encoding="utf-8") as f:
                f.write(json.dumps({"width": shared[n][0], "height": shared[n][1]}) + "\n")
        print("gen_atlases: %s (%d sprites)" % (atlas, len(names)))
    if CHECK:
        if stale:
            print("gen_atlases: stale: " + ", ".join(stale) + " (run python3 tools/gen_atlases.py)")
            sys.exit(1)
        print("gen_atlases: current")


if __name__ == "__main__":
    main()
