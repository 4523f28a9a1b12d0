#!/usr/bin/env bash
# Plays one setting of the playtester over many seeds, a few at a time, each play from a fresh
# data folder and without retries, and keeps what each play printed and recorded.
#
#   tools/balance/sweep.sh OUT NAME SEEDS [PLAYTEST OPTIONS...]
#
# plays seeds 1 to SEEDS with the options given and leaves, for each seed N, OUT/NAME/N/output.txt
# (the playtester's output, its last line the JSON of how the play ended) and OUT/NAME/N/data (the
# data folder, with the run's analytics.jsonl). PLAYTEST names the playtester (the release build's
# by default) and JOBS how many plays run side by side (6 by default).
set -euo pipefail

if [ $# -lt 3 ]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
out=$1 name=$2 seeds=$3
shift 3
root=$(cd "$(dirname "$0")/../.." && pwd)
playtest=${PLAYTEST:-$root/build/release/keepward-playtest}
jobs=${JOBS:-6}
[ -x "$playtest" ] || { echo "no playtester at $playtest: build the release preset" >&2; exit 1; }

rm -rf "${out:?}/$name"
mkdir -p "$out/$name"
printf '%s\n' "$@" >"$out/$name/options.txt"

play_one() {
  local seed=$1 folder="$out/$name/$1"
  shift
  mkdir -p "$folder/data"
  # A play that fails still leaves its output; the report counts it as it ended.
  "$playtest" --seed "$seed" --data-dir "$folder/data" "$@" >"$folder/output.txt" \
    2>"$folder/errors.txt" || true
}
export -f play_one
export out name playtest

seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'play_one "$@"' _ {} "$@"
echo "$out/$name: $seeds plays"
