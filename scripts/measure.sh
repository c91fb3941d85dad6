#!/usr/bin/env bash
# Measures the real program on a virtual 1920x1080 screen without a window
# manager: the time from process start to the first page on the screen, the
# processor time it took until then, and its memory (peak VmHWM and current VmRSS) after the first page and after
# paging through the whole text with the scroll bar's track and arrows and
# the arrow keys. Prints a Markdown table.
#   bash scripts/measure.sh [RUNS]     (start-up is measured RUNS times, 3 by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"

if [ "${2:-}" != "--on-display" ]; then
  "$root/scripts/install-deps.sh"
  if ! command -v xdotool >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xdotool >/dev/null
  fi
  "$root/scripts/build.sh" --target lumivar --target lumivar_first_page_probe >/dev/null
  exec bash "$root/scripts/virtual-screen.sh" 1920x1080 bash "$0" "$runs" --on-display
fi

probe="$root/build/bench/lumivar_first_page_probe"
folder="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait_gone "$pid"
  rm -rf "$folder"
}
wait_gone() { while kill -0 "$1" 2>/dev/null; do sleep 0.1; done; }
trap cleanup EXIT

mib() { awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Waits until the program has worked through every event sent to it.
wait_idle() {
  local before after
  after="$(cpu_ticks "$1")"
  while :; do
    sleep 1
    before="$after"
    after="$(cpu_ticks "$1")"
    [ "$before" = "$after" ] && break
  done
}

# Places at 1920 x 1080 (pixels): the scroll bar column, a point of its track
# below the thumb (until the thumb reaches it, near the end of the text) and
# its down arrow.
bar_x=1721
track_y=1030
down_arrow_y=1046

times=()
cpus=()
first_hwm=0
first_rss=0
for ((run = 1; run <= runs; run++)); do
  rm -rf "${folder:?}"/*
  cp "$root/build/lumivar" "$folder/"
  read -r pid ms cpu < <("$probe" "$folder/lumivar")
  [ "$ms" = "timeout" ] && { echo "no page shown within 20 s" >&2; exit 1; }
  times+=("$ms")
  cpus+=("$cpu")
  sleep 1  # the splash closes
  wait_idle "$pid"
  first_hwm="$(mib "$pid" VmHWM)"
  first_rss="$(mib "$pid" VmRSS)"
  if ((run < runs)); then
    kill "$pid"
    wait_gone "$pid"
  fi
done

# Through the whole text: presses on the track page down, the held down arrow
# goes on to the end, and the Up key steps back line by line to the top.
xdotool mousemove "$bar_x" "$track_y"
xdotool click --repeat 400 --delay 25 1
wait_idle "$pid"
xdotool mousemove "$bar_x" "$down_arrow_y" mousedown 1
sleep 8
xdotool mouseup 1
wait_idle "$pid"
xdotool key --delay 1 --repeat 12000 Up
wait_idle "$pid"
paged_hwm="$(mib "$pid" VmHWM)"
paged_rss="$(mib "$pid" VmRSS)"
kill "$pid"
wait_gone "$pid"
pid=""

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "| Figure | Measured | Must beat |"
echo "| --- | --- | --- |"
echo "| From process start to the first page on the screen (median of $runs) | $(median "${times[@]}") ms | 2,200 ms |"
echo "| Processor time until the first page, the splash's wait aside (median of $runs) | $(median "${cpus[@]}") ms | 250 ms |"
echo "| Peak memory after the first page (VmHWM) | $first_hwm MiB | 45 MiB |"
echo "| Memory after the first page (VmRSS) | $first_rss MiB | |"
echo "| Peak memory after paging through the text (VmHWM) | $paged_hwm MiB | 48 MiB |"
echo "| Memory after paging through the text (VmRSS) | $paged_rss MiB | |"
