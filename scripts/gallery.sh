#!/usr/bin/env bash
# Plays the scripted gallery visits (scripts/gallery/visits) in the headless
# game and writes their screenshots with a contact sheet, DIR/index.html.
#
#   scripts/gallery.sh DIR [VISIT...]
#
# With VISIT names only those visits run (the sheet shows what DIR holds).
# Environment: PAWHAVEN (the game binary, default build/dev/pawhaven),
# JOBS (visits run side by side, default 4), SEED (default 7).
# A visit that fails is marked on the sheet with its log; the exit code is 1
# when any visit failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ $# -lt 1 ]]; then
    echo "usage: $0 DIR [VISIT...]" >&2
    exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
game="${PAWHAVEN:-$root/build/dev/pawhaven}"
jobs="${JOBS:-4}"
seed="${SEED:-7}"
visits_dir="$root/scripts/gallery"
if [[ ! -x "$game" ]]; then
    echo "no game binary at $game (build it, or set PAWHAVEN)" >&2
    exit 2
fi

# The list: one visit a line, its name (scripts/gallery/NAME.txt) and the
# game arguments it starts with; '#' starts a comment.
declare -a names=() argss=()
while read -r name args; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    names+=("$name")
    argss+=("$args")
done <"$visits_dir/visits"

# wanted NAME [FILTER...]: no filter wants every visit.
wanted() {
    [[ $# -eq 1 ]] && return 0
    local v
    for v in "${@:2}"; do [[ "$v" == "$1" ]] && return 0; done
    return 1
}

run_visit() {
    local name="$1" args="$2"
    local shots="$out/$name" data
    data="$(mktemp -d)"
    rm -rf "$shots"
    mkdir -p "$shots"
    # shellcheck disable=SC2086  # the list's arguments are words
    if "$game" --headless --seed "$seed" --data-dir "$data" --screenshot-dir "$shots" \
        --script "$visits_dir/$name.txt" --seconds 600 $args >"$shots/log.txt" 2>&1; then
        rm -f "$shots/failed"
    else
        echo "exit $?" >"$shots/failed"
    fi
    rm -rf "$data"
}

running=0
for i in "${!names[@]}"; do
    wanted "${names[$i]}" "$@" || continue
    run_visit "${names[$i]}" "${argss[$i]}" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n
        running=$((running - 1))
    fi
done
wait

esc() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'; }

# Captions: a "#caption TEXT" line gives the text of the next screenshot.
captions() {
    awk '/^#caption /{c=substr($0, 10); next} /^screenshot /{print $2 "\t" (c == "" ? $2 : c); c=""}' "$1"
}

failed=0
{
    cat <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><title>Paw Haven gallery</title>
<style>
body { font-family: Dosis, sans-serif; background: #FFF4E0; color: #4A3428; margin: 24px; }
h2 { margin: 28px 0 8px; }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(200px, 1fr)); gap: 14px; }
figure { margin: 0; background: #fff; border: 3px solid #4A3428; border-radius: 14px; padding: 6px; }
figure img { width: 100%; border-radius: 8px; display: block; }
figcaption { font-size: 14px; padding: 6px 2px 2px; }
.missing { background: #FFB3C7; }
.failed { background: #FF8A7A; padding: 8px 12px; border-radius: 10px; }
pre { white-space: pre-wrap; font-size: 12px; max-height: 240px; overflow: auto; }
</style></head><body>
<h1>Paw Haven gallery</h1>
HTML
    for i in "${!names[@]}"; do
        name="${names[$i]}"
        [[ -d "$out/$name" ]] || continue
        echo "<h2>$(esc <<<"$name")</h2>"
        if [[ -f "$out/$name/failed" ]]; then
            failed=1
            echo "<div class=\"failed\">The visit failed ($(esc <<<"$(cat "$out/$name/failed")")); the end of its log:"
            echo "<pre>$(grep -v '"kind": *"frame"' "$out/$name/log.txt" | tail -n 15 | esc)</pre></div>"
        fi
        echo '<div class="grid">'
        while IFS=$'\t' read -r shot caption; do
            if [[ -f "$out/$name/$shot.png" ]]; then
                echo "<figure><a href=\"$name/$shot.png\"><img src=\"$name/$shot.png\" loading=\"lazy\"></a>"
            else
                echo '<figure class="missing">'
            fi
            echo "<figcaption>$(esc <<<"$caption")</figcaption></figure>"
        done < <(captions "$visits_dir/$name.txt")
        echo '</div>'
    done
    echo '</body></html>'
} >"$out/index.html"

echo "$out/index.html"
exit "$failed"
