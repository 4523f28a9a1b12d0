#!/usr/bin/env bash
# Measures the balance of the game as shipped: the careful player with each hero at difficulty 0
# and 4, the idle player, each hero's other builds, and endless play; then prints the tables.
#
#   tools/balance/measure.sh [OUT] [SEEDS]
#
# OUT is where the plays are kept (/tmp/keepward-balance unless given), SEEDS how many seeds each
# setting of the two heroes plays (20); the other builds and endless play take half as many and
# a quarter. PLAYTEST and JOBS are passed on to sweep.sh.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/keepward-balance}
seeds=${2:-20}
sweep() { "$here/sweep.sh" "$out" "$@"; }

for hero in Warrior Archer; do
  sweep "careful-d0-$hero" "$seeds" --style careful --hero "$hero" --difficulty 0
  sweep "careful-d4-$hero" "$seeds" --style careful --hero "$hero" --difficulty 4
  sweep "idle-$hero" "$seeds" --style idle --hero "$hero" --until-map 1
done
# The builds that the setup does not choose first.
for pair in Warrior:Knight Warrior:Reaver Archer:Marksman Archer:Skirmisher; do
  sweep "build-${pair#*:}" $(((seeds + 1) / 2)) --style careful --hero "${pair%:*}" \
    --build "${pair#*:}"
done
# Endless play must end with the castle fallen; a play cut short by the clock says "stopped".
for hero in Warrior Archer; do
  sweep "endless-$hero" $(((seeds + 3) / 4)) --mode endless --style careful --hero "$hero" \
    --minutes 15
done
"$here/report.py" "$out"
