#!/usr/bin/env bash
# Fuzzing the parsers of outside input with libFuzzer (the targets of fuzz/).
#
#   tools/fuzz.sh TARGET SECONDS [libFuzzer options...]   builds, then fuzzes one target
#   tools/fuzz.sh all SECONDS [libFuzzer options...]      each target in turn
#   tools/fuzz.sh list                                    the targets
#
# The fuzz build is a configuration of its own in build/fuzz (clang, every library instrumented,
# AddressSanitizer and UndefinedBehaviorSanitizer), made on the first run and brought up to date
# on each. The seeds are written by fuzz-seeds into build/fuzz/seeds/TARGET (with the target's
# dictionary, if any, as TARGET.dict); inputs kept in fuzz/corpus/TARGET are seeds too. What a
# run finds that covers new code is kept in build/fuzz/corpus/TARGET for the next run; a crash,
# leak, hang (an input taking more than 10 s) or an allocation above 512 MB is written to
# build/fuzz/artifacts/TARGET/ and makes the script fail (after the other targets of "all").
#
# Environment: JOBS build jobs (default: the number of processors); FUZZ_FORK=N runs N fuzzing
# processes per target (libFuzzer's fork mode). Fuzzers run at nice 10.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

usage() {
  echo "usage: tools/fuzz.sh TARGET|all SECONDS [libFuzzer options...] | tools/fuzz.sh list" >&2
  exit 2
}

targets() {
  for f in "$root"/fuzz/*.cpp; do basename "$f" .cpp; done
}

[ $# -ge 1 ] || usage
if [ "$1" = list ]; then
  targets
  exit 0
fi
[ $# -ge 2 ] || usage
target="$1"
seconds="$2"
shift 2
[[ "$seconds" =~ ^[0-9]+$ ]] || usage
if [ "$target" != all ] && [ ! -f "$root/fuzz/$target.cpp" ]; then
  echo "fuzz: no target $target (tools/fuzz.sh list)" >&2
  exit 2
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DQUENDREL_FUZZ=ON -DQUENDREL_TESTS=OFF \
    -DQUENDREL_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target fuzz -j "${JOBS:-$(nproc)}"

# The harnesses' scratch folders go into a folder of this run's own, in memory where the machine
# has a memory file system with a gigabyte free (the harnesses that read files write one for
# every execution; extractions may write more).
scratch="$build/tmp"
if [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')" -ge 1048576 ] 2>/dev/null; then
  scratch="/dev/shm/quendrel-fuzz"
fi
export TMPDIR="$scratch/$$"
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Seeds are written anew whenever the seed writer was rebuilt.
if [ ! -f "$build/seeds/.made" ] || [ "$build/fuzz/fuzz-seeds" -nt "$build/seeds/.made" ]; then
  rm -rf "$build/seeds"
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz-seeds" "$build/seeds" >/dev/null
  touch "$build/seeds/.made"
fi

# Runs one target; prints its figures and returns libFuzzer's status.
run() {
  local name="$1"
  shift
  local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$build/logs" "$build/seeds/$name"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512
    -print_final_stats=1 -artifact_prefix="$artifacts/")
  [ -f "$build/seeds/$name.dict" ] && options+=(-dict="$build/seeds/$name.dict")
  [ -n "${FUZZ_FORK:-}" ] && options+=(-fork="$FUZZ_FORK")
  local dirs=("$corpus" "$build/seeds/$name")
  [ -d "$root/fuzz/corpus/$name" ] && dirs+=("$root/fuzz/corpus/$name")
  local status=0
  nice -n 10 "$build/fuzz/fuzz_$name" "${options[@]}" "$@" "${dirs[@]}" >"$log" 2>&1 || status=$?
  local execs
  execs="$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)"
  [ -n "$execs" ] || execs="$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)"
  if [ "$status" -eq 0 ]; then
    echo "fuzz: $name: ${execs:-?} executions in $seconds s, nothing found"
  else
    echo "fuzz: $name: FAILED after ${execs:-?} executions (status $status); log $log" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written|.*runtime error)' "$log" | head -20 >&2 || true
  fi
  return "$status"
}

failed=()
if [ "$target" = all ]; then
  for t in $(targets); do run "$t" "$@" || failed+=("$t"); done
else
  run "$target" "$@" || failed+=("$target")
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
