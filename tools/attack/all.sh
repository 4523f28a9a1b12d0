#!/usr/bin/env bash
# Runs the long form of every attack on the game, one after another, and sums them up.
#   tools/attack/all.sh [OUT] [NAME...]
# Each attack writes under OUT/NAME (OUT is /tmp/keepward-attack unless given) and tells its own
# findings as it ends; the table at the end says which failed. NAMEs pick attacks (random, kill,
# files, window, memory, install); all of them run unless some are named. The release build must
# be built (`cmake --build --preset release`), and the sanitize build too for the plays that the
# random, files and memory attacks make under the sanitizers. Their own settings (PLAYS, KILLS,
# JOBS, ...) pass through the environment; see the head of each script and docs/reliability.md.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=${1:-/tmp/keepward-attack}
shift || true
[ $# -gt 0 ] || set -- random kill files window memory install
mkdir -p "$out"

declare -A status
declare -A took
for name in "$@"; do
  script=tools/attack/$name.sh
  [ -x "$script" ] || { echo "no attack named $name" >&2; exit 2; }
  echo "=== $name"
  start=$(date +%s)
  code=0
  "$script" "$out/$name" || code=$?
  case $code in
    0) status[$name]=passed ;;
    77) status[$name]="skipped (not possible here)" ;;
    *) status[$name]="FAILED ($code)" ;;
  esac
  took[$name]=$(( $(date +%s) - start ))
done

echo
echo "| attack | result | minutes |"
echo "|---|---|---|"
failed=0
for name in "$@"; do
  printf '| %s | %s | %s |\n' "$name" "${status[$name]}" \
    "$(awk -v s="${took[$name]}" 'BEGIN { printf "%.1f", s / 60 }')"
  [[ ${status[$name]} != FAILED* ]] || failed=1
done
exit $failed
