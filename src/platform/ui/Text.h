#pragma once
// A text shown on screen.
#include <string>

#include "platform/core/Component.h"

namespace bp {

class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace bp
