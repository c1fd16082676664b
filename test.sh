#!/usr/bin/env bash
# Installs what is missing and runs every check. It needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL limit the jobs on a shared machine.
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

tools/packages.sh test

echo "== Format"
find src tests tools benchmarks -name '*.h' -o -name '*.cpp' | xargs -P "$jobs" -n 50 clang-format-19 --dry-run --Werror

echo "== Release build, content and tests"
cmake --preset release >/dev/null
cmake --build build
ctest --test-dir build --parallel "$jobs" --output-on-failure --no-tests=error

echo "== The same tests under the address and undefined-behaviour sanitizers"
cmake --preset sanitize >/dev/null
cmake --build build/sanitize --target unit-tests playtest content-check
export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/sanitize --parallel "$jobs" --output-on-failure --no-tests=error --label-exclude long
