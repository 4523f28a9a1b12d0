#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over src/, tools/ and tests/ (or over the files
# that match the patterns given). It needs the release build to have been configured; it takes
# about half an hour over the whole tree, so test.sh leaves it out. TIDY_JOBS sets how many files
# are checked at once (3 unless set).
#
# The release build compiles with gcc's precompiled headers, which clang cannot read, so this
# writes a copy of the build's compile database without them and without gcc-only warnings.
set -euo pipefail
cd "$(dirname "$0")/.."

database=build/release/compile_commands.json
if [ ! -f "$database" ]; then
  echo "No $database yet: run 'cmake --preset release' first." >&2
  exit 1
fi

filtered=$(mktemp -d)
trap 'rm -rf "$filtered"' EXIT

python3 - "$database" "$filtered/compile_commands.json" <<'PY'
import json, os, re, sys

source, target = sys.argv[1], sys.argv[2]
build = os.path.abspath("build") + os.sep
kept = []
for entry in json.load(open(source)):
    if entry["file"].endswith(".cxx") or entry["file"].startswith(build):
        continue
    command = re.sub(r" -include \S*cmake_pch\.hxx", "", entry["command"])
    for flag in (" -Winvalid-pch", " -Wno-restrict", " -Wno-maybe-uninitialized", " -Werror"):
        command = command.replace(flag + " ", " ")
        if command.endswith(flag):
            command = command[: -len(flag)]
    entry["command"] = command
    kept.append(entry)
json.dump(kept, open(target, "w"), indent=1)
PY

[ $# -gt 0 ] || set -- '/(src|tools|tests)/'
run-clang-tidy -p "$filtered" -j "${TIDY_JOBS:-3}" -quiet "$@"
