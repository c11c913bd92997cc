#!/usr/bin/env python3
"""Measures the progression curve of the shipped data set.

Usage: python3 tools/balance.py [--check] [--data DIR] [--verbose]

Reads the sheets under data/tables/ and plays both malls with a simple player: among the
purchases it may make (rooms, room levels, capacity, shopping time, managers, restrooms and food
court with their items, seats and time levels) it takes the one that has paid for itself soonest,
counting the wait for the gold at the income it has reached (wait + price / gain per minute), and
goes on to mall 2 once mall 1 has all its rooms and the stars and gold that mall 2 asks. No
adverts, gems, mall skills, books, events or offline time: a free player who only taps upgrades.
The one boost such a player gets is the new player's free double income, which the tutorial
switches on right after the first upgrade: for `doubleIncomeTime` minutes the gold comes in at
1 + `doubleIncomeCoe` / 100 times the income (once, in mall 1).
Car park and customer-flow levels are left out: they add stars and real customers but nothing
to the revenue estimate.

The income rules mirror the game's, exactly as the revenue rules state them (mirrored here, keep
them in step):
- M(g, f) = g * trunc(f32(f32(f) * 1000)) // 1000, the big-number-times-float product;
- shop revenue per sale: R = E; with a manager whose main skill is kind 1 on this room,
  R += M(R, s1) // 100, s1 = round2((Skill1Effect + sum of Skill1UpAdd) * Skill1Pro);
- per shop and minute: a = prob/100, b = 60/(time + 4), c' = b * customers,
  e = rep/100 * 0.75 + 1, factor = a * c' * e (single precision), income += M(R, factor);
  time = trunc(CurTime * 10) / 10, prob = clamp(DealRate, 0, 100), rep = RepeatRate;
- food court: M(M(E, 60/(eat + CanteenCashierTime)) * seats, canteenIncomeCoe[0]);
- restrooms: M(M(E, 60/curTime) * seats, canteenIncomeCoe[1]);
- the mall: M(total, MallIncomeCoe), at least 1;
- room earning, upgrade price, deal rate, capacity, shopping time and their prices as the shop
  room rules compute them (tiers of ten levels, advances at 9, 19, ..., 99).

--trace prints every purchase and, every half hour, each room's and facility's income.
--check compares the measured milestones with the intended curve of data/BALANCE.md (the table
with columns milestone, intended minutes, tolerance) and exits 1 when one is outside.
"""
import copy
import json
import math
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def M(g, f):
    """The game's big integer times float: the factor is cut to thousandths in single precision."""
    k = int(f32(f32(f) * f32(1000.0)))
    q = abs(g * k) // 1000
    return q if g * k >= 0 else -q


class Sheets:
    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def __call__(self, name):
        if name not in self.cache:
            with open(os.path.join(self.folder, name + ".json"), encoding="utf-8") as f:
                self.cache[name] = json.load(f)
        return self.cache[name]

    def by_id(self, name, key, value):
        for r in self(name):
            if r[key] == value:
                return r
        raise KeyError("%s: no %s %s" % (name, key, value))

    def same_id(self, name, key, value, lev):
        rows = self(name)
        for i, r in enumerate(rows):
            if r[key] == value:
                run = [x for x in rows[i:i + lev + 1]]
                if len(run) == lev + 1 and all(x[key] == value for x in run):
                    return run[lev]
                break
        raise KeyError("%s: no %s %s level row %d" % (name, key, value, lev))


class Room:
    def __init__(self, mall, rid):
        self.m, self.id = mall, rid
        s = mall.s
        self.basic = s.by_id(mall.sh("StoreAreaBasic"), "StoreCodeID", rid)
        self.tiers = [s.same_id(mall.sh("StoreAreaStage"), "StoreID", rid, t) for t in range(10)]
        self.shelf = [s.same_id(mall.sh("ShelfUnlock"), "StoreID", rid, k) for k in range(self.basic["MaxCapacity"])]
        self.time_row = s(mall.sh("ShoppingTime"))[rid - 1]
        self.level, self.cap_lv, self.time_lv = 1, 1, 1
        self.customers = self.shelf[0]["VisitorCapacity"]
        self.time_stars = [False] * 4
        self.mgr = None
        self.recompute()
        self.recompute_time()

    def tier(self, t):
        return self.tiers[t]

    def recompute(self):
        L = self.level
        e = int(self.basic["InitialPrice"])
        for k in range(2, min(L, 100) + 1):
            e += int(self.tier((k - 1) // 10)["LevelPrice"])
        for k in range(10, 101, 10):
            if k <= L:
                e += int(self.tier(k // 10 - 1)["AdvancePrice"])
        self.earning = e
        T = L // 10 if L < 100 else 9
        self.success = self.tier(T)["DealRate"]
        self.repeat_rate = self.tier(T)["RepeatRate"]
        if 2 <= L <= 99 and (L + 1) % 10 == 0:
            self.upcost = int(self.tier((L + 1) // 10 - 1)["AdvanceCostB"])
        else:
            self.upcost = int(self.basic["UpgradeFee"]) + sum(
                int(self.tier(9 if j == 100 else j // 10)["LevelUpCost"]) for j in range(2, L + 1))

    def recompute_time(self):
        r = self.time_row
        self.cur_time = f32(r["ShoppingTime"] - f32(r["LevelTimeReduction"] * (self.time_lv - 1)))
        self.time_cost = int(r["BaseCost"]) + M(self.time_lv * int(r["Growth"]), f32(r["GrowthFactor"] + 1))

    def revenue(self):
        E = self.earning
        R = E
        if self.mgr is not None and self.mgr["Skill1ID"] == 1 and self.mgr["shopRoomId"] == self.id:
            R += M(R, self.mgr["s1"]) // 100
        return R

    def per_minute(self):
        prob = max(0, min(100, self.success))
        t = self.cur_time
        time = math.trunc(f32(t * f32(10.0))) / 10.0
        rep = self.repeat_rate
        a = f32(prob / 100.0)
        b = f32(60.0 / f32(time + 4))
        c = f32(b * self.customers)
        e = f32(f32(f32(rep / 100.0) * f32(0.75)) + 1)
        factor = f32(f32(a * c) * e)
        return M(self.revenue(), factor)


class Facility:
    """Restrooms (kind 'wc') or food court (kind 'food')."""

    def __init__(self, mall, kind):
        self.m, self.kind = mall, kind
        s = mall.s
        if kind == "wc":
            self.basic = s(mall.sh("ToiletsBasic"))[0]
            self.items = mall.sh("ToiletsUp")
            self.time_row = s(mall.sh("ToiletsTime"))[0]
            self.max_item = self.basic["probMaxLv"]
            self.seats = 2
            self.max_seats = self.basic["MaxSitCount"]
            self.cur_time = f32(self.basic["baseTime"])
        else:
            self.basic = s(mall.sh("FoodCourt"))[0]
            self.items = mall.sh("FoodCourtProp")
            self.time_row = s(mall.sh("FoodCourtTime"))[0]
            self.max_item = 3
            self.seats = 4
            self.max_seats = 2 * self.basic["MaxSitCount"]
            self.cur_time = f32(self.time_row["Time"])
        self.levels = [1] + [0] * 9
        self.time_lv = 1
        self.time_cost = int(self.time_row["BasicCost1"])
        self.recompute()

    def row(self, i, lv):
        return self.m.s.same_id(self.items, "id", i + 1, lv)

    def recompute(self):
        self.earning = sum(int(self.row(i, l - 1)["price"]) for i, l in enumerate(self.levels) if l > 0)

    def seat_cost(self):
        cost = self.basic["UnlockCost"]
        idx = self.seats if self.kind == "wc" else self.seats // 2
        return int(cost[idx])

    def up_time(self):
        self.time_lv += 1
        n = self.time_lv - 1
        r = self.time_row
        if self.kind == "wc":
            self.cur_time = f32(r["Time"] - f32(r["ReduceTime"] * n))
        else:
            t = f32(r["Time"])
            for _ in range(n):
                t = f32(t - f32(r["ReduceTime"]))
            self.cur_time = t
        self.time_cost = M(int(r["BasicCost1"]) + int(r["Increase1"]) * n, f32(f32(r["IncreaseRate1"] * n) + 1))

    def per_minute(self):
        c = self.m.const
        E = M(self.earning, 1.0)
        if self.kind == "wc":
            return M(M(E, f32(60.0 / self.cur_time)) * self.seats, c["canteenIncomeCoe"][1])
        t = f32(self.cur_time + f32(c["CanteenCashierTime"]))
        if t * self.seats == 0:
            return 0
        return M(M(E, f32(60.0 / t)) * self.seats, c["canteenIncomeCoe"][0])


class Mall:
    def __init__(self, s, ch, const):
        self.s, self.ch, self.const = s, ch, const
        chap = s.by_id("ChapterMap", "ChapterID", ch)
        self.gold = float(int(chap["InitialFund"]))
        self.stars = chap["StartingAcademyStar"]
        self.rooms = [Room(self, 1)]
        b = self.rooms[0].basic
        self.stars += b["OpenStoreLevel"] + b["UnlockSeatLevel"]
        self.wc = None
        self.food = None
        self.workers = [w for w in s("Worker") if w["roomId%d" % ch] > 0]
        self.hired = set()
        self.n_rooms = len(s(self.sh("StoreAreaBasic")))

    def sh(self, name):
        return "%s_%d" % (name, self.ch)

    def income(self):
        total = sum(r.per_minute() for r in self.rooms)
        if self.food:
            total += self.food.per_minute()
        if self.wc:
            total += self.wc.per_minute()
        v = M(total, self.const["MallIncomeCoe"])
        return v if v > 0 else 1

    # Each candidate: (name, cost, object, action). Actions change one room or facility and
    # give their stars to a sink, so that a candidate can be tried on a copy of its object.
    def candidates(self):
        out = []
        for r in self.rooms:
            L = r.level
            if L < 100:
                gate = r.tier(L // 10)["AdvanceStar"] if (L + 1) % 10 == 0 else 0
                if self.stars >= gate:
                    out.append(("room %d level %d" % (r.id, L + 1), r.upcost, r, level_up))
            c = r.cap_lv
            if c < len(r.shelf) and L >= r.shelf[c]["UnlockZoneLv"]:
                out.append(("room %d capacity %d" % (r.id, c + 1), int(r.shelf[c - 1]["UpgradeExpense"]), r, cap_up))
            if r.time_lv < r.time_row["MaxLevel"]:
                out.append(("room %d time %d" % (r.id, r.time_lv + 1), r.time_cost, r, time_up))
            for w in self.workers:
                if w["roomId%d" % self.ch] == r.id and w["ID"] not in self.hired:
                    cost = 0 if w["ID"] == 1 else int(w["unlockJewel"][self.ch - 1])
                    out.append(("manager %d" % w["ID"], cost, r, lambda o, sink, w=w: hire(self, w, o)))
        if len(self.rooms) < self.n_rooms:
            nb = self.s(self.sh("StoreAreaBasic"))[len(self.rooms)]
            if self.stars >= nb["OpenCondition"]:
                out.append(("room %d built" % nb["StoreCodeID"], int(nb["ConstructCost"]), None, "room"))
        for kind in ("wc", "food"):
            f = getattr(self, kind)
            name = "restrooms" if kind == "wc" else "food court"
            if f is None:
                b = self.s(self.sh("ToiletsBasic" if kind == "wc" else "FoodCourt"))[0]
                if self.stars >= b["RequireLv"]:
                    out.append((name + " built", int(b["CostGold"]), None, kind))
                continue
            for i, lv in enumerate(f.levels):
                if lv == 0:
                    r0 = f.row(i, 0)
                    if (i == 0 or f.levels[i - 1] > 0) and self.stars >= r0["unlockStar"]:
                        out.append(("%s item %d" % (name, i + 1), int(r0["unlockGold"]), f,
                                    lambda o, sink, i=i: item(o, i, sink)))
                elif lv < f.max_item:
                    rr = f.row(i, lv - 1)
                    if self.stars >= rr["upStar"]:
                        out.append(("%s item %d level %d" % (name, i + 1, lv + 1), int(rr["UpNeedGold"]), f,
                                    lambda o, sink, i=i: item(o, i, sink)))
            if f.seats < f.max_seats:
                out.append(("%s seats %d" % (name, f.seats + (1 if kind == "wc" else 2)), f.seat_cost(), f, seat))
            if f.time_lv < f.time_row["MaxTimeLv"]:
                out.append(("%s time %d" % (name, f.time_lv + 1), f.time_cost, f, lambda o, sink: o.up_time()))
        return out

    def gain(self, obj, action):
        if obj is None:
            if action == "room":
                return Room(self, len(self.rooms) + 1).per_minute()
            return Facility(self, action).per_minute()
        clone = copy.copy(obj)
        clone.levels = list(getattr(obj, "levels", []))
        clone.time_stars = list(getattr(obj, "time_stars", []))
        action(clone, Sink())
        return clone.per_minute() - obj.per_minute()

    def apply(self, obj, action):
        if obj is None:
            if action == "room":
                self.build_room()
            else:
                self.build(action)
            return
        sink = Sink()
        action(obj, sink)
        self.stars += sink.stars

    def build_room(self):
        r = Room(self, len(self.rooms) + 1)
        self.rooms.append(r)
        self.stars += r.basic["OpenStoreLevel"] + r.basic["UnlockSeatLevel"]
        for w in self.workers:
            if w["ID"] in self.hired and w["roomId%d" % self.ch] == r.id:
                hire(self, w, r)

    def build(self, kind):
        f = Facility(self, kind)
        setattr(self, kind, f)
        b = f.basic
        first = f.row(0, 0)["UpProbAddStart"]
        if kind == "wc":
            self.stars += 2 * b["UnlockRoomAddStart"] + 3 * b["UnlockSitAddStart"] + 2 * first
        else:
            self.stars += 2 * b["UnlockRoomAddStart"] + 5 * b["UnlockSitAddStart"] + first


class Sink:
    def __init__(self):
        self.stars = 0


def level_up(r, sink):
    r.level += 1
    if r.level % 10 == 0:
        sink.stars += r.basic["PromoteStoreLevel"]
    r.recompute()


def cap_up(r, sink):
    r.cap_lv += 1
    row = r.shelf[r.cap_lv - 1]
    r.customers = row["VisitorCapacity"]
    sink.stars += row["StarBonus"]


def time_up(r, sink):
    r.time_lv += 1
    r.recompute_time()
    mx = r.time_row["MaxLevel"]
    for q, share in enumerate((0.25, 0.5, 0.75, 1.0)):
        if not r.time_stars[q] and r.time_lv >= mx * share:
            r.time_stars[q] = True
            sink.stars += r.basic["StageReward"]
            break


def hire(mall, w, r):
    stage = mall.s.same_id("WorkerLevel", "id", w["ID"], 0)
    total = f32(w["Skill1Effect"] + stage["Skill1UpAdd"])
    s1 = round(f32(total * stage["Skill1Pro"]), 2)
    r.mgr = dict(stage, s1=s1)


def item(f, i, sink):
    if f.levels[i] == 0:
        sink.stars += f.row(i, 0)["UpProbAddStart"]
    f.levels[i] += 1
    f.recompute()


def seat(f, sink):
    f.seats += 1 if f.kind == "wc" else 2
    sink.stars += f.basic["UnlockSitAddStart"]


class Quests:
    """The mall's quest chain, checked after every purchase as the quest rules check it. Quests on
    what the player model does not buy (customer flow, clerks and cashiers, the car park) count as
    done when reached: they are cheap side purchases. Rewards: gold goes to the mall, gems and
    books are tallied (the model does not spend them)."""

    SIDE = (3, 4, 5, 8)

    def __init__(self, mall, log):
        self.m, self.log = mall, log
        self.rows = mall.s(mall.sh("Quest"))
        self.id = 1
        self.earned_at_start = 0.0
        self.gems = self.books = 0

    def met(self, q):
        m, c = self.m, q["CategoryID"]
        k = q["ConditionKey"]
        v = q["ConditionValue"][0] if q["ConditionValue"] else 0
        room = m.rooms[k[0] - 1] if k and 0 < k[0] <= len(m.rooms) else None
        if c in self.SIDE:
            return True
        if c == 1:
            return len(m.rooms) >= k[0]
        if c == 2:
            return room is not None and room.level >= v
        if c == 6:
            return m.stars >= v
        if c == 7:
            return m.earned - self.earned_at_start >= v
        if c == 20:
            return room is not None and room.cap_lv >= v
        if c == 21:
            return room is not None and room.time_lv >= v
        f = m.wc if c in (12, 13, 14, 15) else m.food if c in (16, 17, 18, 19) else None
        if f is None:
            return False
        if c in (12, 16):
            return True
        if c in (13, 17):
            lead = 0
            for lv in f.levels:
                if lv < 1:
                    break
                lead += 1
            return lead >= v
        if c in (14, 18):
            return f.seats >= v
        return f.time_lv >= v

    def wants(self, name):
        """Whether the purchase `name` advances the active quest (the quest hint leads there)."""
        if self.id >= len(self.rows):
            return False
        q = self.rows[self.id - 1]
        c, k = q["CategoryID"], q["ConditionKey"]
        room = "room %d " % k[0] if k else None
        if c == 1:
            return name == "room %d built" % k[0] or (name.endswith(" built") and name.startswith("room"))
        if c == 2:
            return name.startswith(room + "level")
        if c == 20:
            return name.startswith(room + "capacity")
        if c == 21:
            return name.startswith(room + "time")
        fac = "restrooms" if 12 <= c <= 15 else "food court" if 16 <= c <= 19 else None
        if fac is None:
            return False
        what = {12: " built", 13: " item", 14: " seats", 15: " time"}[c if c <= 15 else c - 4]
        return name.startswith(fac + what)

    def check(self, t):
        while self.id < len(self.rows) and self.met(self.rows[self.id - 1]):
            q = self.rows[self.id - 1]
            self.m.gold += q["GoldReward"]
            self.gems += q["GemReward"]
            self.books += q["BullionReward"]
            self.id += 1
            self.earned_at_start = self.m.earned
            if VERBOSE:
                self.log.append((t, "mall %d quest %d done" % (self.m.ch, self.id - 1), self.m.income(), self.m.stars))


class Boost:
    """The new player's free double income: runs doubleIncomeTime minutes from its start."""

    def __init__(self, const):
        self.factor = 1.0 + float(const["doubleIncomeCoe"]) / 100.0
        self.length = 60.0 * int(const["doubleIncomeTime"])
        self.begin = self.end = None

    def start(self, t):
        if self.begin is None:
            self.begin, self.end = t, t + self.length


def gold_until(boost, t, inc, need):
    """(seconds, gold): the wait from t until `need` more gold is in, at `inc` a minute (doubled
    while the boost runs), and the gold that came in meanwhile."""
    if need <= 0:
        return 0.0, 0.0
    rate = inc / 60.0
    if boost is None or boost.end is None or t >= boost.end:
        return need / rate, need
    fast = rate * boost.factor
    left = boost.end - t
    if fast * left >= need:
        return need / fast, need
    return left + (need - fast * left) / rate, need


def gold_over(boost, t, inc, span):
    """The gold that comes in over `span` seconds from t."""
    rate = inc / 60.0
    if boost is None or boost.end is None or t >= boost.end:
        return rate * span
    fast = min(span, boost.end - t)
    return rate * boost.factor * fast + rate * (span - fast)


def play(s, ch, const, log, t0=0.0, goal=None, limit_h=200):
    """Plays mall ch until it has every room (and, for mall 1, can pay mall 2's price)."""
    m = Mall(s, ch, const)
    m.earned = 0.0
    boost = Boost(const) if ch == 1 else None
    quests = Quests(m, log)
    t = t0
    first_buy = None
    while True:
        quests.check(t)
        inc = m.income()
        if boost and first_buy is not None and t < t0 + TUTORIAL_MINUTES * 60:
            # the first lesson's texts and taps: the gold comes in, nothing else is bought
            got = gold_over(boost, t, inc, t0 + TUTORIAL_MINUTES * 60 - t)
            m.gold += got
            m.earned += got
            t = t0 + TUTORIAL_MINUTES * 60
            continue
        done_rooms = len(m.rooms) == m.n_rooms
        if goal and done_rooms and m.stars >= goal[1]:
            wait, got = gold_until(boost, t, inc, goal[0] - m.gold)
            t += wait
            m.gold += got - goal[0]
            m.earned += got
            log.append((t, "mall %d opened" % (ch + 1), inc, m.stars))
            log.append((t, "mall %d quests: %d of %d done, %d gems and %d books earned" % (
                ch, quests.id - 1, len(quests.rows) - 1, quests.gems, quests.books), inc, m.stars))
            return t, m
        if not goal and done_rooms:
            log.append((t, "mall %d quests: %d of %d done, %d gems and %d books earned" % (
                ch, quests.id - 1, len(quests.rows) - 1, quests.gems, quests.books), inc, m.stars))
            return t, m
        if TRACE and int(t / 1800) != int(getattr(m, "_last_share", -1)):
            m._last_share = int(t / 1800)
            parts = [r.per_minute() for r in m.rooms]
            print("   shares at %.1f h: rooms %s, restrooms %s, food court %s" % (
                t / 3600, parts, m.wc.per_minute() if m.wc else 0, m.food.per_minute() if m.food else 0))
        # The player takes the purchase that has paid for itself soonest, counting the wait for
        # the gold: wait + cost / gain (minutes); free ones first.
        best = None
        for name, cost, obj, action in m.candidates():
            gain = m.gain(obj, action)
            if gain <= 0 and cost > 0:
                continue
            if cost <= 0:
                score = -1.0
            elif quests.wants(name) and cost <= QUEST_MINUTES * inc:
                score = 0.0   # the quest hint: follow it while it costs a few minutes of income
            else:
                score = gold_until(boost, t, inc, cost - m.gold)[0] / 60.0 + cost / gain
            if best is None or score < best[0]:
                best = (score, name, cost, obj, action)
        if best is None:
            raise SystemExit("mall %d stalls at %.1f min: nothing to buy (stars %d)" % (ch, (t - t0) / 60, m.stars))
        _, name, cost, obj, action = best
        wait, got = gold_until(boost, t, inc, cost - m.gold)
        t += wait
        m.gold += got - cost
        m.earned += got
        m.apply(obj, action)
        if TRACE:
            print("%8.1f min  %-36s cost %-14d income %d/min  stars %d" % (t / 60, name, cost, m.income(), m.stars))
        if name.startswith("manager"):
            m.hired.add(int(name.split()[1]))
        if first_buy is None and cost > 0:
            first_buy = t
            if boost:
                boost.start(t)
            log.append((t, "mall %d first upgrade" % ch, inc, m.stars))
        if (name.endswith(" built") or name.startswith("manager") or
                re.search(r"level (10|25|50|100)$", name)):
            log.append((t, "mall %d %s" % (ch, name), m.income(), m.stars))
        if t - t0 > limit_h * 3600:
            raise SystemExit("mall %d takes more than %d hours" % (ch, limit_h))


def measure(folder):
    s = Sheets(folder)
    with open(os.path.join(folder, "AppConst.json"), encoding="utf-8") as f:
        const = json.load(f)
    log = []
    ch2 = s.by_id("ChapterMap", "ChapterID", 2)
    t1, m1 = play(s, 1, const, log, goal=(int(ch2["UnlockedVIPCount"]), ch2["ChapterStarRequire"]))
    t2, m2 = play(s, 2, const, log, t0=t1)
    log.append((t2, "mall 2 all rooms", m2.income(), m2.stars))
    return log


def intended(md_path):
    """Rows of the curve table in BALANCE.md: | milestone | minutes | tolerance % |."""
    rows = []
    with open(md_path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\|\s*(mall [^|]+?)\s*\|\s*([\d.]+)\s*\|\s*([\d.]+)\s*\|", line)
            if m:
                rows.append((m.group(1), float(m.group(2)), float(m.group(3))))
    return rows


def fmt(minutes):
    if minutes < 60:
        return "%.1f min" % minutes
    return "%.1f h" % (minutes / 60)


TRACE = False
VERBOSE = False
QUEST_MINUTES = 3.0
# The first lesson (first upgrade, the quest list, the double income) takes the new player about
# two minutes before the mall is theirs to play.
TUTORIAL_MINUTES = 2.0


def main():
    global TRACE, VERBOSE
    args = sys.argv[1:]
    TRACE = "--trace" in args
    VERBOSE = "--verbose" in args
    folder = os.path.join(ROOT, "data", "tables")
    if "--data" in args:
        folder = args[args.index("--data") + 1]
    log = measure(folder)
    seen = {}
    for t, what, inc, stars in log:
        seen.setdefault(what, t / 60.0)
    for t, what, inc, stars in log:
        if "--verbose" in args or not what.split(" ", 2)[2].startswith("manager"):
            print("%10s  %-34s income %s/min, %d stars" % (fmt(t / 60), what, inc, stars))
    if "--check" not in args:
        return 0
    bad = 0
    rows = intended(os.path.join(ROOT, "data", "BALANCE.md"))
    if not rows:
        print("BALANCE.md has no curve table")
        return 1
    for what, minutes, tol in rows:
        got = seen.get(what)
        if got is None:
            print("MISSING  %s" % what)
            bad += 1
            continue
        lo, hi = minutes * (1 - tol / 100), minutes * (1 + tol / 100)
        ok = lo <= got <= hi
        bad += 0 if ok else 1
        print("%s %-28s intended %-9s measured %-9s (allowed %s .. %s)" %
              ("ok  " if ok else "FAIL", what, fmt(minutes), fmt(got), fmt(lo), fmt(hi)))
    print("%d milestones, %d outside the tolerance" % (len(rows), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
