// Cost of a frame of a full UI canvas at 540 × 960 on the software renderer:
// some 200 elements (images, texts, buttons, a scroll view of rows), laid out
// and drawn each frame; the same frame without drawing; asking every element
// for its screen rectangle one by one; and the hit test of one touch.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/OffscreenTarget.h"
#include "platform/core/Engine.h"
#include "platform/render/Fonts.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// An opaque grey square: each byte gets the shade, then each fourth byte from index 3, the alpha,
// is set to 255. A size of 64 gives 16,384 bytes.
std::shared_ptr<const bp::Sprite> makeSprite(int size, std::uint8_t shade) {
    std::vector<std::uint8_t> rgba(std::size_t(size * size * 4), shade);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return std::make_shared<bp::Sprite>(std::make_shared<bp::Texture>(size, size, std::move(rgba)));
}

// Adds a rectangle whose anchors and pivot are all at the parent's (0, 0) corner, so x and y are
// plain offsets from that corner and w and h are the size itself.
bp::RectTransform& place(bp::Object& o, float x, float y, float w, float h) {
    auto& rt = o.add<bp::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {w, h};
    rt.setAnchoredPosition({x, y});
    return rt;
}

// Builds the canvas that the benchmarks share. Only image() and text() raise the count, so a
// button counts as two, while the root and the scroll content count as none. build() makes 1
// background, 16 for the tabs, 40 icons, 20 captions, 1 view and 30 rows of 6, which is 258.
struct UiScreen {
    int elements = 0;

    bp::Image& image(bp::Object& parent, float x, float y, float w, float h, std::shared_ptr<const bp::Sprite> sprite) {
        // Images and texts draw on the same counter, so no two of them get the same number in
        // their names.
        bp::Object& o = bp::Object::create("image" + std::to_string(elements++), &parent);
        place(o, x, y, w, h);
        auto& img = o.add<bp::Image>();
        img.sprite = std::move(sprite);
        return img;
    }

    bp::Text& text(bp::Object& parent, float x, float y, float w, float h, std::string caption) {
        bp::Object& o = bp::Object::create("text" + std::to_string(elements++), &parent);
        place(o, x, y, w, h);
        auto& t = o.add<bp::Text>();
        t.style.size = 36;
        t.setText(std::move(caption));
        return t;
    }

    bp::Button& button(bp::Object& parent, float x, float y, float w, float h, std::shared_ptr<const bp::Sprite> sprite,
                       std::string caption) {
        bp::Image& img = image(parent, x, y, w, h, std::move(sprite));
        auto& b = img.object().add<bp::Button>();
        // The caption is a child of the button's image, inset by 10 on each side: a tab of 120 ×
        // 120 has a caption of 100 × 100.
        text(img.object(), 10, 10, w - 20, h - 20, std::move(caption));
        return b;
    }

    // Background, header of buttons, a grid of icons with captions, and a
    // scroll view of 30 rows (cover, name, score, button).
    void build() {
        // No engine is passed in here; the callers create theirs before build() and can then find
        // this root through it.
        bp::Object& root = bp::Object::create("Canvas");
        root.add<bp::Canvas>();
        root.add<bp::CanvasScaler>();
        root.add<bp::GraphicRaycaster>();
        const auto big = makeSprite(256, 200), icon = makeSprite(64, 120), frame = makeSprite(32, 90);

        // Positions are written for a canvas of 1080 × 1920, twice the 540 × 960 target in each
        // direction.
        image(root, 0, 0, 1080, 1920, big);
        for (int i = 0; i < 8; ++i) button(root, 20 + i * 130, 1780, 120, 120, frame, "Tab");
        for (int i = 0; i < 40; ++i) {
            // Ten icons to a row, by remainder and whole division: i = 23 is column 3 of row 2, at
            // x = 335 and y = 1520. Even values of i also get a caption at the same corner.
            image(root, 20 + (i % 10) * 105, 1300 + (i / 10) * 110, 100, 80, icon);
            if (i % 2 == 0) text(root, 20 + (i % 10) * 105, 1300 + (i / 10) * 110, 100, 24, "¥1,000");
        }

        bp::Image& view = image(root, 40, 100, 1000, 1100, frame);
        auto& scroll = view.object().add<bp::ScrollRect>();
        bp::Object& content = bp::Object::create("content", &view.object());
        auto& contentRect = content.add<bp::RectTransform>();
        // The content hangs from its top edge, unlike the elements set by place(). The offset of
        // 1100 equals the view's height, so the list starts one view further down, with rows 7 to
        // 14 level with the view.
        contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0, 1};
        contentRect.sizeDelta = {1000, 30 * 150};
        contentRect.setAnchoredPosition({0, 1100});
        scroll.content = &contentRect;
        scroll.horizontal = false;
        for (int row = 0; row < 30; ++row) {
            // Rows are placed from the content's bottom edge, so the first has the largest offset:
            // row 0 is at 4350 and row 29 at 0. A height of 140 in a step of 150 leaves a gap of
            // 10.
            bp::Image& line = image(content, 0, 30 * 150 - (row + 1) * 150.0f, 1000, 140, frame);
            image(line.object(), 10, 10, 120, 120, icon);
            text(line.object(), 140, 70, 500, 50, "Song " + std::to_string(row + 1));
            text(line.object(), 140, 10, 400, 50, "12,345,678");
            button(line.object(), 800, 20, 180, 100, frame, "Play");
        }
    }
};

void UiFrameAt540x960(benchmark::State& state) {
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);
    bp::EventSystem events;
    engine.addSystem(&events);
    engine.addSystem(&target.renderer());
    UiScreen screen;
    screen.build();
    // One frame runs before the timing, which keeps the work of a first frame out of the result.
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["elements"] = screen.elements;
    // Records whether fonts were available, since the cost of the texts can depend on it.
    state.counters["fonts"] = bp::Fonts::available() ? 1 : 0;
    // The target is destroyed before the engine, so its renderer has to be taken out of the engine
    // first.
    engine.removeSystem(&target.renderer());
}
BENCHMARK(UiFrameAt540x960)->Unit(benchmark::kMicrosecond);

void UiFrameWithoutDrawing(benchmark::State& state) {
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);  // sets the screen's size
    bp::EventSystem events;
    // The renderer is not added to the engine, so the difference from the benchmark above is the
    // cost of drawing.
    engine.addSystem(&events);
    UiScreen screen;
    screen.build();
    engine.frame(1.0f / 60);
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["elements"] = screen.elements;
}
BENCHMARK(UiFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void UiRectQueryOfEveryElement(benchmark::State& state) {
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);
    UiScreen screen;
    screen.build();
    // The list is collected once outside the loop, so only the rectangle queries are timed. The
    // pointers stay valid because no object is added or removed afterwards.
    const auto rects = engine.find("Canvas")->getInChildren<bp::RectTransform>();
    for (auto _ : state)
        for (const bp::RectTransform* rt : rects) benchmark::DoNotOptimize(rt->screenRect());
    state.counters["rects"] = double(rects.size());
}
BENCHMARK(UiRectQueryOfEveryElement)->Unit(benchmark::kMicrosecond);

void UiHitTestOfOneTouch(benchmark::State& state) {
    bp::Engine engine;
    bp::OffscreenTarget target(540, 960);
    UiScreen screen;
    screen.build();
    // The canvas goes through one frame before the first hit test. The test itself is a static
    // call, so no EventSystem object is needed here.
    engine.frame(1.0f / 60);
    for (auto _ : state) benchmark::DoNotOptimize(bp::EventSystem::raycast({450, 300}));
    state.counters["elements"] = screen.elements;
}
BENCHMARK(UiHitTestOfOneTouch)->Unit(benchmark::kMicrosecond);

}  // namespace
