#!/usr/bin/env bash
# Monkey soak: MINUTES of random play (taps, drags, long presses, two
# fingers, background and foreground, network off and on, the back key) on
# the sanitised build, with the room's rules checked after every game-minute
# (`soak-check`: back to the room from any screen, no negative balance, every
# owned pet there); the same play runs on the release build with its memory
# sampled. A crash or a broken rule is counted and the game restarted on the
# same data folder. Prints: crashes=N invariant_failures=N rss_growth_mb=X
#
#   scripts/soak.sh MINUTES [SEED]
#
# PH_SOAK_BIN and PH_SOAK_RSS_BIN name the two binaries instead of building
# them; an empty PH_SOAK_RSS_BIN skips the memory run (rss_growth_mb=n/a).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: scripts/soak.sh MINUTES [SEED]}
seed=${2:-1}
[[ "$minutes" =~ ^[0-9]+$ && "$minutes" -gt 0 ]] || { echo "MINUTES must be a whole number above 0" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "SEED must be a whole number" >&2; exit 2; }

if [[ -z "${PH_SOAK_BIN+x}" ]]; then
  cmake --preset dev >/dev/null && cmake --build --preset dev --target pawhaven >/dev/null
  PH_SOAK_BIN=build/dev/pawhaven
fi
if [[ -z "${PH_SOAK_RSS_BIN+x}" ]]; then
  cmake --preset release >/dev/null && cmake --build --preset release --target pawhaven >/dev/null
  PH_SOAK_RSS_BIN=build/release/pawhaven
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
end=$((SECONDS + minutes * 60))

# One game at a time per build, driven in lockstep: a game-minute of random
# input and a check are sent, then the driver waits for the check's answer.
send() { echo "$1" >&"$to"; line=$((line + 1)); }
# True once line $1 is done; false on an error or when the game has gone.
answered() {
  local event
  while read -r event <&"$from"; do
    [[ "$event" =~ \"kind\":\ ?\"error\" ]] && return 1
    [[ "$event" =~ \"line\":\ ?$1[,}] ]] && return 0
  done
  return 1
}
game_minute() {
  local t=0
  while ((t < 600)); do  # tenths of a game second
    local x=$((RANDOM % 1080)) y=$((RANDOM % 1920)) x2=$((RANDOM % 1080)) y2=$((RANDOM % 1920))
    case $((RANDOM % 20)) in
      0|1|2|3|4|5|6) send "tap $x $y"; send "wait 0.$((RANDOM % 9 + 1))"; t=$((t + 5)) ;;
      7|8|9) send "drag $x $y $x2 $y2 0.$((RANDOM % 8 + 2))"; t=$((t + 8)) ;;
      10|11) send "down 0 $x $y"; send "wait 1.$((RANDOM % 5))"; send "up 0"; t=$((t + 14)) ;;
      12|13) send "down 0 $x $y"; send "down 1 $x2 $y2"; send "wait 0.2"
             send "move 0 $x2 $y"; send "move 1 $x $y2"; send "wait 0.3"; send "up 1"; send "up 0"; t=$((t + 6)) ;;
      14) send "app background"; send "wait 0.5"; send "app foreground"; send "wait 0.5"; t=$((t + 10)) ;;
      15) send "network offline"; send "wait 1"; send "network online"; send "wait 1"; t=$((t + 20)) ;;
      16) send "press Escape"; send "wait 0.4"; t=$((t + 4)) ;;
      *) send "wait 1"; t=$((t + 10)) ;;
    esac
  done
  send "soak-check 60"
}

# drive NAME BINARY: plays until time is up, restarting the game on the same
# data folder after a crash or a broken rule; leaves "crashes failures" in NAME.count.
drive() {
  local name=$1 bin=$2 dir="$work/$1" crashes=0 failures=0 run=0 checked=-1
  # A game that died mid-chunk must not take the driver with it.
  set +e
  trap '' PIPE
  mkdir -p "$dir/data"
  while ((SECONDS < end)); do
    run=$((run + 1))
    rm -f "$dir/in" "$dir/out" "$dir/code"
    mkfifo "$dir/in" "$dir/out"
    { "$bin" --headless --seed "$seed" --data-dir "$dir/data" --pref NumCoin=500 --pref NumHeart=50 \
        --pref pet_cat=1 --script - --events - < "$dir/in" 2> "$dir/err"; echo $? > "$dir/code"; } |
      grep --line-buffered -E '"kind": ?"(done|error)"' > "$dir/out" 2>/dev/null &
    exec {to}> "$dir/in" {from}< "$dir/out"
    RANDOM=$((seed * 1000 + run))
    line=0
    send "wait-until screen HomeUI 60"
    send "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn"
    while ((SECONDS < end)) && answered "$line"; do
      checked=$((checked + 1))
      game_minute
    done
    send "quit" 2>/dev/null || true
    exec {to}>&- {from}<&-
    wait
    local code
    code=$(cat "$dir/code")
    [[ "$code" == 0 ]] && continue
    if [[ "$code" == 1 ]] && grep -qE "script line [0-9]+:" "$dir/err" &&
       ! grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$dir/err"; then
      failures=$((failures + 1))
      echo "$name: broken rule in run $run:" >&2
    else
      crashes=$((crashes + 1))
      echo "$name: crash in run $run (exit $code):" >&2
    fi
    tail -n 20 "$dir/err" >&2
  done
  echo "$name: $checked game-minutes checked in $run runs" >&2
  echo "$crashes $failures" > "$work/$name.count"
}

drive dev "$PH_SOAK_BIN" &
rss="n/a"
if [[ -n "$PH_SOAK_RSS_BIN" ]]; then
  drive release "$PH_SOAK_RSS_BIN" &
  # VmRSS of the release game every 10 s of wall time, in kB.
  while ((SECONDS < end)); do
    pid=$(pgrep -f -- "--data-dir $work/release/data" | head -n 1 || true)
    [[ -n "$pid" ]] && awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null >> "$work/rss.txt"
    sleep 10
  done
fi
wait
read -r crashes failures < "$work/dev.count"
if [[ -n "$PH_SOAK_RSS_BIN" ]]; then
  read -r rc rf < "$work/release.count"
  crashes=$((crashes + rc)); failures=$((failures + rf))
  # Growth after the warm-up: the first 5 minutes (a third of a shorter run).
  rss=$(awk -v minutes="$minutes" '
    { kb[NR] = $1 }
    END {
      if (NR < 2) { print "n/a"; exit }
      warm = minutes > 6 ? 31 : int(NR / 3) + 1
      top = 0; for (i = warm; i <= NR; i++) if (kb[i] > top) top = kb[i]
      printf "%.1f\n", (top - kb[warm]) / 1024
    }' "$work/rss.txt" 2>/dev/null || echo n/a)
fi
echo "crashes=$crashes invariant_failures=$failures rss_growth_mb=$rss"
[[ $crashes -eq 0 && $failures -eq 0 ]]
