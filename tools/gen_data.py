#!/usr/bin/env python3
"""Writes the shipped configuration sheets under data/tables/ and the text keys they use.

Usage: python3 tools/gen_data.py [repo root]

Reproducible: no randomness except a fixed-seed generator for the rivals' names. Every sheet is
checked against tables/schema.json (every column present, of its type, nothing else) before it
is written. The sheet "LanguageConfig" and the language files belong to the text tooling and are
not written here. data/BALANCE.md explains the economy; tools/balance.py measures it.
"""
import json
import os
import random
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCHEMA = json.load(open(os.path.join(ROOT, "tables", "schema.json"), encoding="utf-8"))
OUT = os.path.join(ROOT, "data", "tables")
NOT_OURS = {"LanguageConfig"}

# ---------------------------------------------------------------------------------------------
# Language text references: (group, line) pairs, lines dense from 1 within each group.
# ---------------------------------------------------------------------------------------------
GROUPS = {
    "chapter": 100, "mallskill": 101, "questtype": 102, "card": 103, "guide": 104,
    "staff": 105, "workerskill": 106, "event": 107, "battle": 108, "box": 109, "bubble": 110,
    "room1": 111, "room2": 112, "tier": 113, "facility1": 114, "facility2": 115, "clerk": 116,
}
_texts = {}   # group -> list of (en, zh)
_index = {}   # (group, en) -> line


def T(cat, en, zh):
    g = GROUPS[cat]
    key = (g, en)
    if key not in _index:
        _texts.setdefault(g, []).append((en, zh))
        _index[key] = len(_texts[g])
    return [g, _index[key]]


def big(v):
    return str(int(v))


# ---------------------------------------------------------------------------------------------
# Economy of one mall (data/BALANCE.md explains the intended curve).
#
# Room r (0-based) earns P(r) = p0 * ge**r per sale at level 1 and prices its upgrades on the
# cost scale Q(r) = P(r) * gc**r: every room earns ge times more than the one before, and its
# upgrades pay back gc times more slowly, so that each new room sets the pace for a while and the
# mall slows down towards its last rooms. Within a room, tier t adds th**t of the tier-0 earning
# per level and costs tc**t of the tier-0 increment per level (tc > th: late levels pay back
# more slowly). Chapter 2 runs the same shape on larger numbers, a little more slowly.
# ---------------------------------------------------------------------------------------------
ROOMS = 10
ECON = {
    1: dict(p0=10, ge=8.0, gc=1.3, th=1.25, tc=2.0, fund=60,
            build=[0, 5, 45, 70, 40, 25, 30, 28, 30, 20],
            open_stars=[0, 3, 10, 20, 32, 46, 62, 80, 100, 122],
            adv_star=[0, 2, 4, 7, 10, 14, 18, 23, 28, 0]),
    2: dict(p0=2000, ge=8.0, gc=1.32, th=1.25, tc=2.0, fund=20000,
            build=[0, 5, 10, 15, 20, 25, 30, 24, 25, 20],
            open_stars=[0, 3, 10, 20, 32, 46, 62, 80, 100, 122],
            adv_star=[0, 2, 4, 7, 10, 14, 18, 23, 28, 0]),
}
TIERS = 10
FEE = 5.0          # UpgradeFee in units of Q
LUC = 1.0          # LevelUpCost of tier 0 in units of Q
LP = 0.2           # LevelPrice of tier 0 in units of P
AP = 1.0           # AdvancePrice of tier 0 in units of P
ADV = 3.0          # a tier advance costs this many ordinary levels at that point
CAPACITY = [3, 4, 5, 6]                    # visitors per capacity level
CAP_UNLOCK_LV = [1, 20, 45, 70]            # room level needed for each capacity level
CAP_COST = 5.0                             # a capacity step costs this many levels at its unlock
CAP_STARS = [0, 1, 2, 3]
TIME_MAX_LV = 20
TIME_STEP = 0.15
# What a running mall earns over the revenue estimate, every shop full: customers walk in, to a
# display spot, to a fitting room and to the cashier, and the tour runs shop after shop through
# the first shop's door (data/BALANCE.md has the measured table). The estimate is scaled by it
# and the sale prices by its inverse, so the figure shown is the one the curve was tuned on and
# what the mall earns meets it.
MALL_INCOME_COE = 0.47
SALE = 1.0 / MALL_INCOME_COE
# The food court's and the restrooms' terms count every seat and stall in use all the time; the
# customers who detour there fill the food court about a third of that and the restrooms far less
# (their stalls and shorter use times outrun the customers who need them). Their weights scale the
# terms to what they really take, so that the figure shown is what they earn.
FOOD_USE_SHARE = 0.28
WC_USE_SHARE = 0.04


def room_price(ch, r):
    e = ECON[ch]
    return int(round(e["p0"] * e["ge"] ** r))


def room_cost(ch, r):
    e = ECON[ch]
    return int(round(e["p0"] * (e["ge"] * e["gc"]) ** r))


def build_cost(ch, r):
    return int(room_cost(ch, r) * ECON[ch]["build"][r])


def level_up_cost(ch, r, t):
    e = ECON[ch]
    return max(1, int(round(room_cost(ch, r) * LUC * e["tc"] ** t)))


def level_cost(ch, r, L):
    """The ordinary price of going from level L to L + 1 (the shop room rule)."""
    q = room_cost(ch, r)
    return int(round(q * FEE)) + sum(level_up_cost(ch, r, 9 if j == 100 else j // 10) for j in range(2, L + 1))


def deal_rate(t):
    return min(99, 97 + t // 3)


def sale_scale(t):
    """Sale prices of tier t over the plain scale: the mall's coefficient undone, and the deal rate
    raised from the 75-93 % of the first curve without raising the revenue it was tuned on."""
    return SALE * min(95, 75 + 2 * t) / deal_rate(t)


def stage_rows(ch, r):
    e = ECON[ch]
    p = room_price(ch, r)
    rows = []
    for t in range(TIERS):
        rows.append(dict(
            level_up=level_up_cost(ch, r, t),
            advance_cost=int(level_cost(ch, r, 10 * t + 9) * ADV),
            level_price=max(1, int(round(p * sale_scale(t) * LP * e["th"] ** t))),
            advance_price=max(1, int(round(p * sale_scale(t) * AP * e["th"] ** t))),
            advance_star=e["adv_star"][t] + (r * (t + 1) // 3 if t < 9 else 0),
            deal=deal_rate(t),
            repeat=2 * t,
            leisure=6.0 - 0.2 * t,
        ))
    return rows


ROOM_NAMES = {
    1: [("Corner Cafe", "街角咖啡"), ("Shoe Store", "鞋店"), ("Toy Shop", "玩具店"),
        ("Boutique", "精品服饰"), ("Bookstore", "书店"), ("Sports Shop", "运动用品"),
        ("Fashion House", "时装屋"), ("Jewelry", "珠宝店"), ("Electronics", "电子产品"),
        ("Department Store", "百货商场")],
    2: [("Flower Shop", "花店"), ("Bakery", "面包房"), ("Perfumery", "香水店"),
        ("Tea House", "茶馆"), ("Watch Store", "钟表店"), ("Game Center", "游戏中心"),
        ("Tailor", "裁缝铺"), ("Yoga Studio", "瑜伽馆"), ("Cinema", "电影院"),
        ("Luxury Gallery", "奢侈品廊")],
}
TIER_NAMES = [("Stall", "小摊"), ("Shop", "小店"), ("Store", "商店"), ("Fine Store", "精品店"),
              ("Flagship", "旗舰店"), ("Famous", "名店"), ("Premium", "高端店"),
              ("Landmark", "地标店"), ("Legend", "传奇店"), ("Crown", "皇冠店")]


def card_ids(ch, r):
    base = 1000 if ch == 1 else 2000
    return base + 2 * r + 1, base + 2 * r + 2


def shop_tables(ch):
    basic, stage, shelf, shop_time = [], [], [], []
    e = ECON[ch]
    for r in range(ROOMS):
        rid = r + 1
        p = room_price(ch, r)
        q = room_cost(ch, r)
        en, zh = ROOM_NAMES[ch][r]
        c1, c2 = card_ids(ch, r)
        basic.append({
            "StoreCodeID": rid, "OutletNameID": T("room%d" % ch, en, zh),
            "AreaDesc": T("room%d" % ch, en + ": a new shop for the mall.", zh + "：商场的新店铺。"),
            "Comment": en, "OpenCondition": e["open_stars"][r], "ConstructCost": big(build_cost(ch, r)),
            "InitialPrice": big(round(p * sale_scale(0))), "UpgradeFee": big(int(round(q * FEE))), "areaBaseCapacity": CAPACITY[0],
            "MaxCapacity": len(CAPACITY), "OpenStoreLevel": 2, "PromoteStoreLevel": 1,
            "UnlockSeatLevel": 1, "StageReward": 1,
            "ClerkID": [rid * 10 + 1, rid * 10 + 2], "RolePromoteID": [1, c1, 30, c2],
            "FittingRoomLv": [1, 50], "SeatAdjustLv": [1, 30],
            "Badge": "room_%d_%d" % (ch, rid)})
        for t, s in enumerate(stage_rows(ch, r)):
            tn = TIER_NAMES[t]
            stage.append({
                "StoreID": rid, "StoreName": en, "Tier": t, "TierNameID": T("tier", tn[0], tn[1]),
                "TierDescID": T("tier", "Tier %d: %s" % (t + 1, tn[0]), "第%d阶：%s" % (t + 1, tn[1])),
                "ImageName": "roomlv%d_%d" % (ch, t + 1), "LevelUpCost": big(s["level_up"]),
                "AdvanceStar": s["advance_star"], "AdvanceCostA": big(s["advance_cost"]),
                "AdvanceCostB": big(s["advance_cost"]), "LevelPrice": big(s["level_price"]),
                "AdvancePrice": big(s["advance_price"]), "GuestCapacity": CAPACITY[min(t, len(CAPACITY) - 1)],
                "ExpandCost": "0", "LeisureTime": round(s["leisure"], 2), "DealRate": s["deal"],
                "RepeatRate": s["repeat"]})
        for k in range(len(CAPACITY)):
            shelf.append({
                "StoreID": rid, "CapacityTier": k + 1, "UnlockZoneLv": CAP_UNLOCK_LV[k],
                "VisitorCapacity": CAPACITY[k], "UpgradeExpense": big(int(CAP_COST * level_cost(ch, r, CAP_UNLOCK_LV[min(k + 1, len(CAPACITY) - 1)]))),
                "StarBonus": CAP_STARS[k]})
        shop_time.append({
            "StoreID": rid, "BaseCost": big(q * 10), "Growth": big(q * 5), "GrowthFactor": 0.6,
            "ShoppingTime": 8.0, "LevelTimeReduction": TIME_STEP, "MaxLevel": TIME_MAX_LV, "MinValue": 4})
    return basic, stage, shelf, shop_time


# ---------------------------------------------------------------------------------------------
def staff_tables():
    """Managers: staff 1-10 run the rooms of mall 1, staff 11-20 those of mall 2."""
    first = ["Amy", "Ben", "Cara", "Dan", "Eva", "Finn", "Gina", "Hugo", "Iris", "Jack",
             "Kate", "Leo", "Mia", "Noah", "Olga", "Paul", "Quinn", "Rosa", "Sam", "Tina"]
    first_zh = ["艾米", "本", "卡拉", "丹", "伊娃", "芬恩", "吉娜", "雨果", "艾瑞斯", "杰克",
                "凯特", "里奥", "米娅", "诺亚", "奥尔加", "保罗", "奎因", "罗莎", "山姆", "蒂娜"]
    workers, levels, ups = [], [], []
    STAGES, PER_STAGE = 10, 10
    for i in range(20):
        wid = i + 1
        ch = 1 if wid <= 10 else 2
        room = wid if ch == 1 else wid - 10
        grade = 1 if room <= 4 else (2 if room <= 8 else 3)
        # a manager costs half of its room's build price (the first room's: a few minutes of income)
        hire1 = (0 if wid == 1 else build_cost(1, room - 1) // 2) if ch == 1 else 10 ** 15
        hire2 = (build_cost(2, room - 1) // 2 if room > 1 else room_cost(2, 0) * 20) if ch == 2 else 10 ** 15
        workers.append({
            "ID": wid, "roomId1": room if ch == 1 else 0, "roomId2": room if ch == 2 else 0,
            "unlockJewel": [big(hire1), big(hire2)], "ModelNae": "Manager_%d" % wid,
            "spineName": "manager_%d" % wid, "Name": T("staff", first[i], first_zh[i]),
            "Desc": T("staff", "%s runs a shop with a smile." % first[i], "%s笑容满面地经营店铺。" % first_zh[i]),
            "avatar": "avatar_%d" % wid, "bustIcon": "bust_%d" % wid, "battleMgrFull": "battle_%d" % wid,
            "Icon": "icon_%d" % wid, "gradeType": grade, "jobId": i % 3 + 1, "jobIcon": "job_%d" % (i % 3 + 1),
            "maxLevel": STAGES, "StarLev": 1, "Skill1Effect": 20.0 + 10 * grade,
            "valueBase": [8 + 4 * grade, 6 + 4 * grade, 5 + 4 * grade, 5 + 4 * grade],
            "advNeedLv": PER_STAGE})
        for s in range(STAGES):
            def sk(unlock_stage, start, step):
                lv = 0 if s + 1 < unlock_stage else s + 2 - unlock_stage
                return [float(lv), round(start + step * max(0, lv - 1), 2) if lv else 0.0]
            levels.append({
                "id": wid, "level": s + 1, "UpProm1": 10 * (s + 1), "UpProm2": 20 + 20 * s,
                "UpProm3": 0, "autoCashCD": max(10, 60 - 5 * s), "SalesCD": 2.0, "SalesTime": 3.0,
                "SalesCob": 1.0, "cashierAllTime": 30.0, "cashierTimeCd": 2.5, "workCD": 5.0,
                "value": [2 + grade, 2 + grade, 1 + grade, 1 + grade],
                "valueFac": [round(1.0 + 0.1 * s, 2)] * 4, "shopRoomId": room,
                "Skill1ID": 1, "Skill1UpAdd": 0.5, "Skill1Pro": round(1.0 + 0.1 * s, 2),
                "Skill2ID": 5, "Skill2Effect": sk(2, 2.0, 1.0), "Skill2MaxLv": STAGES - 1,
                "Skill3ID": 6, "Skill3Effect": sk(4, 3.0, 1.0), "Skill3MaxLv": STAGES - 3,
                "Skill4ID": 8, "Skill4Effect": sk(6, 3.0, 1.5), "Skill4MaxLv": STAGES - 5})
    for lv in range(1, STAGES * PER_STAGE + 1):
        ups.append({"lv": lv, "upBaseCount": [big(int(5 * 1.06 ** (lv - 1)) * (1 + (w // 10)) + 5 * (w % 10 // 4))
                                              for w in range(20)]})
    skills = []
    skill_names = [("Sales Pitch", "推销话术", "Revenue of {0} +{1}", "{0}营收+{1}"),
                   ("Big Deal", "大单", "Revenue +{0}", "营收+{0}"),
                   ("Friendly", "亲和力", "Customers like it: {0}", "顾客喜爱：{0}"),
                   ("Fast Till", "快速收银", "Checkout time {0}", "收银时间{0}"),
                   ("Persuasion", "说服力", "Purchase chance +{0}", "购买率+{0}"),
                   ("Loyalty", "回头客", "Repeat purchase +{0}", "复购率+{0}"),
                   ("Decor", "装潢", "Mall looks: {0}", "商场颜值：{0}"),
                   ("Quick Service", "快捷服务", "Shopping time -{0}", "购物时间-{0}"),
                   ("Charm", "魅力", "Charm: {0}", "魅力：{0}"),
                   ("Leadership", "领导力", "Leadership: {0}", "领导力：{0}")]
    for k, (en, zh, den, dzh) in enumerate(skill_names):
        skills.append({"ID": k + 1, "name": T("workerskill", en, zh), "SkillDesc": T("workerskill", den, dzh),
                       "icon": "workerskill_%d" % (k + 1)})
    return workers, levels, skills, ups


# ---------------------------------------------------------------------------------------------
def clerk_tables(ch):
    sales, sales_lv, cashier, cashier_lv = [], [], [], []
    for r in range(ROOMS):
        rid = r + 1
        p = room_price(ch, r)
        for s in range(2):
            cid = rid * 10 + s + 1
            name = T("clerk", "Clerk %s" % "AB"[s], "店员%s" % "AB"[s])
            sales.append({"ID": cid, "shopRoomId": rid, "ModelNae": "ShopWaiter1", "Name": name,
                          "Desc": T("clerk", "Helps customers find what they want.", "帮助顾客找到想要的商品。"),
                          "avatar": "clerk", "Icon": "clerk", "RecruitType": 1,
                          "RecruitCount": big(p * (40 if s == 0 else 400)), "maxLevel": 10,
                          "unlockProm1": 0, "unlockProm2": 0})
            for lv in range(10):
                sales_lv.append({"id": cid, "level": lv + 1, "RecruitType": 1,
                                 "upBaseCount": big(p * 30 * 2 ** lv), "SalesCD": round(3.0 - 0.15 * lv, 2),
                                 "SalesTime": round(4.0 - 0.2 * lv, 2), "SalesCob": [1.0 + 0.1 * lv],
                                 "addMoveSpeed": [5.0 * lv, 5.0 * lv]})
        for s in range(2):
            kid = 2 * rid - 1 + s
            cashier.append({"ID": kid, "shopRoomId": rid, "ModelNae": "ShopWaiter1",
                            "Name": T("clerk", "Cashier", "收银员"),
                            "Desc": T("clerk", "Takes the payments.", "负责收款。"), "avatar": "cashier",
                            "Icon": "cashier", "RecruitType": 1, "RecruitCount": "0", "maxLevel": 1,
                            "unlockProm1": 0, "unlockProm2": 0})
            cashier_lv.append({"id": kid, "level": 1, "RecruitType": 1, "upBaseCount": "0",
                               "Skill1Effect": 1.0, "saveMaxGoldNum": big(p * 500), "levelup": 0})
    return sales, sales_lv, cashier, cashier_lv


# ---------------------------------------------------------------------------------------------
# Facilities. Prices are tied to the rooms they open beside (toilets after room 4, food court
# after room 8, vending after room 4).
# ---------------------------------------------------------------------------------------------
FACILITY_OPEN = {  # shop room index after which each facility opens, per chapter
    1: dict(wc=3, food=7, vending=3),
    2: dict(wc=5, food=7, vending=3),
}


def facility_scale(ch, kind):
    """Earning scale of a facility: the base earning of the shop room it opens beside."""
    return room_price(ch, FACILITY_OPEN[ch][kind])


def facility_stars(ch, kind):
    """Mall stars a facility asks: a few more than the room it opens beside."""
    return ECON[ch]["open_stars"][FACILITY_OPEN[ch][kind]] + 4


def stars_at(ch, x):
    """Mall stars of the room at fractional index x (interpolated between the rooms' conditions)."""
    st = ECON[ch]["open_stars"]
    i = min(int(x), len(st) - 2)
    return int(round(st[i] + (st[i + 1] - st[i]) * (x - i)))


def item_rows(ch, kind, levels, per_use, names, desc, icon, fac):
    """Rows of the ten items of a facility. Item i keeps pace with the shop room that opens at
    the same stars (the items spread over the rooms from the facility's own to the last), and
    each unlock or level pays back in about pay minutes at USES_PER_MIN uses a minute."""
    k = FACILITY_OPEN[ch][kind]
    f = facility_scale(ch, kind)
    ge = ECON[ch]["ge"]
    rows = []
    for i in range(10):
        at = k + i * (ROOMS - 1 - k) / 9.0
        pay = 5.0 * 1.25 ** i
        star = max(facility_stars(ch, kind), stars_at(ch, at) + 2)

        def price(lv):
            return max(1, int(round(f * per_use * ge ** (at - k) * (1 + 0.5 * lv))))
        for lv in range(levels):
            gain = price(lv + 1) - price(lv)
            rows.append({"id": i + 1, "lv": lv + 1,
                         "unlockGold": big(0 if i == 0 else price(0) * USES_PER_MIN[kind] * pay),
                         "UpNeedGold": big(max(1, gain * USES_PER_MIN[kind] * pay * 1.3 ** lv)),
                         "unlockStar": star, "upStar": star + 2 * lv,
                         "price": big(price(lv)), "icon": "%s_%d" % (icon, i + 1),
                         "PropNae": T(fac, names[i][0], names[i][1]), "PropDesc": T(fac, desc[0], desc[1]),
                         "UpProbAddStart": 1})
    return rows


def seat_costs(ch, kind, n):
    """Prices of the paid seats: seat j keeps pace with the rooms as the items do."""
    k = FACILITY_OPEN[ch][kind]
    f = facility_scale(ch, kind)
    ge = ECON[ch]["ge"]
    return [big(f * 60 * ge ** ((j + 1) * (ROOMS - 1 - k) / float(n))) for j in range(n)]


USES_PER_MIN = {"wc": 40, "food": 40}   # uses a minute of a facility half-way equipped


def toilet_tables(ch):
    p = facility_scale(ch, "wc")
    fac = "facility%d" % ch
    basic = [{"ID": 1, "NameID": T(fac, "Restrooms", "洗手间"), "RoomIntro": T(fac, "Clean restrooms keep customers happy.", "干净的洗手间让顾客开心。"),
              "abName": "Toilets", "RequireLv": facility_stars(ch, "wc"),
              "CostGold": big(build_cost(ch, FACILITY_OPEN[ch]["wc"]) // 8), "icon": "wc",
              "UnlockRoomAddStart": 2, "UnlockSitAddStart": 1, "UnlockProbAddStart": 1, "moodValue": 0,
              "earning": "0", "baseTime": 10.0, "upLessenTime": 0.3, "timeMaxLv": 20,
              "changeSitTimelv": [1, 5, 10], "probMaxLv": 4, "MaxSitCount": 8,
              "UnlockCost": [big(p * 100), big(p * 100)] + seat_costs(ch, "wc", 6)}]
    names = [("Hand Dryer", "烘手机"), ("Mirror", "镜子"), ("Soap", "洗手液"), ("Air Freshener", "空气清新剂"),
             ("Tiles", "瓷砖"), ("Plants", "绿植"), ("Music", "背景音乐"), ("Baby Table", "母婴台"),
             ("Gold Taps", "金色水龙头"), ("Spa Corner", "水疗角")]
    up = item_rows(ch, "wc", 4, 0.03, names, ("Makes the restrooms nicer.", "让洗手间更舒适。"), "wc", fac)
    tm = [{"ID": 1, "BasicCost1": big(p * 40), "Increase1": big(p * 20), "IncreaseRate1": 0.3, "Time": 10.0,
           "ReduceTime": 0.3, "MaxTimeLv": 20}]
    sales = []
    sales_lv = []
    for s in range(2):
        sales.append({"ID": s + 1, "RoomId": 1, "ModelNae": "ShopWaiter3",
                      "Name": T(fac, "Cleaner %s" % "AB"[s], "保洁员%s" % "AB"[s]),
                      "Desc": T(fac, "Keeps the stalls spotless.", "让隔间一尘不染。"), "avatar": "cleaner",
                      "Icon": "cleaner", "RecruitType": 1, "RecruitCount": big(p * (20 if s == 0 else 300)),
                      "maxLevel": 10, "unlockProm1": 0, "unlockProm2": 0})
        for lv in range(10):
            sales_lv.append({"id": s + 1, "level": lv + 1, "RecruitType": 1, "upBaseCount": big(p * 30 * 2 ** lv),
                             "SalesCD": 1.0, "SalesTime": round(6.0 - 0.4 * lv, 2), "addMoveSpeed": [5.0 * lv, 5.0 * lv]})
    return basic, up, tm, sales, sales_lv


def food_tables(ch):
    p = facility_scale(ch, "food")
    fac = "facility%d" % ch
    seats = 8 if ch == 1 else 9
    court = [{"RoomID": 1, "Name": T(fac, "Food Court", "美食广场"),
              "RoomIntro": T(fac, "Hungry shoppers stay longer.", "吃饱的顾客逛得更久。"), "Beizhu": "food court",
              "RequireLv": facility_stars(ch, "food"), "CostGold": big(build_cost(ch, FACILITY_OPEN[ch]["food"]) // 10),
              "UnlockRoomAddStart": 3, "UnlockSitAddStart": 1, "UpTimeAdStar": 0, "icon": "canteen",
              "MaxSitCount": seats,
              "UnlockCost": [big(p * 200), big(p * 200)] + seat_costs(ch, "food", seats - 2)}]
    names = [("Counter", "柜台"), ("Noodles", "面条"), ("Burgers", "汉堡"), ("Pizza", "披萨"), ("Sushi", "寿司"),
             ("Salad Bar", "沙拉吧"), ("Desserts", "甜点"), ("Coffee", "咖啡"), ("Hot Pot", "火锅"), ("Grill", "烧烤")]
    props = item_rows(ch, "food", 3, 0.03, names, ("A new dish on the menu.", "菜单上的新菜。"), "food", fac)
    tm = [{"ID": 1, "BasicCost1": big(p * 60), "Increase1": big(p * 30), "IncreaseRate1": 0.3, "Time": 15.0,
           "ReduceTime": 0.5, "MaxTimeLv": 20}]
    sales, sales_lv, cashier, cashier_lv = [], [], [], []
    for s in range(2):
        sales.append({"ID": s + 1, "RoomId": 1, "ModelNae": "ShopWaiter4",
                      "Name": T(fac, "Waiter %s" % "AB"[s], "服务员%s" % "AB"[s]),
                      "Desc": T(fac, "Clears the tables.", "收拾餐桌。"), "avatar": "waiter", "Icon": "waiter",
                      "RecruitType": 1, "RecruitCount": big(p * (20 if s == 0 else 300)), "maxLevel": 10,
                      "unlockProm1": 0, "unlockProm2": 0})
        for lv in range(10):
            sales_lv.append({"id": s + 1, "level": lv + 1, "RecruitType": 1, "upBaseCount": big(p * 40 * 2 ** lv),
                             "SalesCD": 1.0, "SalesTime": round(5.0 - 0.3 * lv, 2), "addMoveSpeed": [5.0 * lv, 5.0 * lv]})
        cashier.append({"ID": s + 1, "RoomId": 1, "ModelNae": "ShopWaiter1",
                        "Name": T(fac, "Food Cashier", "餐厅收银员"), "Desc": T(fac, "Takes the payments.", "负责收款。"),
                        "avatar": "cashier", "Icon": "cashier", "RecruitType": 1, "RecruitCount": big(p * 20),
                        "maxLevel": 1, "unlockProm1": 0, "unlockProm2": 0})
        cashier_lv.append({"id": s + 1, "level": 1, "RecruitType": 1, "upBaseCount": big(p * 20), "Skill1Effect": 3.0,
                           "saveMaxGoldNum": big(p * 500)})
    return court, props, tm, sales, sales_lv, cashier, cashier_lv


def vending_tables(ch):
    p = facility_scale(ch, "vending")
    pe = p * 2
    fac = "facility%d" % ch
    system = [{"MachineID": 1, "DisplayName": T(fac, "Vending Machine", "自动售货机"),
               "FunctionDesc": T(fac, "Snacks and drinks all day.", "全天供应零食饮料。"), "IconResource": "vending",
               "UpgradeStarReq": facility_stars(ch, "vending"),
               "UnlockGemCost": int(min(2 ** 31 - 1, build_cost(ch, FACILITY_OPEN[ch]["vending"]) // 4)),
               "ItemUnlockStarBonus": 0, "UpgradeStarBonus": 0}]
    props, tabs = [], []
    names = [("Water", "矿泉水"), ("Cola", "可乐"), ("Chips", "薯片"), ("Candy", "糖果"), ("Juice", "果汁"),
             ("Ice Cream", "冰淇淋"), ("Sandwich", "三明治"), ("Energy Drink", "能量饮料"), ("Chocolate", "巧克力"),
             ("Gift Toy", "礼品玩具")]
    for i in range(10):
        cap = 5
        tabs.append({"ItemID": i + 1, "LevelCap": cap, "UnlockCoinCost": big(0 if i == 0 else p * 50 * 2 ** i),
                     "UnlockStarRequirement": facility_stars(ch, "vending") + 3 * i})
        for lv in range(cap):
            props.append({"ItemID": i + 1, "CurrentLevel": lv + 1, "ItemName": T(fac, names[i][0], names[i][1]),
                          "ItemDescription": T(fac, "Sold at the vending machine.", "在自动售货机出售。"),
                          "GoldIncomeBonus": big(max(1, pe * 0.5 * 1.6 ** i * (1 + lv))),
                          "UpgradeGoldCost": big(p * 30 * 1.6 ** i * 2 ** lv), "ItemIcon": "vend_%d" % (i + 1),
                          "UpgradeStarRequirement": facility_stars(ch, "vending") + 3 * i + lv})
    return system, props, tabs


# ---------------------------------------------------------------------------------------------
def customer_tables(ch):
    ids = [1001, 1002, 1003]
    if ch == 2:
        ids.append(2001)
    for r in range(ROOMS):
        ids.extend(card_ids(ch, r))
    seen = []
    for i in ids:
        if i not in seen:
            seen.append(i)
    customers = [{"ID": i, "bz": "role %d" % i, "icon": "role_%d" % i} for i in seen]

    bubbles = []
    # Per cause: three bubbles a customer says in the mall, three comments it leaves in the
    # reviews (English, Chinese), and the emoticon.
    causes = {
        1: ([("The queue at {0} is too slow!", "{0}排队太慢了！"), ("Still waiting at {0}...", "{0}还在排队……"),
             ("Why is {0} so slow?", "{0}怎么这么慢？")],
            [("Waited ages at {0}.", "在{0}等了好久。"), ("The line at {0} barely moved.", "{0}的队伍几乎不动。"),
             ("{0} needs faster service.", "{0}的服务该快一点。")], 3),
        2: ([("{0} is packed!", "{0}人太多了！"), ("No room to move in {0}!", "{0}挤得动不了！"),
             ("Too many people in {0}.", "{0}里人太多。")],
            [("{0} was too crowded.", "{0}太挤了。"), ("Could not get into {0}.", "进不去{0}。"),
             ("{0} needs more space.", "{0}需要更多空间。")], 3),
        3: ([("Restroom queue again...", "洗手间又排队……"), ("I can't wait much longer!", "我快等不及了！"),
             ("So many people waiting here.", "这么多人在等。")],
            [("Restroom queue was long.", "洗手间排队很久。"), ("Waited too long for the restroom.", "等洗手间等太久了。"),
             ("The mall needs more restrooms.", "商场需要更多洗手间。")], 3),
        4: ([("The restrooms are full!", "洗手间满了！"), ("Every stall is taken!", "隔间都满了！"),
             ("Where is a free restroom?", "哪里有空的洗手间？")],
            [("No free restroom.", "没有空的洗手间。"), ("The restrooms were always full.", "洗手间总是满的。"),
             ("Too few restroom stalls.", "洗手间隔间太少。")], 3),
        5: ([("Food takes forever.", "上菜太慢了。"), ("Is my meal coming?", "我的饭好了吗？"),
             ("The food court is so slow!", "美食广场好慢！")],
            [("Slow food court.", "美食广场太慢。"), ("Waited long for my meal.", "等饭等了很久。"),
             ("The food court needs more staff.", "美食广场需要更多员工。")], 3),
        6: ([("No seat to eat!", "没有座位吃饭！"), ("Every table is taken!", "桌子都坐满了！"),
             ("Where can I sit?", "我坐哪儿呢？")],
            [("Food court was full.", "美食广场满座。"), ("Could not find a table.", "找不到桌子。"),
             ("The food court needs more seats.", "美食广场需要更多座位。")], 3),
        7: ([("Waiting to park...", "等着停车……"), ("This car park queue!", "停车要排队！"),
             ("Let me park already!", "快让我停车吧！")],
            [("Parking took long.", "停车很久。"), ("Queued ages for the car park.", "停车排了好久的队。"),
             ("The car park is too slow.", "停车场太慢了。")], 3),
        8: ([("The car park is full!", "停车场满了！"), ("Not one space left!", "一个车位都没有！"),
             ("Where do I park?", "我该停哪儿？")],
            [("No parking space.", "没有车位。"), ("The car park was full.", "停车场满了。"),
             ("The mall needs more parking.", "商场需要更多车位。")], 3),
        29: ([("So clean!", "真干净！"), ("Spotless restrooms!", "洗手间一尘不染！"), ("Nice and fresh.", "干净清爽。")],
             [("Lovely restrooms.", "洗手间很棒。"), ("The restrooms were very clean.", "洗手间非常干净。"),
              ("Clean and quick restrooms.", "洗手间干净又快。")], 1),
        30: ([("Delicious!", "好吃！"), ("What a tasty meal!", "这顿饭真香！"), ("I'll eat here again.", "我还会来这里吃。")],
             [("Great food court.", "美食广场很棒。"), ("The food was tasty.", "饭菜很好吃。"),
              ("Good food, quick service.", "饭菜好，上得快。")], 1),
        31: ([("A new shop!", "新店开张！"), ("Let's look inside!", "进去看看吧！"), ("Something new to see!", "有新东西看！")],
             [("New shops to see.", "有新店可逛。"), ("Loved the new shop.", "很喜欢新开的店。"),
              ("The mall keeps getting better.", "商场越来越好了。")], 6),
        32: ([("Restrooms at last!", "终于有洗手间了！"), ("Finally, restrooms!", "总算有洗手间了！"),
              ("Just what I needed.", "正是我需要的。")],
             [("Restrooms are open.", "洗手间开放了。"), ("Glad the restrooms opened.", "洗手间开了真好。"),
              ("No more looking for a restroom.", "不用再找洗手间了。")], 6),
        33: ([("Let's eat here!", "在这里吃吧！"), ("Lunch at the mall!", "在商场吃午饭！"), ("Smells good!", "好香啊！")],
             [("Food court is open.", "美食广场开业了。"), ("Nice to eat in the mall.", "能在商场吃饭真好。"),
              ("The new food court is great.", "新的美食广场很棒。")], 6),
    }
    bought = ([("Found just what I wanted!", "买到想要的了！"), ("What a bargain!", "真划算！"),
               ("I love this shop!", "我喜欢这家店！")],
              [("Happy with my shopping.", "购物很满意。"), ("Great things to buy.", "好东西真多。"),
               ("I'll shop here again.", "我还会来这里买。")], 1)
    nothing = ([("Nothing for me here.", "没有我想要的。"), ("Not my style.", "不是我的风格。"),
                ("Maybe next time.", "下次再说吧。")],
               [("Found nothing to buy.", "没买到东西。"), ("Nothing caught my eye.", "没看到喜欢的。"),
                ("Left with empty hands.", "空手而归。")], 3)
    for cid in range(1, 34):
        if cid in causes:
            said, wrote, emo = causes[cid]
        elif cid % 2 == 1:   # 9, 11, ... 27: a purchase
            said, wrote, emo = bought
        else:
            said, wrote, emo = nothing
        row = {"FeedbackCauseID": cid, "TriggerRate": 30 if emo != 3 else 25}
        for k in range(1, 4):
            row["CommentText%d" % k] = T("bubble", *wrote[k - 1])
        for k in range(1, 4):
            row["complain%d" % k] = T("bubble", *said[k - 1])
        row["RelatedEmoticon"] = emo
        bubbles.append(row)

    s = room_price(ch, 0)
    step = ECON[ch]["ge"] * ECON[ch]["gc"]   # flow and parking prices follow the rooms' cost scale
    flow = []
    for lv in range(1, 31):
        flow.append({"level": lv, "Attribute": 40 + 4 * (lv - 1), "upNeedGold": big(s * 40 * step ** ((lv - 1) / 3.0)),
                     "Attributes": 3 + (lv - 1)})
    ads = [{"adsBtn": 1, "time": 300, "Effect": 30, "goldORjewel": 1, "goldNum": 5},
           {"adsBtn": 2, "time": 900, "Effect": 50, "goldORjewel": 2, "goldNum": 20},
           {"adsBtn": 3, "time": 1800, "Effect": 100, "goldORjewel": 2, "goldNum": 50},
           {"adsBtn": 4, "time": 600, "Effect": 50, "goldORjewel": 3, "goldNum": 0}]
    park1 = []
    for lv in range(1, 21):
        park1.append({"lv": lv, "num1": min(10, 2 + lv // 2), "num2": min(20, 2 + lv), "price": big(s * 60 * step ** ((lv - 1) / 2.0)),
                      "star": 1, "Attribute": 4 + 2 * lv})
    park2 = [{"lv": 1, "CD": 4.0, "price": "0", "star": 1}, {"lv": 2, "CD": 3.0, "price": big(s * 1000), "star": 1}]
    vip = [{"collectPrognum": [4, 8, 14, 20], "collectProgChapterType": [1, 2, 1, 2],
            "collectProgChapterNum": [int(s * 5000) if ch == 1 else int(min(2 ** 31 - 1, s * 5000)), 50, int(min(2 ** 31 - 1, s * 100000)), 200]}]
    return customers, bubbles, flow, ads, park1, park2, vip


def card_table(ch):
    rows = []
    animals = [("Fox", "狐狸"), ("Panda", "熊猫"), ("Cat", "猫咪"), ("Bunny", "兔子"), ("Owl", "猫头鹰"),
               ("Bear", "小熊"), ("Deer", "小鹿"), ("Koala", "考拉"), ("Penguin", "企鹅"), ("Tiger", "老虎")]
    for r in range(ROOMS):
        for s, cid in enumerate(card_ids(ch, r)):
            a = animals[(r + s * 5) % 10]
            female = (cid % 2 == 0)
            rows.append({"ID": cid, "Name": T("card", "%s %s" % (a[0], "Lady" if female else "Gent"),
                                                 "%s%s" % (a[1], "女士" if female else "先生")),
                         "BeiZhu": "card of room %d" % (r + 1),
                         "abName": ("Women_%d" if female else "Man_%d") % (r % 3 + 1), "modelindex": cid % 10,
                         "gradeType": 1 + r // 4, "StarLev": 1 + r // 3, "awardNum": 10 + 5 * r,
                         "DescID": T("card", "A regular of the %s." % ROOM_NAMES[ch][r][0],
                                     "%s的常客。" % ROOM_NAMES[ch][r][1]),
                         "portraitIcon": "portrait_%d" % cid, "BigIcon": "big_%d" % cid,
                         "smallIcon": "small_%d" % cid, "spineName": "card_%d" % cid})
    return rows


# ---------------------------------------------------------------------------------------------
def quest_tables(ch):
    q = []
    gold_unit = room_price(ch, 0)

    def add(cat, key, val, gold=0, gem=0, book=0):
        q.append({"MissionID": len(q) + 1, "TaskDesc": "", "GoldReward": int(min(2 ** 31 - 1, gold)),
                  "GemReward": gem, "BullionReward": book, "CategoryID": cat, "ConditionKey": key,
                  "ConditionValue": val or [1]})   # the panels show element 0 as the target
    # The first quests follow the first quarter of an hour step by step (see data/BALANCE.md).
    add(2, [1], [2], gold=gold_unit * 10)
    add(21, [1], [2], gold=gold_unit * 15)
    add(2, [1], [5], gold=gold_unit * 20)
    add(3, [], [2], gem=5)
    add(1, [2], [], gold=gold_unit * 50)
    add(2, [2], [5], gold=gold_unit * 60)
    add(2, [1], [10], gem=10)
    add(4, [1, 2], [2], gold=gold_unit * 80)   # a room starts with one clerk: hire the second
    add(2, [2], [10], book=5)
    add(6, [], [10], book=10)
    add(8, [], [2], gold=gold_unit * 150)
    add(1, [3], [], gold=gold_unit * 400)
    add(7, [], [gold_unit * 5000], gem=10)
    add(2, [3], [10], book=10)
    add(2, [1], [20], gold=gold_unit * 800)
    add(20, [1], [2], book=10)
    add(5, [1, 2, 1], [3], gold=gold_unit * 500)
    add(1, [4], [], gem=15)
    for r in range(4, 11):
        add(2, [r - 1], [20], book=10 + r)
        add(3, [], [r + 1], gem=5 + r)
        if r == FACILITY_OPEN[ch]["wc"] + 2:   # the restrooms open after this room's predecessor
            add(12, [], [], gem=20)
            add(13, [], [3], book=20)
            add(14, [], [4], gold=int(gold_unit * 5 ** 4 * 20))
            add(15, [], [3], gem=10)
        if r == FACILITY_OPEN[ch]["food"] + 2:
            add(16, [], [], gem=30)
            add(17, [], [3], book=30)
            add(18, [], [6], gem=20)
            add(19, [], [3], book=30)
        add(1, [r], [], gem=10 + 2 * r)
        add(6, [], [ECON[ch]["open_stars"][r - 1] + 6], book=15 + r)
    for r in range(1, 11):
        add(2, [r], [50], gem=20)
    add(6, [], [200], gem=50)
    add(2, [1], [100], gem=50)   # the last row closes the chain and is never played
    types = []
    descs = {1: ("Build the {0}", "建造{0}"), 2: ("Raise {0} to level {1}", "将{0}升到{1}级"),
             3: ("Raise the customer flow to level {0}", "客流提升到{0}级"),
             4: ("{1} in {0}", "在{0}{1}"), 5: ("Raise a {1} of {0} to level {2}", "将{0}的{1}升到{2}级"),
             6: ("Reach {0} mall stars", "商场星级达到{0}"), 7: ("Earn {0} gold", "赚取{0}金币"),
             8: ("Raise the car park to level {0}", "停车场升到{0}级"), 9: ("Open the live stage", "开放演出"),
             10: ("Improve the live stage", "改善演出"), 11: ("Add live stage seats", "增加演出座位"),
             12: ("Build the restrooms", "建造洗手间"), 13: ("Unlock {0} restroom items", "解锁{0}个洗手间设施"),
             14: ("Have {0} restroom stalls", "洗手间达到{0}个隔间"), 15: ("Cut restroom time to {0}s", "洗手间时间缩短到{0}秒"),
             16: ("Build the food court", "建造美食广场"), 17: ("Unlock {1} dishes in the {0}", "在{0}解锁{1}个菜品"),
             18: ("Have {1} seats in the {0}", "{0}达到{1}个座位"), 19: ("Cut eating time in the {0} to {1}s", "{0}用餐时间缩短到{1}秒"),
             20: ("Let {1} customers into {0} at once", "让{0}同时容纳{1}名顾客"),
             21: ("Cut shopping time of {0} to {1}s", "将{0}的购物时间缩短到{1}秒")}
    for i in range(1, 22):
        types.append({"id": i, "bz1": "type %d" % i, "bz2": "", "icon": "quest_%d" % i,
                      "dec": T("questtype", descs[i][0], descs[i][1])})
    return q, types


# The tutorial's dialog lines, by row: steps 1 to 4, the lessons 100 to 108, step 10. Row 9's
# third line takes the name of the first technology ({0}).
GUIDE_LINES = [
    [("Welcome to your very own mall! I'm Lily, and I'll show you around.", "欢迎来到属于你的商场！我是莉莉，我来带你转转。"),
     ("Every customer who buys something here pays you gold.", "每位在这里购物的顾客都会给你带来金币。"),
     ("Most customers come by car, so the car park matters.", "大多数顾客开车来，所以停车场很重要。"),
     ("Let's look at the car park: tap where the hand points.", "我们去看看停车场：点击手指指向的地方。"),
     ("Here come your first customers! Watch them find the shop.", "第一批顾客来了！看看他们怎么找到店铺。")],
    [],
    [("Your shop is open. Upgrade it, and every customer pays more: tap the shop.", "你的店铺开张了。升级它，每位顾客都会付更多：点击店铺。")],
    [("Well done! Quests tell you what to do next, and they pay a reward.", "做得好！任务会告诉你下一步做什么，还有奖励。"),
     ("Open the quests and follow the first one.", "打开任务，完成第一个任务。"),
     ("Double income makes every sale pay twice. Let's switch it on.", "双倍收入让每笔销售收入翻倍。我们来开启它。"),
     ("Now grow the shop: upgrade it to level 10. Tap the upgrade button until it gets there.", "现在让店铺成长：把它升到10级。一直点击升级按钮直到10级。"),
     ("Great job! The mall is yours now: keep upgrading and open new shops.", "太棒了！商场交给你了：继续升级，开新的店铺吧。")],
    [("You have enough gold for a second shop!", "你的金币够开第二家店了！"),
     ("Tap its build sign to open it.", "点击它的建造牌来开张。")],
    [("A manager runs the shop for you and makes it earn more. Let's hire one.", "店长会替你经营店铺，让它赚得更多。我们来雇一位吧。")],
    [],
    [("The car park is filling up!", "停车场快满了！"),
     ("Upgrade it so that more cars can park.", "升级它，让更多的车可以停进来。")],
    [("The tech tree is open: research makes the whole mall better.", "科技树开放了：研究能让整个商场变得更好。"),
     ("Each technology improves something for good.", "每项科技都会永久提升某样东西。"),
     ("Start with {0}: tap to research it.", "从{0}开始：点击进行研究。")],
    [("Battle mode is open: team up your managers and win selling contests!", "对战模式开放了：组建你的店长队伍，赢得销售比赛！")],
    [("A thief is stealing from your shops! Tap him to catch him!", "有小偷在偷你店里的钱！点击他抓住他！")],
    [("One of your staff is slacking off. Tap to wake them up!", "有员工在偷懒。点击叫醒他们！")],
    [("The ranking is open: see how your mall does against the others! First, give your mall a name.", "排行榜开放了：看看你的商场和别人比怎么样！先给你的商场起个名字。"),
     ("What a name! Earn stars to climb the ranking.", "好名字！赚取星星来提升排名吧。")],
    [("Welcome to your second mall, by the sea!", "欢迎来到你的第二座商场，就在海边！"),
     ("It works like the first one, with bigger shops and bigger takings.", "它和第一座一样经营，只是店铺更大，收入更多。"),
     ("Upgrade your shops and build new ones. Good luck!", "升级店铺，建造新店。祝你好运！")],
]


def guide_table():
    topics = ["Welcome", "Cashier", "Upgrade", "Quests", "Build", "Staff", "Using staff", "Parking",
              "Skills", "Battle", "Thief", "Lazy staff", "Ranking", "New mall"]
    rows = []
    for i, lines in enumerate(GUIDE_LINES):
        dec, role = [], []
        for k, (en, zh) in enumerate(lines):
            dec += T("guide", en, zh)
            role.append(1 if k % 2 == 0 else 2)
        rows.append({"ID": i + 1, "Bz": topics[i], "Dec": dec, "role": role})
    return rows


def chapter_tables():
    chapters = [("Sunny Plaza", "阳光广场", "A small mall on a sunny street.", "阳光街道上的小商场。"),
                ("Harbor Mall", "海港商城", "A grand mall by the sea.", "海边的大型商城。"),
                ("Sky Center", "天空中心", "Coming soon.", "敬请期待。"),
                ("Star Tower", "星辰大厦", "Coming soon.", "敬请期待。")]
    rows = []
    for i, (en, zh, pen, pzh) in enumerate(chapters):
        rows.append({"ChapterID": i + 1, "MapDisplayName": T("chapter", en, zh), "PlotContent": T("chapter", pen, pzh),
                     "UnlockedVIPCount": big([0, CH2_PRICE, 10 ** 15, 10 ** 18][i]),
                     "ChapterStarRequire": [0, CH2_STARS, 400, 600][i], "MapThumbnail": "map_%d" % (i + 1),
                     "SceneBGImage": "bg_%d" % (i + 1), "MaxStarGrade": 5,
                     "InitialFund": big([ECON[1]["fund"], ECON[2]["fund"], 10 ** 7, 10 ** 9][i]),
                     "StartingAcademyStar": 0, "WisdomTipText": T("chapter", "Upgrade often!", "多多升级！"),
                     "CharacterDisplayName": T("chapter", "Guide", "向导"), "ChapterAchievementKey": [0]})
    return rows


CH2_PRICE = 600000000000   # about half an hour of the finished first mall
CH2_STARS = 150

# Mall skills: (name, effect text, first-level value, per-level step)
MALL_SKILLS = [
    ("Prosperity", "繁荣", "Shop revenue +{0}%", "店铺营收+{0}%", 5.0, 5.0),
    ("Fame", "名气", "Fame +{0}%", "名气+{0}%", 2.0, 2.0),
    ("VIP Welcome", "贵宾礼遇", "Super tourists pay +{0}%", "超级游客付款+{0}%", 10.0, 10.0),
    ("Bargain", "议价", "Shopping time upgrades -{0}%", "购物时间升级费用-{0}%", 2.0, 2.0),
    ("Salesmanship", "销售术", "Purchase chance +{0}", "购买率+{0}", 1.0, 1.0),
    ("Good Mood", "好心情", "Feedback chance +{0}", "反馈几率+{0}", 2.0, 2.0),
    ("Generosity", "慷慨", "Gift rewards +{0}%", "礼包奖励+{0}%", 5.0, 5.0),
    ("Investors", "投资人", "Investor gold +{0}%", "投资人金币+{0}%", 5.0, 5.0),
    ("Windfall", "横财", "Event gold +{0}%", "活动金币+{0}%", 5.0, 5.0),
    ("Night Shift", "夜班", "Offline earnings +{0}%", "离线收益+{0}%", 5.0, 5.0),
    ("Quick Browse", "快速浏览", "Browsing time -{0}s", "浏览时间-{0}秒", 0.2, 0.2),
    ("Efficiency", "效率", "Checkout and cleaning -{0}%", "收银和清洁时间-{0}%", 2.0, 2.0),
]


def mall_skill_tables():
    skills, levels = [], []
    tiers = 10
    for i, (en, zh, den, dzh, v0, step) in enumerate(MALL_SKILLS):
        sid = i + 1
        skills.append({"SkillId": sid, "AbilityName": T("mallskill", en, zh), "SkillNote": en,
                       "EffectDetail": T("mallskill", den, dzh), "SkillIcon": "fruit_%d" % sid, "EffectID": sid,
                       "MaxTier": tiers, "UnlockCurrencyType": 2, "UnlockResourceCost": 20 + 10 * i,
                       "needMallStar": 4 * i})
        for lv in range(tiers):
            levels.append({"SkillID": sid, "CurrentLevel": lv + 1, "UpgradeResourceCost": 20 + 15 * lv + 5 * i,
                           "UnlockCurrencyFlag": 2, "EffectValue": round(v0 + step * lv, 2),
                           "needMallStar": 4 * i + 6 * lv})
    return skills, levels


# ---------------------------------------------------------------------------------------------
def event_tables(ch):
    left = [{"SpecialEventID": 1, "EventDuration": 300, "ThumbnailIcon": "event_lottery"},
            {"SpecialEventID": 2, "EventDuration": 300, "ThumbnailIcon": "event_ads"}]
    left2 = [{"ID": 1, "IncidentIcon": "incident_1", "RewardFloatFactor": [10.0, 20.0], "SettlementPeriod": 120},
             {"ID": 2, "IncidentIcon": "incident_2", "RewardFloatFactor": [15.0, 30.0], "SettlementPeriod": 300},
             {"ID": 3, "IncidentIcon": "incident_3", "RewardFloatFactor": [25.0, 50.0], "SettlementPeriod": 600}]
    right = [{"EventID": 1, "Note": "speed-up", "ActivityName": T("event", "Rush Hour", "高峰时段"),
              "ActivityDetail": T("event", "Everything in the mall goes faster.", "商场里一切都变快了。"),
              "IncomeDesc": T("event", "Speed-up for {0}s", "加速{0}秒"), "FirstFree": 0, "EventDuration": 60.0,
              "EventIcon": "touch_speed", "TriggerChance1": 0.0, "TriggerChance2": 0.0, "RewardFactor": [120.0],
              "TriggerCooldown": 300.0, "InitialCooldown": 120.0, "BonusGold": 0.0},
             {"EventID": 2, "Note": "investor", "ActivityName": T("event", "Investor", "投资人"),
              "ActivityDetail": T("event", "An investor wants to fund your mall.", "一位投资人想资助你的商场。"),
              "IncomeDesc": T("event", "Investment", "投资"), "FirstFree": 1, "EventDuration": 60.0,
              "EventIcon": "touch_investor", "TriggerChance1": 0.0, "TriggerChance2": 0.0, "RewardFactor": [10.0],
              "TriggerCooldown": 420.0, "InitialCooldown": 180.0, "BonusGold": 0.0},
             {"EventID": 3, "Note": "bus", "ActivityName": T("event", "Tour Bus", "旅游大巴"),
              "ActivityDetail": T("event", "A bus full of shoppers arrives.", "一车购物者到了。"),
              "IncomeDesc": T("event", "{0} extra customers", "额外{0}名顾客"), "FirstFree": 0, "EventDuration": 60.0,
              "EventIcon": "touch_bus", "TriggerChance1": 0.0, "TriggerChance2": 0.0, "RewardFactor": [120.0],
              "TriggerCooldown": 480.0, "InitialCooldown": 240.0, "BonusGold": 5.0}]
    base = [{"VipCustomerID": k, "SpecialNote": "monster %d" % k,
             "CustomerName": T("event", "Monster %d" % k, "怪兽%d" % k), "CustomerIcon": "monster_%d" % k,
             "DescriptionID": T("event", "A big spender in disguise.", "伪装的大买家。"),
             "EventTriggerCD": 180.0 + 60 * k} for k in range(1, 7)]
    supers = []
    reqs = [0, 100, 250, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 2000000000]
    for k in range(1, 7):
        rows = []
        for i, req in enumerate(reqs):
            rows.append({"ChallengeID": k * 100 + i + 1, "MinCombatReq": req, "FloatUpperBound": max(10, req // 5),
                         "FloatLowerBound": 0, "RewardTypeFlag": 2 if (k + i) % 4 == 0 else 1,
                         "RewardValue": float(10 + 2 * i) if (k + i) % 4 == 0 else float(5 + i),
                         "RevenueMultiplier": round(2.0 + 0.25 * i, 2)})
        supers.append(rows)
    return left, left2, right, base, supers


def battle_tables():
    goods, types = [], []
    for t in range(1, 4):
        types.append({"ID": t, "GoodTypeIcon": "goodtype_%d" % t})
    for g in range(1, 13):
        goods.append({"ID": g, "icon": "good_%d" % g, "GoodPrice": 10 * g, "GoodTypeID": (g - 1) % 3 + 1})
    reward = [{"ID": 1, "Beizhu": "gold", "iconSmall": "gold_s", "iconBig": "gold_b"},
              {"ID": 2, "Beizhu": "books", "iconSmall": "book_s", "iconBig": "book_b"},
              {"ID": 3, "Beizhu": "gems", "iconSmall": "gem_s", "iconBig": "gem_b"}]
    props = [{"ID": i, "Beizhu": n, "iconName": "boss_%d" % i, "LanguageID": T("battle", n, z)}
             for i, (n, z) in enumerate([("Charm", "魅力"), ("Skill", "技巧"), ("Speed", "速度"), ("Luck", "运气")], 1)]
    levels = []
    for lid in range(1, 251):
        # The target is the battle team's total fire power needed: 90 for three new managers at
        # level 1, about 20 000 for a team of five at their last stage and level.
        target = int(90 * 1.0219 ** (lid - 1))
        g0 = (lid - 1) % 12 + 1
        ids = [g0, g0 % 12 + 1, (g0 + 1) % 12 + 1]
        a1 = target // 2
        a2 = target * 3 // 10
        a3 = target - a1 - a2
        boss = lid % 5 == 0
        levels.append({"ID": lid, "GoodID": ids, "GoodAmount1": a1, "GoodAmount2": a2, "GoodAmount3": a3,
                       "Round": 1, "BossPropertyID": [(lid // 5) % 4 + 1, (lid // 5 + 1) % 4 + 1],  # read on boss levels only
                       "BossPropertyAmount1": int(target * 0.2) if boss else 0,
                       "BossPropertyAmount2": int(target * 0.18) if boss else 0,
                       "Reward1ID": 1, "RewardAmount1": round(3.0 + lid * 0.1, 2),
                       "Reward2ID": 2, "RewardAmount2": 5 + lid // 5 * (3 if boss else 1),
                       "Reward3ID": 3 if boss else 0, "RewardAmount3": 10 + lid // 10 if boss else 0,
                       "OfflineGoodID": 2, "OfflineTimeRate": round(0.5 + lid * 0.02, 2)})
    return levels, goods, types, reward, props


def reward_tables():
    box = [{"ID": 1, "Bz": "free", "name": T("box", "Free Box", "免费宝箱"),
            "des": T("box", "A free box every few hours.", "每隔几小时免费开启。"), "price": 30,
            "MustId": [1, 2], "recruitNum": [1, 1], "MustProb": [2, 50]},
           {"ID": 2, "Bz": "silver", "name": T("box", "Silver Box", "白银宝箱"),
            "des": T("box", "More managers inside.", "有更多店长。"), "price": 100,
            "MustId": [1, 2, 3], "recruitNum": [2, 2, 1], "MustProb": [3, 30]},
           {"ID": 3, "Bz": "gold", "name": T("box", "Gold Box", "黄金宝箱"),
            "des": T("box", "Rare managers inside.", "有稀有店长。"), "price": 300,
            "MustId": [2, 3, 4], "recruitNum": [3, 2, 1], "MustProb": [4, 25]}]
    br = []
    br.append([{"ID": 1, "resId": 5, "Bz": "experience", "RewardID": 0, "RewardNum": [5, 15], "weight": 60},
               {"ID": 2, "resId": 5, "Bz": "experience", "RewardID": 0, "RewardNum": [15, 30], "weight": 30},
               {"ID": 3, "resId": 5, "Bz": "experience", "RewardID": -1, "RewardNum": [50], "weight": 10}])
    for tier, grade_rooms in enumerate([(1, 4), (5, 8), (9, 10)], start=2):
        rows = []
        for wid in range(1, 21):
            room = wid if wid <= 10 else wid - 10
            if grade_rooms[0] <= room <= grade_rooms[1]:
                rows.append({"ID": len(rows) + 1, "resId": wid, "Bz": "manager %d" % wid, "RewardID": wid,
                             "RewardNum": [1, 3] if tier == 2 else [1], "weight": 10})
        br.append(rows)
    turn = []
    for i, (w, t, v) in enumerate([(30, 2, 5), (20, 1, 10), (20, 3, 10), (15, 2, 15), (10, 1, 30), (5, 3, 50)]):
        turn.append({"OrderID": i + 1, "PrizeWeight": w, "AwardType": t, "PrizeValue": v, "IconAsset": "lottery_%d" % t})
    choice = []
    for i, (cfg, w, pc) in enumerate([([1.0, 10.0], 30, 1), ([2.0, 10.0], 20, 1), ([3.0, 20.0], 20, 1),
                                      ([1.0, 30.0], 10, 1), ([2.0, 30.0], 10, 2), ([3.0, 50.0], 10, 2)]):
        choice.append({"WishID": i + 1, "RewardConfig": cfg, "WeightValue": w, "PrerequisiteChapter": pc})
    gift = [{"GiftId": 1, "ConfigDescription": "starter", "PrimaryDiamond": 100, "SecondaryDiamond": 100,
             "GoldEarningTime": 60.0, "UpgradeGuideKey": 30, "ShopManagerID": [2, 3], "PromotionItem": 0,
             "LimitedEventDuration": 0},
            {"GiftId": 2, "ConfigDescription": "manager", "PrimaryDiamond": 300, "SecondaryDiamond": 300,
             "GoldEarningTime": 180.0, "UpgradeGuideKey": 60, "ShopManagerID": [5, 6], "PromotionItem": 0,
             "LimitedEventDuration": 0},
            {"GiftId": 3, "ConfigDescription": "premium", "PrimaryDiamond": 1000, "SecondaryDiamond": 1500,
             "GoldEarningTime": 600.0, "UpgradeGuideKey": 120, "ShopManagerID": [9, 10], "PromotionItem": 0,
             "LimitedEventDuration": 0}]
    money = [{"ID": i, "bz": n, "icon": "res_%s" % n}
             for i, n in enumerate(["gold", "jewel", "star", "book", "advance", "balloon"], 1)]
    return box, br, turn, choice, gift, money


def store_tables():
    gem = [{"RechargePlanID": i + 1, "DiamondAmount": d, "CostUSD": c, "BonusDiamond": b}
           for i, (d, c, b) in enumerate([(60, 0.99, 60), (330, 4.99, 330), (700, 9.99, 700),
                                          (1500, 19.99, 1500), (4000, 49.99, 4000)])]
    gold = [{"ProductID": i + 1, "GoldDuration": g, "GemPrice": p, "UpgradeItem": u, "USDPrice": 0.0}
            for i, (g, p, u) in enumerate([(60, 50, 50), (240, 180, 200), (720, 480, 600)])]
    mgr = [{"ManagerKey": 1, "IncomeInterval": [2, 4, 8], "RevenueMultiplier": [1.0, 2.0, 4.0]}]
    products = [("Remove adverts", "noads", "2.99", 0), ("Offline manager", "offline", "4.99", 0),
                ("Starter gift", "gift1", "0.99", 0), ("Manager gift", "gift2", "4.99", 0),
                ("Premium gift", "gift3", "19.99", 0), ("60 gems", "gems1", "0.99", 1),
                ("330 gems", "gems2", "4.99", 1), ("700 gems", "gems3", "9.99", 1), ("1500 gems", "gems4", "19.99", 1),
                ("4000 gems", "gems5", "49.99", 1), ("Book pack 1", "books1", "0", 1), ("Book pack 2", "books2", "0", 1),
                ("Book pack 3", "books3", "0", 1), ("No adverts for a week", "noads_week", "0.99", 1),
                ("Gold pack 1", "gold1", "0", 1), ("Gold pack 2", "gold2", "0", 1), ("Gold pack 3", "gold3", "0", 1)]
    keys = [{"ProductDesc": d, "AndroidProductID": "com.idlemall.%s" % k, "iOSProductID": "com.idlemall.ios.%s" % k,
             "PriceTag": p, "ConsumableFlag": c} for d, k, p, c in products]
    return gem, gold, mgr, keys


def ranking_tables():
    rng = random.Random(20261231)
    a = ["Sun", "Moon", "Star", "Sky", "Sea", "Oak", "Rose", "Jade", "Gold", "Silver", "Ruby", "Pearl", "Maple",
         "River", "Cloud", "Stone", "Amber", "Coral", "Ivy", "Lake"]
    b = ["Plaza", "Market", "Center", "Mall", "Arcade", "Bazaar", "Gallery", "Square", "Court", "Outlet"]
    za = ["太阳", "月亮", "星星", "天空", "大海", "橡树", "玫瑰", "翡翠", "金色", "银色", "红宝石", "珍珠", "枫叶",
          "河流", "云朵", "石头", "琥珀", "珊瑚", "常春藤", "湖泊"]
    zb = ["广场", "市场", "中心", "商场", "商廊", "集市", "画廊", "广场", "庭院", "奥莱"]
    pairs = [(i, j) for i in range(len(a)) for j in range(len(b))]
    rng.shuffle(pairs)
    names = []
    for n, (i, j) in enumerate(pairs[:200]):
        names.append({"Robot": n + 1, "ChineseName": za[i] + zb[j], "EnglishName": "%s %s" % (a[i], b[j]),
                      "IconStr": "head_%d" % (n % 10 + 1), "PlayerRandNameCN": za[i] + zb[j],
                      "PlayerRandNameEN": "%s%s%d" % (a[i], b[j], n % 100)})
    lst = [{"RenderCount": 50, "AwardTime": 24,
            "FloorsArr1": [big(0), big(1000)], "AddFloors1": [big(10), big(100)],
            "FloorsArr2": [big(1000), big(100000)], "AddFloors2": [big(100), big(5000)],
            "FloorsArr3": [big(100000), big(10000000)], "AddFloors3": [big(5000), big(300000)],
            "FloorsArr4": [big(1000000000), big(0)], "AddFloors4": [big(10000000), big(100000000)],
            "FloorsArr10": [big(10000000), big(1000000000)], "AddFloors10": [big(300000), big(20000000)],
            "AddFloors5": [big(50), big(300)], "AddFloors6": [big(1000), big(20000)],
            "AddFloors7": [big(20000), big(1000000)], "AddFloors9": [big(1000000), big(60000000)],
            "AddFloors8": [big(30000000), big(300000000)],
            "AwardDayTime": 1, "RandomByWeight": [40, 30, 20, 10],
            "RobotRandFloos": [big(10), big(500), big(5000), big(50000), big(500000)],
            "MaxFloor": big(10 ** 12)}]
    award = []
    tiers = [([1], [1, 4], [200, 1]), ([2], [1, 5], [150, 1]), ([3], [1, 5], [120, 1]), ([4, 10], [1, 2], [80, 50]),
             ([11, 50], [1, 2], [50, 30]), ([51, 200], [1, 3], [30, 30]), ([201, 500], [1], [10])]
    for i, (f, t, n) in enumerate(tiers):
        award.append({"ID": i + 1, "floos": f, "AwardType": t, "AwardNumber": n})
    player = [{"playerLevel": s, "ranking": r, "people": 0} for s, r in [(0, 500), (1, 480), (2, 450), (5, 420)]]
    return names, lst, award, player


# ---------------------------------------------------------------------------------------------
APPCONST = {
    "roleMoveSpeed": 3, "WishHouseCD": 600, "FountainCD": 300, "FountainGiveNum": 1, "OfflineTime": 300,
    "doubleOfflineJewel": 20, "OfflineShopRoomCoe": 1.0, "OfflineAdMuil": 2, "OfflineJewelMuil": 3,
    "OfflineJewelCount": 30, "OfflineMaxTime": 120, "SpecialEventInterval": 300.0,
    "BuyFreeAdTouchAdCDTimeCoe": 0.5, "BuyFreeAdSpecialEventCDTimeCoe": 0.5, "LotteryResetTime": 0,
    "MaxHangUpTime": 5, "InitSchoolStar": [0, 0], "InitholyWater": [0, 0], "InitJewel": 0, "LotteryNeedJewel": 20,
    "LotteryMaxTimesEvery": 5, "OfflineMallCoe": 0.5, "MachineExpandJewel": 100, "vendingTime": 5,
    "doubleIncomeTime": 30, "doubleIncomeCoe": 100.0, "offlineDoubleIncomeCoe": 50.0, "vendingIncomeTime": 60,
    "FreeAdReveneCoe": 1.5, "touchAdsCustomerCount": [5, 30], "addSpeedTime": 120.0, "ParkingLotCD": [5.0, 10.0],
    "vipCD": 300.0, "vipReveneCoe": 2.0, "queueTime": 10.0, "VipSuccCoe": 1.0, "DailyGiftPack": [20.0, 30.0],
    "canteenIncomeCoe": [round(SALE * FOOD_USE_SHARE, 3), round(SALE * WC_USE_SHARE, 3)], "shoproomIncomeCoe": 1.0, "MallIncomeCoe": MALL_INCOME_COE, "GoParkinglotCD": [2.0, 4.0],
    "getOffCarCD": 1.0, "getOnCarCD": 1.0, "CustomerFlowRatio": 1.0, "TravelTime": 10.0, "queueTimeCashCheck": 15.0,
    "bubbleCD": 20.0, "liveGoToWcRito": 20, "classGoToWcRito": 20, "GoToVendingRito": 15,
    "unlockMonsterEventRoomId": 3, "unlockArenaID": 0, "maxChallengesNum": 5, "arenaRab": 1.0,
    "changeNameJewel": 50, "pkingFloat": 10, "pkingFloat2": 0.1, "RenovateCD": 3600, "challengesJewel": [10, 20],
    "rankingAwardCD": 86400, "TstageCD": 1.0, "playads5GetJewel": 20, "playLotter3GetJewel": 10,
    "spectEventJewel": 10, "haveFreeAdsDoubleUseJewel": 10, "toPhotoRoomCoe": 1, "queueAngerEmo": 10,
    "offlineLazy": [30.0, 2.0], "lazyCD": 120, "lazyProb": 10, "lazyMaxTime": 60, "autoCashCD": 30,
    "thiefCD": 600, "thiefTime": 5, "thiefNum": 8, "thiefRatio": 2.0, "thiefAwardTime": 5, "thiefAwardRatio": 1.5,
    "combatUnlockRoomIndex": 4, "battle_mgrAttack_Rate": 1.5, "battle_bossReduce_Rate": 0.5,
    "CanteenCashierTime": 3.0, "AddBattleCount": 10, "roomUnlockCardRato": 2, "freeBoxTime": 4,
    "PassengerflowRatio": [-20, 0, 10, 20, 30], "emojeRate": [20, 3], "fristOpenBoxID": [2, 3], "lazyAiCount": 2,
    "acceleration": 50, "CashProb": 1.0, "MakeFullMaxCount": 3, "MakeFullNeedJewel": 20, "MakeFullGoldRote": 60,
    "unlockMakeFullRoomId": 3,
}


# ---------------------------------------------------------------------------------------------
def check_row(table, row, where):
    cols = [c["name"] for c in table["columns"]]
    if list(row.keys()) != cols and set(row.keys()) != set(cols):
        raise SystemExit("%s: columns %s differ from %s" % (where, sorted(row.keys()), cols))
    out = {}
    for c in table["columns"]:
        out[c["name"]] = conv(c["type"], row[c["name"]], where + "." + c["name"])
    return out


def conv(t, v, where):
    if t == "int":
        v = int(v)
        if not -2 ** 31 <= v < 2 ** 31:
            raise SystemExit("%s: %d does not fit an int" % (where, v))
        return v
    if t == "float":
        return float(v)
    if t == "string":
        assert isinstance(v, str), where
        return v
    if t == "big integer":
        assert isinstance(v, str) and v.lstrip("-").isdigit(), where
        return v
    if t == "int list":
        return [conv("int", x, where) for x in v]
    if t == "float list":
        return [float(x) for x in v]
    if t == "long list":
        return [int(x) for x in v]
    if t == "big integer list":
        return [conv("big integer", x, where) for x in v]
    raise SystemExit("unknown type " + t)


def dump_rows(rows):
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"


def main():
    tables = {t["name"]: t for t in SCHEMA["tables"]}
    sheets = {}

    def put(name, rows, chapter=None):
        t = tables[name]
        sheet = name if chapter is None else "%s_%d" % (name, chapter)
        sheets[sheet] = [check_row(t, r, "%s[%d]" % (sheet, i)) for i, r in enumerate(rows)]

    put("ChapterMap", chapter_tables())
    s, l = mall_skill_tables()
    put("MallSkill", s)
    put("MallSkillLevel", l)
    put("GameGuide", guide_table())
    w, wl, ws, wu = staff_tables()
    put("Worker", w)
    put("WorkerLevel", wl)
    put("WorkerSkill", ws)
    put("WorkerUpLv", wu)
    lv, goods, types, reward, props = battle_tables()
    put("BattleLevel", lv)
    put("BattleGoods", goods)
    put("BattleGoodsType", types)
    put("BattleReward", reward)
    put("BossProperty", props)
    box, br, turn, choice, gift, money = reward_tables()
    put("Box", box)
    for i in range(4):
        put("BoxReward%d" % (i + 1), br[i])
    put("GiftPack", gift)
    put("CurrentMoney", money)
    gem, gold, mgr, keys = store_tables()
    put("StoreGem", gem)
    put("StoreGold", gold)
    put("StoreMgr", mgr)
    put("GoogleStoreKey", keys)
    names, lst, award, player = ranking_tables()
    put("RankList", names)
    put("Tower_RankingList", lst)
    put("Tower_RankingAward", award)
    put("PlayerRanking", player)
    for ch in (1, 2):
        q, qt = quest_tables(ch)
        put("Quest", q, ch)
        put("QuestType", qt, ch)
        put("PictorialBook", card_table(ch), ch)
        basic, stage, shelf, shop_time = shop_tables(ch)
        put("StoreAreaBasic", basic, ch)
        put("StoreAreaStage", stage, ch)
        put("ShelfUnlock", shelf, ch)
        put("ShoppingTime", shop_time, ch)
        vs, vp, vt = vending_tables(ch)
        put("VendingSystem", vs, ch)
        put("VendingPropsLevel", vp, ch)
        put("VendingTabUnlock", vt, ch)
        fc = food_tables(ch)
        for name, rows in zip(["FoodCourt", "FoodCourtProp", "FoodCourtTime", "FoodCourtSales",
                               "FoodCourtSalesLevel", "FoodCourtCashier", "FoodCourtCashierLevel"], fc):
            put(name, rows, ch)
        cu = customer_tables(ch)
        for name, rows in zip(["Customer", "BubbleSystem", "CustomerFlow", "CustomerFlowAds", "ParkingLot1F",
                               "ParkingLot2F", "VIPCustomer"], cu):
            put(name, rows, ch)
        to = toilet_tables(ch)
        for name, rows in zip(["ToiletsBasic", "ToiletsUp", "ToiletsTime", "ToiletsSales", "ToiletsSalesLevel"], to):
            put(name, rows, ch)
        left, left2, right, base, supers = event_tables(ch)
        put("AdsEventLeft", left, ch)
        put("AdsEventLeft2", left2, ch)
        put("AdsEventRight", right, ch)
        put("SuperCustomerBase", base, ch)
        for k in range(6):
            put("SuperCustomer%d" % (k + 1), supers[k], ch)
        put("Turntable", turn, ch)
        put("Choice3Pack", choice, ch)
        sa, sl, ca, cl = clerk_tables(ch)
        put("Sales", sa, ch)
        put("SalesLevel", sl, ch)
        put("Cashier", ca, ch)
        put("CashierLevel", cl, ch)

    expected = set()
    for t in SCHEMA["tables"]:
        if t["name"] in NOT_OURS:
            continue
        if t["perChapter"]:
            expected |= {t["name"] + "_1", t["name"] + "_2"}
        else:
            expected.add(t["name"])
    missing = expected - set(sheets)
    if missing:
        raise SystemExit("sheets not generated: %s" % sorted(missing))

    props_ = SCHEMA["constants"]["properties"]
    names_ = [p["name"] for p in props_]
    if set(names_) != set(APPCONST):
        raise SystemExit("AppConst differs: missing %s extra %s" % (set(names_) - set(APPCONST), set(APPCONST) - set(names_)))
    const = {p["name"]: conv(p["type"], APPCONST[p["name"]], "AppConst." + p["name"]) for p in props_}

    os.makedirs(OUT, exist_ok=True)
    for sheet, rows in sorted(sheets.items()):
        with open(os.path.join(OUT, sheet + ".json"), "w", encoding="utf-8") as f:
            f.write(dump_rows(rows))
    with open(os.path.join(OUT, "AppConst.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(const, ensure_ascii=False, indent=2) + "\n")
    with open(os.path.join(OUT, "ExcleSettingData.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"unEncryptSheetList": ["LanguageConfig", "RankList"]}, indent=2) + "\n")
    keys_ = []
    for g in sorted(_texts):
        for i, (en, zh) in enumerate(_texts[g]):
            keys_.append({"group": g, "line": i + 1, "en": en, "zh": zh})
    with open(os.path.join(ROOT, "data", "text_keys.json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(json.dumps(k, ensure_ascii=False) for k in keys_) + "\n]\n")
    print("wrote %d sheets, AppConst and %d text keys" % (len(sheets), len(keys_)))


if __name__ == "__main__":
    main()
