#!/usr/bin/env bash
# Soak run of the engine: the demo game played headless by `quenplay-tool steps` for many logic
# steps with seeded random pointer, key, text-scene, save and load events, to show that memory
# stays flat and nothing goes wrong over a long game.
#
#   tools/soak.sh [STEPS [SEED]]      default 1000000 steps, seed 1; JOBS build jobs
#
# Builds the release programs (build/release, as tools/run.sh does), makes the demo project with
# make-demo and builds its game with quendrel-tool into build/release/soak/, writes the events
# (build/release/soak/events.txt: one every 1..40 steps, of the kinds the steps tool offers,
# and visits to the built-in menu that save or load), then runs the same game with the same
# events twice: for the first 10000 steps and for all STEPS. It prints the tool's resident
# memory at the end of both runs and fails when the long run ends with more than 5% above the
# short one, when the tool fails or writes an error, when the game ended before the last step
# or ends held by the menu or a fade, or when the game's console holds a line of a fault (a
# stopped script, a failed load, an error).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
steps="${1:-1000000}"
seed="${2:-1}"
short=10000
[[ "$steps" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ && "$steps" -ge "$short" ]] ||
  { echo "usage: tools/soak.sh [STEPS (at least $short) [SEED]]" >&2; exit 2; }

bash "$root/tools/install-deps.sh" >/dev/null
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF -DQUENDREL_BENCH=OFF >/dev/null
cmake --build "$build" --target quenplay-tool make-demo quendrel-tool editor_data -j "${JOBS:-$(nproc)}" >/dev/null
source "$root/tools/headless-env.sh"

soak="$build/soak"
rm -rf "$soak"
mkdir -p "$soak"
"$build/tools/make-demo" "$soak/demo" >/dev/null
"$build/tools/quendrel-tool" build "$soak/demo/Demo.adv" "$soak/game/Demo" >/dev/null

# The event kinds this build of the steps tool has (its usage text lists them), and the two
# menu visits made of them.
usage="$("$build/tools/quenplay-tool" steps 2>&1 || true)"
kinds=""
for kind in move click rightclick key type wheel choose command walk; do
  grep -qE "^  $kind( |$)" <<<"$usage" && kinds="$kinds $kind"
done
grep -qE "^  key " <<<"$usage" && grep -qE "^  click " <<<"$usage" && kinds="$kinds menusave menuload"
# The game's screen size and the rooms the script commands load (not those of the interface:
# task bar, menu, coin and anywhere rooms).
probe=(--print GameWidth --print GameHeight --print TaskbarRoomName --print CustomMenuRoom
  --print CoinRoomName --print AnywhereRoomName)
for r in $(seq 1 20); do probe+=(--print "Rooms[$r].name"); done
game="$("$build/tools/quenplay-tool" steps "$soak/game" 1 "${probe[@]}")"
width="$(sed -n 's/^GameWidth=//p' <<<"$game")"
height="$(sed -n 's/^GameHeight=//p' <<<"$game")"
interface="$(sed -n 's/^\(TaskbarRoomName\|CustomMenuRoom\|CoinRoomName\|AnywhereRoomName\)=//p' <<<"$game")"
rooms="$(sed -n 's/^Rooms\[[0-9]*\]\.name=\(..*\)$/\1/p' <<<"$game" | grep -vxF -f <(echo "$interface"; echo) | tr '\n' ' ' || true)"
# Saves and loads come as a player makes them: Esc opens the built-in menu, a click picks a
# slot row, a click on "save" or "load" closes the menu and saves or loads. Esc comes in no
# other event, so the menu is never left open for the other events (a script command's fade
# started under the open menu would wait for it for ever). The last 2000 steps have no event,
# so the game ends at rest: no fade under way, no menu open.
awk -v steps="$steps" -v seed="$seed" -v kinds="$kinds" -v width="$width" -v height="$height" -v rooms="$rooms" '
  BEGIN {
    srand(seed)
    n = split(kinds, kind, " ")
    # Virtual-key codes: letters, digits, space, Enter, the arrows, F1..F12.
    keys = "65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 48 49 50 51 32 13 37 38 39 40 112 113 114 115 116 117 118 119 120 121 122 123"
    k = split(keys, key, " ")
    commands = "savegame(1)|loadgame(1)|savegame(2)|loadgame(2)|savegame(3)|loadgame(3)|setnum(soak; +1)"
    nr = split(rooms, room, " ")
    for (r = 1; r <= nr; ++r) commands = commands "|loadroom(" room[r] ")"
    c = split(commands, command, "|")
    # The built-in menu panel: 240 x 240 in the middle of the game screen.
    left = int(width / 2) - 120; top = int(height / 2) - 120
    for (step = 1; step <= steps - 2000; step += 1 + int(rand() * 40)) {
      what = kind[1 + int(rand() * n)]
      x = int(rand() * width); y = int(rand() * height)
      if (what == "menusave" || what == "menuload") {
        print "step " step " key 27"
        print "step " (step + 3) " click " (left + 5 + int(rand() * 160)) " " (top + 5 + int(rand() * 170))
        print "step " (step + 6) " click " (left + 205) " " (top + (what == "menusave" ? 60 : 30))
        step += 6
      }
      else if (what == "move" || what == "click" || what == "rightclick") print "step " step " " what " " x " " y
      else if (what == "key") print "step " step " key " key[1 + int(rand() * k)]
      else if (what == "type") print "step " step " type " substr("abcdefghijklmnopqrstuvwxyz", 1 + int(rand() * 26), 1 + int(rand() * 5))
      else if (what == "wheel") print "step " step " wheel " (rand() < 0.5 ? 1 : -1)
      else if (what == "choose") print "step " step " choose " (1 + int(rand() * 4))
      else if (what == "command") print "step " step " command " command[1 + int(rand() * c)]
      else if (what == "walk") print "step " step " walk 1 " (1 + int(rand() * 96)) " " (1 + int(rand() * 48))
    }
  }' >"$soak/events.txt"
echo "soak: $(wc -l <"$soak/events.txt") events of the kinds$kinds over $steps steps (seed $seed; rooms loaded: $rooms)"

# One run: its fields in $soak/run-N.out, its error output in $soak/run-N.err.
run() {
  local n="$1" status=0
  "$build/tools/quenplay-tool" steps "$soak/game" "$n" --events "$soak/events.txt" --seed "$seed" \
    --print Steps --print VmRSS --print VmHWM --print HeapInUse --print BuiltInMenuOpen --print FadeState --print console \
    >"$soak/run-$n.out" 2>"$soak/run-$n.err" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "soak: the run of $n steps failed with status $status:" >&2
    cat "$soak/run-$n.err" >&2
    exit 1
  fi
}
field() { grep -m1 "^$2=" "$soak/run-$1.out" | cut -d= -f2-; }

started=$(date +%s)
run "$short"
run "$steps"
took=$(($(date +%s) - started))
before=$(field "$short" VmRSS)
after=$(field "$steps" VmRSS)
for n in "$short" "$steps"; do
  echo "soak: after $n steps: VmRSS $(field "$n" VmRSS) kB (most resident $(field "$n" VmHWM) kB)," \
    "heap in use $(field "$n" HeapInUse) kB"
done
growth=$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", (a - b) * 100 / b }')
echo "soak: memory grew by $growth% ($took s for both runs)"

failed=0
# The game ran every step (it did not end itself) and is at rest, not held by a menu or a fade.
for n in "$short" "$steps"; do
  if [ "$(field "$n" Steps)" != "$n" ] ||
    { [ "$n" = "$steps" ] && [ "$(field "$n" BuiltInMenuOpen)$(field "$n" FadeState)" != 0voll ]; }; then
    echo "soak: the run of $n steps ran $(field "$n" Steps) steps and ended with the menu open" \
      "$(field "$n" BuiltInMenuOpen), fade $(field "$n" FadeState)" >&2
    failed=1
  fi
done
if awk -v g="$growth" 'BEGIN { exit !(g > 5) }'; then
  echo "soak: memory grew by more than 5%" >&2
  failed=1
fi
# Error output other than notes about events the engine does not handle yet is a fault.
for n in "$short" "$steps"; do
  if grep -v 'not part of the engine yet' "$soak/run-$n.err" | grep -q .; then
    echo "soak: the run of $n steps wrote errors:" >&2
    grep -v 'not part of the engine yet' "$soak/run-$n.err" | head -20 >&2
    failed=1
  fi
done
faults="$(field "$steps" console | tr '|' '\n' | grep -iE 'stopped|failed|error|could not|cannot|not available' || true)"
if [ -n "$faults" ]; then
  echo "soak: the console holds lines of faults:" >&2
  echo "$faults" | head -20 >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "soak: no fault, no crash, memory flat"
exit "$failed"
