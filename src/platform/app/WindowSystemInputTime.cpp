#include "platform/app/WindowSystemInputTime.h"

#include <SDL_syswm.h>

namespace bp {

void enableWindowSystemMessages() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

std::optional<WindowSystemInputTime> windowSystemInputTime(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = message.msg.x11.event;
    using Source = WindowSystemInputTime::Source;
    switch (x.type) {
        case KeyPress:
        case KeyRelease: return WindowSystemInputTime{Source::Key, std::uint32_t(x.xkey.time)};
        case ButtonPress:
        case ButtonRelease: return WindowSystemInputTime{Source::Pointer, std::uint32_t(x.xbutton.time)};
        case MotionNotify: return WindowSystemInputTime{Source::Pointer, std::uint32_t(x.xmotion.time)};
        default: return std::nullopt;
    }
#else
    return std::nullopt;
#endif
}

}  // namespace bp
