#!/usr/bin/env bash
# Sets the machine up, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
echo "==> Building"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target quarvel)
echo "==> Starting"
exec "$root/build/quarvel" "$@"
