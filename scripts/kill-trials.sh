#!/usr/bin/env bash
# Kill trials: N times the headless game plays on one data folder and is
# killed with SIGKILL at a random moment; after each the store and the look
# files are checked against what the game had acknowledged. Prints
# "trials=N corrupt=0 lost=0" when nothing was damaged or lost.
#
#   scripts/kill-trials.sh N        PH_KILL_BIN names the game binary (default:
#                                   the release build, built here); PH_KILL_SEED the seed
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:?usage: scripts/kill-trials.sh N}
if [[ -z "${PH_KILL_BIN:-}" ]]; then
  cmake --preset release >/dev/null && cmake --build --preset release --target pawhaven >/dev/null
  PH_KILL_BIN=build/release/pawhaven
fi
exec python3 scripts/kill_trials.py "$trials" "$PH_KILL_BIN"
