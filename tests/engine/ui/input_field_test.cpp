/*
 * Drives a text field through injected taps, keys, typed text and IME composition, and checks its
 * text, the label that shows it, the caret and the events it raises. The fixture builds one field
 * from a box, a label inside it and a caret inside the label, and collects the change and
 * end-of-edit events in two lists. A test normally taps the field first, since typed text reaches
 * it only while it has focus, and then types through helpers that run a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Fonts.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        bp::Object& root = canvas();
        bp::Image& box = image(root, "name", 100, 100, 600, 100);
        field = &box.object().add<bp::InputField>();
        bp::Object& label = bp::Object::create("label", &box.object());
        shown = &label.add<bp::Text>();
        // The label covers the box, so it must not catch the tap meant for the field underneath.
        shown->raycastTarget = false;
        field->textComponent = shown;
        // As large as the box, so places along the label match places along the field.
        label.add<bp::RectTransform>().sizeDelta = {600, 100};
        bp::Object& caretObject = bp::Object::create("caret", &label);
        auto& caretRect = caretObject.add<bp::RectTransform>();
        // Both anchors sit at the label's bottom left, which makes the caret's anchored x its
        // distance from the label's left edge. The caret test relies on this.
        caretRect.anchorMin = caretRect.anchorMax = {0, 0};
        caretRect.sizeDelta = {4, 40};
        caretRect.setAnchoredPosition({0, 50});
        caret = &caretObject.add<bp::Image>();
        field->caret = caret;
        field->caretBlinkSeconds = 0.5f;
        // Both listeners capture this fixture and write to its members, so they must not fire
        // after those members are gone.
        field->onValueChanged.add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.add([this](const std::string& t) { ends.push_back(t); });
    }
    // Tearing the scene down ends the edit, which writes to our lists.
    ~InputFieldTest() override { engine.reset(); }

    void type(const std::string& utf8) {
        // Text is queued with the current time and handled in the frame that follows, so a test
        // can check the field straight after.
        bp::Input::injectText(utf8, clock);
        step();
    }
    // A full press and release, so that repeated calls count as separate strokes.
    void backspace() { key(bp::Key::Backspace, true, clock), key(bp::Key::Backspace, false, clock); }

    bp::InputField* field = nullptr;
    bp::Text* shown = nullptr;
    bp::Image* caret = nullptr;
    std::vector<std::string> changes, ends;
    // Inside the box, which spans 100 to 700 across and 100 to 200 up. The tests use (900, 900) as
    // a place outside it.
    const bp::Vec2 onField{300, 150};
};

TEST_F(InputFieldTest, ATapFocusesItAndTurnsTextInputOn) {
    std::vector<std::pair<bool, bp::RectF>> hooked;
    // The hook holds a reference to the local list, so it is cleared at the end of the test,
    // before the list goes.
    bp::Input::setTextInputHook([&](bool on, bp::RectF area) { hooked.push_back({on, area}); });
    EXPECT_FALSE(field->isFocused());
    // Without focus the text is dropped, not kept for later: the field holds just "Aya"
    // afterwards.
    type("ignored");
    EXPECT_EQ(field->text(), "");
    tap(onField);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(bp::Input::textInputActive());
    type("Aya");
    EXPECT_EQ(field->text(), "Aya");
    EXPECT_EQ(shown->text(), "Aya");
    tap({900, 900});
    // The IME is placed over the field, in screen pixels.
    const std::vector<std::pair<bool, bp::RectF>> expected = {{true, {100, 100, 600, 100}}, {false, {}}};
    // Exactly two calls: on with the field's area at focus, and off with an empty area when the
    // tap elsewhere ends the edit.
    EXPECT_EQ(hooked, expected);
    bp::Input::setTextInputHook({});
}

TEST_F(InputFieldTest, WhileEditingACaretBlinksJustAfterTheText) {
    shown->style.horizontal = bp::HorizontalAlign::Center;
    step();
    EXPECT_FALSE(caret->enabled()) << "no caret before the field is focused";
    tap(onField);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(caret->enabled()) << "shown at once on focus";
    // Where the caret stands with no text, as the base for measuring how far typing moves it.
    const float emptyAt = caret->object().get<bp::RectTransform>()->anchoredPosition().x;
    type("Aya");
    const float typedAt = caret->object().get<bp::RectTransform>()->anchoredPosition().x;
    if (bp::Fonts::available()) {
        const float width = bp::Fonts::measure("Aya", shown->style).x;
        EXPECT_GT(width, 0);
        EXPECT_NEAR(typedAt - emptyAt, width / 2, 1) << "a centred text grows both ways; the caret keeps to its end";
        // The label is 600 wide, so its middle is at 300 and centred text ends at 300 plus half
        // its width.
        EXPECT_GT(typedAt, 300 + width / 2) << "right of the text's end";
    }

    // Half a second on, half a second off, and on again.
    std::vector<bool> seen;
    // At 60 frames a second half a second is 30 frames: on for 0 to 29, off for 30 to 59, on for
    // 60 to 89. The frames checked below, 10, 40 and 75, lie well away from each switch.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        seen.push_back(caret->enabled());
    }
    EXPECT_TRUE(seen[10]);
    EXPECT_FALSE(seen[40]);
    EXPECT_TRUE(seen[75]);

    tap({900, 900});
    EXPECT_FALSE(field->isFocused());
    step(40);
    EXPECT_FALSE(caret->enabled()) << "gone once the edit ends";
}

TEST_F(InputFieldTest, BackspaceDeletesWholeCharactersOfAnyLength) {
    tap(onField);
    type("aé日😀");  // 1, 2, 3 and 4 bytes
    // Five strokes for four characters: the last one meets an empty field and must leave it empty.
    const std::vector<std::string> after = {"aé日", "aé", "a", "", ""};
    for (const auto& expected : after) {
        backspace();
        EXPECT_EQ(field->text(), expected);
    }
    // One entry for the typed text and one for each of the four deletions. The fifth backspace
    // changed nothing and raised nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"aé日😀", "aé日", "aé", "a", ""}));
}

TEST_F(InputFieldTest, CompositionShowsWhileComposingAndCommittedTextReplacesIt) {
    tap(onField);
    type("ユ");
    bp::Input::injectComposition("ーざ", 2, clock);
    step();
    // The label shows the committed text followed by the composition, while text() holds the
    // committed part only.
    EXPECT_EQ(field->composition(), "ーざ");
    EXPECT_EQ(shown->text(), "ユーざ");
    EXPECT_EQ(field->text(), "ユ");
    backspace();  // goes to the IME while it composes
    EXPECT_EQ(field->text(), "ユ");
    // The commit brings the whole word ending, so the composition has to be dropped; kept, it
    // would show up twice in the label.
    type("ーザー");
    EXPECT_EQ(field->text(), "ユーザー");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(shown->text(), "ユーザー");
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 4;
    tap(onField);
    type("歌姫");
    // Two characters are in and three more arrive, so two fit and the last is cut off. The result
    // is 4 characters but 12 bytes in UTF-8.
    type("みらい");
    EXPECT_EQ(field->text(), "歌姫みら");
    type("x");
    EXPECT_EQ(field->text(), "歌姫みら");
    // The limit also cuts text set from code, not just typed text.
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, ControlCharactersAreNotTyped) {
    tap(onField);
    // Newline, tab and delete are filtered out one by one; the letters around them stay in order.
    type("a\nb\tc\x7f");
    EXPECT_EQ(field->text(), "abc");
}

// Escape gives the edit up: the text goes back to what it was when the edit began.
TEST_F(InputFieldTest, EditingEndsOnEnterOrATapElsewhereWithTheTextAndOnEscapeWithTheTextBefore) {
    enum class Finish { Enter, Escape, TapElsewhere, Hidden };
    struct Case {
        const char* name;
        Finish finish;
        // Both the text left in the field and the one value handed to onEndEdit.
        const char* kept;
    };
    const Case cases[] = {
        {"enter", Finish::Enter, "mio rin"},
        {"escape", Finish::Escape, "mio"},
        {"tap elsewhere", Finish::TapElsewhere, "mio rin"},
        {"hidden", Finish::Hidden, "mio rin"},
    };
    for (const auto& [name, finish, kept] : cases) {
        SCOPED_TRACE(name);
        // Undoes the hidden case, so that the cases can stand in any order.
        field->object().setActive(true);
        // Set before the tap, because the text at the moment of focus is what Escape brings back.
        field->setText("mio");
        ends.clear();
        tap(onField);
        type(" rin");
        ASSERT_EQ(field->text(), "mio rin");
        switch (finish) {
            // The press alone ends the edit; no release is sent.
            case Finish::Enter: key(bp::Key::Enter, true, clock); break;
            case Finish::Escape: key(bp::Key::Escape, true, clock); break;
            case Finish::TapElsewhere: tap({900, 900}); break;
            case Finish::Hidden: field->object().setActive(false); break;
        }
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(bp::Input::textInputActive());
        // One end event per edit, with the text that was kept. For Escape that is "mio", although
        // "mio rin" stood in the field.
        EXPECT_EQ(ends, (std::vector<std::string>{kept}));
        EXPECT_EQ(shown->text(), kept);
        // Text typed after the end must not reach the field any more.
        type("more");
        EXPECT_EQ(field->text(), kept);
    }
}

TEST_F(InputFieldTest, ANonInteractableFieldCannotBeEdited) {
    field->setInteractable(false);
    tap(onField);
    EXPECT_FALSE(field->isFocused());
    type("x");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, SettingTheSameTextRaisesNothing) {
    field->setText("mio");
    field->setText("mio");
    // Setting text from code does raise the change event, but only when the text differs from what
    // is there.
    EXPECT_EQ(changes, (std::vector<std::string>{"mio"}));
    EXPECT_EQ(shown->text(), "mio");
}

}  // namespace
}  // namespace uitest
