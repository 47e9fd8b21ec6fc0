#!/usr/bin/env bash
# The real game under X with real clicks: from the home screen the settings
# button opens the settings panel, the English button switches the language
# and stores it, and the captions are English on the home screen, on the
# play screen and on the home screen again after a whole (autoplayed)
# tutorial song, and still after a restart; with Japanese stored they differ.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_in_display "$0" "$@"
e2e_init "$1"
e2e_require sqlite3

SERVER=http://127.0.0.1:9
stored() { "$E2E_GAME" settings --data-dir "$E2E_TMP/data" | awk -F '\t' -v k="$1" '$1 == k { print $3 }'; }
language_is() { [ "$(stored Language)" = "$1" ]; }
capture() {
    e2e_wait_stable 15 || e2e_fail "the screen did not settle before $1"
    e2e_screenshot "$E2E_TMP/$1.png"
    e2e_geometry  # kept for comparing the captures once the window is gone
    cp "$E2E_TMP/$1.png" "${E2E_KEEP:-$E2E_TMP}/settings-$1.png" 2>/dev/null || true
}
# region_diff A B RX RY RW RH: pixels that differ between two captures within
# a box of the reference screen (centre and size), in the window geometry of
# the last capture.
region_diff() {
    local x y w h
    x=$((VX + ($3 - $5 / 2) * VW / E2E_REF_W))
    y=$((VY + (E2E_REF_H - $4 - $6 / 2) * VH / E2E_REF_H))
    w=$(($5 * VW / E2E_REF_W))
    h=$(($6 * VH / E2E_REF_H))
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/region-a.png"
    convert "$2" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/region-b.png"
    local count
    count=$(compare -metric AE -fuzz 4% "$E2E_TMP/region-a.png" "$E2E_TMP/region-b.png" null: 2>&1 || true)
    echo "${count%% *}"
}
# The captions looked at: the settings button's, and the tutorial's explanation.
home_caption() { region_diff "$1" "$2" 990 775 190 52; }
play_caption() { region_diff "$1" "$2" 540 1030 860 535; }

# log_count_above PATTERN N: the game's log (kept across launches) has more than N such lines.
log_count_above() { [ "$(grep -c -- "$1" "$E2E_TMP/data/beatpurse.log")" -gt "$2" ]; }

# From the title to the home screen, then the tutorial's play screen.
to_home() {
    e2e_launch --server "$SERVER" "${@:2}"
    e2e_wait_for 30 log_count_above "scene: Title" "$1" || e2e_fail "the title screen was not reached"
    e2e_wait_stable 20 || e2e_fail "the title did not settle"
    e2e_click_ref 540 260
    e2e_wait_for 20 log_count_above "scene: Home" "$1" || e2e_fail "the title did not lead home"
    e2e_wait_stable 15 || e2e_fail "the home screen did not settle"
}
to_play() {
    e2e_click_ref 990 1560
    e2e_wait_for 20 log_count_above "scene: Playgame" "$1" ||
        e2e_fail "the tutorial button did not lead to the play screen"
    capture "$2"
}

# A Japanese save past the first tutorial, so the title leads home.
SDL_AUDIODRIVER=dummy "$E2E_GAME" --headless --seconds 1 --data-dir "$E2E_TMP/data" --server "$SERVER" >/dev/null 2>&1 ||
    e2e_fail "the first launch failed"
sqlite3 "$E2E_TMP/data/settings.db" "UPDATE settings SET value = 0 WHERE key IN ('Init', 'Language')"

to_home 0 --autoplay
capture home-ja
e2e_click_ref 990 870
capture panel
e2e_click_ref 430 960  # the English button
e2e_wait_for 5 language_is 1 || e2e_fail "English was not stored (Language $(stored Language))"
e2e_click_ref 940 1640  # close
capture home-en
[ "$(home_caption "$E2E_TMP/home-ja.png" "$E2E_TMP/home-en.png")" -gt 100 ] ||
    e2e_fail "the home screen's captions did not change to English"
to_play 0 play-en
e2e_click_ref 540 600  # the tutorial's start button; the song plays itself
e2e_wait_for 200 log_count_above "scene: Home" 1 || e2e_fail "the song did not lead back home"
capture home-after-song
[ "$(home_caption "$E2E_TMP/home-en.png" "$E2E_TMP/home-after-song.png")" -lt 20 ] ||
    e2e_fail "after the song the home captions are not the English ones"
e2e_quit || e2e_fail "the game exited with status $?"

# After a restart the same English captions.
to_home 1
capture home-again
[ "$(home_caption "$E2E_TMP/home-en.png" "$E2E_TMP/home-again.png")" -lt 20 ] ||
    e2e_fail "after a restart the home captions are not the English ones"
to_play 1 play-again
e2e_quit || e2e_fail "the game exited with status $?"
[ "$(play_caption "$E2E_TMP/play-en.png" "$E2E_TMP/play-again.png")" -lt 200 ] ||
    e2e_fail "after a restart the play screen's captions are not the English ones"

# With Japanese stored the play screen's captions are another picture.
sqlite3 "$E2E_TMP/data/settings.db" "UPDATE settings SET value = 0 WHERE key = 'Language'"
to_home 2
to_play 2 play-ja
e2e_quit || e2e_fail "the game exited with status $?"
[ "$(play_caption "$E2E_TMP/play-en.png" "$E2E_TMP/play-ja.png")" -gt 2000 ] ||
    e2e_fail "the play screen's captions were not English"
echo "settings test passed"
