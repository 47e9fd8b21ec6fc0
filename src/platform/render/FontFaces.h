#pragma once
// Private to drawing: the opened font for a style, shared by measuring and
// drawing. Main thread only.
#include <SDL_ttf.h>

#include "platform/render/TextStyle.h"

namespace bp::fontfaces {

// nullptr when no font file was found. Valid until the next call: fonts
// not used for a while are closed.
TTF_Font* fontFor(const TextStyle& style);

}  // namespace bp::fontfaces
