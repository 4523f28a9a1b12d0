#!/usr/bin/env bash
# Damages the files that the game keeps, and fills and locks the disk under it.
#
#   tools/attack/files.sh [OUT] [PLAYS]
#
# OUT (/tmp/keepward-attack-files unless given) is emptied, then gets a folder for each play: its
# data folder and its output. First a careful play writes a real slot (map 1 won). Then:
#   - PLAYS (40) plays of the playtester continue a copy of that slot damaged in one of many ways
#     (cut off, garbled, emptied, not an object, values of the wrong type, unknown ids, indices out
#     of range), one after another over the three inputs. Each must end without a crash or a hang,
#     back in a fresh run after the main menu told of the slot, or in the restored run; a slot that
#     was given up must be kept aside whole as SaveFile1.json.damaged.
#   - The readers' fuzz (FUZZ_RUNS, 100000 mangled files) and the restore's (FUZZ_RESTORES, 300
#     slots with values changed at random) run in the build's keepward-tests, and in the sanitize
#     build's too when there is one (a tenth as many).
#   - With root and tmpfs at hand (DISK=0 skips it): the slot is continued on a tiny disk that is
#     full, then on the same disk mounted read-only. The play must go on to its end, the old slot
#     stay as it was and the failed writes be logged.
# A table sums it up at the end, and the exit status is 1 if anything was bad.
#
# BUILD names the build (build/release); SANITIZE_BUILD the sanitized one (build/sanitize);
# BASE_OPTIONS how the first play goes (--until-map 1).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-/tmp/keepward-attack-files}
plays=${2:-40}
build=$(cd "${BUILD:-$root/build/release}" && pwd)
sanitized=${SANITIZE_BUILD:-$root/build/sanitize}
fuzz_runs=${FUZZ_RUNS:-100000}
fuzz_restores=${FUZZ_RESTORES:-300}
disk=${DISK:-1}
playtest=$build/keepward-playtest
inputs=(mouse gamepad touch)

rm -rf "$out"
mkdir -p "$out"
results=$out/results
: >"$results"

echo "Writing a real slot"
base=$out/base
# shellcheck disable=SC2086
"$playtest" --style careful --seed 4 ${BASE_OPTIONS:---until-map 1} --data-dir "$base" \
  >"$out/base.out" 2>&1 || [ -s "$base/Campaign Saves/SaveFile1.json" ]
slot="Campaign Saves/SaveFile1.json"
[ -s "$base/$slot" ] || { echo "the careful play left no slot" >&2; exit 1; }

# Writes the damaged slot of that kind and number into the data folder.
damage() {
  python3 - "$base/$slot" "$1/$slot" "$2" "$3" <<'EOF'
import json, random, sys
source, target, kind, number = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
text = open(source, encoding="utf-8").read()
rng = random.Random(number)
document = json.loads(text)
keys = sorted(document)
strangers = [None, True, -1, 99, 2147483647, -3e38, "NoSuchThing", "", [], [1, "x"], {}]
if kind == "cut":
    text = text[: rng.randrange(1, len(text) - 1)]
elif kind == "garbled":
    at = rng.randrange(len(text))
    text = text[:at] + "".join(chr(rng.randrange(1, 256)) for _ in range(rng.randrange(1, 40))) + text[at + 20:]
elif kind == "emptied":
    text = rng.choice(["", "  \n", "{}", "\0" * 512])
elif kind == "not-an-object":
    text = rng.choice(["[1, 2]", "17", '"slot"', "null"])
else:
    for _ in range(rng.randrange(1, 4)):
        key = rng.choice(keys)
        if kind == "wrong-type":
            document[key] = rng.choice(strangers)
        elif kind == "unknown-id":
            strings = [k for k in keys if isinstance(document[k], str) and document[k]]
            document[rng.choice(strings)] = "NoSuch%d" % rng.randrange(1000)
        else:  # out-of-range
            numbers = [k for k in keys if isinstance(document[k], int) and not isinstance(document[k], bool)]
            document[rng.choice(numbers)] = rng.choice([-1, -7, 5, 99, 2147483647])
    text = json.dumps(document, indent=1)
open(target, "w", encoding="utf-8", errors="surrogateescape").write(text)
EOF
}

# Runs the playtester on the data folder and prints "exit=N result=R scene=S errors=E".
play() {
  local data=$1 output=$2
  shift 2
  local status=0
  timeout 300 "$playtest" --data-dir "$data" "$@" >"$output" 2>&1 || status=$?
  python3 - "$output" "$status" <<'EOF'
import json, sys
output, status = sys.argv[1], int(sys.argv[2])
last = {}
for line in open(output, encoding="utf-8", errors="replace"):
    if line.startswith("{"):
        try:
            last = json.loads(line)
        except ValueError:
            pass
print(f"exit={status} result={last.get('result', '-')} scene={last.get('scene', '-')} "
      f"errors={last.get('errors', '-')}")
EOF
}

kinds=(cut garbled emptied not-an-object wrong-type unknown-id out-of-range)
echo "Continuing $plays damaged slots"
for ((number = 1; number <= plays; ++number)); do
  kind=${kinds[$((number % ${#kinds[@]}))]}
  input=${inputs[$((number % 3))]}
  data=$out/damaged-$number
  cp -r "$base" "$data"
  damage "$data" "$kind" "$number"
  cp "$data/$slot" "$out/damaged-$number.slot"
  verdict=$(play "$data" "$out/damaged-$number.out" --resume --style idle --until-map 1 \
    --input "$input" --minutes 2)
  problem=
  case $verdict in
    exit=1[2-9][0-9]*) problem="crashed or hung" ;;
    *result=stopped*) problem="stuck in the first map until the clock ran out" ;;
    *result=-*) problem="no outcome" ;;
  esac
  if [ -e "$data/$slot.damaged" ] && ! cmp -s "$data/$slot.damaged" "$out/damaged-$number.slot"; then
    problem="${problem:+$problem; }kept aside altered"
  fi
  given_up=$([ -e "$data/$slot.damaged" ] && echo kept-aside || echo in-place)
  # A blank or emptied file is a free slot, which starts a new run.
  if grep -q "could not be continued\|cannot be restored" "$out/damaged-$number.out" &&
    [ "$given_up" = in-place ]; then
    problem="${problem:+$problem; }given up but not kept aside"
  fi
  echo "damaged $kind $input $given_up $verdict ${problem:+BAD: $problem}" | tee -a "$results"
done

fuzz() {
  local tests=$1 label=$2 runs=$3 restores=$4 status=0
  [ -x "$tests" ] && [ $((runs + restores)) -gt 0 ] || return 0
  echo "Fuzzing ($label)"
  KEEPWARD_FUZZ_RUNS=$runs KEEPWARD_FUZZ_RESTORES=$restores KEEPWARD_FUZZ_SEED=$RANDOM \
    "$tests" --gtest_filter='ReaderFuzz*:*RandomlyChanged*' >"$out/fuzz-$label.out" 2>&1 || status=$?
  local summary
  summary=$(grep -E "restored, .* given up" "$out/fuzz-$label.out" | tail -1 || true)
  echo "fuzz $label runs=$runs restores=$restores exit=$status $summary" \
    "$([ $status -eq 0 ] || echo BAD: see fuzz-$label.out)" | tee -a "$results"
}
fuzz "$build/keepward-tests" shipped "$fuzz_runs" "$fuzz_restores"
fuzz "$sanitized/keepward-tests" sanitized $((fuzz_runs / 10)) $((fuzz_restores / 10))

# A disk that is full, then read-only: the old slot stays, the failures are logged, play goes on.
tiny=$out/tiny
if [ "$disk" = 1 ] && [ "$(id -u)" = 0 ] && mkdir -p "$tiny" &&
  mount -t tmpfs -o size=256k tmpfs "$tiny" 2>/dev/null; then
  trap 'umount "$tiny" 2>/dev/null || true' EXIT
  mkdir -p "$tiny/data/Campaign Saves"
  cp "$base/$slot" "$tiny/data/$slot"
  cp "$base"/preferences*.json "$tiny/data/"
  dd if=/dev/zero of="$tiny/filler" bs=1k 2>/dev/null || true
  cp "$tiny/data/$slot" "$out/disk.slot"
  for state in full read-only; do
    [ "$state" = read-only ] && mount -o remount,ro "$tiny"
    verdict=$(play "$tiny/data" "$out/disk-$state.out" --resume --style careful --until-map 2 \
      --minutes 5)
    problem=
    case $verdict in
      *result=stopped* | *result=won*) ;;
      *) problem="the play did not go on to its end" ;;
    esac
    cmp -s "$tiny/data/$slot" "$out/disk.slot" || problem="${problem:+$problem; }the old slot changed"
    grep -q "Could not write .*SaveFile1.json" "$out/disk-$state.out" ||
      problem="${problem:+$problem; }no failed save was logged"
    echo "disk $state $verdict ${problem:+BAD: $problem}" | tee -a "$results"
  done
  umount "$tiny"
  trap - EXIT
else
  echo "disk skipped (needs root and tmpfs)" | tee -a "$results"
fi

python3 - "$results" <<'EOF'
import collections, sys
rows = [line.split() for line in open(sys.argv[1])]
bad = [" ".join(row) for row in rows if "BAD:" in row]
print()
print("| what | runs | bad | details |")
print("|---|---|---|---|")
damaged = [row for row in rows if row[0] == "damaged"]
for kind in sorted({row[1] for row in damaged}):
    chosen = [row for row in damaged if row[1] == kind]
    outcomes = collections.Counter(row[3] for row in chosen)
    print(f"| slot {kind}, continued | {len(chosen)} | {sum('BAD:' in r for r in chosen)} | "
          + ", ".join(f"{k} {v}" for k, v in sorted(outcomes.items())) + " |")
for row in rows:
    if row[0] in ("fuzz", "disk"):
        print(f"| {row[0]} {row[1]} | 1 | {int('BAD:' in row)} | {' '.join(row[2:])} |")
print()
for line in bad:
    print(line)
sys.exit(1 if bad else 0)
EOF
