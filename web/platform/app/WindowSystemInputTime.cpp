// In a browser the window system is the page: its listener sees each pointer, touch and key
// event before SDL's own handler does and tells the engine the event's timeStamp (when the
// browser took it from the device), as a message SDL queues ahead of the events it makes of it.
#include "platform/app/WindowSystemInputTime.h"

#include <emscripten.h>

#include <cstdint>
#include <cstring>

#include "platform/core/Clock.h"

extern "C" {
// library.js: listens to the page's input events; bp_web_input_time hears each.
void bp_web_listen_input_times();
}

namespace bp {
namespace {

Uint32 g_messageType = Uint32(-1);

// The message's moment, a double, in the user event's two pointer-sized fields.
using Halves = std::uint32_t[2];
static_assert(sizeof(double) == sizeof(Halves) && sizeof(void*) == sizeof(std::uint32_t));

}  // namespace

void enableWindowSystemMessages() {
    g_messageType = SDL_RegisterEvents(1);
    if (g_messageType != Uint32(-1)) bp_web_listen_input_times();
}

std::optional<WindowSystemInputTime> windowSystemInputTime(const SDL_Event& event, double) {
    if (event.type != g_messageType) return std::nullopt;
    Halves halves{std::uint32_t(reinterpret_cast<std::uintptr_t>(event.user.data1)),
                  std::uint32_t(reinterpret_cast<std::uintptr_t>(event.user.data2))};
    double at = 0;
    std::memcpy(&at, halves, sizeof at);
    return WindowSystemInputTime{WindowSystemInputTime::Source(event.user.code >> 8), at, event.user.code & 0xff};
}

}  // namespace bp

// One DOM event, `ageMilliseconds` after its timeStamp, about to reach SDL's handler, which makes
// `events` SDL events of it (one a changed finger).
extern "C" EMSCRIPTEN_KEEPALIVE void bp_web_input_time(int source, int events, double ageMilliseconds) {
    const double at = bp::MonotonicClock::now() - ageMilliseconds / 1000.0;
    bp::Halves halves;
    std::memcpy(halves, &at, sizeof at);
    SDL_Event message{};
    message.type = bp::g_messageType;
    message.user.code = (source << 8) | (events & 0xff);
    message.user.data1 = reinterpret_cast<void*>(std::uintptr_t(halves[0]));
    message.user.data2 = reinterpret_cast<void*>(std::uintptr_t(halves[1]));
    SDL_PushEvent(&message);
}
