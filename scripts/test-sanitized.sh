#!/usr/bin/env bash
# Builds every test with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer into build-sanitized/ and runs them; any report fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVAR_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitized" -j "$(nproc)" "$@"
cd "$root/build-sanitized"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
