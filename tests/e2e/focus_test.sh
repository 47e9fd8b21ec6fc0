#!/usr/bin/env bash
# The real game in a window, during a performance: when another window takes
# the keyboard focus the performance pauses with its dimmed pop-up and the
# save's log is folded into its file; the picture stands still while the
# game is away and still when it is back, until the player resumes and the
# resume count-down ends.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
e2e_in_display "$0" "$@"
e2e_init "$1"

brightness() { awk '{ print $1 + $2 + $3 }' <<<"$1"; }

e2e_launch --play 0:easy
e2e_wait_log 30 "scene: Playgame" || e2e_fail "the play screen was not reached"
e2e_wait_log 60 "performance: the song starts" || e2e_fail "the song did not start"
e2e_screenshot "$E2E_TMP/playing.png"
grep -q "performance pauses" "$E2E_TMP/data/beatpurse.log" && e2e_fail "paused while the game had the focus"
[ "$(stat -c %s "$E2E_TMP/data/settings.db-wal")" -gt 0 ] || e2e_fail "the save's log should hold the launch's writes"

# The X root window takes the focus, as another application would.
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -1)"
e2e_wait_log 10 "out of sight: the performance pauses" || e2e_fail "losing the focus did not pause the performance"
[ "$(stat -c %s "$E2E_TMP/data/settings.db-wal")" = 0 ] || e2e_fail "the save's log was not folded into its file"
e2e_wait_stable 10 || e2e_fail "the picture moves on while the game is away"
e2e_screenshot "$E2E_TMP/away.png"
before=$(brightness "$(e2e_pixel_ref "$E2E_TMP/playing.png" 60 1500)")
after=$(brightness "$(e2e_pixel_ref "$E2E_TMP/away.png" 60 1500)")
[ "$after" -lt $((before * 8 / 10)) ] || e2e_fail "no dimmed pop-up over the performance ($before, then $after)"

xdotool windowfocus --sync "$E2E_WID"
e2e_wait_log 10 "back in sight" || e2e_fail "the game did not see the focus come back"
# A performance that went on by itself would never hold still.
e2e_wait_stable 10 || e2e_fail "back in front, the performance went on without the player"
e2e_screenshot "$E2E_TMP/back.png"
[ "$(compare -metric AE "$E2E_TMP/away.png" "$E2E_TMP/back.png" null: 2>&1)" = 0 ] ||
    e2e_fail "back in front, the performance went on without the player"

# undimmed: the capture now is brighter than the dimmed one.
undimmed() {
    e2e_screenshot "$E2E_TMP/resumed.png"
    [ "$(brightness "$(e2e_pixel_ref "$E2E_TMP/resumed.png" 60 1500)")" -gt "$after" ]
}
e2e_click_ref 540 970
e2e_wait_for 20 undimmed || e2e_fail "the resume control did not take the pop-up's dim away"
e2e_wait_log 10 "resume countdown: 3" || e2e_fail "resuming did not count down"
e2e_wait_log 10 "the song runs on" || e2e_fail "the resume count-down never ended"
e2e_screenshot "$E2E_TMP/counted.png"
e2e_wait_changed 20 "$E2E_TMP/counted.png" || e2e_fail "the resume control did not resume the performance"

e2e_quit || e2e_fail "the game exited with status $?"
echo "focus test passed"
