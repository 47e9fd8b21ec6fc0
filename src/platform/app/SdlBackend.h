#pragma once
// The desktop backend: a resizable portrait window that keeps the game's
// 9:16 picture by letterboxing (F11 toggles fullscreen), drawn with
// SDL_Renderer, with mouse, touch, keyboard and text input fed to the
// current Input, and frames paced to Time::targetFrameRate().
#include <filesystem>
#include <memory>

#include "platform/app/Backend.h"
#include "platform/app/RendererChoice.h"
#include "platform/render/Renderer.h"

namespace bp {

struct SdlWindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Auto;
    std::filesystem::path icon{};  // a PNG the window shows as its icon; empty: none
};

class SdlBackend : public Backend {
public:
    explicit SdlBackend(SdlWindowOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool pumpEvents() override;
    float nextFrameDelta() override;
    void present() override;

    Renderer& renderer();
    bool fullscreen() const;
    void setFullscreen(bool on);
    // Draws the current state once more and saves the game's picture.
    bool saveScreenshot(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bp
