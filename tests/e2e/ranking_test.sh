#!/usr/bin/env bash
# The real game under X with real clicks: from the home screen the ranking
# button opens the ranking dialog (no server answers, so its notice says in the
# player's language, Japanese here, that the ranking is offline), the yesterday tab reloads it, the icon page picks an icon that is
# stored at once, and the close button brings the home screen back.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_in_display "$0" "$@"
e2e_init "$1"
e2e_require sqlite3

# Nothing listens there, so every ranking request fails at once.
SERVER=http://127.0.0.1:9
ASSETS=$(cd "$(dirname "$0")/../../assets" && pwd)
source "$(dirname "$0")/layout_points.sh"
# The notice's caption: the centre of the error box, in the page, in the panel.
read -r page_x page_y < <(in_box ranking .panel $(center ranking .page))
read -r page_w page_h < <(size ranking .page.size)
read -r error_x error_y < <(center ranking .error)
offline_caption=($(at "$(awk -v a="$page_x" -v w="$page_w" -v x="$error_x" 'BEGIN { print a - w / 2 + x }')" \
                      "$(awk -v a="$page_y" -v h="$page_h" -v y="$error_y" 'BEGIN { print a - h / 2 + y }')") \
                  $(size ranking .errorCaptionSize))

# pixels_changed A B: how many pixels differ between two captures.
pixels_changed() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    echo "${count%% *}"
}
stored() { "$E2E_GAME" settings --data-dir "$E2E_TMP/data" | awk -F '\t' -v k="$1" '$1 == k { print $3 }'; }
icon_is() { [ "$(stored selectIcon)" = "$1" ]; }
capture() {
    e2e_wait_stable 15 || e2e_fail "the screen did not settle before $1"
    e2e_screenshot "$E2E_TMP/$1.png"
    cp "$E2E_TMP/$1.png" "${E2E_KEEP:-$E2E_TMP}/ranking-$1.png" 2>/dev/null || true
}

SDL_AUDIODRIVER=dummy "$E2E_GAME" --headless --seconds 1 --data-dir "$E2E_TMP/data" --server "$SERVER" >/dev/null 2>&1 ||
    e2e_fail "the first launch failed"
# A save past the first tutorial, so the title leads home, and in Japanese (0).
sqlite3 "$E2E_TMP/data/settings.db" "UPDATE settings SET value = 0 WHERE key IN ('Init', 'Language')"

e2e_launch --server "$SERVER"
e2e_wait_log 30 "scene: Title" || e2e_fail "the title screen was not reached"
e2e_wait_stable 20 || e2e_fail "the title did not settle"
e2e_click_ref 540 260
e2e_wait_log 20 "scene: Home" || e2e_fail "the title did not lead home"
capture home

e2e_click_ref 990 1100
capture today
[ "$(pixels_changed "$E2E_TMP/home.png" "$E2E_TMP/today.png")" -gt 100000 ] || e2e_fail "the ranking button did not open the dialog"
e2e_expect_sprite "$E2E_TMP/today.png" "${offline_caption[@]}" "$ASSETS/TextImage/Japan/rankingOffline.png" \
    "the ranking dialog with no server"

e2e_click_ref 540 1495
capture yesterday
[ "$(pixels_changed "$E2E_TMP/today.png" "$E2E_TMP/yesterday.png")" -gt 500 ] || e2e_fail "the yesterday tab changed nothing"

e2e_click_ref 540 195
capture icons
[ "$(pixels_changed "$E2E_TMP/yesterday.png" "$E2E_TMP/icons.png")" -gt 20000 ] || e2e_fail "the icon page did not open"
# The sixth icon: second column, second row of the grid.
e2e_click_ref 420 1000
e2e_wait_for 5 icon_is 5 || e2e_fail "the picked icon was not stored (selectIcon $(stored selectIcon))"
capture picked
[ "$(pixels_changed "$E2E_TMP/icons.png" "$E2E_TMP/picked.png")" -gt 20000 ] || e2e_fail "picking an icon did not return to the ranking"

e2e_click_ref 965 1740
capture closed
opened=$(pixels_changed "$E2E_TMP/home.png" "$E2E_TMP/today.png")
left=$(pixels_changed "$E2E_TMP/home.png" "$E2E_TMP/closed.png")
[ "$left" -lt $((opened / 10)) ] || e2e_fail "the home screen did not come back ($left of $opened pixels differ)"

e2e_quit || e2e_fail "the game exited with status $?"
echo "ranking test passed"
