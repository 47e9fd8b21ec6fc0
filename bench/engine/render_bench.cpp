// Drawing cost per frame with the software renderer at 540 x 960, and the
// time from starting the game binary to its first frames.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "PrivateDisplay.h"
#include "platform/app/OffscreenTarget.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Builds scenes from generated textures and times drawing them offscreen or in a window, and
// separately times whole runs of the game as a child process. The scene benchmarks create an
// Engine, then the target or window, then the content, and keep this setup out of the timed loop.
// The sprite and text ones call draw() directly, while the canvas one registers the renderer as an
// engine system and times engine.frame(). The start-up ones share runGame, which measures each run
// itself and passes environ on to the child.
extern char** environ;

namespace {

// Appends RGBA bytes row by row with alpha 255 throughout. Red and green follow x and y and wrap
// at 256, so column 300 gets red 44.
std::shared_ptr<const bp::Texture> opaquePattern(int w, int h) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.insert(px.end(), {std::uint8_t(x), std::uint8_t(y), 180, 255});
    return std::make_shared<const bp::Texture>(w, h, std::move(px));
}

// A square texture holding an opaque disc with a hard edge: alpha is either 255 or 0, and the
// corners are fully transparent.
std::shared_ptr<const bp::Texture> pattern(int size) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Compares squared distances, which avoids a square root. For size 64 the limit is
            // 1024, so in row 32 the pixel at x = 1 (961) is inside and the one at x = 0 (1024) is
            // not.
            const bool inside = (x - size / 2) * (x - size / 2) + (y - size / 2) * (y - size / 2) < size * size / 4;
            px.insert(px.end(), {std::uint8_t(x * 4), std::uint8_t(y * 4), 200, std::uint8_t(inside ? 255 : 0)});
        }
    return std::make_shared<const bp::Texture>(size, size, std::move(px));
}

// 600 sprites of 64 x 64 pixels (drawn at 61 x 61), spread over the view.
void addSprites(float opacity, bool rotated) {
    bp::Object::create("Main Camera").add<bp::Camera>().orthographicSize = 5;
    auto sprite = std::make_shared<bp::Sprite>(pattern(64));
    for (int i = 0; i < 600; ++i) {
        auto& o = bp::Object::create("coin" + std::to_string(i));
        // Makes 20 columns by 30 rows, with x from -2.7 to 2.62 and y from -4.9 to 4.67. The steps
        // are smaller than a sprite, so neighbours overlap and pixels are drawn several times.
        o.transform.position = {float(i % 20) * 0.28f - 2.7f, float(i / 20) * 0.33f - 4.9f};
        o.transform.depth = float(i % 7);
        // The angle is the index itself (3, 6, up to 597). Sprite 0 is chosen too but keeps angle
        // 0, so 199 of the 600 are really turned.
        o.transform.rotation = rotated && i % 3 == 0 ? float(i) : 0;
        auto& sr = o.add<bp::SpriteRenderer>();
        sr.sprite = sprite;
        sr.color = bp::Color{1, 1, 1, opacity};
        // Cycles by 4 while depth cycles by 7, so neither value follows the order of creation.
        sr.sortingOrder = i % 4;
    }
}

// The caller's display, or else an Xvfb of the benchmarks' own for their whole run.
bool HasDisplay() {
    if (getenv("DISPLAY")) return true;
    static PrivateDisplay own;
    if (own.name().empty()) return false;
    setenv("DISPLAY", own.name().c_str(), 1);
    return true;
}

// Arguments: opacity in percent, and whether a third of them are rotated.
void BM_Draw600Sprites(benchmark::State& state) {
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);
    addSprites(float(state.range(0)) / 100, state.range(1) != 0);
    for (auto _ : state) target.renderer().draw();
    state.SetLabel("software renderer, 540x960");
}

// The same in a window, drawn with SDL's software renderer or with GL
// (whatever GL the display has: under Xvfb it is Mesa's llvmpipe); the time
// includes presenting. Without vsync, so that GL's figure is its drawing and
// not the display's refresh, and compares with the software renderer's.
void BM_Draw600SpritesInWindow(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display, and no Xvfb to start one");
        return;
    }
    setenv("SDL_RENDER_VSYNC", "0", 1);  // SDL's hint, which overrides the backend's vsync request
    bp::Engine engine;
    const bool gl = state.range(2) != 0;
    bp::SdlBackend window({.renderer = gl ? bp::RendererChoice::Gl : bp::RendererChoice::Software});
    addSprites(float(state.range(0)) / 100, state.range(1) != 0);
    for (auto _ : state) {
        window.renderer().draw();
        window.present();
    }
    state.SetLabel(gl ? "GL without vsync, 540x960 window" : "software renderer, 540x960 window");
    unsetenv("SDL_RENDER_VSYNC");
}
BENCHMARK(BM_Draw600Sprites)
    ->ArgNames({"opacity", "rotated"})
    ->Args({100, 0})
    ->Args({80, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw600SpritesInWindow)
    ->ArgNames({"opacity", "rotated", "gl"})
    ->ArgsProduct({{100, 80}, {0, 1}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A screenful of short texts, as a ranking list draws them.
void BM_Draw40Texts(benchmark::State& state) {
    if (!bp::Fonts::available()) {
        state.SkipWithError("no Noto Sans CJK font installed");
        return;
    }
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);
    bp::TextStyle style;
    style.size = 22;
    target.renderer().addOverlay(0, [&](bp::Renderer& r) {
        for (int i = 0; i < 40; ++i)
            r.drawText(std::to_string(i + 1) + "位 プレイヤー" + std::to_string(i * 7919 % 1000) + "  ¥" +
                           std::to_string(i * 12345),
                       {10, float(i) * 24, 520, 24}, style, bp::Color::white());
    });
    for (auto _ : state) target.renderer().draw();
}
BENCHMARK(BM_Draw40Texts)->Unit(benchmark::kMillisecond);

bp::RectTransform& placeIn(bp::Object& parent, const std::string& name, float x, float y, float w, float h) {
    auto& rt = bp::Object::create(name, &parent).add<bp::RectTransform>();
    // With both anchors and the pivot at the same corner, sizeDelta is the plain size and the
    // position is the offset between the parent's corner and this one's.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {w, h};
    rt.setAnchoredPosition({x, y});
    return rt;
}

// A home-screen-like canvas authored at 1080 x 1920: an opaque full-screen
// backdrop picture, a header with money, 24 list rows of a cover, a framed button
// and two texts, and a footer of 5 tabs; whole frames of the engine.
void BM_FrameWithFullUiCanvas(benchmark::State& state) {
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);
    engine.addSystem(&target.renderer());
    auto backdrop = std::make_shared<bp::Sprite>(opaquePattern(1080, 1920));
    auto cover = std::make_shared<bp::Sprite>(pattern(128));
    auto frame = std::make_shared<bp::Sprite>(pattern(64), bp::RectI{0, 0, 64, 64}, bp::Vec2{0.5f, 0.5f}, 100.0f,
                                              bp::SpriteBorder{16, 16, 16, 16});
    auto& root = bp::Object::create("Canvas");
    root.add<bp::RectTransform>();
    root.add<bp::Canvas>();
    root.add<bp::CanvasScaler>();
    auto image = [](bp::RectTransform& rt, const std::shared_ptr<const bp::Sprite>& sprite,
                    bp::Image::Type type) -> bp::Image& {
        auto& i = rt.object().add<bp::Image>();
        i.sprite = sprite;
        i.type = type;
        return i;
    };
    auto text = [](bp::RectTransform& rt, std::string s, float size) {
        auto& t = rt.object().add<bp::Text>();
        t.setText(std::move(s));
        t.style.size = size;
    };
    image(placeIn(root, "backdrop", 0, 0, 1080, 1920), backdrop, bp::Image::Type::Simple);
    text(placeIn(root, "money", 40, 1800, 1000, 80), "所持金 ¥1,234,567", 56);
    for (int i = 0; i < 24; ++i) {
        const float y = 1700 - float(i + 1) * 64;
        image(placeIn(root, "cover" + std::to_string(i), 40, y, 60, 60), cover, bp::Image::Type::Simple);
        text(placeIn(root, "title" + std::to_string(i), 120, y, 600, 60),
             "Song " + std::to_string(i + 1) + " 星のステージ", 36);
        auto& button = placeIn(root, "play" + std::to_string(i), 760, y, 280, 60);
        image(button, frame, bp::Image::Type::Sliced);
        text(placeIn(button.object(), "label", 0, 0, 280, 60), "PLAY", 32);
    }
    for (int i = 0; i < 5; ++i)
        image(placeIn(root, "tab" + std::to_string(i), float(i) * 216, 0, 216, 140), frame, bp::Image::Type::Sliced);
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    engine.removeSystem(&target.renderer());
    state.SetLabel("software renderer, 540x960");
}
BENCHMARK(BM_FrameWithFullUiCanvas)->Unit(benchmark::kMillisecond);

std::filesystem::path gameBinary() {
    if (const char* given = getenv("BEATPURSE_BIN")) return given;
    // bench/engine/<this program> in the build folder; the game is src/beatpurse.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "src" /
           "beatpurse";
}

// Starts the game for a few frames and waits for it to quit.
void runGame(benchmark::State& state, bool headless) {
    const auto binary = gameBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError(("no game binary at " + binary.string()).c_str());
        return;
    }
    if (!headless && !HasDisplay()) {
        state.SkipWithError("no display, and no Xvfb to start one");
        return;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "beatpurse-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    std::vector<std::string> args{binary.string(), "--data-dir", folder, "--seconds", "0.02"};
    if (headless) args.push_back("--headless");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run cleanly");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(folder);
}

void BM_StartToFirstFramesHeadless(benchmark::State& state) { runGame(state, true); }
void BM_StartToFirstFramesWindowed(benchmark::State& state) { runGame(state, false); }
BENCHMARK(BM_StartToFirstFramesHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToFirstFramesWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
