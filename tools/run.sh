#!/usr/bin/env bash
# Builds the release programs, makes the bundled demo project and opens it in the editor.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF -DQUENDREL_BENCH=OFF >/dev/null
cmake --build "$build"
"$build/tools/make-demo" "$build/demo" >/dev/null
exec "$build/editor/quendrel" "$build/demo/Demo.adv" "$@"
