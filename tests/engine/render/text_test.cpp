// Setting text: measuring, line breaking, drawing in its box, the cache.
#include "RenderFixture.h"
#include "platform/render/Fonts.h"

namespace rendertest {
namespace {

using bp::Fonts;
using bp::TextLanguage;
using bp::TextStyle;

// Wrapping and Alignment derive from this fixture, so they too are skipped, not failed, on a
// machine without the font. A skip in SetUp keeps the test body from running.
class Text : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!Fonts::available()) GTEST_SKIP() << "no Noto Sans CJK font installed";
    }

    // Bounding box of the lit pixels, in picture coordinates.
    struct Box {
        // The corners start the wrong way round, so the first lit pixel sets all four through min
        // and max. If none is lit, x1 stays -1, which is what empty looks for.
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        bool empty() const { return x1 < 0; }
    };
    // Only the red channel counts, so text must be drawn in a colour with strong red, and blended
    // edge pixels of 60 or less are left out. The far corner is inclusive: a single lit pixel
    // gives x0 == x1.
    Box litPixels() const {
        Box b;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                if (target.pixel(x, y).r > 60) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
        return b;
    }
};

TEST_F(Text, MeasuresOneLinePerParagraphWithoutWrapping) {
    TextStyle style;
    style.size = 20;
    const auto one = Fonts::measure("Hello", style);
    const auto two = Fonts::measure("Hello\nHello", style);
    EXPECT_GT(one.x, 20);
    EXPECT_FLOAT_EQ(one.y, Fonts::lineHeight(style));
    // The width is that of the widest line, so a second equal line adds height only.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // An empty string takes up no height either, not one empty line.
    EXPECT_EQ(Fonts::measure("", style), (bp::Vec2{0, 0}));
    style.size = 40;
    // Twice the size should give about twice the width; 1.8 leaves room for rounding of the glyph
    // widths.
    EXPECT_GT(Fonts::measure("Hello", style).x, 1.8f * one.x);
}

struct WrapCase {
    const char* name;
    const char* text;
    TextLanguage language;
};

class Wrapping : public Text, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksIntoLinesThatFitAndKeepsEveryCharacter) {
    const auto& c = GetParam();
    TextStyle style;
    style.size = 16;
    style.language = c.language;
    const float width = 80;
    const auto lines = Fonts::lines(c.text, style, width);
    // The text has to wrap at all, or the checks below would pass without testing a break.
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(Fonts::measure(line, style).x, width) << line;
        joined += line;
    }
    std::string expected = c.text;
    // A space at a break belongs to neither line, so spaces are taken out on both sides before
    // comparing. Any other character lost, doubled or moved still shows.
    std::erase(expected, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, expected);
    // Measuring with a width must break the text exactly as lines does: four lines have to measure
    // four line heights.
    EXPECT_FLOAT_EQ(Fonts::measure(c.text, style, width).y, Fonts::lineHeight(style) * float(lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrapping,
    ::testing::Values(WrapCase{"englishAtSpaces", "the girl sings for money every night", TextLanguage::English},
                      WrapCase{"japaneseAnywhere", "女の子は毎晩お金のために歌います", TextLanguage::Japanese},
                      WrapCase{"simplifiedChinese", "女孩每天晚上为了钱唱歌跳舞", TextLanguage::SimplifiedChinese},
                      WrapCase{"traditionalChinese", "女孩每天晚上為了錢唱歌跳舞", TextLanguage::TraditionalChinese},
                      WrapCase{"longWordIsCut", "abcdefghijklmnopqrstuvwxyz", TextLanguage::English}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, WordsAreNotSplitWhenASpaceAllowsABreak) {
    TextStyle style;
    style.size = 16;
    // The limit leaves room for "money mo", so breaking at any character would put part of the
    // second word on the first line. Breaking at spaces gives one word a line.
    const auto lines = Fonts::lines("money money money", style, Fonts::measure("money mo", style).x);
    EXPECT_EQ(lines, (std::vector<std::string>{"money", "money", "money"}));
}

struct AlignCase {
    const char* name;
    bp::HorizontalAlign horizontal;
    bp::VerticalAlign vertical;
    bool left, top;  // expected side of the box the ink sits on
};

class Alignment : public Text, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, InkStaysInsideTheBoxOnTheAlignedSide) {
    const auto& c = GetParam();
    TextStyle style;
    style.size = 14;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    // Screen y is up and picture y is down on a picture 160 high: the box top at 20 + 100 = 120
    // becomes row 40, and its bottom at 20 becomes row 140.
    const bp::RectF box{10, 20, 70, 100};  // picture x 10..80, y 40..140
    drawWith([&](bp::Renderer& r) { r.drawText("Hi", box, style, bp::Color{1, 0, 0, 1}); });
    const auto ink = litPixels();
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.x0, 10);
    EXPECT_LE(ink.x1, 80);
    EXPECT_GE(ink.y0, 40);
    EXPECT_LE(ink.y1, 140);
    // The middle of the ink is compared with the middle of the box, 45 across and 90 down, so the
    // letters' exact size does not matter.
    EXPECT_EQ((ink.x0 + ink.x1) / 2 < 45, c.left);
    EXPECT_EQ((ink.y0 + ink.y1) / 2 < 90, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Alignment,
    ::testing::Values(AlignCase{"topLeft", bp::HorizontalAlign::Left, bp::VerticalAlign::Top, true, true},
                      AlignCase{"bottomRight", bp::HorizontalAlign::Right, bp::VerticalAlign::Bottom, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Text, RenderedStringsAreCachedAndDroppedWhenNoLongerDrawn) {
    TextStyle style;
    auto& r = target.renderer();
    const auto shown = r.addOverlay(0, [&](bp::Renderer& rr) {
        rr.drawText("score", {0, 0, 90, 40}, style, bp::Color::white());
    });
    // The same string drawn in three frames must share one entry, not leave three.
    for (int i = 0; i < 3; ++i) r.draw();
    EXPECT_EQ(r.cachedTextCount(), 1u);
    r.removeOverlay(shown);
    // Frames that are painted: something moves on.
    float x = 0;
    // The lambda holds x by reference, so an overlay added once draws its rect in a new place each
    // time the loop below moves x.
    r.addOverlay(1, [&](bp::Renderer& rr) { rr.drawRect({x, 0, 4, 4}, bp::Color::white()); });
    // The text is no longer drawn in any of these 120 frames, and by their end its entry must be
    // gone. The test does not say in which frame it goes.
    for (int i = 0; i < 120; ++i, x += 1) r.draw();
    EXPECT_EQ(r.cachedTextCount(), 0u);
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A window resized by dragging asks for a new text size every frame.
TEST_F(Text, ManySizesInTurnStillMeasureAndDraw) {
    TextStyle style;
    float firstWidth = 0;
    // This goes through 192 different sizes, 8 to 199, with one and the same text.
    for (int size = 8; size < 200; ++size) {
        style.size = float(size);
        const float w = Fonts::measure("abc", style).x;
        ASSERT_GT(w, 0) << size;
        if (size == 8) firstWidth = w;
    }
    style.size = 8;
    // Back at the first size after 191 others, the width must be unchanged, whether or not
    // anything for that size was still held.
    EXPECT_FLOAT_EQ(Fonts::measure("abc", style).x, firstWidth);
    drawWith([&](bp::Renderer& r) { r.drawText("abc", {0, 0, 90, 160}, style, bp::Color{1, 0, 0, 1}); });
    EXPECT_FALSE(litPixels().empty());
}

}  // namespace
}  // namespace rendertest
