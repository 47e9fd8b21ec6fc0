/*
 * Edits a one-line UTF-8 text from the text, composition and key events that arrive while the
 * field has focus. Committed text passes through setText, which applies the limit and raises
 * onValueChanged; the composition is kept apart and only appended for display. Focus starts in
 * onSelect and ends in endEdit, reached through deselection, disabling, or a closing key. The
 * caret is placed anew on each update.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Fonts.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/RectTransform.h"

namespace bp {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point. "é" is C3
// A9, and only C3 counts.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += !continuation(c);
    return n;
}

// The longest prefix of at most count code points.
std::string firstCodePoints(const std::string& s, std::size_t count) {
    // Cuts just before the lead byte of the first code point too many, so no sequence is split:
    // "aéb" with count 2 is cut at byte 3.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (continuation(static_cast<unsigned char>(s[i]))) continue;
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

void dropLastCodePoint(std::string& s) {
    while (!s.empty()) {
        const bool lead = !continuation(static_cast<unsigned char>(s.back()));
        s.pop_back();
        if (lead) return;
    }
}

// A one-line field takes no control characters.
std::string printable(const std::string& s) {
    std::string out;
    // Read as unsigned, bytes from 0x80 up pass the test, so multi-byte characters stay whole.
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) out += char(c);
    return out;
}

}  // namespace

void InputField::setText(std::string text) {
    if (characterLimit > 0 && codePoints(text) > std::size_t(characterLimit))
        text = firstCodePoints(text, std::size_t(characterLimit));
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    onValueChanged.invoke(text_);
}

void InputField::processEvent(const InputEvent& event) {
    if (!focused_) return;
    switch (event.kind) {
        case InputEvent::Kind::Text:
            // Cleared before setText shows the text, or the committed characters would appear
            // twice.
            composition_.clear();
            setText(text_ + printable(event.text));
            // setText returns early when the text is unchanged, yet the cleared composition must
            // still leave the display.
            show();
            break;
        case InputEvent::Kind::Composition:
            composition_ = event.text;
            show();
            break;
        case InputEvent::Kind::KeyDown:
            // During a composition Backspace leaves the committed text alone.
            if (event.key == Key::Backspace && composition_.empty() && !text_.empty()) {
                std::string shorter = text_;
                dropLastCodePoint(shorter);
                setText(std::move(shorter));
            } else if (event.key == Key::Enter || event.key == Key::Escape) {
                if (event.key == Key::Escape) {
                    composition_.clear();
                    setText(textBeforeEdit_);
                }
                // A selected field gives up its selection, and onDeselect ends the edit, so
                // selection and focus stay in step.
                if (EventSystem* events = EventSystem::current(); events && isSelected()) events->setSelected(nullptr);
                else endEdit();
            }
            break;
        default: break;
    }
}

void InputField::onSelect() {
    // The focused_ test keeps a repeated selection from overwriting the text Escape restores.
    if (!interactable() || !isRunning() || focused_) return;
    focused_ = true;
    focusedAt_ = Time::unscaledTime();
    composition_.clear();
    textBeforeEdit_ = text_;
    Input::startTextInput(screenRectOf(object()));
    showCaret();
}

void InputField::onDeselect() { endEdit(); }

void InputField::onDisable() {
    // Ending first lets a field disabled in mid-edit still stop text input and raise onEndEdit.
    endEdit();
    Selectable::onDisable();
}

void InputField::onUpdate() {
    Selectable::onUpdate();
    showCaret();
}

void InputField::endEdit() {
    // Focus is dropped before listeners run, so onEndEdit is raised once per edit. An unfinished
    // composition is discarded.
    if (!focused_) return;
    focused_ = false;
    composition_.clear();
    show();
    showCaret();
    Input::stopTextInput();
    onEndEdit.invoke(text_);
}

void InputField::show() {
    if (Text* shown = textComponent.get()) shown->setText(text_ + composition_);
}

// On for the first half of each blink period from the moment of focus, just
// right of the text as its alignment sets it.
void InputField::showCaret() {
    Graphic* shownCaret = caret.get();
    if (!shownCaret) return;
    const double blink = caretBlinkSeconds > 0 ? caretBlinkSeconds : 0.5;
    // With a blink of 0.5, 1.2 s after focus gives 0.2, on; 1.7 s gives 0.7, off.
    const bool on = focused_ && std::fmod(Time::unscaledTime() - focusedAt_, 2 * blink) < blink;
    shownCaret->setEnabled(on);
    const Text* shown = textComponent.get();
    auto* place = shownCaret->object().get<RectTransform>();
    const auto* box = shown ? shown->object().get<RectTransform>() : nullptr;
    if (!on || !place || !box) return;
    const float width = Fonts::measure(shown->text(), shown->style).x;
    // Taken as the full width, which holds only while the box's left and right anchors coincide.
    const float boxWidth = box->sizeDelta.x;
    float end = width;
    // Centred text 60 wide in a box of 200 ends at (200 + 60) / 2 = 130.
    if (shown->style.horizontal == HorizontalAlign::Center) end = (boxWidth + width) / 2;
    else if (shown->style.horizontal == HorizontalAlign::Right) end = boxWidth;
    const Vec2 at = place->anchoredPosition();
    place->setAnchoredPosition({end + place->sizeDelta.x, at.y});
}

}  // namespace bp
