#!/usr/bin/env bash
# Runs clang-tidy 16 (older ones cannot read this C++20), with the checks of .clang-tidy, over the game, its tools
# and its tests, on every core.
# Usage: scripts/tidy.sh [--fix] [file regex...]   --fix applies the fixes that the checks offer.
# It reads build/compile_commands.json (BUILD_DIR=... for another build) and exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath --relative-to=. "${BUILD_DIR:-build}")

fix=()
if [[ ${1:-} == --fix ]]; then
  fix=(-fix)
  shift
fi

[[ -f $build/compile_commands.json ]] || cmake --preset release --log-level=WARNING
# The generated content sources must exist for the files that include them.
cmake --build "$build" >/dev/null

# The build compiles with GCC and a precompiled header, which clang cannot read. The copy of the database that
# clang-tidy reads includes the header's text instead, from a copy with no compiled header beside it, and leaves out
# the flags that only GCC knows.
mkdir -p "$build/tidy"
python3 - "$build/compile_commands.json" "$root/$build/tidy" "$root" <<'EOF'
import json, shlex, shutil, sys
source, folder, root = sys.argv[1:]
header = folder + "/precompiled.h"
gcc_only = {"-Winvalid-pch", "-Wno-restrict", "-Wno-maybe-uninitialized"}
seen, out = set(), []
for entry in json.load(open(source)):
    path = entry["file"]
    # StbCode.cpp only compiles the PNG library's own code.
    if not path.startswith(root + "/") or path.startswith(root + "/build") or path.endswith("/StbCode.cpp") or path in seen:
        continue
    seen.add(path)
    args = shlex.split(entry["command"])
    kept = []
    for arg in args:
        if kept and kept[-1] == "-include" and arg.endswith("cmake_pch.hxx"):
            shutil.copyfile(arg, header)
            kept.append(header)
        elif arg not in gcc_only:
            kept.append(arg)
    entry["command"] = shlex.join(kept)
    out.append(entry)
json.dump(out, open(folder + "/compile_commands.json", "w"), indent=1)
EOF

# Headers are reached through the links in build/include as well as directly.
run-clang-tidy-16 -quiet -clang-tidy-binary clang-tidy-16 -clang-apply-replacements-binary clang-apply-replacements-16 -j "$(nproc)" -p "$build/tidy" "${fix[@]}" \
  -header-filter="^$root/(src|tools|tests|$build/include)/" "$@" 2>&1 |
  sed -u 's/\x1b\[[0-9;]*m//g' | grep -vE '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter)' |
  tee "$build/tidy/findings.txt" || true

count=$(grep -cE '^/.*: (warning|error):' "$build/tidy/findings.txt" || true)
if ((count)); then
  echo "==> clang-tidy: $count findings (in $build/tidy/findings.txt)" >&2
  exit 1
fi
echo "==> clang-tidy: clean"
