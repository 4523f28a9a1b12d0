#!/usr/bin/env bash
# Installs what is missing, then runs every test: first as shipped, then under the sanitizers.
# Name a preset (release, sanitize, dev) to run only that one.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages

# Versions of clang-format disagree on details, so only the one that the code follows may object.
if clang-format --version | grep 'version 14\.' >/dev/null; then
  announce "Checking the formatting"
  find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror
fi

[ $# -gt 0 ] || set -- release sanitize
for preset in "$@"; do
  build "$preset"
  announce "Testing ($preset)"
  ctest --preset "$preset" --parallel "$(nproc)"
done
