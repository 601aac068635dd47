#!/usr/bin/env bash
# Builds the release programs and opens the bundled demo project in the editor, or plays it.
# Usage: tools/run.sh [--new-demo] [--play] [editor or game arguments...]
# The demo project is made with make-demo only when build/release/demo/Demo.adv is not there, so
# an author's saved changes to it stay; --new-demo makes it anew (replacing those changes).
# --play builds the demo's game into build/release/demo-game/ (with those changes) and starts it
# in a window instead of the editor; the saves of earlier plays stay.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
new_demo=0
play=0
args=()
for arg in "$@"; do
  case "$arg" in
    --new-demo) new_demo=1 ;;
    --play) play=1 ;;
    *) args+=("$arg") ;;
  esac
done
bash "$root/tools/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF -DQUENDREL_BENCH=OFF >/dev/null
cmake --build "$build"
if [ "$new_demo" = 1 ] || [ ! -f "$build/demo/Demo.adv" ]; then
  "$build/tools/make-demo" "$build/demo" >/dev/null
fi
if [ "$play" = 1 ]; then
  "$build/tools/quendrel-tool" build "$build/demo/Demo.adv" "$build/demo-game/Demo" >/dev/null
  cd "$build/demo-game"
  exec ./Demo -window "${args[@]}"
fi
exec "$build/editor/quendrel" "$build/demo/Demo.adv" "${args[@]}"
