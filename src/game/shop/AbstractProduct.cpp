#include "game/shop/AbstractProduct.h"

#include "game/shop/RequiredFields.h"
#include "platform/core/Object.h"

void AbstractProduct::SetSelectFrame() { Show(false, false); }

void AbstractProduct::SetUnSelectFrame() { Show(true, false); }

void AbstractProduct::SetRockFrame() { Show(true, true); }

void AbstractProduct::OnClick() {
    if (Manager) Manager->SelectProduct(*this);
}

bool AbstractProduct::CheckPictures(const char* owner) const {
    return RequiredFieldsSet(
        owner,
        {{"product", bool(product)}, {"frame", bool(frame)}, {"unSelected", bool(unSelected)}, {"rock", bool(rock)}});
}

// Each look is shown by the overlays' objects, so a pause under a popup
// (which switches behaviours off and on) cannot bring an overlay back.
void AbstractProduct::Show(bool unSelectedOn, bool rockOn) {
    if (frame) frame->object().setActive(true);
    if (product) product->object().setActive(true);
    if (unSelected) unSelected->object().setActive(unSelectedOn);
    if (rock) rock->object().setActive(rockOn);
}
