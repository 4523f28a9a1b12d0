#!/usr/bin/env bash
# Plays run after run in one process, and tells whether the game's memory levels off and how
# high it climbs.
#
#   tools/attack/memory.sh [OUT]
#
# runs, side by side (at most four at a time), each leaving its output and error output in OUT/NAME
# (/tmp/keepward-attack-memory unless given):
#   campaigns - CAMPAIGNS (10) careful campaigns, one after another in one release playtester
#               (`--plays`), with the warrior on seed 4: the memory held after each;
#   endless   - ENDLESS (15) careful endless plays in one release playtester, about an hour of game
#               time together: the memory held after each;
#   leaks     - LEAKED (2) careful campaigns in one sanitize playtester, whose leak check at exit
#               must find nothing;
#   drawn     - one careful campaign of the release playtester that also draws, with `--shots`,
#               on the software rasteriser (LIBGL_ALWAYS_SOFTWARE=1).
# Then a table of the memory held after each play (MiB, from /proc: VmRSS once the play is back at
# the main menu, and VmHWM, the most held so far), and a table of each part: its plays, how they
# ended, the first and the last play's memory, the peak and the goal. It fails when a play crashed,
# logged an error or was stuck, when a leak was found, when the peak passes its goal (PEAK_GOAL,
# 150 MiB, and DRAWN_PEAK_GOAL, 500 MiB) or when the memory after the last play stands more than
# GROWTH (10) MiB above that after the middle play of its part, which is what memory that does not
# level off shows.
#
# PLAYTEST and SANITIZED_PLAYTEST name other playtesters (build/release and build/sanitize by
# default); PARTS (all four) names the parts to run, as "campaigns endless".
set -euo pipefail

if [ "${1:-}" = -h ] || [ "${1:-}" = --help ]; then
  sed -n '2,28p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
out=${1:-/tmp/keepward-attack-memory}
root=$(cd "$(dirname "$0")/../.." && pwd)
campaigns=${CAMPAIGNS:-10}
endless=${ENDLESS:-15}
leaked=${LEAKED:-2}
growth=${GROWTH:-10}
peak_goal=${PEAK_GOAL:-150}
drawn_peak_goal=${DRAWN_PEAK_GOAL:-500}
parts=${PARTS:-campaigns endless leaks drawn}
playtest=${PLAYTEST:-$root/build/release/keepward-playtest}
sanitized_playtest=${SANITIZED_PLAYTEST:-$root/build/sanitize/keepward-playtest}

[ -x "$playtest" ] || { echo "no playtester at $playtest: build the release preset" >&2; exit 1; }
if [[ " $parts " == *" leaks "* ]] && [ ! -x "$sanitized_playtest" ]; then
  echo "no playtester at $sanitized_playtest: build the sanitize preset, or leave out leaks" >&2
  exit 1
fi

rm -rf "${out:?}"
mkdir -p "$out"
careful=(--style careful --hero Warrior --seed 4)
command_of() {
  case $1 in
    campaigns) echo "$playtest" "${careful[@]}" --plays "$campaigns" ;;
    endless) echo "$playtest" "${careful[@]}" --mode endless --plays "$endless" ;;
    leaks) echo "$sanitized_playtest" "${careful[@]}" --plays "$leaked" ;;
    drawn) echo env LIBGL_ALWAYS_SOFTWARE=1 "$playtest" "${careful[@]}" --shots "$out/drawn/shots" ;;
    *) echo "no such part: $1" >&2 && exit 1 ;;
  esac
}

pids=()
for part in $parts; do
  mkdir -p "$out/$part"
  command_of "$part" >"$out/$part/command"
  (
    status=0
    # The leaks that the libraries below the game keep are the tests' own to pass over.
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp $(cat "$out/$part/command") \
      >"$out/$part/output.txt" 2>"$out/$part/errors.txt" || status=$?
    echo "$status" >"$out/$part/status"
  ) &
  pids+=($!)
done
wait "${pids[@]}"

python3 - "$out" "$growth" "$peak_goal" "$drawn_peak_goal" $parts <<'EOF'
import json, re, sys
out, growth, peak_goal, drawn_goal, parts = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), \
    float(sys.argv[4]), sys.argv[5:]
failed = False
rows = []
print("| part | play | result | map | game minutes | MiB held after | MiB at most so far |")
print("|---|---|---|---|---|---|---|")
for part in parts:
    folder = f"{out}/{part}"
    status = int(open(f"{folder}/status").read())
    errors = open(f"{folder}/errors.txt", errors="replace").read()
    plays = []
    for line in open(f"{folder}/output.txt", errors="replace"):
        if line.startswith('{"result"'):
            plays.append(json.loads(line))
    for play in plays:
        print(f"| {part} | {play['play']} | {play['result']} | {play['map']} | "
              f"{play['game_seconds'] / 60:.1f} | {play['rss_mb']:.1f} | {play['peak_rss_mb']:.1f} |")
    faults = []
    if status >= 128 or re.search(r"Sanitizer|runtime error:", errors) or not plays:
        faults.append("crashed" if "LeakSanitizer" not in errors else "leaked")
    if any(play["result"] == "stuck" for play in plays):
        faults.append("stuck")
    if any(play["errors"] for play in plays) or (status != 0 and not faults):
        faults.append("error")
    goal = drawn_goal if part == "drawn" else peak_goal
    peak = max((play["peak_rss_mb"] for play in plays), default=0)
    # Sanitized memory is the sanitizer's as much as the game's: only its leak check counts.
    if part != "leaks" and peak > goal:
        faults.append("over its goal")
    first = plays[0]["rss_mb"] if plays else 0
    last = plays[-1]["rss_mb"] if plays else 0
    # The first plays load what the later ones reuse; memory that does not level off grows on
    # through the second half.
    if part != "leaks" and len(plays) > 2 and last - plays[len(plays) // 2]["rss_mb"] > growth:
        faults.append("grows")
    minutes = sum(play["game_seconds"] for play in plays) / 60
    won = sum(play["result"] == "won" for play in plays)
    rows.append(f"| {part} | {len(plays)} | {won} | {minutes:.0f} | {first:.1f} | {last:.1f} | "
                f"{peak:.1f} | {'-' if part == 'leaks' else f'{goal:.0f}'} | "
                f"{', '.join(faults) or 'ok'} |")
    failed = failed or bool(faults)
print()
print("| part | plays | won | game minutes | MiB after the first | after the last | peak | goal | verdict |")
print("|---|---|---|---|---|---|---|---|---|")
print("\n".join(rows))
print()
print(f"each part's output is in {out}/PART")
sys.exit(1 if failed else 0)
EOF
