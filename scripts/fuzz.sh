#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang's libFuzzer with ASan and
# UBSan, preset "fuzz") and runs each for SECONDS (default 60) from a seed
# corpus made of the repository's content. Prints one line per target with
# its executions; exits non-zero when any target crashed (the input that did
# it is left in build/fuzz/artifacts).
#
#   scripts/fuzz.sh [SECONDS]        PH_FUZZ_JOBS=N runs N targets at a time (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${PH_FUZZ_JOBS:-1}
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -gt 0 ]] || { echo "SECONDS must be a whole number above 0" >&2; exit 2; }

# libFuzzer's runtime comes with clang's runtime package; install both if missing.
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! echo "$probe" | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "Installing clang and its libFuzzer runtime"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev >/dev/null
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers --parallel "${PH_FUZZ_BUILD_JOBS:-4}" >/dev/null

out=build/fuzz
mkdir -p "$out/artifacts"
seed() {  # seed TARGET FILES...: copies the files into the target's corpus
  local dir="$out/corpus/$1"
  shift
  mkdir -p "$dir"
  for f in "$@"; do [[ -f "$f" ]] && cp "$f" "$dir/seed_$(basename "$f")"; done
  return 0
}
shopt -s nullglob globstar
seed FuzzLayout content/ui/*.json content/prefabs/**/*.json content/scenes/*.json
seed FuzzSkeleton content/skeletons/*.json
seed FuzzSettings content/settings.json
seed FuzzScript content/demos/* scripts/gallery/*.txt
mkdir -p "$out/corpus/FuzzCatalogue" "$out/corpus/FuzzPetLook" "$out/corpus/FuzzRemoteConfig" "$out/corpus/FuzzPrefStore"
# The first byte picks the data asset, in the target's order.
i=0
for name in PetData ServiceData FurnitureData PadData PillAndBacterialData DriveData AudioData StaticGameData; do
  { printf "\\x$(printf %02x $i)"; cat "content/data/$name.json"; } > "$out/corpus/FuzzCatalogue/seed_$name"
  i=$((i + 1))
done
printf '{"skinName":"cat","skinPad":"hearts"}' > "$out/corpus/FuzzPetLook/seed_cat"
printf '{"inter_ad_capping_time":" 45 ","open_ad_on_off":"TRUE","level_show_rate":2}' \
  > "$out/corpus/FuzzRemoteConfig/seed_document"
# A store as the game leaves it, made by the game itself.
if [[ ! -f "$out/corpus/FuzzPrefStore/seed_prefs" && -x build/dev/pawhaven ]]; then
  store=$(mktemp -d)
  build/dev/pawhaven --headless --seconds 0.1 --data-dir "$store" --pref NumCoin=120 --pref pet_cat=1 \
    >/dev/null 2>&1 || true
  [[ -f "$store/prefs.sqlite" ]] && cp "$store/prefs.sqlite" "$out/corpus/FuzzPrefStore/seed_prefs"
  rm -rf "$store"
fi

run_one() {  # run_one TARGET: prints "TARGET runs=N ok|CRASHED"
  local target=$1 log="$out/$1.log"
  set +e
  "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$out/artifacts/$target-" -print_final_stats=1 "$out/corpus/$target" > "$log" 2>&1
  local code=$?
  set -e
  local runs
  runs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log" | tail -n 1)
  if [[ $code -eq 0 ]]; then
    echo "$target runs=${runs:-?} ok"
  else
    echo "$target runs=${runs:-?} CRASHED (exit $code, see $log)"
    grep -m 5 -E "ERROR|SUMMARY|runtime error" "$log" || true
  fi
  return $code
}
export -f run_one
export out seconds
targets=$(cd "$out" && ls Fuzz* | grep -v '\.log$' | sort)
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {}'
