#!/usr/bin/env bash
# The source tree keeps the layer rule, and the check finds each kind of break
# when one is planted in a small tree of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${1:?usage: layer_rule_test.sh SRC_DIR}

"$here/check_layers.sh" "$src"

planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT
# folder/file, the include planted there
cases=(
  'platform/render/Sprite.h|#include "game/play/PlayManager.h"'
  'platform/core/Scene.cpp|#include "layouts/HomeScene.h"'
  'game/play/NoteObject.cpp|#include <SDL.h>'
  'layouts/TitleScene.cpp|#include <SDL_image.h>'
  'game/state/Wallet.cpp|  #  include <sqlite3.h>'
  'game/online/Record.cpp|#include <curl/curl.h>'
  'game/bonus/MoveCoin.cpp|#include <box2d/box2d.h>'
  'rules/Judge.cpp|#include "platform/core/Time.h"'
)
for entry in "${cases[@]}"; do
  file=${entry%%|*}
  include=${entry#*|}
  rm -rf "${planted:?}"/*
  mkdir -p "$planted/$(dirname "$file")"
  printf '#pragma once\n%s\n' "$include" >"$planted/$file"
  if out=$("$here/check_layers.sh" "$planted"); then
    echo "not caught: $include in $file"
    exit 1
  fi
  grep -q "$file" <<<"$out" || { echo "the report does not name $file: $out"; exit 1; }
done
echo "layer rule kept; ${#cases[@]} planted breaks caught"
