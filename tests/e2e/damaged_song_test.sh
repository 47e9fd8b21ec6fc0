#!/usr/bin/env bash
# The real game in a window with content that is damaged: a song whose music
# file is missing does not start; the play screen shows its notice in the
# player's language until its button leads back to the title, and nothing of it is
# paid or recorded. Then a game that cannot start at all (its data folder is
# a file) says so in a message box that names its log, instead of vanishing.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_in_display "$0" "$@"
e2e_require sqlite3 jq xwininfo
e2e_init "$1"
source_assets="$(dirname "$0")/../../assets"

cp -r "$source_assets" "$E2E_TMP/assets"
music=$(jq -r .title "$E2E_TMP/assets/Charts/Chart_0.json")
rm "$E2E_TMP/assets/BGM/$music.ogg"

# A Japanese player: the notice comes in Japanese.
LC_ALL=ja_JP.UTF-8 e2e_launch --assets "$E2E_TMP/assets" --play 0:easy
e2e_wait_log 30 "notice shown: songCannotPlay" || e2e_fail "no notice for the song without its music"
grep -q "BGM/$music: the music of Charts/Chart_0 cannot be opened" "$E2E_TMP/data/beatpurse.log" ||
    e2e_fail "the log does not name the missing music"
# The caption in the pause pop-up's place: its panel at (540, 960), 760 x 700.
e2e_wait_sprite 30 540 1170 560 154 "$source_assets/TextImage/Japan/songCannotPlay.png" ||
    e2e_fail "the notice does not show its Japanese caption"
# It waits for the player: its button leads back to the title.
e2e_click_ref 540 970
e2e_wait_scene 30 Title 1 || e2e_fail "the notice's button did not lead to the title"
e2e_quit || e2e_fail "the game exited with status $?"

settings=$("$E2E_GAME" settings --data-dir "$E2E_TMP/data")
grep -q $'^Money\tint\t1000$' <<<"$settings" || e2e_fail "money changed: $(grep '^Money' <<<"$settings")"
grep -q '^score' <<<"$settings" && e2e_fail "a result was written for a song that never started"
[ "$(sqlite3 "$E2E_TMP/data/settings.db" 'SELECT count(*) FROM outgoing')" = 0 ] || e2e_fail "a play record was queued"

touch "$E2E_TMP/not-a-folder"
SDL_AUDIODRIVER=dummy "$E2E_GAME" --data-dir "$E2E_TMP/not-a-folder/data" &
E2E_PID=$!
# SDL's own box on X: a window named like the game, that xdotool does not list.
message_box() { xwininfo -root -tree | awk '/"beatpurse"/ { print $1; exit }'; }
box_shown() { [ -n "$(message_box)" ]; }
e2e_wait_for 30 box_shown || e2e_fail "no message box for a game that cannot start"
kill -0 "$E2E_PID" || e2e_fail "the game ended without waiting for its message box to be read"
import -window "$(message_box)" "$E2E_TMP/box.png" || e2e_fail "cannot capture the message box"
xdotool windowfocus --sync "$(message_box)" key Return
status=0
wait "$E2E_PID" || status=$?
E2E_PID=
[ "$status" = 1 ] || e2e_fail "a game that cannot start exited with status $status"
echo "damaged song test passed"
