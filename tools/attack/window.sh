#!/usr/bin/env bash
# Attacks the game's window: how long the launch and the loading take, how much of the processor
# the main menu and a paused battle use, and whether resizing to a pixel and to 7680x4320,
# minimising, losing the focus with a key held down and the mouse at an edge, and a 5 s stall harm
# anything. It plays `keepward` with software drawing in an Xvfb of its own.
#
#   tools/attack/window.sh [OUT] [--short]
#
# OUT (/tmp/keepward-attack-window unless given) receives the game's output, screenshots and
# summary.txt. The game is build/release/keepward (KEEPWARD_BUILD names another build folder).
# Without --short the launch and the loading are timed five times and their medians reported;
# --short times each once and is what ctest runs. Needs Xvfb, xdotool, xprop and python3.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out=/tmp/keepward-attack-window
launches=5
measure=5  # Seconds over which the processor's use is measured.
settle=3   # Seconds for the window to settle after a change.
for argument in "$@"; do
  case "$argument" in
    --short) launches=1 measure=2 settle=1.5 ;;
    -*) sed -n '2,12p' "$0" >&2; exit 2 ;;
    *) out="$argument" ;;
  esac
done
build="${KEEPWARD_BUILD:-$root/build/release}"
game="$build/keepward"
[[ -x "$game" ]] || { echo "window.sh: no game at $game" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"

# A display of our own, and the window always at its top left at 1600 x 900. The server picks a
# free number and prints it once it is ready, so that two attacks at once never share one.
mkdir -p "$out/screen"
exec {ready}< <(Xvfb -displayfd 1 -screen 0 1600x900x24 -fbdir "$out/screen" -nolisten tcp \
  2>"$out/xvfb.log" & echo "pid $!")
read -r _ xvfb <&$ready
read -r display <&$ready
game_pid=
cleanup() {
  [[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
framebuffer="$out/screen/Xvfb_screen0"

results=()
failures=0
report() {  # check, result, figure
  results+=("$(printf '| %-44s | %-4s | %s |' "$1" "$2" "$3")")
  [[ "$2" == ok ]] || failures=$((failures + 1))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
now() { date +%s.%N; }
seconds_since() { echo "$(now) - $1" | bc | awk '{ printf "%.2f", $1 }'; }
color() { python3 "$here/screen.py" "$framebuffer" color "$1" "$2"; }
shot() { python3 "$here/screen.py" "$framebuffer" png "$out/$1.png"; }
differ() { python3 "$here/screen.py" "$framebuffer" differ "$out/$1.png" "$out/$2.png"; }
# Takes the picture NAME until it differs from the picture BEFORE by less than SHARE, for at most
# LIMIT seconds, and prints the share that differed last: a loaded machine may take a while to draw
# what the game shows, but a picture that never comes back still fails.
shot_like() {
  local name="$1" before="$2" share="$3" limit="$4" start change
  start=$(now)
  while true; do
    shot "$name"
    change=$(differ "$before" "$name")
    (($(echo "$change < $share" | bc))) && break
    (($(echo "$(now) - $start > $limit" | bc))) && break
    sleep 0.5
  done
  echo "$change"
}
window() { xdotool search --name '^Keepward$' | head -1; }
click() { xdotool mousemove "$1" "$2" click 1; }
alive() { kill -0 "$game_pid" 2>/dev/null; }
# The share of one core that the game and all its threads used over the next N seconds.
cpu() {
  local ticks before after
  ticks=$(getconf CLK_TCK)
  before=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
  sleep "$1"
  after=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
  echo "($after - $before) * 100 / $ticks / $1" | bc
}
# Waits up to N seconds for the game's output to hold more than COUNT lines with TEXT.
wait_for_line() {
  local log="$1" text="$2" limit="$3" count="${4:-0}" start
  start=$(now)
  until (($(lines "$log" "$text") > count)); do
    (($(echo "$(now) - $start > $limit" | bc))) && return 1
    sleep 0.02
  done
}
lines() { grep -c -- "$2" "$1" || true; }
# Waits up to N seconds for the pixel at X, Y to pass the test, in bash arithmetic on r, g and b.
wait_for_color() {
  local x="$1" y="$2" condition="$3" limit="$4" start r g b
  start=$(now)
  while true; do
    read -r r g b < <(color "$x" "$y")
    (($condition)) && return 0
    (($(echo "$(now) - $start > $limit" | bc))) && return 1
    sleep 0.02
  done
}
start_button_shown() { wait_for_color 700 454 'r > 200 && g > 170 && b < 140' "$1"; }

launch_times=()
load_times=()
for launch in $(seq "$launches"); do
  log="$out/game$launch.log"
  # Through the tutorial already, whose pages would stop the battle now and then.
  mkdir -p "$out/data$launch"
  echo '{"TutorialPassed": 1, "TutorialPassedCurses": 1}' >"$out/data$launch/preferences.json"
  started=$(now)
  "$game" --data-dir "$out/data$launch" --size 1600x900 --developer >"$log" 2>&1 &
  game_pid=$!
  start_button_shown 30 || { report "launch $launch reaches the main menu" FAIL "-"; break; }
  launch_times+=("$(seconds_since "$started")")

  if ((launch == 1)); then
    sleep 2
    menu_cpu=$(cpu "$measure")
  fi
  menus=$(lines "$log" "is the current menu")
  click 800 454
  wait_for_line "$log" "is the current menu" 20 "$menus"
  sleep 1
  click 350 458
  wait_for_line "$log" "Setup is the current menu" 20
  sleep 1
  began=$(now)
  click 800 772
  if wait_for_line "$log" "loading screen was unloaded" 60; then
    load_times+=("$(seconds_since "$began")")
  else
    report "launch $launch: Begin ends the loading screen" FAIL "-"
  fi
  ((launch == launches)) && break
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=
done

launch_median=$(printf '%s\n' "${launch_times[@]}" | median)
load_median=$(printf '%s\n' "${load_times[@]:-99}" | median)
report "launch to main menu (median of ${#launch_times[@]})" \
  "$( (($(echo "$launch_median <= 1.5" | bc))) && echo ok || echo SLOW)" "${launch_median} s"
report "Begin to loading screen gone (median of ${#load_times[@]})" \
  "$( (($(echo "$load_median <= 1.5" | bc))) && echo ok || echo SLOW)" "${load_median} s"
report "main menu's processor use" "$( ((menu_cpu < 100)) && echo ok || echo BUSY)" "${menu_cpu} % of a core"

# The first map, before its first wave, and then paused.
sleep "$settle"
battle_cpu=$(cpu "$measure")
xdotool key Escape
sleep "$settle"
shot paused
paused_cpu=$(cpu "$measure")
report "a paused battle's processor use" "$( ((paused_cpu < 100)) && echo ok || echo BUSY)" \
  "${paused_cpu} % of a core (${battle_cpu} % playing)"

# Resizing while paused: the picture comes back as it was.
id=$(window)
for size in "64 64" "1 1" "7680 4320" "1600 900"; do
  xdotool windowsize "$id" $size
  sleep "$settle"
  alive || break
done
change=$(shot_like resized paused 0.02 30)
report "resized to 64x64, 1x1, 7680x4320 and back" \
  "$(alive && (($(echo "$change < 0.02" | bc))) && echo ok || echo FAIL)" "$change of the picture changed"

# Minimised, as a window manager does it: marked hidden and unmapped.
xprop -id "$id" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
xdotool windowunmap "$id"
sleep "$settle"
hidden_cpu=$(cpu "$measure")
xprop -id "$id" -remove _NET_WM_STATE
xdotool windowmap "$id"
change=$(shot_like restored paused 0.02 30)
report "minimised and restored" \
  "$(alive && ((hidden_cpu < 20)) && (($(echo "$change < 0.02" | bc))) && echo ok || echo FAIL)" \
  "${hidden_cpu} % of a core while minimised; $change of the picture changed"

# Playing again, the hero walking and the mouse at the left edge, which scrolls; then the focus
# goes, and the release of the key with it.
xdotool windowfocus --sync "$id"
xdotool key Escape
sleep 1
xdotool mousemove 0 450 keydown d
sleep 0.3
shot scrolling
sleep 1
shot scrolling-later
scrolled=$(differ scrolling scrolling-later)
# A loaded machine draws late: it may take longer to scroll so far.
for _ in $(seq 8); do
  (($(echo "$scrolled > 0.2" | bc))) && break
  sleep 0.5
  shot scrolling-later
  scrolled=$(differ scrolling scrolling-later)
done
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ { print $4 }')"
xdotool keyup d
# The last frames drawn before the focus went may still be on their way; a camera that runs away
# never comes to rest, and fails below.
sleep 0.5
shot unfocused
for _ in $(seq 20); do
  sleep 0.5
  shot unfocused-next
  (($(echo "$(differ unfocused unfocused-next) < 0.05" | bc))) && break
  mv "$out/unfocused-next.png" "$out/unfocused.png"
done
sleep 2
shot unfocused-later
change=$(differ unfocused unfocused-later)
report "focus lost with a key held, mouse at an edge" \
  "$(alive && (($(echo "$change < 0.05 && $scrolled > 0.2" | bc))) && echo ok || echo FAIL)" \
  "$change of the picture changed in 2 s ($scrolled in 1 s before)"
xdotool windowfocus --sync "$id"
xdotool mousemove 800 450
sleep 1

# A 5 s stall.
kill -STOP "$game_pid"
sleep 5
kill -CONT "$game_pid"
sleep 2
shot stalled
report "a 5 s stall" "$(alive && [[ $(python3 "$here/screen.py" "$framebuffer" blank) == 0 ]] && echo ok || echo FAIL)" "-"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
report "SIGTERM quits cleanly" "$( ((status == 0)) && echo ok || echo FAIL)" "exit status $status"
problems=$(cat "$out"/game*.log | { grep -c -i -E '^(error|assert|exception)' || true; })
report "no error in the game's output" "$( ((problems == 0)) && echo ok || echo FAIL)" "$problems lines"

{
  echo "Window attack on $(basename "$build"), machine load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  echo "| check                                        |      | figure |"
  echo "|---|---|---|"
  printf '%s\n' "${results[@]}"
  echo
  echo "Launches: ${launch_times[*]} s; loadings: ${load_times[*]:-none} s"
} | tee "$out/summary.txt"
# Speed goals are reported, not failed on: this machine is shared and its times are noisy.
((failures == 0)) || ! grep -q '| FAIL |' "$out/summary.txt"
