#!/usr/bin/env bash
# cpack -G DEB: a Debian package with both programs, the content, the desktop
# entry and the icons, depending on the libraries the programs link against.
set -euo pipefail
build="$1"
command -v dpkg-deb >/dev/null || { echo "SKIP: dpkg-deb is not installed" >&2; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$work/cpack.out" 2>&1) ||
  fail "cpack failed: $(tail -5 "$work/cpack.out")"
deb="$(ls "$work"/*.deb 2>/dev/null | head -1)"
[ -f "$deb" ] || fail "no package was made"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for file in ./usr/bin/beatpurse ./usr/bin/beatpurse-server ./usr/share/beatpurse/assets/Music/MusicList.json \
    ./usr/share/applications/beatpurse.desktop ./usr/share/icons/hicolor/256x256/apps/beatpurse.png \
    ./usr/share/beatpurse/beatpurse-server.service; do
  grep -qx "$file" "$work/files" || fail "the package lacks $file"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2 libsdl2-image libsdl2-ttf libcurl libsqlite3 libsndfile1 fonts-noto-cjk; do
  echo "$depends" | grep -q "$library" || fail "the package does not depend on $library: $depends"
done
echo "$(basename "$deb"): $(wc -l <"$work/files") entries; Depends: $depends"
