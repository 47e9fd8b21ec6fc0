/*
 * Maps physical key positions to the engine's keys, letters and 1 to 9 by their offset in a run
 * and the others one by one. What is left becomes Unknown, which SdlBackend does not inject.
 */
#include "platform/app/SdlKeys.h"

namespace bp {

Key keyFromScancode(SDL_Scancode scancode) {
    // Relies on Key listing A to Z in a row, as SDL does: C lies 2 after A in both.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Key(int(Key::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Key(int(Key::Num1) + (scancode - SDL_SCANCODE_1));
    switch (scancode) {
        // SDL places 0 after 9, outside the run above.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        // Android's back button acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_F11: return Key::F11;
        default: return Key::Unknown;
    }
}

}  // namespace bp
