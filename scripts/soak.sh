#!/usr/bin/env bash
# The long random-event soak of the program's windows, with AddressSanitizer
# and UndefinedBehaviorSanitizer: builds lumivar_soak into build-sanitized/
# and plays EVENTS events (100,000 unless given) from SEED (1 unless given).
#   bash scripts/soak.sh [EVENTS] [SEED]
# A finding prints the seed, the event number and the events before it;
# SOAK_TRACE=FILE writes every event to FILE as well.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
events="${1:-100000}"
seed="${2:-1}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVAR_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitized" --target lumivar_soak -j "$(nproc)" >/dev/null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
exec "$root/build-sanitized/soak/lumivar_soak" "$events" "$seed"
