#!/usr/bin/env bash
# Installs the game into a fresh prefix and plays it from there with the source tree out of reach.
#
#   tools/attack/install.sh [OUT]
#
# OUT (/tmp/keepward-attack-install unless given) is emptied and gets the game's output and the
# prefix, PREFIX/bin/keepward with PREFIX/share/keepward, removed again at the end unless KEEP=1.
# The game runs from / in a mount namespace of its own in which the source tree and the build are
# hidden under empty folders (so `unshare` must be allowed; exit status 77 if it is not), in a
# window of an Xvfb of its own: its main menu must show, Start, New game and Begin must lead into a
# map that is saved to its slot, and SIGTERM must end it with exit status 0, nothing logged as an
# error. BUILD names the build (build/release).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-/tmp/keepward-attack-install}
build=$(cd "${BUILD:-$root/build/release}" && pwd)
xwindow=$root/tools/attack/xwindow.py
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "${out:?}"/*

# What the game is hidden from: the source tree, and the build if it lies elsewhere.
hidden=("$root")
[[ $build/ == "$root"/* ]] || hidden+=("$build")
# The prefix must stay in reach: anywhere but under a hidden folder.
prefix=$(mktemp -d /tmp/keepward-install-XXXXXX)
data=$prefix-data
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  [ "${KEEP:-0}" = 1 ] || rm -rf "$prefix" "$data" "$prefix.supp"
}
trap cleanup EXIT

# A sanitized game reads the leak check's suppressions when it starts, and fails if it cannot:
# those that lie in a hidden folder (as the tests' own do) are read from a copy beside the prefix.
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[2]}" "$prefix.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[2]}/suppressions=$prefix.supp}
  export LSAN_OPTIONS
fi

if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "install.sh: unshare is not allowed here, so the source tree cannot be hidden" >&2
  exit 77
fi

echo "Installing $build into $prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log"
du -sh "$prefix" | cut -f1 >"$out/size"

screen=$out/screen
mkdir -p "$screen"
exec {display}< <(Xvfb -displayfd 1 -nolisten tcp -fbdir "$screen" -screen 0 640x360x24 \
  2>"$screen/xvfb.log" & echo "pid $!")
read -r _ xvfb <&$display
read -r number <&$display
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# A shell of the namespace hides the folders, then becomes the game.
mounts=""
for folder in "${hidden[@]}"; do mounts+="mount -t tmpfs hidden '$folder' && "; done
unshare --user --map-root-user --mount sh -c \
  "${mounts}cd / && exec '$prefix/bin/keepward' --data-dir '$data' --size 640x360" \
  >"$out/game.out" 2>&1 &
pid=$!

# The main menu's buttons are golden, most else of the menus is not.
golden() {
  local red green blue
  read -r red green blue < <(python3 "$root/tools/attack/screen.py" "$screen/Xvfb_screen0" \
    color "$1" "$2")
  [ "$red" -gt 200 ] && [ "$blue" -lt 160 ]
}
not() { ! "$@"; }
await() {
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 $pid 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

verdict=ok
# Start is looked at left of its middle, where the cursor, which starts in the middle, is not.
if ! await golden 270 181; then
  verdict="the main menu never showed"
elif ! xdotool mousemove 320 181 click 1 || ! await golden 140 184; then
  verdict="the slots never showed"
elif ! xdotool mousemove 140 184 click 1 || ! await not golden 140 184; then
  verdict="the setup never showed"
elif ! xdotool sleep 1 mousemove 320 309 click 1 ||
  ! await test -s "$data/Campaign Saves/SaveFile1.json"; then
  verdict="the map was never saved"
fi
sleep 2
kill -TERM $pid 2>/dev/null || true
status=0
wait $pid || status=$?

if [ "$verdict" = ok ] && [ $status != 0 ]; then verdict="exit status $status"; fi
if [ "$verdict" = ok ] && grep -qE '^(error|critical):' "$out/game.out"; then
  verdict="errors were logged"
fi
echo
echo "| what | result |"
echo "|---|---|"
echo "| installed | $(cat "$out/size") in $prefix |"
echo "| played from / with $(printf '%s ' "${hidden[@]}")hidden | $verdict |"
if [ "$verdict" != ok ]; then
  cat "$out/game.out"
  exit 1
fi
