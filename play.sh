#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are handed to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  source scripts/common.sh
  install_packages
  build release keepward
)
exec "$root/build/release/keepward" "$@"
