#!/usr/bin/env bash
# Kills the game at random moments and checks that nothing it keeps is lost or damaged.
#
#   tools/attack/kill.sh [OUT] [KILLS]
#
# OUT (/tmp/keepward-attack-kill unless given) is emptied, then gets a folder for each chain of
# plays: its data folder and each play's output. KILLS (200) plays of the playtester, spread over
# JOBS chains (4) and the three inputs, are each killed with SIGKILL at a random moment of their
# first KILL_WITHIN (4) seconds of the clock, and the next play of the chain goes on with --resume
# on the same data folder. After every kill:
#   - the slot file is missing, "{}" or a whole run (old or new);
#   - the preferences are whole, their settings as they were set, the mastery not less;
#   - the log of events holds whole lines, nothing was set aside as damaged, and the killed play
#     logged no error.
# The last play of each chain is left to play on for FINAL_MINUTES (0.25) of the clock, and must
# end without an error. Meanwhile `keepward` itself, in a window of an Xvfb of its own, is stopped
# in the middle of a map once with SIGTERM and once by closing its window; and then SIGTERMS (5)
# plays are stopped with SIGTERM. Each must end with exit status 0, the slot and the preferences
# whole. At most six plays run at a time.
#
# BUILD names the build (build/release); SEED (1) seeds the draws of the moments.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-/tmp/keepward-attack-kill}
kills=${2:-200}
build=$(cd "${BUILD:-$root/build/release}" && pwd)
jobs=${JOBS:-4}
within=${KILL_WITHIN:-4}
final_minutes=${FINAL_MINUTES:-0.25}
sigterms=${SIGTERMS:-5}
seed=${SEED:-1}
RANDOM=$seed
playtest=$build/keepward-playtest
game=$build/keepward
xwindow=$root/tools/attack/xwindow.py
# Two more plays are the game's windows.
[ "$jobs" -le 4 ] || jobs=4

rm -rf "$out"
mkdir -p "$out"

# Settings and mastery that no play of the careful style changes, laid into each data folder.
seeded='{"MusicVolume": 0.37, "SoundsVolume": 0.41, "ScreenShake": 0.25, "TotalMasteryXP": 5000}'

# Prints what the data folder holds now, as "slot=old|new|empty|none tmp=N", or "BAD: why".
# BEFORE is a copy of the slot file before the play, or a missing file.
check_files() {
  python3 - "$1" "$2" "$seeded" <<'EOF'
import json, os, sys
data, before, seeded = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
problems = []
slot = os.path.join(data, "Campaign Saves", "SaveFile1.json")

def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()

state = "none"
if os.path.exists(slot):
    text = read(slot)
    if text.strip() in ("", "{}"):
        state = "empty"
    else:
        try:
            keys = json.loads(text)
            needed = ("IsInitialized", "MapN", "Act", "castle_healthAmount", "hero_healthAmount")
            missing = [key for key in needed if key not in keys]
            if missing:
                problems.append(f"the slot lacks {missing}")
            state = "old" if os.path.exists(before) and read(before) == text else "new"
        except ValueError as error:
            problems.append(f"the slot is not whole: {error}")

try:
    preferences = json.loads(read(os.path.join(data, "preferences.json")))
    for key, value in seeded.items():
        if key == "TotalMasteryXP":
            if preferences.get(key, -1) < value:
                problems.append(f"the mastery fell to {preferences.get(key)}")
        elif preferences.get(key) != value:
            problems.append(f"the setting {key} is {preferences.get(key)}, not {value}")
except (OSError, ValueError) as error:
    problems.append(f"the preferences are not whole: {error}")

# The game only ever adds whole lines to its log of events.
events = os.path.join(data, "analytics.jsonl")
for number, line in enumerate(read(events).splitlines() if os.path.exists(events) else [], 1):
    try:
        json.loads(line)
    except ValueError:
        problems.append(f"line {number} of analytics.jsonl is torn")

leftovers = 0
for folder, _, names in os.walk(data):
    for name in names:
        if ".damaged" in name:
            problems.append(f"{name} was set aside")
        leftovers += name.endswith(".tmp")
print("BAD: " + "; ".join(problems) if problems else f"slot={state} tmp={leftovers}")
EOF
}

# The errors that a play logged: its lines on the error output that begin so.
logged_errors() { grep -cE '^(error|critical):' "$1" || true; }

# Waits for a process that was asked to end, and kills it after SECONDS more.
wait_at_most() {
  (
    trap 'kill $sleeper; exit' TERM
    sleep "$1" &
    sleeper=$!
    wait $sleeper
    kill -KILL "$2"
  ) >/dev/null 2>&1 &
  local watchdog=$! status=0
  wait "$2" || status=$?
  kill $watchdog 2>/dev/null || true
  return $status
}

# One chain: plays in one data folder, each killed, each next one resuming what it left.
chain() {
  local number=$1 count=$2
  local dir=$out/chain$number
  local inputs=(mouse gamepad touch) heroes=(Warrior Archer)
  local input=${inputs[number % 3]} hero=${heroes[number % 2]}
  mkdir -p "$dir/data"
  echo "$seeded" >"$dir/data/preferences.json"
  RANDOM=$((seed + number * 7919))
  for ((kill = 1; kill <= count; kill++)); do
    local delay
    delay=$(printf '%d.%03d' $((RANDOM % within)) $((RANDOM % 1000)))
    local slot="$dir/data/Campaign Saves/SaveFile1.json"
    if [ -f "$slot" ]; then cp "$slot" "$dir/before.json"; else rm -f "$dir/before.json"; fi
    "$playtest" --style careful --input "$input" --hero "$hero" --seed $((number * 1000 + kill)) \
      --data-dir "$dir/data" --resume >"$dir/play$kill.out" 2>"$dir/play$kill.err" &
    local pid=$!
    sleep "$delay"
    kill -KILL $pid 2>/dev/null || true
    local status=0
    wait $pid 2>/dev/null || status=$?
    local ended=killed
    [ $status = 137 ] || ended=ended
    local verdict
    verdict=$(check_files "$dir/data" "$dir/before.json")
    local errors
    errors=$(logged_errors "$dir/play$kill.err")
    if [ "$errors" != 0 ]; then verdict="BAD: $errors errors logged ($dir/play$kill.err)"; fi
    if [ $ended = ended ] && [ $status != 0 ]; then
      verdict="BAD: it ended by itself with $status"
    fi
    echo "kill $number.$kill $input $delay $ended $verdict" >>"$dir/results"
  done

  # The last play goes on until its minutes run out.
  local status=0
  "$playtest" --style careful --input "$input" --hero "$hero" --seed $((number * 1000)) \
    --data-dir "$dir/data" --resume --minutes "$final_minutes" \
    >"$dir/final.out" 2>"$dir/final.err" || status=$?
  local verdict
  verdict=$(check_files "$dir/data" "$dir/before.json")
  local last
  last=$(tail -n 1 "$dir/final.out")
  if [ $status != 0 ]; then
    verdict="BAD: exit status $status ($dir/final.err)"
  elif [[ $last != *'"errors": 0'* ]]; then
    verdict="BAD: $last"
  elif grep -q 'tmp=[1-9]' <<<"$verdict"; then
    verdict="BAD: temporary files were left ($verdict)"
  fi
  echo "resume $number $input $verdict $(grep -o '"resumed": [a-z]*' <<<"$last")" >>"$dir/results"
}

# A play stopped by SIGTERM, which must say "stopped", exit with 0 and leave its files whole.
sigterm_play() {
  local number=$1
  local dir=$out/sigterm$number
  mkdir -p "$dir/data"
  echo "$seeded" >"$dir/data/preferences.json"
  local delay
  delay=$(printf '%d.%03d' $((1 + RANDOM % within)) $((RANDOM % 1000)))
  "$playtest" --style careful --seed "$number" --data-dir "$dir/data" >"$dir/play.out" \
    2>"$dir/play.err" &
  local pid=$!
  sleep "$delay"
  kill -TERM $pid
  local status=0
  wait_at_most 60 $pid || status=$?
  local verdict
  verdict=$(check_files "$dir/data" "$dir/none")
  if [ $status != 0 ]; then
    verdict="BAD: exit status $status"
  elif ! tail -n 1 "$dir/play.out" | grep -q '"result": "stopped", .*"errors": 0'; then
    verdict="BAD: $(tail -n 1 "$dir/play.out")"
  fi
  echo "sigterm $number $delay $verdict" >>"$out/results"
}

# The main menu's buttons are golden, most else of the menus is not.
golden() {
  local red green blue
  read -r red green blue < <(python3 "$root/tools/attack/screen.py" "$screen/Xvfb_screen0" \
    color "$1" "$2")
  [ "$red" -gt 200 ] && [ "$blue" -lt 160 ]
}
# Waits up to 120 s of the clock, while the game runs, for a command to succeed: a machine busy
# with other tests may keep a window's first frames waiting for a long time.
await() {
  local pid=$1 until=$((SECONDS + 120))
  shift
  while ((SECONDS < until)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
not() { ! "$@"; }

# `keepward` in a window: into the campaign by the menus, then stopped by SIGTERM or by closing it.
window_play() {
  local how=$1
  local dir=$out/window-$how
  mkdir -p "$dir/data"
  echo "$seeded" >"$dir/data/preferences.json"
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "window $how BAD: Xvfb and xdotool are needed" >>"$dir/results"
    return
  fi
  # It picks a free display, and prints the number once it is ready.
  screen=$dir/screen
  mkdir -p "$screen"
  local display xvfb number
  exec {display}< <(Xvfb -displayfd 1 -nolisten tcp -fbdir "$screen" -screen 0 640x360x24 \
    2>"$screen/xvfb.log" & echo "pid $!")
  read -r _ xvfb <&$display
  read -r number <&$display
  export DISPLAY=:$number SDL_VIDEODRIVER=x11
  SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$game" --data-dir "$dir/data" --size 640x360 \
    >"$dir/game.out" 2>&1 &
  local pid=$!
  local verdict=""
  # The main menu's Start, the first slot's New game, the setup's Begin, and the map's first save.
  # Start is looked at left of its middle: the pointer starts in the middle of the screen, and the
  # game's cursor drawn there would hide the gold.
  if ! await $pid golden 270 181; then
    verdict="BAD: the main menu never showed"
  elif ! xdotool mousemove 320 181 click 1 || ! await $pid golden 140 184; then
    verdict="BAD: the slots never showed"
  elif ! xdotool mousemove 140 184 click 1 || ! await $pid not golden 140 184; then
    verdict="BAD: the setup never showed"
  elif ! xdotool sleep 1 mousemove 320 309 click 1 ||
    ! await $pid test -f "$dir/data/Campaign Saves/SaveFile1.json"; then
    verdict="BAD: the map was never saved"
  fi
  sleep 2
  if [ "$how" = sigterm ] || [ -n "$verdict" ]; then
    kill -TERM $pid 2>/dev/null || true
  else
    python3 "$xwindow" close Keepward
  fi
  local status=0
  wait_at_most 60 $pid || status=$?
  [ -n "$verdict" ] || verdict=$(check_files "$dir/data" "$dir/none")
  if [ $status != 0 ]; then verdict="BAD: exit status $status ($dir/game.out)"; fi
  if [ "$(logged_errors "$dir/game.out")" != 0 ]; then verdict="BAD: errors in $dir/game.out"; fi
  if [[ $verdict != *slot=new* && $verdict != BAD* ]]; then verdict="BAD: no run was saved"; fi
  kill "$xvfb"
  echo "window $how $verdict" >>"$dir/results"
}

echo "Killing $kills plays in $jobs chains, and stopping keepward in two windows ($build)"
for ((number = 0; number < jobs; number++)); do
  chain $number $(((kills + jobs - 1 - number) / jobs)) &
done
window_play sigterm &
window_play close &
wait
cat "$out"/chain*/results "$out"/window-*/results >>"$out/results"

echo "Stopping $sigterms plays with SIGTERM"
for ((number = 1; number <= sigterms; number++)); do
  sigterm_play $number &
  if ((number % 6 == 0)); then wait; fi
done
wait

python3 - "$out/results" <<'EOF'
import collections, sys
rows = [line.split() for line in open(sys.argv[1])]
bad = [" ".join(row) for row in rows if "BAD:" in row]
kills = [row for row in rows if row[0] == "kill"]
count = collections.Counter
slots = count(next(w for w in row if w.startswith("slot=")) for row in kills if "BAD:" not in row)
print()
print("| what | plays | bad | details |")
print("|---|---|---|---|")
mid_write = sum(1 for row in kills if any(w.startswith("tmp=") and w != "tmp=0" for w in row))
ended = sum(1 for row in kills if row[4] == "ended")
print(f"| SIGKILL, then --resume | {len(kills)} | {sum('BAD:' in r for r in kills)} | "
      + ", ".join(f"{k[5:]} {v}" for k, v in sorted(slots.items()))
      + f"; {mid_write} killed in the middle of a write; {ended} ended before the kill |")
for kind, label in (("resume", "the last resumed play of a chain"),
                    ("sigterm", "SIGTERM to the playtester"), ("window", "keepward in a window")):
    chosen = [row for row in rows if row[0] == kind]
    extra = ", ".join(" ".join(r[1:3]) for r in chosen if kind == "window")
    print(f"| {label} | {len(chosen)} | {sum('BAD:' in r for r in chosen)} | {extra} |")
print()
for line in bad:
    print(line)
sys.exit(1 if bad else 0)
EOF
