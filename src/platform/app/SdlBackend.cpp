/*
 * Opens the window, turns SDL events into Input calls stamped on the monotonic clock, and paces
 * the frames. pumpEvents drains the queue, and outside a browser nextFrameDelta goes on taking
 * events while it waits for the frame's deadline; both go through Impl::take. Positions run from
 * window points or finger fractions to output pixels, then through the viewport to screen
 * positions, so the viewport has to follow the window's size. A quit taken during the wait ends
 * the game loop at the next pumpEvents, one frame later.
 */
#include "platform/app/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/app/Letterbox.h"
#include "platform/app/MillisecondEventClock.h"
#include "platform/app/PixelCapture.h"
#include "platform/app/SdlKeys.h"
#include "platform/app/SoftwareGl.h"
#include "platform/app/WindowSystemInputTime.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace bp {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A window away from the player (no focus, minimised, in the background)
// whose picture holds still is looked at this often.
constexpr int kStillAwayFrameRate = 10;

// Auto picks GL unless the display's GL rasterises on the processor itself.
RendererChoice resolve(RendererChoice choice) {
    if (choice != RendererChoice::Auto) return choice;
    const std::string gl = probeGlRenderer();
    // A failed probe gives an empty name, which matches no software rasteriser: GL is still
    // chosen, and createRenderer falls back if it cannot be had.
    if (!isSoftwareRasteriser(gl)) return RendererChoice::Gl;
    Log::info("GL is a software rasteriser (" + gl + "): drawing with SDL's software renderer instead");
    return RendererChoice::Software;
}

SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice choice) {
    SDL_Renderer* renderer = nullptr;
    // No vsync: the game paces its frames itself, and one pacing is enough.
    if (choice == RendererChoice::Gl) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Reached for Software and also when the GL attempt failed.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return nullptr;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string gl = glRendererOf(renderer);
    Log::info(std::string("drawing with ") + info.name + (gl.empty() ? "" : " (" + gl + ")") +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    return renderer;
}

}  // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    Input* hookedInput = nullptr;
    // The left button only; motion events pass it on as the pointer's pressed state.
    bool mouseHeld = false;
    bool open = true;
    MillisecondEventClock sdlClock;  // SDL's event stamps
    // The window system's time of the event SDL is turning into its own events.
    std::optional<WindowSystemInputTime> systemInput;
    SteadyClock::time_point lastFrame{};
    // The deadline that frames are paced by, apart from lastFrame, which is when the last wait
    // really ended.
    SteadyClock::time_point nextFrame{};
    bool away = false;
    bool back = false;  // the window came back during this frame's wait

    ~Impl() {
        // The hook captures this, so it must not outlive the Impl; when another Input is current
        // by now, its hook is left alone. Then the Renderer goes before the SDL renderer, and that
        // before its window.
        if (hookedInput && Input::current() == hookedInput) Input::setTextInputHook({});
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void updateViewport() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        renderer->setViewport(letterbox(w, h));
    }

    // Window points to screen pixels of the game's picture.
    Vec2 toScreen(float windowX, float windowY) const {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(sdl, &ow, &oh);
        // In a window 540 points wide with a 1080-pixel output, x 270 becomes 270 * 1080 / 540 =
        // 540 pixels.
        return fromOutput(windowX * float(ow) / float(ww), windowY * float(oh) / float(wh));
    }

    Vec2 fromOutput(float outputX, float outputY) const {
        return outputToScreen({outputX, outputY}, renderer->viewport());
    }

    Vec2 fingerToScreen(float normX, float normY) const {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(sdl, &ow, &oh);
        // SDL gives finger positions as fractions of the window, so 0.5 on a 1080-pixel output is
        // pixel 540.
        return fromOutput(normX * float(ow), normY * float(oh));
    }

    double timestamp(Uint32 sdlMilliseconds) { return sdlClock.toMonotonic(sdlMilliseconds); }
    // A key, pointer or finger event's time: the window system's where it gave one.
    double inputTimestamp(WindowSystemInputTime::Source source, Uint32 sdlMilliseconds) {
        // The source has to match, or a pointer message's time could land on a key; without a
        // match SDL's own stamp is used.
        if (!systemInput || systemInput->source != source) return timestamp(sdlMilliseconds);
        const double t = systemInput->at;
        // Each use spends one of the events the message stands for; at zero the time is dropped,
        // so later events cannot inherit it.
        if (--systemInput->events <= 0) systemInput.reset();
        return t;
    }

    // One event, the moment it is taken from SDL.
    void take(const SDL_Event& e) {
        const double now = MonotonicClock::now();
        // Sampled before the event is handled, as toMonotonic caps its result at the last sample
        // and would return 0 with none. The count is cut to 32 bits like SDL's event stamps, and
        // the clock unwraps it.
        sdlClock.sample(now, std::uint32_t(SDL_GetTicks64()));
        // Each window-system message stands for the events SDL makes next.
        auto system = windowSystemInputTime(e, now);
        // A window-system message that yields no time still clears the previous one.
        if (system || e.type == SDL_SYSWMEVENT) systemInput = system;
        else handle(e);
    }

    // Sleeps until the deadline, but takes each event as it arrives, so its
    // time is known to the millisecond whatever the window system says.
    void waitUntil(SteadyClock::time_point deadline) {
        for (auto now = SteadyClock::now(); now < deadline && !back; now = SteadyClock::now()) {
            // Truncated: with 16.67 ms left the event wait lasts at most 16 ms, and the last part,
            // under 1 ms, is slept, since a zero timeout would only spin.
            const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            SDL_Event e;
            if (whole < 1) std::this_thread::sleep_until(deadline);
            else if (SDL_WaitEventTimeout(&e, int(whole))) take(e);
        }
    }

    void hookTextInput() {
        // Called at every pumpEvents, but a hook is installed only when the current Input has
        // changed.
        if (Input::current() == hookedInput) return;
        hookedInput = Input::current();
        Input::setTextInputHook([this](bool active, RectF area) {
            if (!active) {
                SDL_StopTextInput();
                return;
            }
            int ww = 1, wh = 1, ow = 1, oh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            SDL_GetRendererOutputSize(sdl, &ow, &oh);
            const RectI v = renderer->viewport();
            const float sx = float(ww) / float(ow), sy = float(wh) / float(oh);
            // The area counts y from the picture's bottom, SDL from the window's top, hence yMax.
            // With a 1080 x 1920 viewport at 0,0 in a 540 x 960 window, a yMax of 280 gives (1920
            // - 280) * 0.5 = 820 points.
            SDL_Rect rect{int((v.x + area.x) * sx), int((v.y + v.height - area.yMax()) * sy), int(area.width * sx),
                          int(area.height * sy)};
            SDL_SetTextInputRect(&rect);
            SDL_StartTextInput();
        });
    }

    void focus(bool gained, Uint32 sdlMilliseconds) {
        // Worked out before away is overwritten: only a gain that ends an absence sets back, which
        // cuts the frame's wait short.
        back = back || (gained && away);
        away = !gained;
        Input::injectFocus(gained, timestamp(sdlMilliseconds));
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                // These tests are separate, not a chain, because a size change needs both a new
                // viewport and a redraw.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    updateViewport();
                // The window system may have lost the window's pixels.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    renderer->invalidate();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    focus(false, e.window.timestamp);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(true, e.window.timestamp);
                break;
            case SDL_APP_WILLENTERBACKGROUND: focus(false, e.common.timestamp); break;
            case SDL_APP_DIDENTERFOREGROUND: focus(true, e.common.timestamp); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events, so a mouse event made from one would count it
                // twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
                Input::injectPointer(toScreen(float(e.button.x), float(e.button.y)), mouseHeld,
                                     inputTimestamp(WindowSystemInputTime::Source::Pointer, e.button.timestamp));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::injectPointer(toScreen(float(e.motion.x), float(e.motion.y)), mouseHeld,
                                     inputTimestamp(WindowSystemInputTime::Source::Pointer, e.motion.timestamp));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                Input::injectFinger(e.tfinger.fingerId, fingerToScreen(e.tfinger.x, e.tfinger.y),
                                    e.type != SDL_FINGERUP,
                                    inputTimestamp(WindowSystemInputTime::Source::Finger, e.tfinger.timestamp));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const Key key = keyFromScancode(e.key.keysym.scancode);
                const bool down = e.type == SDL_KEYDOWN;
                // Repeats are left out, or holding F11 would keep flipping the window; the key
                // itself still goes to Input below.
                if (key == Key::F11 && down && !e.key.repeat) setFullscreen(!isFullscreen());
                // Asked for before the Unknown check, since even a key that is then dropped uses
                // up one of the message's events.
                const double at = inputTimestamp(WindowSystemInputTime::Source::Key, e.key.timestamp);
                if (key != Key::Unknown) Input::injectKey(key, down, at, e.key.repeat != 0);
                break;
            }
            // Text takes SDL's stamp directly, so it does not spend a stored time meant for a key.
            case SDL_TEXTINPUT: Input::injectText(e.text.text, timestamp(e.text.timestamp)); break;
            case SDL_TEXTEDITING:
                Input::injectComposition(e.edit.text, e.edit.start, timestamp(e.edit.timestamp));
                break;
            default: break;
        }
    }

    bool isFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

    void setFullscreen(bool on) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        updateViewport();
    }
};

SdlBackend::SdlBackend(SdlWindowOptions options) : impl_(std::make_unique<Impl>()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Before this process opens the display, which the probe must not share.
    const RendererChoice renderer = resolve(options.renderer);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // SDL would otherwise show the software renderer's picture through GL.
    if (renderer == RendererChoice::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl_->window = SDL_CreateWindow("beatpurse", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, flags);
    if (!impl_->window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // An unreadable icon is only logged, and the window opens without it.
    if (!options.icon.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.icon.string().c_str())) {
            SDL_SetWindowIcon(impl_->window, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::error("cannot read the window icon " + options.icon.string() + ": " + IMG_GetError());
        }
    }
    impl_->sdl = createRenderer(impl_->window, renderer);
    if (!impl_->sdl) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    impl_->renderer = std::make_unique<Renderer>(impl_->sdl);
    impl_->updateViewport();
    // SDL turns text input on by itself on desktops; from here it stays off until the hook asks
    // for it.
    SDL_StopTextInput();
    enableWindowSystemMessages();
    // Both start here, so the first delta leaves out the time spent opening the window.
    impl_->lastFrame = impl_->nextFrame = SteadyClock::now();
}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::pumpEvents() {
    impl_->hookTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->take(e);
    return impl_->open;
}

float SdlBackend::nextFrameDelta() {
    const bool stillAway = impl_->away && !impl_->renderer->drewLastFrame();
    const int fps = stillAway ? kStillAwayFrameRate : Time::targetFrameRate();
    // A target of 0 or less counts as 60, which also keeps the division valid: 60 gives 16.67 ms,
    // the away rate of 10 gives 100 ms.
    const auto period =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
    // A return seen by pumpEvents has already cleared away and so restored the full rate; only one
    // during the wait below matters.
    impl_->back = false;
    // Counted from the last deadline, not from now, so small delays do not add up. If the new
    // deadline is 116.67 ms and it is already 130, it moves to 130 and the frame runs without a
    // wait.
    impl_->nextFrame += period;
    auto now = SteadyClock::now();
    if (impl_->nextFrame < now) impl_->nextFrame = now;  // fell behind: do not rush to catch up
#ifndef __EMSCRIPTEN__
    impl_->waitUntil(impl_->nextFrame);  // in a browser, its animation frames pace the game
#endif
    now = SteadyClock::now();
    if (impl_->back) impl_->nextFrame = now;  // the player is back: frames at their rate from now
    // Measured from the end of one wait to the end of the next, so the deltas add up to the real
    // time passed.
    const float delta = std::chrono::duration<float>(now - impl_->lastFrame).count();
    impl_->lastFrame = now;
    return delta;
}

void SdlBackend::present() {
    // SDL leaves the back buffer undefined after a present, so a frame that drew nothing is not
    // presented.
    if (impl_->renderer->drewLastFrame()) SDL_RenderPresent(impl_->sdl);
}

Renderer& SdlBackend::renderer() { return *impl_->renderer; }
bool SdlBackend::fullscreen() const { return impl_->isFullscreen(); }
void SdlBackend::setFullscreen(bool on) { impl_->setFullscreen(on); }

bool SdlBackend::saveScreenshot(const std::filesystem::path& file) {
    // Drawn afresh, as the back buffer cannot be relied on after a present, and read before the
    // next one.
    impl_->renderer->invalidate();
    impl_->renderer->draw();
    const RectI v = impl_->renderer->viewport();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, v.width, v.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The format asked for has to match the surface's, as the rows go straight into its memory.
    const bool read =
        SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    const bool saved = read && saveSurfacePng(surface, file);
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace bp
