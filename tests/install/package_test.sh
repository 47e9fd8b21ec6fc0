#!/usr/bin/env bash
# cpack -G DEB makes three packages in one run: beatpurse (the game), beatpurse-server and
# beatpurse-data (architecture all). lintian finds no error in any; each depends on what its
# programs link and the server on no graphics, audio or font library. Extracted into a
# throwaway root: the unit passes systemd-analyze verify and security, and the server, started
# with the command line and settings file its unit gives it, tells a stand-in for systemd it is
# ready and alive, answers its health check, takes the record the installed game posts
# (headless, its server named in its config file) and returns it in the ranking.
set -euo pipefail
build="$1"
for tool in dpkg-deb lintian systemd-analyze socat curl jq; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
work="$(mktemp -d)"
trap 'kill "${server_pid:-}" "${notify_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$work/cpack.out" 2>&1) ||
  fail "cpack failed: $(tail -5 "$work/cpack.out")"
game="$(ls "$work"/beatpurse_*_amd64.deb)" || fail "no game package"
server="$(ls "$work"/beatpurse-server_*_amd64.deb)" || fail "no server package"
data="$(ls "$work"/beatpurse-data_*_all.deb)" || fail "no data package"

# lintian: its whole report is printed; an error fails.
for deb in "$game" "$server" "$data"; do
  report="$(lintian --tag-display-limit 0 -I "$deb" 2>&1 | grep -v "running with root privileges" || true)"
  echo "lintian $(basename "$deb"): ${report:-(nothing to report)}"
  ! grep -q "^E:" <<<"$report" || fail "lintian reports errors on $(basename "$deb")"
done

files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $NF}'; }
expect_files() {  # expect_files DEB FILE...
  local deb="$1" listed
  listed="$(files "$deb")"
  shift
  for file in "$@"; do
    grep -qx -- "$file" <<<"$listed" || fail "$(basename "$deb") lacks $file"
  done
}
icons=()
for size in 16 24 32 48 64 128 256 512; do icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/beatpurse.png"); done
expect_files "$game" ./usr/games/beatpurse ./usr/share/man/man6/beatpurse.6.gz ./usr/share/applications/beatpurse.desktop \
  "${icons[@]}" ./usr/share/doc/beatpurse/copyright ./usr/share/doc/beatpurse/changelog.gz
expect_files "$server" ./usr/bin/beatpurse-server ./usr/share/man/man1/beatpurse-server.1.gz \
  ./usr/lib/systemd/system/beatpurse-server.service ./etc/default/beatpurse-server \
  ./usr/share/doc/beatpurse-server/copyright
expect_files "$data" ./usr/share/beatpurse/assets/Music/MusicList.json ./usr/share/beatpurse/assets/data/rates.json \
  ./usr/share/beatpurse/assets/AppIcon/beatpurse-64.png ./usr/share/doc/beatpurse-data/copyright
shared="$( (files "$game"; files "$server"; files "$data") | sort | uniq -d)"
[ -z "$shared" ] || fail "files in more than one package: $shared"
grep -qx "/etc/default/beatpurse-server" <<<"$(dpkg-deb -I "$server" conffiles)" || fail "the settings file is no conffile"

field() { dpkg-deb -f "$1" "$2"; }
for deb in "$game" "$server" "$data"; do
  echo "$(field "$deb" Package): Section $(field "$deb" Section), Architecture $(field "$deb" Architecture)," \
    "Installed-Size $(field "$deb" Installed-Size) KiB, Depends: $(field "$deb" Depends)"
done
[ "$(field "$game" Section)" = games ] || fail "the game is not in Section games"
[ "$(field "$server" Section)" = net ] || fail "the server is not in Section net"
[ "$(field "$data" Architecture)" = all ] || fail "the data is not architecture all"
for library in beatpurse-data libsdl2-2 libsdl2-image libsdl2-ttf libbox2d libcurl libsqlite3 libsndfile1 fonts-noto-cjk; do
  grep -q "$library" <<<"$(field "$game" Depends)" || fail "the game does not depend on $library"
done
for library in beatpurse-data libsqlite3 libpqxx libsystemd0; do
  grep -q "$library" <<<"$(field "$server" Depends)" || fail "the server does not depend on $library"
done
! grep -q "libpq" <<<"$(field "$game" Depends)" || fail "the game depends on a PostgreSQL client"
! grep -E -q "sdl|box2d|curl|font|vorbis|sndfile|fluidsynth|cairo|pango|asound|pulse" <<<"$(field "$server" Depends)" ||
  fail "the server depends on a graphics, audio or font library: $(field "$server" Depends)"

root="$work/root"
for deb in "$game" "$server" "$data"; do dpkg-deb -x "$deb" "$root"; done

# Both programs are stripped and carry Debian's hardening: PIE, relro, bindnow, the stack
# protector and fortified calls.
for program in "$root/usr/games/beatpurse" "$root/usr/bin/beatpurse-server"; do
  name="$(basename "$program")"
  elf="$(readelf -S -h -l -d "$program")"
  symbols="$(nm -D "$program")"
  ! grep -q "\.symtab" <<<"$elf" || fail "$name is not stripped"
  grep -q "Type: *DYN" <<<"$elf" || fail "$name is no PIE"
  grep -q GNU_RELRO <<<"$elf" || fail "$name has no relro"
  grep -q BIND_NOW <<<"$elf" || fail "$name is not bound now"
  grep -q __stack_chk_fail <<<"$symbols" || fail "$name has no stack protector"
  grep -E -q "__[a-z]+_chk" <<<"$symbols" || fail "$name calls no fortified function"
done

# The unit: its program is the package's, systemd-analyze verifies it inside the root (with
# the host's targets it refers to) and rates it OK.
unit="$root/usr/lib/systemd/system/beatpurse-server.service"
command_line="$(sed -e ':join' -e '/\\$/{N;s/\\\n//;b join}' "$unit" | sed -n 's/^ExecStart=//p')"
program="${command_line%% *}"
grep -qx ".$program" <<<"$(files "$server")" || fail "the unit starts $program, which its package does not hold"
cp -n /usr/lib/systemd/system/*.target "$root/usr/lib/systemd/system/"
systemd-analyze verify --man=no --root="$root" /usr/lib/systemd/system/beatpurse-server.service ||
  fail "systemd-analyze verify refuses the unit"
exposure="$(systemd-analyze security --offline=yes --root="$root" beatpurse-server.service 2>&1 |
  sed -n 's/.*Overall exposure level for beatpurse-server.service: \([0-9.]*\) \([A-Z]*\).*/\1 \2/p')"
echo "systemd-analyze security: $exposure"
awk -v score="${exposure% *}" 'BEGIN { exit !(score != "" && score <= 2.0) }' || fail "the unit is exposed: $exposure"

# The settings file ships every setting commented; an operator's copy sets them.
settings="$root/etc/default/beatpurse-server"
! grep -q "^[A-Z]" "$settings" || fail "the settings file sets something: $(grep "^[A-Z]" "$settings")"
# The system picks the port; the server names it when it listens.
sed -e "s|^#BEATPURSE_LISTEN=.*|BEATPURSE_LISTEN=127.0.0.1:0|" \
    -e "s|^#BEATPURSE_DB=.*|BEATPURSE_DB=sqlite:$work/ranking.db|" \
    -e "s|^#BEATPURSE_TIMEZONE=.*|BEATPURSE_TIMEZONE=UTC|" "$settings" >"$work/settings"

# The command line as systemd makes it: the unit's Environment= lines, then the settings
# file, each ${NAME} replaced by its value.
declare -A environment
while IFS= read -r line; do
  assignment="${line#Environment=}"
  environment["${assignment%%=*}"]="${assignment#*=}"
done < <(grep "^Environment=" "$unit")
while IFS= read -r line; do
  [[ "$line" =~ ^([A-Z_]+)=(.*)$ ]] && environment["${BASH_REMATCH[1]}"]="${BASH_REMATCH[2]}"
done <"$work/settings"
arguments=()
for word in ${command_line#* }; do
  while [[ "$word" =~ \$\{([A-Z_]+)\} ]]; do word="${word/"${BASH_REMATCH[0]}"/${environment[${BASH_REMATCH[1]}]}}"; done
  arguments+=("$word")
done

notify="$work/notify.sock"
socat -u "UNIX-RECV:$notify" "OPEN:$work/notify.log,creat,append" &
notify_pid=$!
for _ in $(seq 100); do [ -S "$notify" ] && break; sleep 0.05; done
(cd "$work" && NOTIFY_SOCKET="$notify" WATCHDOG_USEC=200000 exec "$root$program" "${arguments[@]}") >"$work/server.out" 2>&1 &
server_pid=$!
wait_for() {  # wait_for SECONDS COMMAND...: until COMMAND succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
notified() { grep -q "$1" "$work/notify.log" 2>/dev/null; }
wait_for 20 notified READY=1 || fail "the server told no readiness: $(cat "$work/server.out")"
wait_for 20 notified WATCHDOG=1 || fail "the server fed no watchdog"
grep -q "days of UTC" "$work/server.out" || fail "the settings file's time zone was not taken: $(cat "$work/server.out")"
port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.out" | head -1)
[ -n "$port" ] || fail "the server named no port: $(cat "$work/server.out")"
address="http://127.0.0.1:$port"
[ "$(curl -s -o /dev/null -w '%{http_code}' "$address/healthz")" = 200 ] || fail "the health check did not answer 200"

# The installed game, headless, plays a song and posts its record to the server of its config file.
home="$work/home"
mkdir -p "$home/.config/beatpurse"
echo "server = $address" >"$home/.config/beatpurse/config"
HOME="$home" XDG_DATA_HOME="" XDG_CONFIG_HOME="" SDL_AUDIODRIVER=dummy \
  "$root/usr/games/beatpurse" --headless --play 0:easy --autoplay --exit-after-result --seconds 120 >"$work/game.out" 2>&1 ||
  fail "the installed game exited with $?: $(tail -5 "$work/game.out")"
log="$home/.local/share/beatpurse/beatpurse.log"
grep -q "assets: $root/usr/share/beatpurse/assets" "$log" || fail "the game did not take the installed content"
grep -q "game server: $address" "$log" || fail "the game did not take the server of its config file"
! grep -q "\[error\]" "$log" || fail "the installed game logged errors: $(grep "\[error\]" "$log" | head -3)"
ranking="$(curl -sf --max-time 5 -d date=today "$address/rhythm/GetRanking.php")" || fail "no ranking"
[ "$(echo "$ranking" | jq 'length')" = 1 ] || fail "the game's record is not in the ranking: $ranking"
[ "$(echo "$ranking" | jq -r '.[0].total_score')" -gt 0 ] || fail "the ranked record earned nothing: $ranking"

kill -TERM "$server_pid"
wait "$server_pid" || fail "the server stopped with status $?: $(tail -3 "$work/server.out")"
server_pid=
notified STOPPING=1 || fail "the server did not tell it was stopping"
echo "three packages, lintian clean of errors; the unpacked server and game ran together from $root"
