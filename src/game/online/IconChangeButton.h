#pragma once
// One icon of the ranking dialog's icon page: a tap picks it as the
// player's icon.
#include <memory>

#include "game/online/ImageListSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class DialogRanking;

class IconChangeButton : public bp::Behaviour {
public:
    int iconIndex = 0;
    bp::Ref<DialogRanking> dialogRanking;
    bp::Ref<bp::Image> iconImage;
    std::shared_ptr<const ImageListSetting> rankingIconList;

    void SetInitialize(int index, DialogRanking& dialog);
    // Stores the icon under "selectIcon" at once and returns to the ranking page.
    void OnTapIcon();
};
