#!/usr/bin/env bash
# The game in a real window under Xvfb: the home screen, and the room with 12
# and 500 pets, on the GL renderer and on SDL's software one. For each prints
# fps, the share of frames over 17.5 ms, draw calls and the game thread's CPU
# per frame (over the last SECONDS of the run), the peak RSS, and the time from
# process start to the home screen. Usage: bench/window_fps.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
game=build/release/pawhaven
[ -x "$game" ] || { echo "build the release preset first (bench/run_all.sh does)" >&2; exit 1; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1  # Xvfb takes a moment to accept clients

# Where the Play button is, from the headless game's own dump (reference
# 1080 x 1920 units; the window shows them at half size).
printf 'wait-until screen HomeUI 30\ndump Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n' >"$work/find.script"
"$game" --headless --seed 1 --data-dir "$work/find" --script "$work/find.script" --events - 2>/dev/null \
  | grep '"kind":"dump"' | head -1 | sed -E 's/.*"screen":\[([0-9.]+),([0-9.]+)\].*/\1 \2/' >"$work/play"
read -r play_x play_y <"$work/play"
click_x=$(awk -v v="$play_x" 'BEGIN { printf "%d", v / 2 }')
click_y=$(awk -v v="$play_y" 'BEGIN { printf "%d", v / 2 }')

# Owned pets as the preference store keeps them (a count per kind, within the
# cap a player has); a bigger crowd comes on top through debug.extra_pets.
pets_args() {
  local total=$1 kinds=(cat dog bunny bear panda fox) i owned
  owned=$(( total < 12 ? total : 12 ))
  for i in "${!kinds[@]}"; do
    local n=$(( owned / 6 + (i < owned % 6 ? 1 : 0) ))
    [ "$n" -gt 0 ] && printf -- "--pref pet_%s=%d " "${kinds[$i]}" "$n"
  done
  [ "$total" -gt "$owned" ] && printf -- "--set debug.extra_pets=%d " $(( total - owned ))
  return 0
}

wait_for() {  # wait_for FILE PATTERN TIMEOUT
  local i
  for ((i = 0; i < $3 * 10; ++i)); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

run_case() {  # run_case NAME RENDER_DRIVER PETS SCREEN
  local name=$1 driver=$2 pets=$3 screen=$4 dir="$work/$1" pid hwm=0 line
  mkdir -p "$dir"
  # shellcheck disable=SC2046
  DISPLAY=$display SDL_RENDER_DRIVER=$driver LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy \
    "$game" --seed 1 --data-dir "$dir/data" $(pets_args "$pets") \
    --set debug.frame_stats_seconds=$seconds --seconds $((seconds + 40)) --events "$dir/events" 2>"$dir/log" &
  pid=$!
  if ! wait_for "$dir/events" '"screen_open".*"HomeUI"\|"HomeUI".*"screen_open"' 40; then
    echo "${name}_error=no home screen"; kill "$pid" 2>/dev/null || true; return
  fi
  if [ "$screen" = room ]; then
    local window
    window=$(DISPLAY=$display xdotool search --sync --name "Paw Haven" | head -1)
    sleep 1
    DISPLAY=$display xdotool mousemove --window "$window" "$click_x" "$click_y" click 1
    wait_for "$dir/events" 'GamePlayUI' 20 || { echo "${name}_error=no room"; kill "$pid"; return; }
  fi
  # Measure a whole stretch that starts after the screen is up.
  local before
  before=$(grep -c 'frame pacing' "$dir/log" || true)
  while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo "$hwm")
    [ "$(grep -c 'frame pacing' "$dir/log" || true)" -ge $((before + 2)) ] && break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  line=$(grep 'frame pacing' "$dir/log" | sed -n "$((before + 2))p")
  [ -n "$line" ] || { echo "${name}_error=no figures"; return; }
  for key in fps slow_share main_cpu_ms_per_frame draw_calls; do
    echo "${name}_${key}=$(sed -E "s/.* ${key}=([0-9.]+).*/\1/" <<<"$line")"
  done
  echo "${name}_peak_rss_mb=$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }')"
  if [ "$screen" = home ]; then
    echo "${name}_first_home_frame_s=$(grep -m1 'HomeUI' "$dir/events" | sed -E 's/.*"t":([0-9.]+).*/\1/')"
  fi
}

for driver in ${PAWHAVEN_DRIVERS:-opengl software}; do
  run_case "${driver}_home_0" "$driver" 0 home
  run_case "${driver}_home_12" "$driver" 12 home
  run_case "${driver}_room_12" "$driver" 12 room
  run_case "${driver}_room_500" "$driver" 500 room
done
