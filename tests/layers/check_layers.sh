#!/usr/bin/env bash
# Prints every include that breaks the layer rule below ROOT (the src/ folder)
# and exits 1 when there is one: the engine (platform/) knows nothing of the
# game or its layouts; the game, its layouts and the shared rules reach SDL,
# SQLite, curl and Box2D only through the engine; the rules depend on no other
# part of the code at all, so the server can link them alone.
set -uo pipefail
root=${1:?usage: check_layers.sh SRC_DIR}
libraries='SDL[^>]*|sqlite3\.h|curl/[^>]*|box2d/[^>]*'
broken=0

# offend FOLDER PATTERN WHY: lists the includes below FOLDER that match PATTERN.
offend() {
  local folder=$1 pattern=$2 why=$3
  [ -d "$root/$folder" ] || return 0
  local hits
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" "$root/$folder" \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' || true)
  [ -z "$hits" ] && return 0
  broken=1
  while IFS= read -r hit; do echo "layer rule: ${hit#"$root"/} ($why)"; done <<<"$hits"
}

offend platform "\"(game|layouts|rules)/" "the engine includes no game code"
for folder in game layouts rules; do
  offend "$folder" "<($libraries)>" "only the engine includes SDL, SQLite, curl or Box2D"
done
offend rules "\"(platform|game|layouts)/" "the rules depend on nothing else"
exit "$broken"
