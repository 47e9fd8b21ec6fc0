/*
 * Reads the X server's own timestamp out of the raw event SDL passes along, so key and pointer
 * input can be timed by when it happened. Messages arrive only after enableWindowSystemMessages()
 * has run; when SDL is built without X11, the answer is empty for every event.
 */
#include "platform/app/WindowSystemInputTime.h"

#include <SDL_syswm.h>

#include <cstdint>

#include "platform/app/MillisecondEventClock.h"

namespace bp {

void enableWindowSystemMessages() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

std::optional<WindowSystemInputTime> windowSystemInputTime(const SDL_Event& event, double monotonicNow) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // One X server a process: its whole-millisecond times put on the monotonic clock.
    static MillisecondEventClock serverClock;
    // Each timestamp is sampled against the current time before it is converted, so the clock
    // already knows this event's pair. Events without a case below leave the clock untouched.
    const auto at = [&](Time time) {
        serverClock.sample(monotonicNow, std::uint32_t(time));
        return serverClock.toMonotonic(std::uint32_t(time));
    };
    const XEvent& x = message.msg.x11.event;
    using Source = WindowSystemInputTime::Source;
    switch (x.type) {
        case KeyPress:
        case KeyRelease: return WindowSystemInputTime{Source::Key, at(x.xkey.time)};
        case ButtonPress:
        case ButtonRelease: return WindowSystemInputTime{Source::Pointer, at(x.xbutton.time)};
        case MotionNotify: return WindowSystemInputTime{Source::Pointer, at(x.xmotion.time)};
        default: return std::nullopt;
    }
#else
    (void)monotonicNow;
    return std::nullopt;
#endif
}

}  // namespace bp
