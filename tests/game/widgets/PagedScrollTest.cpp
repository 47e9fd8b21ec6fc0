/*
 * Drives the paged view, its page dots and the drag-scrolling list through a canvas with real
 * input and event systems. Page decisions are tested by setting the scroll position and calling
 * the index update directly, while the glide and the button behaviour are tested with injected
 * pointer drags, one frame per pointer event. With three pages the normalized scroll positions are
 * 0, 0.5 and 1, which the expected values rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/support/GameFixture.h"
#include "game/widgets/BtnDragScroll.h"
#include "game/widgets/ScrollPointerScript.h"
#include "game/widgets/ScrollSnapHorizontal.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace {

// Each call makes a separate sprite with the same single black pixel. The tests tell the two dots
// apart by pointer, not by looks.
std::shared_ptr<const bp::Sprite> Dot() {
    return std::make_shared<bp::Sprite>(std::make_shared<bp::Texture>(1, 1, std::vector<std::uint8_t>{0, 0, 0, 255}));
}

// Anchors and pivot sit at the parent's lower left corner, so `at` is a plain offset from it and
// the drags can use the same numbers.
bp::RectTransform& Place(bp::Object& object, bp::Vec2 at, bp::Vec2 size) {
    auto& rect = object.add<bp::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = size;
    rect.setAnchoredPosition(at);
    return rect;
}

// A 1000-wide view of three pages and three page dots, on a 1080 × 1920 canvas.
class PagedScrollTest : public gametest::GameTest {
protected:
    PagedScrollTest() {
        bp::Screen::setSize(1080, 1920);
        engine->addSystem(&input);
        engine->addSystem(&events);
        canvas = &bp::Object::create("Canvas");
        canvas->add<bp::Canvas>();
        canvas->add<bp::GraphicRaycaster>();
    }
    ~PagedScrollTest() override {
        // The input and event members are destroyed before the base class's engine, so the engine
        // must let go of them here.
        engine->removeSystem(&events);
        engine->removeSystem(&input);
    }

    // Built as one batch, as a layout builds it: settings before creation steps.
    ScrollSnapHorizontal& PagedView(int pages, int shownFirst = 0) {
        ScrollSnapHorizontal* built = nullptr;
        engine->build([&] { built = &BuildPagedView(pages, shownFirst); });
        // The first frame has run by the time a test gets the view, so tests see it already
        // started.
        step();
        return *built;
    }
    ScrollSnapHorizontal& BuildPagedView(int pages, int shownFirst) {
        bp::Object& view = bp::Object::create("Pages", canvas);
        Place(view, {0, 0}, {1000, 500});
        view.add<bp::Image>();
        bp::Object& contentObject = bp::Object::create("Content", &view);
        // In a 1000-wide view, three pages leave 2000 units to scroll, so one page is half of the
        // range.
        auto& content = Place(contentObject, {0, 0}, {1000.0f * pages, 500});
        auto& snap = view.add<ScrollSnapHorizontal>();
        snap.content = &content;
        snap.vertical = false;
        snap.inertia = false;
        snap.movementType = bp::ScrollRect::MovementType::Clamped;
        snap.HorizontalPages = pages;
        snap.PageIndexHorizontal = shownFirst;
        snap.horizontalPageIndex = shownFirst;
        snap.smooth = 10;
        // The dots are a sibling of the view, not its child, and nothing here links the two.
        bp::Object& pointerObject = bp::Object::create("ScrollPointer", canvas);
        dots = &pointerObject.add<ScrollPointerScript>();
        dots->WhitePointer = white;
        dots->BlackPointer = black;
        Place(pointerObject, {0, 600}, {300, 50});
        for (int i = 0; i < pages; ++i) {
            bp::Object& dot = bp::Object::create("dot", &pointerObject);
            Place(dot, {100.0f * i, 0}, {50, 50});
            dots->pagePointers.push_back(&dot.add<bp::Image>());
        }
        return snap;
    }

    // The drag begins just past the event system's threshold.
    void Drag(bp::Vec2 from, bp::Vec2 to) {
        pointer(from, true);
        // A 12-unit move in the direction of travel: from 900 to 400 it passes through 888.
        pointer({from.x + (to.x > from.x ? 12.0f : -12.0f), from.y}, true);
        pointer(to, true);
        pointer(to, false);
    }
    void pointer(bp::Vec2 at, bool down) {
        // The clock runs on across drags, so event times always rise by 0.02 seconds.
        bp::Input::injectPointer(at, down, clock += 0.02);
        step();
    }

    bp::Input input;
    bp::EventSystem events;
    double clock = 10;
    bp::Object* canvas;
    ScrollPointerScript* dots = nullptr;
    std::shared_ptr<const bp::Sprite> white = Dot(), black = Dot();
};

TEST_F(PagedScrollTest, ADragChangesThePageByAtMostOnePastTheThreshold) {
    // Positions are fractions of the whole range, where a page is 0.5. From page 0, 0.2 is 0.4 of
    // a page and turns it, while 0.1 is 0.2 of a page and falls back. From page 1 at 0.5, 0.3 goes
    // back to page 0 and 0.4 stays. 1.0 is two pages away from page 0, yet moves by only one.
    const struct {
        const char* name;
        int page;
        float position;
        int expected;
    } cases[] = {
        {"four tenths of a page on", 0, 0.2f, 1},   {"two tenths of a page on", 0, 0.1f, 0},
        {"a fling over two pages", 0, 1.0f, 1},     {"further right on the last page", 2, 1.0f, 2},
        {"four tenths of a page back", 1, 0.3f, 0}, {"two tenths of a page back", 1, 0.4f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& snap = PagedView(3, c.page);
        // The distance between neighbouring pages: 1 / (3 - 1).
        EXPECT_FLOAT_EQ(snap.decimalHorizontalPages, 0.5f);
        snap.setHorizontalNormalizedPosition(c.position);
        snap.UpdateIndex();
        EXPECT_EQ(snap.horizontalPageIndex, c.expected);
        EXPECT_EQ(snap.PageIndexHorizontal, c.expected);
        EXPECT_EQ(dots->selectedIndex, c.expected);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dots->pagePointers[i]->sprite, i == c.expected ? black : white);
        bp::Object::destroy(snap.object());
        // Destroying the view leaves the dots behind, so they need their own call before the next
        // case builds new ones.
        bp::Object::destroy(dots->object());
        step();
    }
}

// The view already aims at page 2, position 2 / (3 - 1) = 1, while the dots still mark page 0. The
// view also has to find the dots by itself, since the build never sets scrollePointer.
TEST_F(PagedScrollTest, TheDotsShowPageZeroAtStartWhateverPageIsShownFirst) {
    auto& snap = PagedView(3, 2);
    EXPECT_EQ(dots->selectedIndex, 0);
    EXPECT_EQ(dots->pagePointers[0]->sprite, black);
    EXPECT_EQ(dots->pagePointers[2]->sprite, white);
    EXPECT_EQ(snap.scrollePointer.get(), dots);
    EXPECT_EQ(snap.targetPosition, (bp::Vec2{1.0f, 0}));
}

TEST_F(PagedScrollTest, AfterADragTheViewGlidesAndLandsExactlyOnThePage) {
    auto& snap = PagedView(3);
    Drag({900, 250}, {400, 250});  // about half a page on
    EXPECT_FALSE(snap.draggingFlag);
    EXPECT_EQ(snap.PageIndexHorizontal, 1);
    EXPECT_EQ(snap.targetPosition, (bp::Vec2{0.5f, 0}));
    float previous = snap.horizontalNormalizedPosition();
    int frames = 0;
    // The exact comparison is deliberate, as the glide must end on the page's position itself. The
    // frame limit keeps a glide that never lands from looping forever.
    while (snap.horizontalNormalizedPosition() != 0.5f && frames < 120) {
        step();
        ++frames;
        const float now = snap.horizontalNormalizedPosition();
        EXPECT_GE(now, previous);
        // Until it lands, the view stays at least 0.009 short of the page, so the last step is a
        // jump and not an endless creep.
        if (now != 0.5f) {
            EXPECT_GE(0.5f - now, 0.009f);
        }
        previous = now;
    }
    EXPECT_EQ(snap.horizontalNormalizedPosition(), 0.5f);
    // More than three frames shows a glide rather than an immediate jump; the extra frames after
    // it show that the view stays put.
    EXPECT_GT(frames, 3);
    step(5);
    EXPECT_EQ(snap.horizontalNormalizedPosition(), 0.5f);
}

TEST_F(PagedScrollTest, ADragStartingOnAListedButtonTapsItInsteadOfScrolling) {
    bp::Object& view = bp::Object::create("List", canvas);
    Place(view, {0, 0}, {1000, 500});
    view.add<bp::Image>();
    bp::Object& contentObject = bp::Object::create("Content", &view);
    auto& content = Place(contentObject, {0, 0}, {3000, 500});
    auto& scroll = view.add<BtnDragScroll>();
    scroll.content = &content;
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.movementType = bp::ScrollRect::MovementType::Clamped;
    int listedClicks = 0, otherClicks = 0;
    bp::Object& listed = bp::Object::create("listed", &contentObject);
    Place(listed, {100, 100}, {300, 300});
    listed.add<bp::Image>();
    listed.add<bp::Button>().onClick.add([&] { ++listedClicks; });
    bp::Object& other = bp::Object::create("other", &contentObject);
    Place(other, {600, 100}, {300, 300});
    other.add<bp::Image>();
    other.add<bp::Button>().onClick.add([&] { ++otherClicks; });
    // Only this button is listed. The other one is built the same way and serves as the contrast.
    scroll.notContentObj.push_back(&listed);
    step();

    // Starts on the listed button, which spans x 100 to 400, and is released at 50, outside it. It
    // still counts as one tap, and the content doesn't move.
    Drag({250, 250}, {50, 250});
    EXPECT_EQ(content.anchoredPosition().x, 0);
    EXPECT_EQ(listedClicks, 1);

    // The content hasn't moved, so 750 is still on the unlisted button. This drag scrolls the list
    // and must not click.
    Drag({750, 250}, {550, 250});
    EXPECT_LT(content.anchoredPosition().x, -100);
    EXPECT_EQ(otherClicks, 0);
}

}  // namespace
