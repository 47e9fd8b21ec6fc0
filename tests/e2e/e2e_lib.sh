# Helpers for driving the real game in an X display with real input events.
# Positions given to the *_ref helpers are in the game's 1080 x 1920
# reference space, origin at the bottom left and y upward, as in the engine.
# Source this file, then call e2e_init with the game binary.

E2E_REF_W=1080
E2E_REF_H=1920

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -f "$E2E_TMP/data/beatpurse.log" ] && { echo "--- game log:" >&2; tail -20 "$E2E_TMP/data/beatpurse.log" >&2; }
    exit 1
}

e2e_cleanup() {
    if [ -n "${E2E_PID:-}" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null
        wait "$E2E_PID" 2>/dev/null
    fi
    rm -rf "$E2E_TMP"
}

# e2e_in_display "$0" "$@": without a display, runs the calling script again
# inside a fresh Xvfb, on a server number of its own so parallel tests do
# not collide.
e2e_in_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed" >&2; exit 77; }
    exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1200x1100x24" "$@"
}

# e2e_require TOOL...: skips the test (exit 77) when a tool it needs is missing.
e2e_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
    done
}

# e2e_init GAME_BINARY: a fresh folder for the save and pictures.
e2e_init() {
    E2E_GAME=$1
    [ -x "$E2E_GAME" ] || e2e_fail "no game binary at $E2E_GAME"
    [ -n "${DISPLAY:-}" ] || e2e_fail "no X display; run under xvfb-run"
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/beatpurse-e2e-XXXXXX")
    mkdir -p "$E2E_TMP/data"
    trap e2e_cleanup EXIT
}

# e2e_launch [game options...]: starts the game and waits for its window.
e2e_launch() {
    SDL_AUDIODRIVER=dummy "$E2E_GAME" --data-dir "$E2E_TMP/data" "$@" &
    E2E_PID=$!
    E2E_WID=$(timeout 30 xdotool search --sync --onlyvisible --name '^beatpurse$' | head -1)
    [ -n "$E2E_WID" ] || e2e_fail "the game's window did not appear"
    xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || true
}

# e2e_geometry: sets WIDTH and HEIGHT of the window, and VX VY VW VH, the
# game's 9:16 picture inside it (as the backend letterboxes it).
e2e_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
    read -r VX VY VW VH < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        vw = w; vh = int(w * 16 / 9 + 0.5)
        if (vh > h) { vh = h; vw = int(h * 9 / 16 + 0.5) }
        print int((w - vw) / 2), int((h - vh) / 2), vw, vh }')
}

# e2e_ref_to_window RX RY: prints the window pixel of a reference position.
e2e_ref_to_window() {
    e2e_geometry
    awk -v rx="$1" -v ry="$2" -v vx="$VX" -v vy="$VY" -v vw="$VW" -v vh="$VH" -v W="$E2E_REF_W" -v H="$E2E_REF_H" \
        'BEGIN { print int(vx + rx * vw / W), int(vy + (H - ry) * vh / H) }'
}

# e2e_click_ref RX RY: a real mouse press and release there.
e2e_click_ref() {
    local x y
    read -r x y < <(e2e_ref_to_window "$1" "$2")
    xdotool mousemove --window "$E2E_WID" --sync "$x" "$y" mousedown 1
    sleep 0.05
    xdotool mouseup 1
}

# e2e_key KEY...: real key strokes (xdotool key names: F11, Escape, f, j).
e2e_key() { xdotool key --delay 50 "$@"; }

# e2e_screenshot FILE: what the window shows now.
e2e_screenshot() { import -window "$E2E_WID" "$1" || e2e_fail "cannot capture the window"; }

# e2e_wait_log SECONDS PATTERN: waits for a line of the game's log
# ("scene: Title").
e2e_wait_log() {
    e2e_wait_for "$1" grep -q -- "$2" "$E2E_TMP/data/beatpurse.log"
}

# e2e_log_count PATTERN: how many lines of the game's log match.
e2e_log_count() { grep -c -- "$1" "$E2E_TMP/data/beatpurse.log" 2>/dev/null || true; }

# e2e_wait_log_count SECONDS COUNT PATTERN: waits until the log holds at least
# COUNT lines that match.
e2e_wait_log_count() {
    e2e_wait_for "$1" e2e_log_has "$2" "$3"
}
e2e_log_has() { [ "$(e2e_log_count "$2")" -ge "$1" ]; }

# e2e_wait_scene SECONDS NAME COUNT: waits until the log has shown the scene
# COUNT times.
e2e_wait_scene() { e2e_wait_log_count "$1" "$3" "scene: $2\$"; }

# e2e_wait_changed SECONDS FILE: waits until the window shows something other
# than the capture FILE (a click has had its effect).
e2e_wait_changed() {
    e2e_wait_for "$1" e2e_differs_from "$2"
}
e2e_differs_from() {
    e2e_screenshot "$E2E_TMP/changed.png"
    [ "$(compare -metric AE "$1" "$E2E_TMP/changed.png" null: 2>&1 || true)" != 0 ]
}

# e2e_click_and_settle RX RY: a click that changes the screen; waits for the
# change, then for the picture to settle (as far as the screen ever does).
e2e_click_and_settle() {
    e2e_screenshot "$E2E_TMP/before-click.png"
    e2e_click_ref "$1" "$2"
    e2e_wait_changed 30 "$E2E_TMP/before-click.png" || e2e_fail "the click at ($1, $2) changed nothing"
    e2e_wait_stable 8 || true
}

# e2e_wait_sprite SECONDS RX RY RW RH SPRITE [TOLERANCE]: waits until a box of
# the window shows the sprite (as e2e_expect_sprite checks it).
e2e_wait_sprite() {
    local seconds=$1
    shift
    e2e_wait_for "$seconds" e2e_shows_sprite "$@"
}
e2e_shows_sprite() {
    e2e_screenshot "$E2E_TMP/sprite-now.png"
    awk -v m="$(e2e_sprite_mismatch "$E2E_TMP/sprite-now.png" "$1" "$2" "$3" "$4" "$5")" -v t="${6:-0.06}" 'BEGIN { exit !(m <= t) }'
}

# e2e_wait_stable SECONDS: waits until two captures a second apart are the
# same (fades and scene changes have finished).
e2e_wait_stable() {
    local until=$((SECONDS + $1))
    e2e_screenshot "$E2E_TMP/stable-a.png"
    while true; do
        sleep 1
        e2e_screenshot "$E2E_TMP/stable-b.png"
        [ "$(compare -metric AE "$E2E_TMP/stable-a.png" "$E2E_TMP/stable-b.png" null: 2>&1)" = 0 ] && return 0
        [ $SECONDS -ge $until ] && return 1
        mv "$E2E_TMP/stable-b.png" "$E2E_TMP/stable-a.png"
    done
}

# e2e_pixel FILE X Y: prints "r g b" of a picture's pixel (y from the top).
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# e2e_pixel_ref FILE RX RY: the same at a reference position of a window capture.
e2e_pixel_ref() {
    local x y
    read -r x y < <(e2e_ref_to_window "$2" "$3")
    e2e_pixel "$1" "$x" "$y"
}

# e2e_color_near "R G B" "R G B" [TOLERANCE]: succeeds when every channel is
# within the tolerance (8 unless told).
e2e_color_near() {
    awk -v a="$1" -v b="$2" -v t="${3:-8}" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        for (i = 1; i <= 3; i++) { d = x[i] - y[i]; if (d < 0) d = -d; if (d > t) exit 1 } }'
}

# e2e_expect_color "R G B" "R G B" [TOLERANCE] WHAT
e2e_expect_color() {
    e2e_color_near "$1" "$2" "${3:-8}" || e2e_fail "${4:-colour}: got ($1), expected ($2)"
}

# e2e_size FILE: prints "WIDTHxHEIGHT" of a picture.
e2e_size() { identify -format '%wx%h' "$1"; }

# e2e_wait_for SECONDS COMMAND...: retries the command until it succeeds.
e2e_wait_for() {
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $until ] && return 1
        sleep 0.2
    done
}

# e2e_quit: asks the game to close (as closing the window does) and
# returns its exit status.
e2e_quit() {
    kill -TERM "$E2E_PID"
    local status=0
    wait "$E2E_PID" || status=$?
    E2E_PID=
    return $status
}

# e2e_capture_box FILE RX RY RW RH: prints "X Y W H", the window pixels of a
# box of the reference screen (its centre and size) in a capture of the whole
# window, letterboxed as the backend does it.
e2e_capture_box() {
    local size
    size=$(e2e_size "$1")
    awk -v s="$size" -v cx="$2" -v cy="$3" -v bw="$4" -v bh="$5" -v W="$E2E_REF_W" -v H="$E2E_REF_H" 'BEGIN {
        split(s, d, "x"); w = d[1]; h = d[2]
        vw = w; vh = int(w * 16 / 9 + 0.5)
        if (vh > h) { vh = h; vw = int(h * 9 / 16 + 0.5) }
        vx = int((w - vw) / 2); vy = int((h - vh) / 2)
        print int(vx + (cx - bw / 2) * vw / W + 0.5), int(vy + (H - cy - bh / 2) * vh / H + 0.5),
              int(bw * vw / W + 0.5), int(bh * vh / H + 0.5) }'
}

# e2e_sprite_mismatch FILE RX RY RW RH SPRITE: how far a box of a capture is
# from showing the sprite (a PNG of assets/) fitted into it with its shape
# kept, as the layouts draw captions and marks: the RMSE
# (0 to 1) between the box and the box with the sprite laid on top, so only
# the sprite's own pixels count. The least over shifts of up to 2 pixels, as
# the renderer rounds the box its own way; both lightly blurred, so that
# resampling differs less than one caption from another.
e2e_sprite_mismatch() {
    local x y w h dx dy best=1 rmse
    read -r x y w h < <(e2e_capture_box "$1" "$2" "$3" "$4" "$5")
    convert "$1" +repage -crop "$((w + 4))x$((h + 4))+$((x - 2))+$((y - 2))" +repage "$E2E_TMP/box-wide.png"
    convert "$6" -resize "${w}x${h}" -background none -gravity center -extent "${w}x${h}" "$E2E_TMP/box-sprite.png"
    for dx in 0 1 2 3 4; do
        for dy in 0 1 2 3 4; do
            convert "$E2E_TMP/box-wide.png" -crop "${w}x${h}+$dx+$dy" +repage -alpha off "$E2E_TMP/box-shown.png"
            convert "$E2E_TMP/box-shown.png" "$E2E_TMP/box-sprite.png" -composite -alpha off -blur 0x0.8 "$E2E_TMP/box-expected.png"
            convert "$E2E_TMP/box-shown.png" -blur 0x0.8 "$E2E_TMP/box-shown.png"
            rmse=$(compare -metric RMSE "$E2E_TMP/box-shown.png" "$E2E_TMP/box-expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
            best=$(awk -v a="$rmse" -v b="$best" 'BEGIN { print (a < b) ? a : b }')
        done
    done
    echo "$best"
}

# e2e_expect_sprite FILE RX RY RW RH SPRITE WHAT [TOLERANCE]: fails unless the
# box shows the sprite (mismatch at most TOLERANCE, 0.06 unless told).
e2e_expect_sprite() {
    local mismatch
    mismatch=$(e2e_sprite_mismatch "$1" "$2" "$3" "$4" "$5" "$6")
    awk -v m="$mismatch" -v t="${8:-0.06}" 'BEGIN { exit !(m <= t) }' ||
        e2e_fail "$7: the box at ($2, $3) does not show $(basename "$6") (mismatch $mismatch in $(basename "$1"))"
}

# e2e_launch_with_sound FILE [game options...]: as e2e_launch, but the game's
# sound goes to FILE (SDL's disk driver: 48 kHz stereo 32-bit float samples,
# written as fast as they would play) instead of to nowhere.
e2e_launch_with_sound() {
    local file=$1
    shift
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$file" "$E2E_GAME" --data-dir "$E2E_TMP/data" "$@" &
    E2E_PID=$!
    E2E_WID=$(timeout 30 xdotool search --sync --onlyvisible --name '^beatpurse$' | head -1)
    [ -n "$E2E_WID" ] || e2e_fail "the game's window did not appear"
    xdotool windowfocus --sync "$E2E_WID" 2>/dev/null || true
}

# e2e_sound_heard FILE FROM TO: prints the tenths of a second that are not
# silent (a sample above 1 % of full scale) between two byte offsets of such
# a sound file.
e2e_sound_heard() {
    tail -c +"$(($2 + 1))" "$1" | head -c "$(($3 - $2))" |
        sox -t raw -r 48000 -e floating-point -b 32 -c 2 - -t dat - remix - 2>/dev/null |
        awk '!/^;/ { n++; a = $2 < 0 ? -$2 : $2; if (a > 0.01) loud[int(n / 4800)] = 1 }
             END { c = 0; for (k in loud) c++; print c }'
}
