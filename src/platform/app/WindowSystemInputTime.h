#pragma once
// The window system's own time of an input event. SDL stamps its events when
// it collects them; the X server stamps each key, button and motion event
// when it happens, and SDL hands the raw X event through as a window-system
// message just before the SDL events made of it.
#include <SDL.h>

#include <cstdint>
#include <optional>

namespace bp {

struct WindowSystemInputTime {
    enum class Source { Key, Pointer };
    Source source;
    std::uint32_t milliseconds;  // the window system's clock
};

// Asks SDL for the window system's messages (off by default).
void enableWindowSystemMessages();
// The time an X input event carries; empty for any other message.
std::optional<WindowSystemInputTime> windowSystemInputTime(const SDL_Event& event);

}  // namespace bp
