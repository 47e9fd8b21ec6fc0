#pragma once
// Private to the SDL backend: SDL's key codes as the engine's keys.
#include <SDL.h>

#include "platform/input/Key.h"

namespace bp {

Key keyFromScancode(SDL_Scancode scancode);

}  // namespace bp
