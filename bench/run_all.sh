#!/usr/bin/env bash
# Builds the optimised preset and runs every benchmark; each prints name=value
# lines. The window figures run on two cores (BENCH_CORES, default 0,1) as a
# small machine has them. Last, the figures that have goals, each beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
cores=${BENCH_CORES:-0,1}
{
  for source in bench/*.cpp; do
    name=$(basename "$source" .cpp)
    echo "== $name"
    LP_NUM_THREADS=2 taskset -c "$cores" "build/release/$name"
  done
  echo "== window_fps"
  taskset -c "$cores" bench/window_fps.sh
  echo "== screen_fill"
  taskset -c "$cores" bench/screen_fill.sh
} | tee "$out"

figure() { sed -n "s/^$1=//p" "$out" | tail -1; }
goal() {  # goal LABEL VALUE GOAL
  printf '%-50s %-16s goal %s\n' "$1" "${2:-missing}" "$3"
}
echo "== goals"
goal "software renderer: home fps" "$(figure software_home_12_fps)" ">= 60"
goal "software renderer: room fps (12 pets)" "$(figure software_room_12_fps)" ">= 60"
goal "GL, 2 cores: home fps (12 pets)" "$(figure opengl_home_12_fps)" ">= 60"
goal "GL, 2 cores: room fps (12 pets)" "$(figure opengl_room_12_fps)" ">= 60"
goal "GL, 2 cores: home main thread ms per frame" "$(figure opengl_home_12_main_cpu_ms_per_frame)" "< 8.33 (50 % of a core)"
goal "GL, 2 cores: room main thread ms per frame" "$(figure opengl_room_12_main_cpu_ms_per_frame)" "< 8.33 (50 % of a core)"
goal "GL: share of room frames over 17.5 ms (12 pets)" "$(figure opengl_room_12_slow_share)" "low"
goal "GL: room fps (500 pets)" "$(figure opengl_room_500_fps)" ">= 60"
goal "GL: room draw calls (500 pets)" "$(figure opengl_room_500_draw_calls)" "<= 1000 (2 a pet)"
goal "home draw calls, all (12 pets)" "$(figure opengl_home_12_draw_calls)" "no world pass under the home screen"
goal "windowed peak RSS MB, home (0 / 12 pets)" "$(figure opengl_home_0_peak_rss_mb) / $(figure opengl_home_12_peak_rss_mb)" "< 150 with 12"
goal "windowed peak RSS MB, room (12 / 500 pets)" "$(figure opengl_room_12_peak_rss_mb) / $(figure opengl_room_500_peak_rss_mb)" "< 150 with 12"
goal "windowed RSS growth MB a pet (12 to 500)" "$(awk -v a="$(figure opengl_room_12_peak_rss_mb)" -v b="$(figure opengl_room_500_peak_rss_mb)" 'BEGIN { printf "%.4f", (b - a) / 488 }')" "< 0.05"
goal "grid rescan ms (12 / 500 pets)" "$(figure grid_rescan_ms_12) / $(figure grid_rescan_ms_500)" "< 0.5 at 500"
goal "whole walk-grid scan ms (12 / 500 pets)" "$(figure grid_full_scan_ms_12) / $(figure grid_full_scan_ms_500)" "< 0.5 at 500"
goal "start-up to the home screen in a window, s" "$(figure window_first_home_frame_s)" "paced waits 7.5 s + real work"
goal "software rasteriser frame share of 60 Hz" "$(figure software_frame_budget_share)" "< 1"
goal "fill in screens, largest of every screen (12 pets)" "$(figure fill_screens_max)" "<= 2.5"
goal "hidden draw calls found, most on a screen" "$(figure hidden_calls_max)" "0 rasterised (each found is skipped)"
goal "headless screenshot ms (540x960 PNG)" "$(figure screenshot_ms)" "< 20"
goal "share of a screenshot spent encoding the PNG" "$(figure screenshot_encode_share)" "(was 0.58)"
