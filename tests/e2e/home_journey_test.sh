#!/usr/bin/env bash
# A returning player's round in the real game window, with real mouse clicks:
# the title leads home; the second house is bought, an outfit and a song are
# chosen, the song is played (autoplayed) through its bonus stage, and the
# result panel leads home. After a restart the money, the purchases, the house
# and the song's clear mark are as they were. A picture of every view is kept
# in $E2E_KEEP (the build folder names one), or in the test's own folder.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_require xdotool sqlite3
e2e_in_display "$0" "$@"
e2e_init "$1"
KEEP=${E2E_KEEP:-$E2E_TMP/views}
mkdir -p "$KEEP"
ASSETS=$(cd "$(dirname "$0")/../../assets" && pwd)
source "$(dirname "$0")/layout_points.sh"

# Points of the 1080 x 1920 reference screen (origin bottom left).
START="540 260"
TO_HOUSE="280 130"; TO_CLOTH="540 130"; CLOTH_DECISION="800 130"
SECOND_HOUSE="350 495"; BUY="540 526"; FIRST_OUTFIT="120 495"
FIRST_SONG="540 1380"; RESULT_TO_HOME="338 550"
BONUS_CAPTION=$(in_box result .panel $(center result .caption))
RESULT_CAPTION_SIZE=$(size result .caption.size)

click() { e2e_click_ref "$1" "$2"; }
act() { e2e_click_and_settle "$1" "$2"; }
# shot NAME: waits for the picture to settle, then keeps it.
shot() {
    e2e_wait_stable 8 || true
    e2e_screenshot "$KEEP/$1.png"
}
# stored KEY: the stored value of a key, as `beatpurse settings` prints it.
stored() { "$E2E_GAME" settings --data-dir "$E2E_TMP/data" | awk -F'\t' -v k="$1" '$1 == k { print $3 }'; }
# wait_scene COUNT NAME SECONDS: until the log has shown the scene COUNT times.
wait_scene() { e2e_wait_scene "$3" "$2" "$1" || e2e_fail "scene $2 was not reached (time $1)"; }
bought() { [ "$(stored Money)" = 1000 ] && [ "$(stored PurchasedHouse)" = 3 ] && [ "$(stored SelectedHouse)" = 2 ]; }
# region FILE X Y W H OUT: a part of a window capture (540 x 960 window).
region() { convert "$1" -crop "$4x$5+$2+$3" +repage "$6"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

# The save of a player past the tutorial, with money put by: a first launch
# writes the new player's state, then the tutorial is marked done.
SDL_AUDIODRIVER=dummy "$E2E_GAME" --headless --seconds 1 --data-dir "$E2E_TMP/data" >/dev/null 2>&1 ||
    e2e_fail "the first launch failed"
sqlite3 "$E2E_TMP/data/settings.db" "UPDATE settings SET value = 2 WHERE key = 'Init';
                                     UPDATE settings SET value = 6000 WHERE key = 'Money';"
[ "$(stored Money)" = 6000 ] || e2e_fail "the save was not prepared"

e2e_launch --autoplay
wait_scene 1 Title 30
shot title
click $START
wait_scene 1 Home 30
shot home
region "$KEEP/home.png" 150 83 240 44 "$E2E_TMP/plate-first.png"

act $TO_HOUSE
shot house
act $SECOND_HOUSE
shot buy-popup
click $BUY
e2e_wait_for 20 bought || true  # the checks below say what is wrong
shot house-bought
[ "$(stored Money)" = 1000 ] || e2e_fail "buying the second house left $(stored Money), expected 1000"
[ "$(stored PurchasedHouse)" = 3 ] || e2e_fail "the houses bought are $(stored PurchasedHouse), expected 3"
[ "$(stored SelectedHouse)" = 2 ] || e2e_fail "the house lived in is $(stored SelectedHouse), expected 2"

act $TO_CLOTH
act $FIRST_OUTFIT
shot outfit
act $CLOTH_DECISION
shot songs
region "$KEEP/songs.png" 60 215 420 110 "$E2E_TMP/song-before.png"

act $FIRST_SONG
click $FIRST_SONG
wait_scene 1 Playgame 20
e2e_wait_log 60 "performance: the song starts" || e2e_fail "the song did not start"
e2e_screenshot "$KEEP/play.png"
wait_scene 1 Bonusgame 150
e2e_wait_for 90 bash -c "'$E2E_GAME' settings --data-dir '$E2E_TMP/data' | grep -q '^bonusstageresult'" ||
    e2e_fail "the bonus stage did not end"
LANGUAGES=(Japan English SimpleChinese TraditionalChinese)
e2e_wait_sprite 30 $BONUS_CAPTION $RESULT_CAPTION_SIZE "$ASSETS/TextImage/${LANGUAGES[$(stored Language)]}/gameClear.png" ||
    e2e_fail "the bonus stage's result panel did not show"
shot bonus-result
click $RESULT_TO_HOME
wait_scene 2 Home 30
shot home-again
[ "$(stored EasyClear)" = 1 ] || e2e_fail "the song's clear mark is $(stored EasyClear), expected 1"
money=$(stored Money)
[ "$money" -gt 1000 ] || e2e_fail "the song earned nothing (money $money)"
region "$KEEP/home-again.png" 135 15 300 50 "$E2E_TMP/money-before.png"
region "$KEEP/home-again.png" 150 83 240 44 "$E2E_TMP/plate-before.png"
same "$E2E_TMP/plate-first.png" "$E2E_TMP/plate-before.png" && e2e_fail "the name plate still shows the first house"
e2e_quit || e2e_fail "the game exited with status $?"

e2e_launch
wait_scene 2 Title 30
shot title-restarted
click $START
wait_scene 3 Home 30
shot home-restarted
[ "$(stored Money)" = "$money" ] || e2e_fail "money after the restart is $(stored Money), expected $money"
[ "$(stored PurchasedHouse)" = 3 ] && [ "$(stored SelectedHouse)" = 2 ] || e2e_fail "the house changed over the restart"
[ "$(stored EasyClear)" = 1 ] || e2e_fail "the clear mark was lost over the restart"
region "$KEEP/home-restarted.png" 135 15 300 50 "$E2E_TMP/money-after.png"
region "$KEEP/home-restarted.png" 150 83 240 44 "$E2E_TMP/plate-after.png"
same "$E2E_TMP/money-before.png" "$E2E_TMP/money-after.png" || e2e_fail "the money shown changed over the restart"
same "$E2E_TMP/plate-before.png" "$E2E_TMP/plate-after.png" || e2e_fail "the house name plate changed over the restart"

# After the restart the outfit she wears starts chosen.
act $CLOTH_DECISION
shot songs-restarted
region "$KEEP/songs-restarted.png" 60 215 420 110 "$E2E_TMP/song-after.png"
same "$E2E_TMP/song-before.png" "$E2E_TMP/song-after.png" && e2e_fail "the first song shows no clear mark"
e2e_quit || e2e_fail "the game exited with status $?"
echo "home journey test passed"
