#!/usr/bin/env bash
# Builds the release programs and opens the bundled demo project in the editor.
# Usage: tools/run.sh [--new-demo] [editor arguments...]
# The demo project is made with make-demo only when build/release/demo/Demo.adv is not there, so
# an author's saved changes to it stay; --new-demo makes it anew (replacing those changes).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
new_demo=0
editor_args=()
for arg in "$@"; do
  if [ "$arg" = "--new-demo" ]; then new_demo=1; else editor_args+=("$arg"); fi
done
bash "$root/tools/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF -DQUENDREL_BENCH=OFF >/dev/null
cmake --build "$build"
if [ "$new_demo" = 1 ] || [ ! -f "$build/demo/Demo.adv" ]; then
  "$build/tools/make-demo" "$build/demo" >/dev/null
fi
exec "$build/editor/quendrel" "$build/demo/Demo.adv" "${editor_args[@]}"
