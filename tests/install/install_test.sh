#!/usr/bin/env bash
# cmake --install into a temporary prefix: every file in its usual place, the unit
# written for that prefix, the desktop entry valid, and both programs find their
# data there with no flag.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'kill "${server_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in games/beatpurse bin/beatpurse-server share/beatpurse/assets/Music/MusicList.json \
    share/beatpurse/assets/data/rates.json share/applications/beatpurse.desktop \
    lib/systemd/system/beatpurse-server.service etc/default/beatpurse-server; do
  [ -e "$prefix/$file" ] || fail "missing $file"
done
# The unit names the program and the settings file where this prefix put them.
unit="$prefix/lib/systemd/system/beatpurse-server.service"
grep -q "^ExecStart=$prefix/bin/beatpurse-server " "$unit" || fail "the unit starts $(grep ExecStart= "$unit")"
grep -qx "EnvironmentFile=-$prefix/etc/default/beatpurse-server" "$unit" || fail "the unit reads $(grep EnvironmentFile= "$unit")"
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/beatpurse.png"
  [ -f "$icon" ] || fail "missing icon $size"
  identify -format '%wx%h' "$icon" | grep -qx "${size}x${size}" || fail "icon $size has the wrong size"
done
[ ! -e "$prefix/share/beatpurse/assets/contact-sheet.png" ] || fail "the contact sheet is installed"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/beatpurse.desktop" || fail "desktop entry is not valid"
else
  echo "desktop-file-validate is not installed; the desktop entry is not checked" >&2
fi

# The game: its save in the XDG data folder, its content from the prefix.
home="$work/home"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="" SDL_AUDIODRIVER=dummy "$prefix/games/beatpurse" --headless --seconds 3 >"$work/game.out" 2>&1 ||
  fail "the installed game exited with $?: $(tail -5 "$work/game.out")"
log="$home/.local/share/beatpurse/beatpurse.log"
[ -f "$home/.local/share/beatpurse/settings.db" ] || fail "no save in the XDG data folder"
grep -q "assets: $prefix/share/beatpurse/assets" "$log" || fail "the game did not take the installed content: $(grep assets: "$log")"
grep -q "scene: Title" "$log" || fail "the installed game did not reach the title"
! grep -q "\[error\]" "$log" || fail "the installed game logged errors: $(grep "\[error\]" "$log" | head -3)"

# The server: listens on a loopback port the system picks and answers its health check.
"$prefix/bin/beatpurse-server" --listen 127.0.0.1:0 --db "sqlite:$work/ranking.db" >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 600); do
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.out" | head -1)
  if [ -n "$port" ] && { exec 3<>"/dev/tcp/127.0.0.1/$port"; } 2>/dev/null; then
    printf 'GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
    reply="$(cat <&3)"
    exec 3<&-
    echo "$reply" | head -1 | grep -q " 200 " || fail "health check answered: $(echo "$reply" | head -1)"
    grep -q "10 songs, 30 charts" "$work/server.out" || fail "the server did not find the game's data: $(cat "$work/server.out")"
    echo "installed game and server run from $prefix"
    exit 0
  fi
  kill -0 "$server_pid" 2>/dev/null || fail "the installed server exited: $(cat "$work/server.out")"
  sleep 0.1
done
fail "the installed server did not listen"
