#pragma once
// A text shown in its rectangle, set in style (size in units of the
// object's own size, scaled with the canvas) and drawn in its colour.
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace bp {

class Text : public Graphic {
public:
    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    void draw(Renderer& renderer, RectF screenRect, float pixelsPerUnit) const override;

private:
    std::string text_;
};

}  // namespace bp
