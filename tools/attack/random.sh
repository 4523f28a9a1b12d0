#!/usr/bin/env bash
# Plays the game at random, many times over, and tells every play that went wrong.
#
#   tools/attack/random.sh [OUT]
#
# plays `keepward-playtest --style random --minutes MINUTES` PLAYS times (200), on seeds 1 to
# PLAYS, the inputs taken in turn (mouse, gamepad, touch); every tenth play (SANITIZED of them, 20)
# runs the sanitize build's playtester, the others the release build's. JOBS plays (6) run side by
# side. Each play leaves its output, its error output and its data folder in OUT/N
# (/tmp/keepward-attack-random unless given). A play fails when it
#   crashed  - was killed by a signal, a sanitizer reported, or it printed no result;
#   error    - logged an error;
#   stuck    - stayed on a screen that could not be left;
#   paused   - left the game paused with nothing open to unpause it.
# The plays that failed are listed with the command that plays them again, then a table sums the
# plays up; the exit status is not 0 if any failed.
#
# PLAYTEST and SANITIZED_PLAYTEST name other playtesters (build/release and build/sanitize by
# default); FIRST_SEED moves the seeds (FIRST_SEED to FIRST_SEED + PLAYS - 1).
set -euo pipefail

if [ "${1:-}" = -h ] || [ "${1:-}" = --help ]; then
  sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
out=${1:-/tmp/keepward-attack-random}
root=$(cd "$(dirname "$0")/../.." && pwd)
plays=${PLAYS:-200}
sanitized=${SANITIZED:-20}
jobs=${JOBS:-6}
minutes=${MINUTES:-10}
first_seed=${FIRST_SEED:-1}
playtest=${PLAYTEST:-$root/build/release/keepward-playtest}
sanitized_playtest=${SANITIZED_PLAYTEST:-$root/build/sanitize/keepward-playtest}

[ -x "$playtest" ] || { echo "no playtester at $playtest: build the release preset" >&2; exit 1; }
if [ "$sanitized" -gt 0 ] && [ ! -x "$sanitized_playtest" ]; then
  echo "no playtester at $sanitized_playtest: build the sanitize preset, or set SANITIZED=0" >&2
  exit 1
fi

rm -rf "${out:?}"
mkdir -p "$out"
# Every STEP-th play is sanitized, so that those too spread over the inputs.
step=$((sanitized > 0 ? (plays + sanitized - 1) / sanitized : plays + 1))
inputs=(mouse gamepad touch)
for ((play = 1; play <= plays; ++play)); do
  binary=$playtest
  if ((sanitized > 0 && play % step == 0 && play / step <= sanitized)); then
    binary=$sanitized_playtest
  fi
  # Named after the build's folder: release, sanitize, dev.
  build=$(basename "$(dirname "$binary")")
  mkdir -p "$out/$play/data"
  printf '%s\n' "$build" >"$out/$play/build"
  printf '%q ' "$binary" --style random --minutes "$minutes" --seed $((first_seed + play - 1)) \
    --input "${inputs[(play - 1) % 3]}" --data-dir "$out/$play/data" >"$out/$play/command"
done

play_one() {
  local folder=$out/$1 status=0
  # The sanitizers' reports go to the error output with the rest; the leaks that the libraries
  # below the game keep are the tests' own to pass over.
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp bash -c "exec $(cat "$folder/command")" \
    >"$folder/output.txt" 2>"$folder/errors.txt" || status=$?
  echo "$status" >"$folder/status"
}
export -f play_one
export out root

seq 1 "$plays" | xargs -P "$jobs" -I{} bash -c 'play_one "$@"' _ {}

# How each play ended, as one word: ok, or the first of the faults above that it shows.
verdict() {
  local folder=$1 status last
  status=$(cat "$folder/status")
  last=$(tail -n 1 "$folder/output.txt")
  if ((status >= 128)) || grep -qE 'Sanitizer|runtime error:' "$folder/errors.txt" ||
    [[ $last != '{"result"'* ]]; then
    echo crashed
  elif [[ $last == *'"result": "stuck"'* ]]; then
    echo stuck
  elif grep -q 'stays paused' "$folder/errors.txt" ||
    [[ $last == *'"time_scale": 0.00, "open_panels": 0,'* ]]; then
    echo paused
  elif [[ $last != *'"errors": 0,'* ]] || ((status != 0)); then
    echo error
  else
    echo ok
  fi
}

declare -A count
builds=()
failed=0
for ((play = 1; play <= plays; ++play)); do
  folder=$out/$play
  build=$(cat "$folder/build")
  [[ " ${builds[*]} " == *" $build "* ]] || builds+=("$build")
  input=${inputs[(play - 1) % 3]}
  word=$(verdict "$folder")
  result=$(tail -n 1 "$folder/output.txt" | grep -o '"result": "[a-z]*"' | cut -d'"' -f4 || true)
  count[$build/$input/plays]=$((${count[$build/$input/plays]:-0} + 1))
  count[$build/$input/$word]=$((${count[$build/$input/$word]:-0} + 1))
  [ -z "$result" ] || count[$build/$input/r-$result]=$((${count[$build/$input/r-$result]:-0} + 1))
  if [ "$word" != ok ]; then
    failed=$((failed + 1))
    echo "$word: play $play ($build): $(cat "$folder/command")"
    grep -v '^--input' "$folder/errors.txt" | head -n 5 | sed 's/^/    /' || true
  fi
done

echo
echo "| build | input | plays | lost | won | stopped | crashed | error | stuck | paused |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for build in "${builds[@]}"; do
  for input in "${inputs[@]}"; do
    [ -n "${count[$build/$input/plays]:-}" ] || continue
    row="| $build | $input"
    for word in plays r-lost r-won r-stopped crashed error stuck paused; do
      row+=" | ${count[$build/$input/$word]:-0}"
    done
    echo "$row |"
  done
done
echo
echo "$plays plays, $failed failed; each play's output is in $out/N"
[ "$failed" -eq 0 ]
