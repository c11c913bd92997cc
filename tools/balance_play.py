#!/usr/bin/env python3
"""Measures the progression curve by playing the real game headless.

Usage: python3 tools/balance_play.py [--check] [--check-ratio] [--hours H] [--binary PATH]
                                     [--plot] [--write] [--trace] [--save PlayerData.data]
                                     [--table FILE] [--csv FILE] [--keep-save FILE]
       python3 tools/balance_play.py --check-fixtures [--write] [--binary PATH] [--fixtures DIR]
                                     [--jobs N] [--seed N] [--only NAME,...]

tools/balance.py plays a model of the tables; this plays the game itself: build/release/idlemall
--headless with its play console on stdin, from a new save, as the curve's player of
data/BALANCE.md does:

- the tutorial followed by what `show GameGuidePanel` says (and every lesson that comes later);
- then only taps on the mall (`tap`) and presses on shown panels (`press`), read back with `show`,
  `map` and `status`: no `open`, `build`, debug mode, adverts or gems;
- the greedy rule: a build sign that reads "ready" (a shop, the restrooms, the food court, the
  vending corner) is tapped at once; otherwise, among what the shop panels offer (a level, a seat,
  a shorter shopping time), what the restrooms' and food court's panels offer (an item, a seat, a
  shorter use time) and the rooms whose build signs show a price, the player takes the one that
  pays for itself soonest, counting the wait for the gold: wait + price / gain in revenue per
  minute. The gain is read off the panel (a level's or an item's "+N" per sale, one more seat, the
  next time step) and scaled to the mall's shown revenue per minute (for a facility, by what its
  last purchase added to it); a shop not built yet counts as earning what the newest shop earns, a
  facility a tenth of the mall's income. The quest list is looked at every three minutes and a
  finished quest's gold taken (its hints are not followed). Managers are hired for an advert or
  gems, so the curve's player has none;
- once every shop of mall 1 stands, the chapter map is opened every few minutes; when the stars
  mall 2 asks for are in, the player buys nothing more and saves for its price, then unlocks it by
  the map's button; mall 2 is then played the same way. The mall's name, when a screen asks for
  it, is the one the panel's dice button picks.

It records, about every half game minute: gold, the income the mall shows (`map`'s revenue per
minute, the figure of the chapter map and the ranking), the income earned (gold gained per minute,
what was spent counted back in, quest gold left out), and stars; and each milestone of the intended table the first
time `map` shows it. The game runs some 250 times real time, so ten game hours take about
three minutes.

--check compares the measured milestones with the intended table of data/BALANCE.md and exits 1
when one is outside its tolerance or not reached within --hours (default: the last milestone's
latest allowed time).
--check-ratio also fails when earned over shown income leaves 0.75..1.25 in a stage (a stage:
the play between two milestones, at least five game minutes) with no double income running.
--plot draws data/balance.png (matplotlib: the Debian package python3-matplotlib);
--write also rewrites the measured section of data/BALANCE.md (between its markers).
Exit status 2: the play itself broke (the game ended, or a screen asked for what the player cannot
do), whatever the curve.
--csv FILE writes the samples (minute, gold, shown income, gold earned so far, stars, mall, double
income on) for a closer look.
--table FILE reads the intended table from FILE (same columns) instead of data/BALANCE.md.
--keep-save FILE copies the save where the play stopped to FILE.
--trace prints every purchase; --save starts from that save file instead of a new save (to look
at a later stage; the milestones then count from there).

--check-fixtures plays the play-through suite's fixture saves instead (the stages of the mall the
curve passes: after the tutorial, 4, 7 and 10 shops, the finished first mall, 6 and 8 shops of the
second), each in its own game process (--jobs at a time, default 4), untouched: two game minutes
for the tour to run, then twelve more; earned over shown is the gold gained a minute over the
revenue per minute `map` shows. It prints each shop's purchases, customers turned away and time a
visit takes, and exits 1 when a fixture's ratio leaves 0.75..1.25; with --write it also rewrites the
fixture table of data/BALANCE.md (between its markers). --fixtures DIR: where the saves are
(default build/release/playthrough/fixtures, written by the release build).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
from balance import fmt, intended  # noqa: E402  (the intended table is read one way)

GREETING = "idlemall play console."
HUD = {"TipsPanel", "TopmostPanel", "GetResEffPanel", "MainMenuPanel"}
FACILITIES = {"Wc": ("Toilets0", "ToiletsPanel"), "canteen": ("CanteenRoom", "FoodCourtPanel")}
UNITS = ["", "K", "M", "B", "T", "q", "Q", "s", "S", "o", "N"]
TRACE = False


def amount(text):
    """An amount as the panels write it ("1,850", "1.25K", "2.00T"), or None."""
    m = re.match(r"\s*([\d,]+(?:\.\d+)?)\s*([A-Za-z]*)", text or "")
    if not m:
        return None
    unit = m.group(2)
    if unit not in UNITS:
        return None
    return float(m.group(1).replace(",", "")) * 1000.0 ** UNITS.index(unit)


def between(line, a, b):
    i = line.find(a)
    if i < 0:
        return ""
    i += len(a)
    j = line.find(b, i)
    return line[i:] if j < 0 else line[i:j]


def widget_text(shown, widget):
    """The text after "WIDGET: " on the line of `show` that names the widget, or ""."""
    for line in shown.splitlines():
        s = line.strip()
        if s.startswith(widget + ": "):
            return s[len(widget) + 2:]
    return ""


def button_line(shown, widget):
    for line in shown.splitlines():
        if line.strip().startswith("[button] " + widget + " ") or line.strip() == "[button] " + widget:
            return line
    return ""


class Game:
    """The game's process and its console: one command in, its answer out."""

    def __init__(self, binary, save_dir):
        self.err = open(os.path.join(save_dir, "stderr.log"), "w")
        self.p = subprocess.Popen([binary, "--headless", "--awake", "--no-analytics", "--seed", "5",
                                   "--save-dir", save_dir],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err,
                                  text=True, bufsize=1)
        self.n = 0
        self.commands = 0

    def run(self, line):
        # An unknown command answers with its own name: the end of this command's answer.
        self.n += 1
        mark = "__end%d" % self.n
        self.p.stdin.write(line + "\n" + mark + "\n")
        self.p.stdin.flush()
        self.commands += 1
        out = []
        for l in self.p.stdout:
            if mark in l:
                return "".join(out)
            if not l.startswith(GREETING):
                out.append(l)
        raise SystemExit("the game ended while answering %r:\n%s" % (line, "".join(out)[-2000:]))

    def close(self):
        try:
            self.p.stdin.write("quit\n")
            self.p.stdin.flush()
            self.p.wait(timeout=60)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.p.kill()
        self.err.close()


class Player:
    def __init__(self, game, hours):
        self.g = game
        self.limit = hours * 3600.0
        self.spent = 0.0          # gold paid for purchases since the start
        self.rewards = 0.0        # gold the quests paid (not income)
        self.facs = {}            # (chapter, kind) -> what its panel last said
        self.fac_scale = {}       # kind -> shown revenue per unit of the panel's estimate, as seen
        self.last_quest_look = -1e9
        self.saving = None        # mall 2's price while the player saves for it
        self.samples = []         # (minute, gold, shown, earned so far, stars, chapter)
        self.milestones = {}      # name -> game minute
        self.shops = {}           # (chapter, index) -> what its panel last said
        self.blocked = {}         # (chapter, index, what) -> game second until which it is not tried
        self.chapter = 1
        self.last_tap = -10.0
        self.last_map_look = -1e9
        self.purchases = 0

    # ---- readings ---------------------------------------------------------------------------
    def status(self):
        s = self.g.run("status")
        t = re.search(r"time (\d+):(\d\d):(\d\d)", s)
        gold = re.search(r" gold (-?\d+)", s)
        scene = re.search(r"scene (\S+)", s)
        secs = int(t.group(1)) * 3600 + int(t.group(2)) * 60 + int(t.group(3)) if t else 0
        return secs, int(gold.group(1)) if gold else 0, scene.group(1) if scene else ""

    def now(self):
        return self.status()[0]

    def gold(self):
        return self.status()[1]

    def panels(self):
        return self.g.run("panels").split()

    def stars(self):
        return int(amount(between(self.g.run("show TopmostPanel"), 'StarBg_btn "', '"')) or 0)

    def map(self):
        """The mall's shops and facilities as `map` shows them."""
        text = self.g.run("map")
        head = re.search(r"mall (\d+) \(\S+\) gold (-?\d+) revenue/min (\d+)", text)
        shops, fac = [], {}
        for line in text.splitlines():
            w = line.split()
            # "build sign: gold 10.82K": its state and the number it shows (price or stars).
            sign = (line.split("build sign: ", 1)[1].split() + ["", ""])[:2] if "build sign: " in line else ["", ""]
            if len(w) >= 4 and w[1] == "ShopRoom":
                shops.append((w[2], 0 if w[3] == "-" else int(w[3]), sign[0], amount(sign[1])))
            elif len(w) >= 3 and w[0] == "-" and w[1] in ("Wc", "canteen", "vending"):
                fac[w[1]] = (w[2], sign[0], amount(sign[1]))
        return {"chapter": int(head.group(1)) if head else self.chapter,
                "gold": int(head.group(2)) if head else 0,
                "shown": int(head.group(3)) if head else 0, "shops": shops, "fac": fac, "text": text}

    # ---- taps and presses -------------------------------------------------------------------
    def tap(self, obj):
        # A second tap within a second of the last is ignored by the mall.
        t = self.now()
        if t - self.last_tap < 1.2:
            self.wait(1.2)
        out = self.g.run("tap " + obj)
        self.last_tap = self.now()
        return out

    def press(self, panel, widget):
        before = self.gold()
        out = self.g.run("press %s %s" % (panel, widget))
        paid = before - self.gold()
        if paid > 0:
            self.spent += paid
            self.first("mall %d first upgrade" % self.chapter)
        return out, paid

    def wait(self, seconds):
        self.g.run("wait %g" % seconds)

    def first(self, name):
        if name not in self.milestones:
            self.milestones[name] = self.now() / 60.0
            print("%10s  %s" % (fmt(self.milestones[name]), name), flush=True)

    # ---- the tutorial and what comes in the way ---------------------------------------------
    def follow(self, max_actions=600):
        """Follows the tutorial's overlay while it is up (main steps and lessons alike)."""
        away = idle = 0
        for _ in range(max_actions):
            ps = self.panels()
            if "GameGuidePanel" not in ps:
                # Between two steps the overlay is down a moment; the HUD back, or a panel the
                # lesson left open for a few seconds, ends it (the next lesson is followed when
                # it shows).
                if "MainMenuPanel" in ps or away >= 3:
                    return
                away += 1
                self.wait(1)
                continue
            away = 0
            shown = self.g.run("show GameGuidePanel")
            notes = [l for layer in ("  lesson ", "  banner: ", "  tutorial ")
                     for l in shown.splitlines() if l.startswith(layer)]
            action = ""
            for line in notes:
                if " dialog: " in line:
                    action = "press GameGuidePanel " + between(line, "press GameGuidePanel ", " ")
                elif " hand: points at " in line:
                    action = between(line, " -> ", " (or press")
                elif "banner: " in line:
                    action = "press GameGuidePanel UnlockArena_btn"
                elif "copy of the shop's upgrade button" in line:
                    texts = between(line, "button ", " -> ")
                    cost = amount(between(texts[texts.find('"', 1) + 1:], '"', '"')) or 0
                    action = "wait 10" if self.gold() < cost else "press GameGuidePanel UpRoom_Nbtn"
                if action:
                    break
            if not action:
                if "nothing gets through it" not in shown and "nothing is up" not in shown:
                    raise SystemExit("the overlay asks for something the player cannot do:\n" + shown)
                # Up but asking nothing and covering nothing for a few seconds: play on under it.
                idle = idle + 1 if "nothing is up" in shown else 0
                if idle >= 6:
                    return "idle"
                action = "wait 0.5"
            else:
                idle = 0
            words = action.split()
            if words[0] == "press":
                self.press(words[1], words[2])
            elif words[0] == "tap":
                before = self.gold()
                self.g.run(action)
                self.spent += max(0, before - self.gold())
            else:
                self.g.run(action)
        raise SystemExit("the tutorial did not end within %d actions; the overlay says:\n%s" %
                         (max_actions, self.g.run("show GameGuidePanel")))

    def clear(self):
        """Lessons followed, new cards tapped away, any other pop-up closed: back to the HUD."""
        idle_guide = False
        for _ in range(40):
            ps = self.panels()
            if "GameGuidePanel" in ps and not idle_guide:
                idle_guide = self.follow() == "idle"
                continue
            if "RenamePanel" in ps:
                # The mall's name, asked for once: a name picked by the panel's own dice.
                self.g.run("press RenamePanel randomName_btn")
                self.g.run("press RenamePanel Rename_Btn")
                self.wait(1)
                if "RenamePanel" in self.panels():
                    self.g.run("press RenamePanel Close_Btn")
                continue
            if "UnlockCustomerPanel" in ps:
                if "bg_btn" in self.g.run("show UnlockCustomerPanel"):
                    self.g.run("press UnlockCustomerPanel bg_btn")
                self.wait(1)
                continue
            extra = [p for p in ps if p not in HUD and not (idle_guide and p == "GameGuidePanel")]
            if not extra:
                return
            closed = False
            for p in extra:
                shown = self.g.run("show " + p)
                for line in shown.splitlines():
                    # The way out a pop-up offers: close, cancel ("Not now"), continue.
                    m = re.match(r"\s*\[button\] (\S*(?:Close|close|Cancel|Cancle|cancel|Continue|continue)\S*)", line)
                    if m:
                        self.g.run("press %s %s" % (p, m.group(1)))
                        closed = True
                        break
            if not closed:
                self.wait(1)   # an effect or a flight that ends by itself

    # ---- the shop panels --------------------------------------------------------------------
    def read_shop(self, index, level):
        shown = self.g.run("show StoreRoomPanel")
        price = amount(widget_text(shown, "price_text")) or 0
        inc = amount(widget_text(shown, "income_Text").lstrip("+")) or 0
        deal = (amount(widget_text(shown, "successRate_text").rstrip("%")) or 0) / 100.0
        seats = int(amount(between(widget_text(shown, "sitName_Text"), ":", " ") or "0") or 0)
        t = amount(widget_text(shown, "time_Text").rstrip("s")) or 8.0
        old = self.shops.get((self.chapter, index), {})
        info = {"level": level, "price": price, "inc": inc, "deal": deal, "seats": seats, "time": t,
                "step": old.get("step", 0.15), "offers": {}}
        if old and t < old["time"] - 1e-6:
            info["step"] = old["time"] - t
        for what, button, cost in (("level", "UpRoom_Nbtn", "UpRoomGold_text"),
                                   ("seat", "customersNum_Nbtn", "customersNumUpGoldNum_text"),
                                   ("time", "TimeUp_Nbtn", "UpTimeNum_text")):
            line = button_line(shown, button)
            c = amount(widget_text(shown, cost))
            if line and c and "not interactable" not in line:
                info["offers"][what] = (button, c)
        self.shops[(self.chapter, index)] = info
        return info

    def estimate(self, s):
        """The shop's revenue per minute in panel units (the mall's factors left out)."""
        return s["price"] * s["deal"] * 60.0 / (s["time"] + 4.0) * s["seats"]

    def gains(self, s):
        base = self.estimate(s)
        out = {}
        for what, (button, cost) in s["offers"].items():
            if what == "level":
                g = base * s["inc"] / s["price"] if s["price"] else 0
            elif what == "seat":
                g = base / s["seats"] if s["seats"] else 0
            else:
                t2 = max(0.5, s["time"] - s["step"])
                g = base * ((s["time"] + 4.0) / (t2 + 4.0) - 1.0)
            out[what] = (button, cost, g)
        return out

    def open_shop(self, index):
        out = self.tap("ShopRoom%d" % index)
        if "StoreRoomPanel" not in self.panels():
            self.clear()
            return False
        return True

    def close_shop(self):
        if "StoreRoomPanel" in self.panels():
            self.g.run("press StoreRoomPanel Close_btn")


    # ---- the restrooms' and the food court's panels -----------------------------------------
    def read_facility(self, kind):
        """Each item's upgrade (choosing the item on the panel), the seats and the use time."""
        obj, panel = FACILITIES[kind]
        if panel not in self.panels():
            self.tap(obj)
            if panel not in self.panels():
                self.clear()
                return None
        shown = self.g.run("show " + panel)
        t = amount(widget_text(shown, "Time_text")) or 10.0
        seats = int(amount(widget_text(shown, "sitCount_Text").replace("Seats", "")) or 1)
        old = self.facs.get((self.chapter, kind), {})
        info = {"per_use": amount(widget_text(shown, "tapNum1_text")) or 0, "time": t, "seats": seats,
                "step": old.get("step", 0.5), "offers": {}, "read": self.now()}
        if old and t < old["time"] - 1e-6:
            info["step"] = old["time"] - t
        for what, button, cost in (("seat", "UnlockSit_Nbtn", "UnlockSitGold_text"),
                                   ("time", "UpTime_Nbtn", "UpTimeGold_text")):
            line, c = button_line(shown, button), amount(widget_text(shown, cost))
            if line and c and "not interactable" not in line:
                info["offers"][what] = (None, button, c, 0.0)
        names = set()
        for j in range(10):
            choose = "toletsItem%d/choose_btn" % j
            if not button_line(shown, choose):
                break
            self.g.run("press %s %s" % (panel, choose))
            item = self.g.run("show " + panel)
            # Items not open yet all show the next one to open: counted once.
            name = widget_text(item, "Name_Text")
            if name in names:
                continue
            names.add(name)
            gain = amount(between(widget_text(item, "tabGoldNum_Text"), "+", "<")) or 0
            line, c = button_line(item, "UpSit_Nbtn"), amount(widget_text(item, "UpSitGold_text"))
            if line and c and gain and "not interactable" not in line:
                info["offers"]["item %d" % (j + 1)] = (choose, "UpSit_Nbtn", c, gain)
        self.facs[(self.chapter, kind)] = info
        self.g.run("press %s Close_btn" % panel)
        return info

    def fac_estimate(self, f):
        return f["per_use"] * 60.0 / f["time"] * f["seats"]

    def fac_gains(self, f):
        base = self.fac_estimate(f)
        out = {}
        for what, (choose, button, cost, gain) in f["offers"].items():
            if what == "seat":
                g = base / f["seats"]
            elif what == "time":
                g = base * (f["time"] / max(0.5, f["time"] - f["step"]) - 1.0)
            else:
                g = gain * 60.0 / f["time"] * f["seats"]
            out[what] = (choose, button, cost, g)
        return out

    def buy_facility(self, kind, what, m):
        obj, panel = FACILITIES[kind]
        f = self.facs[(self.chapter, kind)]
        choose, button, cost, g = self.fac_gains(f)[what]
        self.tap(obj)
        if panel not in self.panels():
            self.clear()
            return
        if choose:
            self.g.run("press %s %s" % (panel, choose))
        out, paid = self.press(panel, button)
        if paid <= 0:
            self.blocked[(self.chapter, kind, what)] = self.now() + 180
            self.g.run("press %s Close_btn" % panel)
            return
        self.purchases += 1
        # What the purchase added to the shown income calibrates the next estimates.
        shown = self.map()["shown"]
        if shown > m["shown"] and g > 0:
            self.fac_scale[kind] = (shown - m["shown"]) / g
        if TRACE:
            print("%8.1f min  %s %-8s paid %-14d shown %d/min" % (self.now() / 60, kind, what, paid, shown))
        self.read_facility(kind)

    # ---- quests -----------------------------------------------------------------------------
    def claim_quests(self):
        """The quest list looked at every few minutes and a finished quest's gold taken."""
        if self.now() - self.last_quest_look < 180:
            return
        self.last_quest_look = self.now()
        for _ in range(5):
            out = self.g.run("press MainMenuPanel Task_btn")
            if "QuestPanel" not in self.panels():
                break
            before = self.gold()
            self.g.run("press QuestPanel rweard_btn")
            self.wait(1)
            got = self.gold() - before
            if "QuestPanel" in self.panels():
                self.g.run("press QuestPanel Close_btn")
            self.clear()
            if got <= 0:
                break
            self.rewards += got
            if TRACE:
                print("%8.1f min  quest reward %d" % (self.now() / 60, got))

    # ---- the play ---------------------------------------------------------------------------
    def sample(self, m):
        t = self.now() / 60.0
        # The HUD's double-income countdown: the gold comes in twice as fast meanwhile (a new
        # player gets a first one for free), while the shown income stays the plain one.
        boosted = "doubleTime_Text:" in self.g.run("show MainMenuPanel")
        self.samples.append((t, m["gold"], m["shown"], m["gold"] + self.spent - self.rewards, self.stars(),
                             m["chapter"], boosted))

    def note_milestones(self, m):
        ch = m["chapter"]
        built = [state == "open" for state, *_ in m["shops"]]
        for i, b in enumerate(built):
            if b and i > 0:
                self.first("mall %d room %d built" % (ch, i + 1))
        if built and all(built):
            self.first("mall %d all rooms" % ch)
        for kind, name in (("Wc", "restrooms"), ("canteen", "food court"), ("vending", "vending")):
            if m["fac"].get(kind, ("",))[0] == "open":
                self.first("mall %d %s built" % (ch, name))

    def signs(self, m):
        """The build signs that read "ready", as objects to tap."""
        out = []
        return [obj for obj, look, _ in self.sign_list(m) if look == "ready"]

    def sign_list(self, m):
        out = [("WaitOpen_ShopRoom%d" % i, look, price) for i, (_, _, look, price) in enumerate(m["shops"]) if look]
        for kind, obj in (("Wc", "WaitOpen_Toilets0"), ("canteen", "WaitOpen_CanteenRoom"),
                          ("vending", "WaitOpen_VendingMachine")):
            state, look, price = m["fac"].get(kind, ("", "", None))
            if look:
                out.append((obj, look, price))
        return out

    def build(self, obj):
        """A shop by its row in the building list (its sign may sit under the HUD where the
        camera stands); a facility by a tap on its sign, or on the room when the HUD covers it."""
        if obj.startswith("WaitOpen_ShopRoom"):
            row = "item%s/UnlockBtn" % obj[len("WaitOpen_ShopRoom"):]
            self.press("MainMenuPanel", "forms_btn")
            if "MallManagtPanel" in self.panels():
                shown = self.g.run("show MallManagtPanel")
                line = button_line(shown, row)
                if line and "greyed" not in line:
                    self.g.run("press MallManagtPanel " + row)
                self.g.run("press MallManagtPanel CloseBtn_Btn")
                return
        out = self.tap(obj)
        if "landed on the panel widget" in out:
            self.clear()
            room = {"WaitOpen_Toilets0": "Toilets0", "WaitOpen_CanteenRoom": "CanteenRoom",
                    "WaitOpen_VendingMachine": "VendingMachine"}.get(obj)
            if room:
                self.tap(room)

    def sign_gain(self, obj, m, scale):
        """What a room not built yet is counted to earn: a shop at least what the newest shop
        earns now (each shop earns more per sale than the one before), a facility a tenth of the
        mall's income (the restrooms come to about a quarter)."""
        if obj.startswith("WaitOpen_ShopRoom"):
            built = [(i, s) for (ch, i), s in self.shops.items() if ch == self.chapter]
            return self.estimate(max(built)[1]) * scale if built else m["shown"]
        return 0.1 * m["shown"]

    def next_mall(self, m):
        """Mall 2 on the chapter map, once every shop of mall 1 stands: unlocked when its button
        allows it; while only the gold is short, the player saves for it (as the curve's player
        does) and the price is returned; "opened" once in; None otherwise."""
        if self.chapter != 1 or not all(st == "open" for st, *_ in m["shops"]):
            return None
        if self.now() - self.last_map_look < (20 if self.saving else 120):
            return self.saving
        self.last_map_look = self.now()
        self.press("MainMenuPanel", "Map_btn")
        shown = self.g.run("show ChapterMapPanel")
        line = button_line(shown, "Unlock_Btn") or button_line(shown, "items/mapItem1/Unlock_Btn")
        name = between(line, "[button] ", " ").strip() if line else ""
        if name and "(interactable" in line and "greyed" not in line:
            # Mall 2 keeps a purse of its own: the price leaves mall 1's, which the record leaves behind.
            self.g.run("press ChapterMapPanel " + name)
            for _ in range(120):
                if self.status()[2] == "Chapter_2":
                    break
                self.wait(0.5)
            if self.status()[2] == "Chapter_2":
                self.chapter = 2
                self.saving = None
                self.first("mall 2 opened")
                self.wait(3)
                self.follow()
                return "opened"
        # The stars the locked mall asks for, and its price under the unlock button.
        before = shown[:shown.find(line)] if line else ""
        needs = re.findall(r"DemandCount_text: (\d+)", before)
        price = amount(widget_text(shown[shown.find(line):], "UnlockNum_Text")) if line else None
        self.saving = price if price and needs and self.stars() >= int(needs[-1]) else None
        self.clear()
        return self.saving

    def step(self):
        self.clear()
        m = self.map()
        self.chapter = m["chapter"]
        self.note_milestones(m)
        if not self.samples or self.now() / 60.0 - self.samples[-1][0] >= 0.5:
            self.sample(m)
        for obj in self.signs(m):
            if self.blocked.get((self.chapter, obj, "build"), -1e9) > self.now():
                continue
            before = self.gold()
            self.build(obj)
            self.wait(5)
            self.clear()
            paid = before - self.gold()
            if paid > 0:
                self.spent += paid
                if TRACE:
                    print("%8.1f min  built %-28s paid %d" % (self.now() / 60, obj, paid))
            else:
                self.blocked[(self.chapter, obj, "build")] = self.now() + 60
            return
        mall2 = self.next_mall(m)
        if mall2 == "opened":
            return
        if mall2:
            # Saving for mall 2: nothing else is bought meanwhile.
            self.wait(min(60.0, max(5.0, (mall2 - m["gold"]) * 60.0 / max(1.0, m["shown"]))))
            return
        self.claim_quests()
        # Each open shop's panel read once, then after every purchase in it.
        for i, (state, level, *_) in enumerate(m["shops"]):
            s = self.shops.get((self.chapter, i))
            if state == "open" and (s is None or s["level"] != level):
                if self.open_shop(i):
                    self.read_shop(i, level)
                    self.close_shop()
        for kind in FACILITIES:
            f = self.facs.get((self.chapter, kind))
            if m["fac"].get(kind, ("",))[0] == "open" and (f is None or self.now() - f["read"] > 600):
                self.read_facility(kind)
        base = sum(self.estimate(s) for (ch, _), s in self.shops.items() if ch == self.chapter)
        scale = m["shown"] / base if base > 0 else 1.0
        fac_part = sum(self.fac_estimate(f) * self.fac_scale.get(k, scale)
                       for (ch, k), f in self.facs.items() if ch == self.chapter)
        if base > 0 and m["shown"] > fac_part:
            scale = (m["shown"] - fac_part) / base   # the shops' part of the shown income
        inc = max(1.0, m["shown"])
        gold = m["gold"]
        best = None
        for (ch, i), s in self.shops.items():
            if ch != self.chapter or m["shops"][i][0] != "open":
                continue
            for what, (button, cost, g) in self.gains(s).items():
                if self.blocked.get((ch, i, what), -1e9) > self.now() or g <= 0:
                    continue
                score = max(0.0, (cost - gold) / inc) + cost / (g * scale)
                if best is None or score < best[0]:
                    best = (score, i, what, button, cost)
        for (ch, kind), f in self.facs.items():
            if ch != self.chapter:
                continue
            for what, (choose, button, cost, g) in self.fac_gains(f).items():
                if self.blocked.get((ch, kind, what), -1e9) > self.now() or g <= 0:
                    continue
                score = max(0.0, (cost - gold) / inc) + cost / (g * self.fac_scale.get(kind, scale))
                if best is None or score < best[0]:
                    best = (score, kind, what, "facility", cost)
        for obj, look, price in self.sign_list(m):
            if look == "gold" and price:
                score = max(0.0, (price - gold) / inc) + price / max(1e-9, self.sign_gain(obj, m, scale))
                if best is None or score < best[0]:
                    best = (score, obj, "build", None, price)
        if best is None:
            self.wait(20)
            return
        _, i, what, button, cost = best
        if what == "build":
            # Saving for a room: its sign reads "ready" once the gold is in, and is tapped then.
            self.wait(min(20.0, max(1.0, (cost - gold) * 60.0 / inc + 0.5)))
            return
        if cost > gold:
            self.wait(min(20.0, max(1.0, (cost - gold) * 60.0 / inc + 0.5)))
            return
        if button == "facility":
            self.buy_facility(i, what, m)
            return
        if not self.open_shop(i):
            return
        out, paid = self.press("StoreRoomPanel", button)
        level = self.map()["shops"][i][1]
        if paid <= 0:
            # Refused (a seat waits for a level, say): tried again a few minutes later.
            self.blocked[(self.chapter, i, what)] = self.now() + 180
        else:
            self.purchases += 1
            if TRACE:
                print("%8.1f min  shop %d %-6s paid %-14d shown %d/min" % (self.now() / 60, i + 1, what, paid, m["shown"]))
        self.read_shop(i, level)
        self.close_shop()

    def play(self):
        self.wait(3)
        self.follow()
        while self.now() < self.limit:
            self.step()
            if "mall 2 all rooms" in self.milestones:
                break
        self.sample(self.map())


# ---- the record -------------------------------------------------------------------------------
def stages(samples, milestones, minimum=5.0):
    """Earned over shown income between milestones (stages of at least `minimum` minutes)."""
    cuts = sorted(set([0.0] + list(milestones.values()) + [samples[-1][0]]))
    out = []
    start = cuts[0]
    for c in cuts[1:]:
        if c - start < minimum:
            # too short to measure; a sliver after the last milestone (the play stops there) is
            # left out
            continue
        part = [s for s in samples if start <= s[0] <= c]
        # A change of mall resets the purse: each stage stays in one mall.
        part = [s for s in part if s[5] == part[-1][5]] if part else part
        if len(part) >= 2 and part[-1][0] > part[0][0]:
            dt = part[-1][0] - part[0][0]
            earned = (part[-1][3] - part[0][3]) / dt
            shown = sum(s[2] for s in part) / len(part)
            boost = sum(1 for x in part if x[6]) / len(part)
            out.append((part[0][0], part[-1][0], earned, shown, earned / shown if shown else 0.0, boost))
        start = c
    return out


def earned_series(samples, window=5.0):
    """Income earned per minute over the last `window` minutes, at each sample."""
    out = []
    j = 0
    for i, s in enumerate(samples):
        while samples[j][0] < s[0] - window or samples[j][5] != s[5]:
            j += 1
        a = samples[j]
        out.append((s[0], (s[3] - a[3]) / (s[0] - a[0]) if s[0] > a[0] else None))
    return out


def plot(samples, milestones, rows, path):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        raise SystemExit("--plot needs matplotlib: the Debian package python3-matplotlib (scripts/setup), "
                         "run with /usr/bin/python3")
    hours = [s[0] / 60 for s in samples]
    fig, ax = plt.subplots(figsize=(11, 6.5), dpi=100)
    ax.plot(hours, [max(1, s[1]) for s in samples], color="goldenrod", lw=0.8, alpha=0.8, label="gold")
    ax.plot(hours, [max(1, s[2]) for s in samples], color="tab:blue", lw=1.6, label="income shown (revenue/min)")
    earned = earned_series(samples)
    ax.plot([t / 60 for t, e in earned if e], [e for t, e in earned if e], color="tab:red", lw=1.2,
            label="income earned (gold/min over 5 min)")
    ax.set_yscale("log")
    ax.set_ylim(bottom=10)
    ax.set_xlabel("game hours from a new save")
    ax.set_ylabel("gold, gold per minute")
    ax.grid(True, which="major", alpha=0.3)
    top = ax.get_ylim()[1]
    for name, minute in sorted(milestones.items(), key=lambda kv: kv[1]):
        if name.endswith("first upgrade"):
            continue
        ax.axvline(minute / 60, color="grey", lw=0.6, alpha=0.5)
        ax.text(minute / 60, top, " " + name, rotation=90, va="top", ha="right", fontsize=7, color="dimgrey")
    stars = ax.twinx()
    stars.plot(hours, [s[4] for s in samples], color="tab:purple", lw=0.8, alpha=0.6)
    stars.set_ylabel("mall stars (purple)", color="tab:purple")
    stars.tick_params(axis="y", colors="tab:purple")
    # The intended milestones along the bottom, to set against the measured ones above.
    for i, (name, minute, tol) in enumerate(rows):
        ax.plot([minute / 60], [0.02], marker="^", color="tab:green", ms=6, transform=ax.get_xaxis_transform(),
                clip_on=False, label="intended milestone" if i == 0 else None)
    # The time the double income ran (the gold came in twice as fast).
    on = [s[0] / 60 for s in samples if s[6]]
    if on:
        ax.axvspan(min(on), max(on), color="tab:orange", alpha=0.08, label="double income running")
    ax.legend(loc="lower right", fontsize=8)
    ax.set_title("Measured by play: the free tap-only player, new save")
    fig.tight_layout()
    fig.savefig(path)
    print("wrote %s" % os.path.relpath(path, ROOT))


BEGIN = "<!-- measured by tools/balance_play.py: begin -->"
END = "<!-- measured by tools/balance_play.py: end -->"


def report_rows(rows, milestones, limit_min):
    out = []
    for what, minutes, tol in rows:
        got = milestones.get(what)
        lo, hi = minutes * (1 - tol / 100), minutes * (1 + tol / 100)
        ok = got is not None and lo <= got <= hi
        out.append((what, minutes, tol, got, lo, hi, ok))
    return out


def write_md(md, results, ratios, limit_h, wall):
    lines = [BEGIN, "", "| milestone | intended | measured | within tolerance |", "|---|---|---|---|"]
    for what, minutes, tol, got, lo, hi, ok in results:
        lines.append("| %s | %s | %s | %s |" % (what, fmt(minutes), fmt(got) if got is not None else
                                                "not by %g h" % limit_h, "yes" if ok else "no"))
    lines += ["", "Earned over shown income, stage by stage (0.75 to 1.25 is the aim):", "",
              "| from | to | earned/min | shown/min | earned/shown | double income |", "|---|---|---|---|---|---|"]
    for a, b, e, s, r, x2 in ratios:
        lines.append("| %s | %s | %.3g | %.3g | %.2f | %s |" % (fmt(a), fmt(b), e, s, r,
                                                             "%d%% of the stage" % round(100 * x2) if x2 else "-"))
    lines += ["", "![gold and income over game time](balance.png)", "",
              "One run: %.0f s of wall time for %s of game time." % (wall, fmt(limit_h * 60)), "", END]
    with open(md, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join(lines)
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n## Measured by play\n\n" + block + "\n"
    with open(md, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %s" % os.path.relpath(md, ROOT))


# ---- the fixture saves --------------------------------------------------------------------------
# The stages the economy is measured at, in the order a player meets them: (fixture, what it stands for).
FIXTURES = [
    ("two_shops", "after the tutorial, 2 shops"),
    ("four_shops", "4 shops"),
    ("seven_shops", "7 shops and restrooms"),
    ("ten_shops", "10 shops and facilities, the busy save"),
    ("chapter2_affordable", "mall 1 finished"),
    ("chapter2_six_shops", "mall 2, 6 shops"),
    ("chapter2_eight_shops", "mall 2, 8 shops and restrooms"),
]
SETTLE_MIN = 2.0
MEASURE_MIN = 12.0
SHOP_LINE = re.compile(r"^(\d+)\s+ShopRoom\s+open\s+(\d+)\s+customers (\d+)/(\d+) queue (\d+) served (\d+) takings (\d+)"
                       r" turned away (\d+) failed (\d+) left the till (\d+) time (\S+) shows/min (\d+)")


def read_map(text):
    head = re.search(r"mall (\d+) \(\S+\) gold (-?\d+) revenue/min (\d+)", text)
    shops = {}
    for line in text.splitlines():
        m = SHOP_LINE.match(line)
        if m:
            g = m.groups()
            shops[int(g[0])] = {"level": int(g[1]), "in": int(g[2]), "cap": int(g[3]), "served": int(g[5]),
                                "takings": int(g[6]), "away": int(g[7]), "failed": int(g[8]),
                                "till": int(g[9]), "time": float(g[10]), "shows": int(g[11])}
    if not head:
        return None
    return {"mall": int(head.group(1)), "gold": int(head.group(2)), "shown": int(head.group(3)), "shops": shops}


def play_fixture(binary, fixtures, name, seed):
    """One fixture played untouched: the mall's gold and its shops before and after the measured
    minutes, and the customers in each shop once a minute (how full it runs)."""
    src = os.path.join(fixtures, name, "PlayerData.data")
    if not os.path.exists(src):
        return name, None, "no fixture save at %s: build the release build first (scripts/build release)" % src
    save = tempfile.mkdtemp(prefix="idlemall-fixture-")
    try:
        shutil.copy(src, os.path.join(save, "PlayerData.data"))
        steps = int(round(MEASURE_MIN))
        cmds = ["wait %g" % (SETTLE_MIN * 60), "map"] + ["wait %g" % (MEASURE_MIN * 60 / steps), "map"] * steps + ["quit"]
        with open(os.path.join(save, "stderr.log"), "w") as err:
            p = subprocess.run([binary, "--headless", "--awake", "--no-analytics", "--seed", str(seed), "--save-dir", save],
                               input="\n".join(cmds) + "\n", stdout=subprocess.PIPE, stderr=err, text=True, timeout=900)
        maps = [read_map(m) for m in re.split(r"(?=^mall \d+ \()", p.stdout, flags=re.M) if m.startswith("mall ")]
        maps = [m for m in maps if m]
        if len(maps) != steps + 1:
            return name, None, "the game answered %d maps of %d (exit %s)" % (len(maps), steps + 1, p.returncode)
        return name, maps, None
    except subprocess.TimeoutExpired:
        return name, None, "the game did not finish within 15 minutes"
    finally:
        shutil.rmtree(save, ignore_errors=True)


def fixture_result(maps):
    a, b = maps[0], maps[-1]
    earned = (b["gold"] - a["gold"]) / MEASURE_MIN
    shops = []
    for k in sorted(b["shops"]):
        x, y = a["shops"].get(k), b["shops"][k]
        if not x:
            continue
        served = (y["served"] - x["served"]) / MEASURE_MIN
        inside = sum(m["shops"][k]["in"] for m in maps[1:] if k in m["shops"]) / len(maps[1:])
        shops.append({"shop": k, "cap": y["cap"], "time": y["time"], "served": served,
                      "away": (y["away"] - x["away"]) / MEASURE_MIN, "failed": (y["failed"] - x["failed"]) / MEASURE_MIN,
                      "full": inside / y["cap"] if y["cap"] else 0.0, "visit": 60.0 * inside / served if served else 0.0,
                      "earned": (y["takings"] - x["takings"]) / MEASURE_MIN, "shows": y["shows"]})
    return {"mall": b["mall"], "shown": a["shown"], "earned": earned, "ratio": earned / a["shown"] if a["shown"] else 0.0,
            "shops": shops}


FIX_BEGIN = "<!-- fixtures measured by tools/balance_play.py: begin -->"
FIX_END = "<!-- fixtures measured by tools/balance_play.py: end -->"


def write_fixture_md(md, rows, seed):
    lines = [FIX_BEGIN, "", "| stage (fixture) | shown / min | earned / min | earned / shown | last shop full | last shop: s a visit |",
             "|---|---|---|---|---|---|"]
    for name, what, r in rows:
        last = r["shops"][-1] if r["shops"] else None
        lines.append("| %s (%s) | %.3g | %.3g | %.2f | %s | %s |" % (
            what, name, r["shown"], r["earned"], r["ratio"], "%d%%" % round(100 * last["full"]) if last else "-",
            "%.1f" % last["visit"] if last else "-"))
    lines += ["", "Seed %d; two game minutes from the load, then twelve measured (`--awake`)." % seed, "", FIX_END]
    with open(md, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join(lines)
    if FIX_BEGIN in text and FIX_END in text:
        text = text[:text.index(FIX_BEGIN)] + block + text[text.index(FIX_END) + len(FIX_END):]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    with open(md, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %s" % os.path.relpath(md, ROOT))


def check_fixtures(args, opt):
    binary = opt("--binary", os.path.join(ROOT, "build", "release", "idlemall"))
    fixtures = opt("--fixtures", os.path.join(os.path.dirname(binary), "playthrough", "fixtures"))
    jobs = max(1, int(opt("--jobs", "4")))
    seed = int(opt("--seed", "2"))
    only = set(opt("--only", "").split(",")) - {""}
    todo = [(n, w) for n, w in FIXTURES if not only or n in only]
    if not os.path.exists(binary):
        print("no game at %s: build it first (scripts/build release)" % binary)
        return 2
    t0 = time.time()
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        played = list(pool.map(lambda nw: play_fixture(binary, fixtures, nw[0], seed), todo))
    rows, bad, broken = [], 0, 0
    for (name, what), (_, maps, error) in zip(todo, played):
        if error:
            print("%-22s could not be measured: %s" % (name, error))
            broken += 1
            continue
        r = fixture_result(maps)
        ok = 0.75 <= r["ratio"] <= 1.25
        bad += 0 if ok else 1
        rows.append((name, what, r))
        print("%s %-22s mall %d  shown %10.4g/min  earned %10.4g/min  earned/shown %.2f%s" % (
            "ok  " if ok else "MISS", name, r["mall"], r["shown"], r["earned"], r["ratio"],
            "" if ok else "  (outside 0.75..1.25)"))
        print("       shop cap  time  bought/min  turned away/min  no sale/min  full   s a visit  earned/shows")
        for s in r["shops"]:
            print("       %4d %3d %5.2f %11.2f %16.2f %12.2f %5.0f%% %10.1f %13.2f" % (
                s["shop"], s["cap"], s["time"], s["served"], s["away"], s["failed"], 100 * s["full"], s["visit"],
                s["earned"] / s["shows"] if s["shows"] else 0.0))
    print("%d fixtures in %.0f s of wall time (%d at a time), %d outside 0.75..1.25%s" % (
        len(todo), time.time() - t0, jobs, bad, ", %d not measured" % broken if broken else ""))
    if "--write" in args and rows and not broken:
        write_fixture_md(os.path.join(ROOT, "data", "BALANCE.md"), rows, seed)
    if broken:
        return 2
    return 1 if bad else 0


def main():
    global TRACE
    args = sys.argv[1:]

    def opt(name, default):
        return args[args.index(name) + 1] if name in args else default

    TRACE = "--trace" in args
    if "--check-fixtures" in args:
        return check_fixtures(args, opt)
    rows = intended(opt("--table", os.path.join(ROOT, "data", "BALANCE.md")))
    # Long enough for the last milestone's latest allowed minute.
    latest = max([minutes * (1 + tol / 100) for _, minutes, tol in rows] or [600.0])
    hours = float(opt("--hours", "%.2f" % (latest / 60.0)))
    binary = opt("--binary", os.path.join(ROOT, "build", "release", "idlemall"))
    if not os.path.exists(binary):
        print("no game at %s: build it first (scripts/build release)" % binary)
        return 2
    save = tempfile.mkdtemp(prefix="idlemall-curve-")
    if "--save" in args:
        # A later point to play from (a fixture save, say), instead of a new save.
        shutil.copy(opt("--save", ""), os.path.join(save, "PlayerData.data"))
    t0 = time.time()
    game = Game(binary, save)
    player = Player(game, hours)
    broken = None
    try:
        player.play()
    except SystemExit as e:
        # The player could not go on (the game ended, or a screen asked for what it cannot do):
        # a fault of the game or the tool, not of the curve.
        broken = str(e)
    finally:
        game.close()
        if "--keep-save" in args:
            # the save where the play stopped, to look at that stage with `map` or `--save`
            shutil.copy(os.path.join(save, "PlayerData.data"), opt("--keep-save", ""))
        shutil.rmtree(save, ignore_errors=True)
    if broken:
        print("the player could not go on at %s: %s" % (fmt(player.samples[-1][0] if player.samples else 0), broken))
        return 2
    wall = time.time() - t0
    played = player.samples[-1][0] if player.samples else 0
    print("played %s of game time in %.0f s of wall time (%d console commands, %d purchases)" %
          (fmt(played), wall, game.commands, player.purchases))
    ratios = stages(player.samples, player.milestones)
    print("earned over shown income, stage by stage:")
    for a, b, e, s, r, x2 in ratios:
        print("  %9s .. %-9s earned %10.4g/min  shown %10.4g/min  ratio %.2f%s%s" %
              (fmt(a), fmt(b), e, s, r, "" if 0.75 <= r <= 1.25 else "  (outside 0.75..1.25)",
               "  double income %d%% of the stage" % round(100 * x2) if x2 else ""))
    results = report_rows(rows, player.milestones, hours * 60)
    bad = 0
    for what, minutes, tol, got, lo, hi, ok in results:
        bad += 0 if ok else 1
        print("%s %-28s intended %-9s measured %-12s (allowed %s .. %s)" % (
            "ok  " if ok else "MISS", what, fmt(minutes), fmt(got) if got is not None else "not reached",
            fmt(lo), fmt(hi)))
    print("%d milestones, %d outside the tolerance or not reached within %g game hours" % (len(rows), bad, hours))
    if "--csv" in args:
        with open(opt("--csv", ""), "w", encoding="utf-8") as f:
            f.write("minute,gold,shown_per_min,earned_total,stars,mall,double_income\n")
            for t, gold, shown, earned, st, ch, x2 in player.samples:
                f.write("%.2f,%d,%d,%d,%d,%d,%d\n" % (t, gold, shown, earned, st, ch, 1 if x2 else 0))
    if "--plot" in args or "--write" in args:
        plot(player.samples, player.milestones, rows, os.path.join(ROOT, "data", "balance.png"))
    if "--write" in args:
        write_md(os.path.join(ROOT, "data", "BALANCE.md"), results, ratios, hours, wall)
    rc = 0
    if "--check" in args and (bad or not rows):
        rc = 1
    if "--check-ratio" in args and any(not 0.75 <= r <= 1.25 for *_, r, x2 in ratios if not x2):
        print("earned over shown income leaves 0.75..1.25")
        rc = 1
    return rc


if __name__ == "__main__":
    sys.exit(main())
