#!/usr/bin/env bash
# Fuzzes one reader of outside data for real: builds its target with clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ and runs it from its seed corpus (fuzz/corpus/NAME/).
#   bash scripts/fuzz.sh NAME [SECONDS]        (60 seconds by default)
# NAME is one of the targets in fuzz/targets/: text settings bookmarks
# history notes viewer_link plain_name search_match page_markup results_page
# notes_window.
# Inputs that reach new code are kept in build-fuzz/corpus/NAME/; an input
# that breaks a check or trips a sanitizer is written to
# build-fuzz/findings/NAME/ (copy it into fuzz/corpus/NAME/ once mended, so
# the test command replays it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
targets=()
for file in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$file" .cpp)"); done
name="${1:-}"
seconds="${2:-60}"
if [[ ! " ${targets[*]} " == *" $name "* ]]; then
  echo "usage: bash scripts/fuzz.sh NAME [SECONDS]   NAME: ${targets[*]}" >&2
  exit 2
fi

"$root/scripts/install-deps.sh" clang libfuzzer-14-dev libclang-rt-14-dev
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVAR_FUZZ=ON >/dev/null
cmake --build "$build" --target "fuzz_$name" -j "$(nproc)" >/dev/null

mkdir -p "$build/corpus/$name" "$build/findings/$name"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The font library keeps its configuration for the life of the process: not the program's leak.
export LSAN_OPTIONS="suppressions=$root/fuzz/fontconfig-leaks.supp"
export QT_QPA_PLATFORM=offscreen
exec "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/$name/" "$build/corpus/$name" "$root/fuzz/corpus/$name"
