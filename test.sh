#!/usr/bin/env bash
# Sets the machine up, builds every program and runs the tests.
# With --sanitize first, does so under ASan and UBSan in build-sanitize/. Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  shift
fi

scripts/setup.sh
echo "==> Building ($preset)"
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
echo "==> Testing"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
