#pragma once
// A one-line text the player edits while it is selected: committed text
// and the IME's composition come from text input, Backspace deletes the
// last character, Enter (or selecting anything else) ends the edit, and
// Escape ends it with the text put back as it was when the edit began.
// While editing, a caret blinks at the end of the shown text. Lengths count
// characters (UTF-8 code points), not bytes.
#include <string>

#include "platform/core/Ref.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace bp {

class InputField : public Selectable {
public:
    // Shows the text, with the composition after it while editing.
    Ref<Text> textComponent;
    // A child of the text's object anchored at its bottom left, shown a
    // caret's width right of the text's end while editing, on and off every
    // caretBlinkSeconds.
    Ref<Graphic> caret;
    float caretBlinkSeconds = 0.5f;
    // Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; raises onValueChanged when the text changes.
    void setText(std::string text);
    const std::string& composition() const { return composition_; }
    bool isFocused() const { return focused_; }

    // A text, composition or key event while focused.
    void processEvent(const InputEvent& event);

    void onSelect() override;
    void onDeselect() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void endEdit();
    void show();
    void showCaret();

    std::string text_;
    std::string composition_;
    std::string textBeforeEdit_;
    bool focused_ = false;
    double focusedAt_ = 0;
};

}  // namespace bp
