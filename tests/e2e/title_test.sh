#!/usr/bin/env bash
# The real game from its start to the title and on: the logo leads to the
# title screen, which shows its art and the start control; a real click on
# the control covers the screen with the loading picture and fades into the
# first tutorial.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_in_display "$0" "$@"
e2e_init "$1"
ASSETS="$(cd "$(dirname "$0")/../../assets" && pwd)"

# art_pixel PICTURE X Y: "r g b" of an asset picture (y from the top).
art_pixel() { e2e_pixel "$ASSETS/$1.png" "$2" "$3"; }

e2e_launch
e2e_wait_log 30 "scene: Title" || e2e_fail "the title screen was not reached"
e2e_wait_stable 20 || e2e_fail "the title did not settle"
e2e_screenshot "$E2E_TMP/title.png"
cp "$E2E_TMP/title.png" "${E2E_KEEP:-$E2E_TMP}/title.png" 2>/dev/null || true

# The game's name in the title art: white letters at (540, 1560), pink outline at (150, 1580).
e2e_expect_color "$(e2e_pixel_ref "$E2E_TMP/title.png" 540 1560)" "$(art_pixel Title/title 540 360)" 24 "name letters"
e2e_expect_color "$(e2e_pixel_ref "$E2E_TMP/title.png" 150 1580)" "$(art_pixel Title/title 150 340)" 24 "name outline"
# The start control: the pink plate (630 x 210 around (540, 260)) over the art.
e2e_expect_color "$(e2e_pixel_ref "$E2E_TMP/title.png" 300 260)" "$(art_pixel UI/Button/pink 50 70)" 24 "start control"

# loading_shown: the window shows the loading picture now (kept in loading.png).
loading_shown() {
    e2e_screenshot "$E2E_TMP/loading.png"
    e2e_color_near "$(e2e_pixel_ref "$E2E_TMP/loading.png" 20 1900)" "$(art_pixel Title/loadingBack 20 20)" 40
}
e2e_click_ref 540 260
e2e_wait_for 20 loading_shown || e2e_fail "the start control did not bring up the loading picture"
e2e_wait_log 20 "scene: Playgame" || e2e_fail "the start control did not lead to the tutorial"
changed=$(compare -metric AE "$E2E_TMP/title.png" "$E2E_TMP/loading.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 100000 ] 2>/dev/null || e2e_fail "the screen did not change after the click ($changed pixels)"
e2e_expect_color "$(e2e_pixel_ref "$E2E_TMP/loading.png" 20 1900)" "$(art_pixel Title/loadingBack 20 20)" 40 "loading picture"

e2e_wait_stable 20 || e2e_fail "the tutorial screen did not settle"
e2e_screenshot "$E2E_TMP/after.png"
after=$(compare -metric AE "$E2E_TMP/title.png" "$E2E_TMP/after.png" null: 2>&1 || true)
[ "${after%% *}" -gt 100000 ] 2>/dev/null || e2e_fail "the title is still shown after the fade ($after pixels)"

e2e_quit || e2e_fail "the game exited with status $?"
echo "title test passed"
