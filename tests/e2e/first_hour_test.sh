#!/usr/bin/env bash
# A new player's first hour in the real game window, with real clicks and keys
# against a real ranking server on 127.0.0.1: the first launch leads to the
# tutorial, which the player leaves with its back control and finds again from
# home's How to Play button, then plays to the home screen; one tap leads from
# home to the songs, where a locked tab says what unlocks it and the notice
# goes by itself; a song is cleared (autoplayed) with its bonus stage; the
# second house and an outfit are bought; after a restart a song is failed (no
# taps) and another resumed through its count-down, then given up from the
# pause popup; the ranking dialog shows the player's row as the server has it,
# with the earnings the game paid; English is chosen in the settings, where
# Tap Along says what to do and a key taken by the other button is refused
# with a notice;
# a comic is opened and a voice is played. After a restart the money,
# purchases, clear mark, language and ranking are as they were, and the server
# holds each record once.
# Every step checks the scene in the game's log and a caption or button of the
# screen against its picture in assets/, and keeps a capture in $E2E_KEEP.
# usage: first_hour_test.sh GAME SERVER
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_require xdotool sqlite3 curl jq compare sox
e2e_in_display "$0" "$@"
e2e_init "$1"
SERVER_BIN=$2
[ -x "$SERVER_BIN" ] || e2e_fail "no server binary at $SERVER_BIN"
ASSETS=$(cd "$(dirname "$0")/../../assets" && pwd)
KEEP=${E2E_KEEP:-$E2E_TMP/views}
mkdir -p "$KEEP"
rm -f "$KEEP"/[0-9][0-9]-*.png
LOG=$E2E_TMP/data/beatpurse.log

# --- the ranking server: a free port, a fresh database ---
SERVER_PID=
stop_server() {
    [ -n "$SERVER_PID" ] && kill -TERM "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
    SERVER_PID=
}
trap 'stop_server; e2e_cleanup' EXIT
"$SERVER_BIN" --listen 127.0.0.1:0 --db "sqlite:$E2E_TMP/ranking.db" --timezone UTC --assets "$ASSETS" >"$E2E_TMP/server.log" 2>&1 &
SERVER_PID=$!
e2e_wait_for 15 grep -qs "listening on 127.0.0.1:" "$E2E_TMP/server.log" || e2e_fail "the server did not start: $(cat "$E2E_TMP/server.log")"
PORT=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$E2E_TMP/server.log" | head -1)
SERVER=http://127.0.0.1:$PORT

# --- positions, from the layouts' authored values ---
source "$(dirname "$0")/layout_points.sh"
START=$(at 540 $((960 + $(layout scenes '.title.start.position[1]'))))
START_SIZE=$(layout scenes '.title.start.captionSize | "\(.[0]) \(.[1])"')
TUTORIAL_EXPLAIN=$(in_box playgame .tutorial.panel $(center playgame .tutorial.explain))
TUTORIAL_EXPLAIN_SIZE=$(size playgame .tutorial.explain.size)
TUTORIAL_START=$(in_box playgame .tutorial.panel $(center playgame .tutorial.start))
TUTORIAL_START_SIZE=$(size playgame .tutorial.startCaption.size)
# The back control's caption sits at the middle of its button.
TUTORIAL_BACK=$(in_box playgame .tutorial.panel $(center playgame .tutorial.back))
TUTORIAL_BACK_SIZE=$(size playgame .tutorial.backCaption.size)

MENU_CAPTION_SIZE=$(size home .menu.caption.size)
# menu_caption BUTTON: the caption below a home menu button.
menu_caption() { in_box home ".menu.$1" $(center home .menu.caption); }
MENU_COMIC=$(center home .menu.comic); MENU_RANKING=$(center home .menu.ranking); MENU_SETTINGS=$(center home .menu.settings)
MENU_TUTORIAL=$(center home .menu.tutorial)

TO_HOUSE=$(center shops .clothView.toHouse); CLOTH_DECISION=$(center shops .clothView.decision)
TO_CLOTH=$(center shops .houseView.toCloth)
BUTTON_CAPTION_SIZE=$(size shops .buttonCaption.size)
read -r TILE_X TILE_Y < <(layout shops '.clothView.tiles.first | "\(.[0]) \(.[1])"')
SECOND_OUTFIT=$(at $((TILE_X + $(layout shops '.clothView.tiles.step[0]'))) "$TILE_Y")
read -r TILE_X TILE_Y < <(layout shops '.houseView.tiles.first | "\(.[0]) \(.[1])"')
SECOND_HOUSE=$(at $((TILE_X + $(layout shops '.houseView.tiles.step[0]'))) "$TILE_Y")
BUY=$(in_box shops .buyPopup.panel $(center shops .buyPopup.buy))
BUY_CAPTION=$(in_box shops .buyPopup.panel $(center shops .buyPopup.caption))
BUY_CAPTION_SIZE=$(size shops .buyPopup.caption.size)

# The song list: its top bar holds the title, the songs run down from under it.
TOP_BOTTOM=$((1920 - $(layout songselect '.top.size[1]')))
SONG_TITLE=$(at "$(layout songselect '.title.center[0]')" $((TOP_BOTTOM + $(layout songselect '.title.center[1]'))))
SONG_TITLE_SIZE=$(size songselect .title.size)
# song N: the centre of the Nth song's button (from 0).
song() {
    at 540 $((TOP_BOTTOM - $(layout songselect '.list.top') - $(layout songselect '.songButton.size[1]') / 2 -
              $1 * $(layout songselect '.list.step')))
}
SONG_DECISION=$(center songselect .decision)
# The Normal tab in the top bar, and the caption of the notice below the tabs.
NORMAL_TAB=$(at "$(layout songselect '.tabs.normal.center[0]')" $((TOP_BOTTOM + $(layout songselect '.tabs.normal.center[1]'))))
read -r HINT_X HINT_Y < <(in_box songselect .tabs.unlockHint $(center songselect .tabs.unlockHint.caption))
UNLOCK_HINT=$(at "$HINT_X" $((TOP_BOTTOM + HINT_Y)))
UNLOCK_HINT_SIZE=$(size songselect .tabs.unlockHint.caption.size)
# song_mark N: the clear mark's box on the Nth song's button.
song_mark() {
    local x y
    read -r x y < <(song "$1")
    in_box songselect ".songButton | {center: [$x, $y], size: .size}" $(center songselect .songButton.clearMark)
    size songselect .songButton.clearMark.size
}
MONEY=$(in_box shops .home.money.panel $(center shops .home.money.text)); MONEY_SIZE=$(size shops .home.money.text.size)

PAUSE=$(center playgame .hud.pauseButton)
NOTE_CAPTION=$(center playgame .hud.noteCaption); NOTE_CAPTION_SIZE=$(size playgame .hud.noteCaption.size)
PAUSE_CAPTION=$(in_box playgame .pausePopup.panel $(center playgame .pausePopup.caption))
PAUSE_CAPTION_SIZE=$(size playgame .pausePopup.caption.size)
GIVE_UP=$(in_box playgame .pausePopup.panel $(center playgame .pausePopup.giveUp))
RESUME=$(in_box playgame .pausePopup.panel $(center playgame .pausePopup.resume))
# The give-up question puts "yes" where Resume was.
GIVE_UP_YES=$RESUME
PAUSE_BUTTON_CAPTION_SIZE=$(size playgame .pausePopup.buttonCaption.size)
# The play screen and the bonus stage share one result panel.
RESULT_CAPTION=$(in_box result .panel $(center result .caption))
RESULT_CAPTION_SIZE=$(size result .caption.size)
RESULT_TO_HOME=$(in_box result .panel $(center result .toHome))
RESULT_TO_SONGS=$(in_box result .panel $(center result .toSongList))

RANKING_HEADER=$(in_box ranking .panel $(center ranking .header)); RANKING_HEADER_SIZE=$(size ranking .header.size)
RANKING_CLOSE=$(in_box ranking .panel $(center ranking .close))
read -r PAGE_X PAGE_Y < <(in_box ranking .panel $(center ranking .page))
read -r PAGE_W PAGE_H < <(size ranking .page.size)
PAGE_LEFT=$((PAGE_X - PAGE_W / 2)); PAGE_BOTTOM=$((PAGE_Y - PAGE_H / 2))
read -r OWN_X OWN_Y < <(center ranking .ownRow); read -r ROW_W ROW_H < <(size ranking .row.size)
read -r SCORE_X SCORE_Y < <(center ranking .row.score); SCORE_SIZE=$(size ranking .row.score.size)
OWN_SCORE=$(at $((PAGE_LEFT + OWN_X - ROW_W / 2 + SCORE_X)) $((PAGE_BOTTOM + OWN_Y - ROW_H / 2 + SCORE_Y)))
# The list's first row hangs from the top of the list.
read -r LIST_X LIST_Y < <(center ranking .list); LIST_H=$(layout ranking '.list.size[1]')
FIRST_SCORE=$(at $((PAGE_LEFT + LIST_X - ROW_W / 2 + SCORE_X)) $((PAGE_BOTTOM + LIST_Y + LIST_H / 2 - ROW_H + SCORE_Y)))

SETTINGS_TITLE=$(in_box settings .panel $(center settings .title)); SETTINGS_TITLE_SIZE=$(size settings .title.size)
SETTINGS_CLOSE=$(in_box settings .panel $(center settings .close))
ENGLISH=$(in_box settings .panel "$(layout settings '.rows.language.buttons[1]')" "$(layout settings '.rows.language.y')")
TAP_ALONG_GUIDE=$(in_box settings .panel $(center settings .calibration.guide))
TAP_ALONG_GUIDE_SIZE=$(size settings .calibration.guide.size)
NOTE_KEY=$(in_box settings .panel $(layout settings '.keys.note.button | "\(.[0]) \(.[1])"'))
KEY_NOTICE=$(in_box settings .panel $(center settings .keys.notice)); KEY_NOTICE_SIZE=$(size settings .keys.notice.size)

COMIC_TITLE=$(center comics .title); COMIC_TITLE_SIZE=$(size comics .title.size)
JANUARY=$(at "$(layout comics '.months.columns[0]')" "$(layout comics '.months.top')")
COMIC_NEXT=$(in_box comics .popup.sheet $(center comics .popup.next))
COMIC_CAPTION_SIZE=$(size comics .popup.buttonCaption.size)
# The first panel's voice button: the top of the scroll view holds the first
# panel, half a panel step down.
read -r SCROLL_X SCROLL_Y < <(in_box comics .popup.sheet $(center comics .popup.scroll))
read -r SCROLL_W SCROLL_H < <(size comics .popup.scroll.size)
FIRST_VOICE=$(at $((SCROLL_X - SCROLL_W / 2 + $(layout comics '.popup.voice.x'))) \
                 $((SCROLL_Y + SCROLL_H / 2 - $(layout comics '.popup.panel.step') / 2)))

# --- helpers ---
click() { e2e_click_ref "$1" "$2"; }
act() { e2e_click_and_settle "$1" "$2"; }
stored() { "$E2E_GAME" settings --data-dir "$E2E_TMP/data" | awk -F'\t' -v k="$1" '$1 == k { print $3 }'; }
scenes_seen() { grep -c -- "scene: $1\$" "$LOG" 2>/dev/null || true; }
seen_more() { [ "$(scenes_seen "$1")" -gt "$2" ]; }
# wait_scene NAME SECONDS [BEFORE]: until the log shows the scene once more
# than BEFORE times (the count so far unless given).
wait_scene() {
    e2e_wait_for "$2" seen_more "$1" "${3:-$(scenes_seen "$1")}" || e2e_fail "the scene $1 was not reached"
}
# then_scene NAME SECONDS ACTION...: runs the action and waits for the scene.
then_scene() {
    local name=$1 seconds=$2 before
    shift 2
    before=$(scenes_seen "$name")
    "$@"
    wait_scene "$name" "$seconds" "$before"
}
last_scene() { sed -n 's/.*scene: //p' "$LOG" | tail -1; }
# keep NAME: the capture of a step, numbered in order.
STEP=0
keep() {
    STEP=$((STEP + 1))
    SHOT=$KEEP/$(printf '%02d' "$STEP")-$1.png
    e2e_screenshot "$SHOT"
}
# shot NAME SCENE [SECONDS]: once the picture has settled, the capture of a
# step, on the screen of that scene.
shot() {
    e2e_wait_stable "${3:-8}" || true
    [ "$(last_scene)" = "$2" ] || e2e_fail "$1: the screen is $(last_scene), expected $2"
    keep "$1"
}
# caption NAME LANGUAGE X Y W H WHAT: the last capture shows that caption image.
caption() { e2e_expect_sprite "$SHOT" "$3" "$4" "$5" "$6" "$ASSETS/TextImage/$2/$1.png" "$7"; }
# region FILE X Y W H OUT: a box of the reference screen cut from a capture.
region() {
    local x y w h
    read -r x y w h < <(e2e_capture_box "$1" "$2" "$3" "$4" "$5")
    convert "$1" +repage -crop "${w}x${h}+${x}+${y}" +repage "$6"
}
differing() { compare -metric AE -fuzz 6% "$1" "$2" null: 2>&1 | sed 's/ .*//' || true; }
stored_is() { [ "$(stored "$1")" = "$2" ]; }
has_stored() { [ -n "$(stored "$1")" ]; }
# served PATH: how many requests for the path the server has answered with 200.
served() { grep -c "\"POST $1\" 200" "$E2E_TMP/server.log" || true; }
served_more() { [ "$(served "$1")" -ge "$2" ]; }
records() { sqlite3 "$E2E_TMP/ranking.db" "SELECT count(*) FROM records"; }
ranking_today() {
    curl -sf --max-time 5 -d date=today -d "userId=$(stored userid)" "$SERVER/rhythm/GetRanking.php"
}
launch() { e2e_launch --server "$SERVER" --seed 7 "$@"; }
SOUND=$E2E_TMP/sound.raw
launch_with_sound() { e2e_launch_with_sound "$SOUND" --server "$SERVER" --seed 7; }
sound_written() { stat -c %s "$SOUND"; }
# written_since FROM BYTES: the sound file has grown by BYTES since FROM.
written_since() { [ $(($(sound_written) - $1)) -ge "$2" ]; }
# voice_heard: eight tenths of a second of sound since voice_from.
voice_heard() { [ "$(e2e_sound_heard "$SOUND" "$voice_from" "$(sound_written)")" -ge 8 ]; }
quit() { e2e_quit || e2e_fail "the game exited with status $?"; }

# A player whose device speaks Japanese.
unset LC_ALL LC_MESSAGES
export LANG=ja_JP.UTF-8

# --- first launch: the title, the tutorial, home ---
then_scene Title 30 launch --autoplay
shot title Title
caption tapToStart Japan $START $START_SIZE "the title's start button"
[ "$(stored Init)" = 1 ] && [ "$(stored Money)" = 1000 ] && [ "$(stored Language)" = 0 ] ||
    e2e_fail "a first launch stored Init $(stored Init), Money $(stored Money), Language $(stored Language)"

then_scene Playgame 30 click $START
shot tutorial Playgame
caption tutorialExplain Japan $TUTORIAL_EXPLAIN $TUTORIAL_EXPLAIN_SIZE "the tutorial panel's explanation"
caption tutorialStart Japan $TUTORIAL_START $TUTORIAL_START_SIZE "the tutorial panel's start button"
[ "$(stored Init)" = 2 ] || e2e_fail "the first tutorial left Init at $(stored Init)"
caption back Japan $TUTORIAL_BACK $TUTORIAL_BACK_SIZE "the tutorial panel's back control"

# The player backs out of How to Play before playing, and finds it again at home.
then_scene Home 30 click $TUTORIAL_BACK
shot home-from-tutorial Home
caption tutorial Japan $(menu_caption tutorial) $MENU_CAPTION_SIZE "the home screen's How to Play button"
[ "$(stored Money)" = 1000 ] || e2e_fail "leaving the tutorial changed the money to $(stored Money)"
then_scene Playgame 30 click $MENU_TUTORIAL
shot tutorial-again Playgame
caption tutorialStart Japan $TUTORIAL_START $TUTORIAL_START_SIZE "the tutorial panel from home"

then_scene Home 180 click $TUTORIAL_START
shot home Home
caption settings Japan $(menu_caption settings) $MENU_CAPTION_SIZE "the home screen's settings button"
caption ranking Japan $(menu_caption ranking) $MENU_CAPTION_SIZE "the home screen's ranking button"
[ "$(stored Money)" = 1000 ] || e2e_fail "the tutorial changed the money to $(stored Money)"

# --- a song cleared (autoplayed), with its bonus stage ---
# The outfit she wears starts chosen: the decision button is the one tap to the songs.
act $CLOTH_DECISION
shot songs Home
caption selectSong Japan $SONG_TITLE $SONG_TITLE_SIZE "the song list's title"
# A new player's Normal tab is locked: a tap on it says what unlocks it, for a while.
click $NORMAL_TAB
e2e_wait_sprite 5 $UNLOCK_HINT $UNLOCK_HINT_SIZE "$ASSETS/TextImage/Japan/unlockHint.png" ||
    e2e_fail "the locked tab's notice did not show"
keep locked-tab
hint_gone() { ! e2e_shows_sprite $UNLOCK_HINT $UNLOCK_HINT_SIZE "$ASSETS/TextImage/Japan/unlockHint.png"; }
e2e_wait_for 15 hint_gone || e2e_fail "the locked tab's notice stayed"
act $(song 0)
then_scene Playgame 30 click $SONG_DECISION
e2e_wait_sprite 60 $NOTE_CAPTION $NOTE_CAPTION_SIZE "$ASSETS/TextImage/Japan/tap.png" ||
    e2e_fail "the play screen's note button did not show"
shot play Playgame 2
caption tap Japan $NOTE_CAPTION $NOTE_CAPTION_SIZE "the play screen's note button"
wait_scene Bonusgame 180 0
e2e_wait_for 120 has_stored bonusstageresult ||
    e2e_fail "the bonus stage did not end"
shot bonus-result Bonusgame
caption gameClear Japan $RESULT_CAPTION $RESULT_CAPTION_SIZE "the bonus stage's result panel"
then_scene Home 30 click $RESULT_TO_HOME
shot home-paid Home
caption settings Japan $(menu_caption settings) $MENU_CAPTION_SIZE "the home screen after the bonus stage"
CLEARED=$(stored Money)
EARNED_CLEAR=$((CLEARED - 1000))
[ "$EARNED_CLEAR" -gt 8000 ] || e2e_fail "the cleared song paid $EARNED_CLEAR"
[ "$(stored EasyClear)" = 1 ] || e2e_fail "the cleared song left the clear marks $(stored EasyClear)"
e2e_wait_for 20 served_more /rhythm/rhythmRecord.php 1 ||
    e2e_fail "the cleared song's record did not reach the server"

# --- the second house and an outfit ---
act $TO_HOUSE
act $SECOND_HOUSE
shot buy-house Home
caption buyConfirm Japan $BUY_CAPTION $BUY_CAPTION_SIZE "the house's buy popup"
click $BUY
shot house-bought Home
[ "$(stored Money)" = $((CLEARED - $(layout prices '.housePrice[1]'))) ] || e2e_fail "the house left the money at $(stored Money)"
[ "$(stored PurchasedHouse)" = 3 ] && [ "$(stored SelectedHouse)" = 2 ] ||
    e2e_fail "houses bought $(stored PurchasedHouse), lived in $(stored SelectedHouse)"
act $TO_CLOTH
act $SECOND_OUTFIT
shot buy-outfit Home
caption buyConfirm Japan $BUY_CAPTION $BUY_CAPTION_SIZE "the outfit's buy popup"
click $BUY
shot outfit-bought Home
caption decision Japan $CLOTH_DECISION $BUTTON_CAPTION_SIZE "the outfit shop's decision button"
SPENT=$(($(layout prices '.housePrice[1]') + $(layout prices '.clothPrice[1]')))
[ "$(stored Money)" = $((CLEARED - SPENT)) ] || e2e_fail "the outfit left the money at $(stored Money)"
[ "$(stored PurchasedCloth)" = 3 ] || e2e_fail "outfits bought $(stored PurchasedCloth)"
quit

# --- after a restart: a song failed, another given up ---
then_scene Title 30 launch_with_sound
shot title-restarted Title
caption tapToStart Japan $START $START_SIZE "the title's start button after a restart"
then_scene Home 30 click $START
shot home-restarted Home
caption comic Japan $(menu_caption comic) $MENU_CAPTION_SIZE "the home screen's comic button"
act $SECOND_OUTFIT
act $CLOTH_DECISION
shot songs-cleared Home
# The mark is drawn over the song's frame, so it matches a little less closely.
e2e_expect_sprite "$SHOT" $(song_mark 0) "$ASSETS/UI/clearMark.png" "the cleared song's clear mark" 0.09
awk -v m="$(e2e_sprite_mismatch "$SHOT" $(song_mark 1) "$ASSETS/UI/clearMark.png")" 'BEGIN { exit !(m > 0.12) }' ||
    e2e_fail "a song never played shows a clear mark"
act $(song 1)
BEFORE_FAIL=$(stored Money)
then_scene Playgame 30 click $SONG_DECISION
e2e_wait_for 180 stored_is bonusstageresult 0 ||
    e2e_fail "the song without taps did not end"
shot failed Playgame
caption gameOver Japan $RESULT_CAPTION $RESULT_CAPTION_SIZE "the failed song's result panel"
EARNED_FAIL=$(($(stored Money) - BEFORE_FAIL))
[ "$(stored EasyClear)" = 1 ] || e2e_fail "the failed song changed the clear marks to $(stored EasyClear)"
e2e_wait_for 20 served_more /rhythm/rhythmRecord.php 2 ||
    e2e_fail "the failed song's record did not reach the server"

click $RESULT_TO_SONGS
shot songs-again Home
caption selectSong Japan $SONG_TITLE $SONG_TITLE_SIZE "the song list's title, from the result"
act $(song 2)
started=$(e2e_log_count "performance: the song starts")
then_scene Playgame 30 click $SONG_DECISION
e2e_wait_log_count 60 $((started + 1)) "performance: the song starts" || e2e_fail "the third song did not start"
e2e_key f j f
click $PAUSE
shot paused Playgame 3
caption pause Japan $PAUSE_CAPTION $PAUSE_CAPTION_SIZE "the pause popup"
caption giveUp Japan $GIVE_UP $PAUSE_BUTTON_CAPTION_SIZE "the pause popup's give-up button"
# Resuming counts down over the still field before the song runs on.
counts=$(e2e_log_count "the song runs on")
click $RESUME
e2e_wait_log 10 "resume countdown: 2" || e2e_fail "resuming did not count down"
keep resume-countdown
e2e_wait_log_count 10 $((counts + 1)) "the song runs on" || e2e_fail "the resume count-down never ended"
click $PAUSE
shot paused-again Playgame 3
click $GIVE_UP
shot give-up-asked Playgame 3
caption yes Japan $GIVE_UP_YES $PAUSE_BUTTON_CAPTION_SIZE "the give-up question's yes"
then_scene Home 30 click $GIVE_UP_YES
shot given-up Home
GIVEN_UP=$SHOT
caption settings Japan $(menu_caption settings) $MENU_CAPTION_SIZE "the home screen after giving up"

# --- the ranking: the player's row as the server has it ---
EARNED=$((EARNED_CLEAR + EARNED_FAIL))
row=$(ranking_today)
[ "$(jq -r '.[0].total_score' <<<"$row")" = "$EARNED" ] && [ "$(jq -r '.[0].play_count' <<<"$row")" = 2 ] ||
    e2e_fail "the server's row is $row, the game paid $EARNED in 2 songs"
[ "$(stored Money)" = $((1000 + EARNED - SPENT)) ] || e2e_fail "the money stored is $(stored Money), expected $((1000 + EARNED - SPENT))"
asked=$(served /rhythm/GetRanking.php)
click $MENU_RANKING
e2e_wait_for 10 served_more /rhythm/GetRanking.php $((asked + 2)) || e2e_fail "the ranking dialog did not ask the server"
shot ranking Home
caption rankingTitle Japan $RANKING_HEADER $RANKING_HEADER_SIZE "the ranking dialog's header"
region "$SHOT" $OWN_SCORE $SCORE_SIZE "$E2E_TMP/own-score.png"
region "$SHOT" $FIRST_SCORE $SCORE_SIZE "$E2E_TMP/first-score.png"
region "$GIVEN_UP" $OWN_SCORE $SCORE_SIZE "$E2E_TMP/no-score.png"
[ "$(differing "$E2E_TMP/own-score.png" "$E2E_TMP/first-score.png")" -lt 30 ] ||
    e2e_fail "the own row's earnings differ from the server's first row"
[ "$(differing "$E2E_TMP/own-score.png" "$E2E_TMP/no-score.png")" -gt 300 ] || e2e_fail "the own row shows no earnings"
cp "$E2E_TMP/own-score.png" "$E2E_TMP/own-score-before.png"
act $RANKING_CLOSE

# --- English in the settings ---
click $MENU_SETTINGS
shot settings Home
caption settings Japan $SETTINGS_TITLE $SETTINGS_TITLE_SIZE "the settings panel's title"
caption tapAlongHint Japan $TAP_ALONG_GUIDE $TAP_ALONG_GUIDE_SIZE "Tap Along's instruction"
click $ENGLISH
e2e_wait_for 5 stored_is Language 1 || e2e_fail "English was not stored (Language $(stored Language))"
shot settings-english Home
caption settings English $SETTINGS_TITLE $SETTINGS_TITLE_SIZE "the settings panel's title in English"
caption tapAlongHint English $TAP_ALONG_GUIDE $TAP_ALONG_GUIDE_SIZE "Tap Along's instruction in English"
# The dodge key offered to the tap key's row is refused, and the notice says why.
act $NOTE_KEY
e2e_key j
e2e_wait_sprite 5 $KEY_NOTICE $KEY_NOTICE_SIZE "$ASSETS/TextImage/English/keyTakenByDodge.png" ||
    e2e_fail "a key taken by the other button was refused without a notice"
keep key-taken
[ -z "$(stored KeyNote)" ] || e2e_fail "the refused key was stored as $(stored KeyNote)"
click $SETTINGS_CLOSE
shot home-english Home
caption settings English $(menu_caption settings) $MENU_CAPTION_SIZE "the home screen's settings button in English"
region "$SHOT" $MONEY $MONEY_SIZE "$E2E_TMP/money-before.png"

# --- a comic, and a voice heard ---
then_scene Comic 30 click $MENU_COMIC
shot comic Comic
caption comic English $COMIC_TITLE $COMIC_TITLE_SIZE "the comic screen's title"
click $JANUARY
shot comic-january Comic 4
caption next English $COMIC_NEXT $COMIC_CAPTION_SIZE "the comic popup's next button"
# The sound file grows by 384,000 bytes a second of sound (48 kHz, two 4-byte samples).
quiet_from=$(sound_written)
e2e_wait_for 30 written_since "$quiet_from" 384000 || e2e_fail "the game wrote no second of sound"
voice_from=$(sound_written)
[ "$(e2e_sound_heard "$SOUND" "$quiet_from" "$voice_from")" = 0 ] || e2e_fail "the comic screen is not quiet before a voice"
click $FIRST_VOICE
e2e_wait_for 30 voice_heard || e2e_fail "the voice button played $(e2e_sound_heard "$SOUND" "$voice_from" "$(sound_written)") tenths of a second of sound"
keep voice
quit
# The game sends what it posts before it exits.
[ "$(grep -c 'POST /rhythm/rhythmRecord.php' "$E2E_TMP/server.log")" = 2 ] || e2e_fail "giving up posted a record"
HOME_MONEY=$(stored Money)

# --- start again: everything as it was, nothing sent twice ---
then_scene Title 30 launch
shot title-again Title
caption tapToStart English $START $START_SIZE "the title's start button after a restart"
then_scene Home 30 click $START
shot home-again Home
caption settings English $(menu_caption settings) $MENU_CAPTION_SIZE "the home screen after a restart"
region "$SHOT" $MONEY $MONEY_SIZE "$E2E_TMP/money-after.png"
[ "$(differing "$E2E_TMP/money-before.png" "$E2E_TMP/money-after.png")" -lt 30 ] || e2e_fail "the money shown changed over the restart"
[ "$(stored Money)" = "$HOME_MONEY" ] && [ "$(stored Money)" = $((1000 + EARNED - SPENT)) ] ||
    e2e_fail "the money after the restart is $(stored Money)"
[ "$(stored PurchasedCloth)" = 3 ] && [ "$(stored PurchasedHouse)" = 3 ] && [ "$(stored SelectedHouse)" = 2 ] ||
    e2e_fail "the purchases changed over the restart"
[ "$(stored EasyClear)" = 1 ] && [ "$(stored Language)" = 1 ] || e2e_fail "the clear marks or the language changed over the restart"

asked=$(served /rhythm/GetRanking.php)
click $MENU_RANKING
e2e_wait_for 10 served_more /rhythm/GetRanking.php $((asked + 2)) || e2e_fail "the ranking dialog did not ask the server after the restart"
shot ranking-again Home
caption rankingTitle English $RANKING_HEADER $RANKING_HEADER_SIZE "the ranking dialog's header in English"
region "$SHOT" $OWN_SCORE $SCORE_SIZE "$E2E_TMP/own-score.png"
[ "$(differing "$E2E_TMP/own-score.png" "$E2E_TMP/own-score-before.png")" -lt 30 ] || e2e_fail "the own row's earnings changed over the restart"
[ "$(ranking_today)" = "$row" ] || e2e_fail "the server's row changed over the restart: $(ranking_today)"
act $RANKING_CLOSE
act $SECOND_OUTFIT
act $CLOTH_DECISION
shot songs-restarted Home
e2e_expect_sprite "$SHOT" $(song_mark 0) "$ASSETS/UI/clearMark.png" "the clear mark after a restart" 0.09
quit
[ "$(records)" = 2 ] || e2e_fail "the server holds $(records) records, expected 2"
[ "$(grep -c 'POST /rhythm/rhythmRecord.php' "$E2E_TMP/server.log")" = 2 ] || e2e_fail "a record was sent twice"
echo "first hour test passed ($STEP steps, captures in $KEEP)"
