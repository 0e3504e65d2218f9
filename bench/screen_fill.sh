#!/usr/bin/env bash
# Every screen a player sees, opened in the headless game with 12 pets: the
# pixels its frame writes (fill, in screens: 1 = the whole viewport once) and
# the draw calls a later opaque rectangle paints over whole (work for
# nothing). Prints fill_screens_<screen>= and hidden_calls_<screen>= for each,
# then the largest of both. Usage: bench/screen_fill.sh [GAME]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/pawhaven}
[ -x "$game" ] || { echo "build the release preset first (bench/run_all.sh does)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Twelve pets, two pieces of furniture (which the mini games ask for); the
# debug panel opens the care screens.
pets="--pref pet_cat=2 --pref pet_dog=2 --pref pet_bunny=2 --pref pet_bear=2 --pref pet_panda=2 --pref pet_fox=2
  --pref fur_cushion=1 --pref fur_sofa=1 --pref firstswipescreen=1 --set debug.panel=true"
home='wait-until screen HomeUI 30
wait 1'
room="$home
tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn
wait-until screen GamePlayUI 5
wait 2.5"
panel="$home
down 0 60 1860
wait 1.6
up 0
wait-until screen HackScreen 2
wait 0.5"
service() {  # service BUTTON SCREEN
  printf '%s\ntap-node Canvas/UI/Popup/HackScreen/Card/%s\nwait-until screen %s 5\nwait 1.5' "$panel" "$1" "$2"
}
menu="$room
tap-node Canvas/UI/Menu/GamePlayUI/MinigameBtn
wait-until screen MiniGameUI 5
wait 0.6"
minigame() {  # minigame BUTTON SCREEN
  printf '%s\ntap-node Canvas/UI/Menu/MiniGameUI/Window/%s\nwait-until screen %s 5\nwait 1.6' "$menu" "$1" "$2"
}

declare -A scripts=(
  [loading]='wait-until screen LoadingUI 15
wait 1'
  [home]="$home"
  [room]="$room"
  [shop]="$room
tap-node Canvas/UI/Menu/GamePlayUI/ShopBtn
wait-until screen ShopUI 3
wait 0.7"
  [club]="$room
tap-node Canvas/UI/Menu/GamePlayUI/ClubBtn
wait-until screen ClubPopup 3
wait 0.7"
  [feeding]="$(service Open/OpentUIServiceBtn EatUI)"
  [bath]="$(service Services/Open_clear CleanUI)"
  [teeth]="$(service Services/Open_brushteeth BrushTeethUI)"
  [fever]="$(service Services/Open_fever FeverUI)"
  [wound]="$(service Services/Open_treament TreatmentUI)"
  [nails]="$(service Services/Open_nail NailUI)"
  [endoscopy]="$(service Services/Open_endoscopic EndoscopicUI)"
  [injection]="$(service Services/Open_injection InjectionsUI)"
  [minigames]="$menu"
  [memory]="$(minigame MemoryBtn GameMemoryUI)"
  [drive]="$(minigame DriveBtn GameDriveUI)"
)
order=(loading home room shop club feeding bath teeth fever wound nails endoscopy injection minigames memory drive)

number() { sed -E "s/.*\"$1\":([0-9.eE+-]+).*/\1/"; }
max_fill=0 max_hidden=0
for screen in "${order[@]}"; do
  printf '%s\nrender-stats\n' "${scripts[$screen]}" >"$work/$screen.script"
  # shellcheck disable=SC2086  # the pets are words
  if ! "$game" --headless --seed 7 --data-dir "$work/$screen" --script "$work/$screen.script" --seconds 120 \
    --events "$work/$screen.events" $pets 2>/dev/null >/dev/null; then
    echo "fill_error_$screen=the screen did not open"
    continue
  fi
  line=$(grep '"kind":"render_stats"' "$work/$screen.events" | tail -1)
  fill=$(number fill_screens <<<"$line")
  hidden=$(number hidden_calls <<<"$line")
  printf 'fill_screens_%s=%.3f\nhidden_calls_%s=%d\n' "$screen" "$fill" "$screen" "$hidden"
  max_fill=$(awk -v a="$max_fill" -v b="$fill" 'BEGIN { print (b > a ? b : a) }')
  max_hidden=$(( hidden > max_hidden ? hidden : max_hidden ))
done
printf 'fill_screens_max=%.3f\nhidden_calls_max=%d\n' "$max_fill" "$max_hidden"
