#!/usr/bin/env bash
# bench/window_idle.sh [SECONDS] [FIXTURE]: the window's cost on a busy mall. Plays the
# play-through fixture save (default ten_shops: ten shops, toilets, food court, vending, car park)
# in the window on a virtual display (Xvfb, 1280x800, software renderer) with nobody touching it,
# and prints the processor time the game and the X server spent over SECONDS (default 30) of the
# mall running, as a share of one core, with the pictures the window showed. Target: 0.35.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${IDLEMALL_BUILD:-$here/build/release}"
seconds="${1:-30}"
fixture="${2:-ten_shops}"
save="$build/playthrough/fixtures/$fixture/PlayerData.data"
[ -f "$save" ] || { echo "no fixture save $save (build the release tree first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'kill "${game:-0}" "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$save" "$work/PlayerData.data"

# A display number nobody uses.
for d in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] || break; done
Xvfb ":$d" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Through the console: the welcome-back screen collected once the mall shows (behind it the
# mall runs at a hundredth of its speed), then the input stays open so the game keeps running;
# --awake keeps the hang-up screen away.
({ sleep 10; echo "press OfflineEarningsPanel Continue_btn"; sleep $((seconds + 60)); } |
   DISPLAY=":$d" "$build/idlemall" --window --awake --save-dir "$work" --seed 1 >"$work/out.txt" 2>&1) &
sleep 0.5
game="$(pgrep -n -f -- "--save-dir $work" || true)"
[ -n "$game" ] || { echo "the game did not start" >&2; cat "$work/out.txt" >&2; exit 1; }
# The loading screen and the mall's start are not the idle mall.
sleep 15
hz="$(getconf CLK_TCK)"
g0="$(ticks "$game")"; x0="$(ticks "$xvfb")"; t0="$(date +%s.%N)"
sleep "$seconds"
g1="$(ticks "$game")"; x1="$(ticks "$xvfb")"; t1="$(date +%s.%N)"
kill -INT "$game" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" 'BEGIN {
  wall = t1 - t0
  printf "window on the busy mall, %.0f s: game %.3f core, X server %.3f core, together %.3f (target 0.35)\n",
         wall, g / hz / wall, x / hz / wall, (g + x) / hz / wall }'
grep -E "pictures shown|^press" "$work/out.txt" || true
