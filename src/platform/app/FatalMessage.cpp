/*
 * Opens an SDL error box with no parent window, so none need exist.
 */
#include "platform/app/FatalMessage.h"

#include <SDL.h>

namespace bp {

bool ShowFatalMessage(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace bp
