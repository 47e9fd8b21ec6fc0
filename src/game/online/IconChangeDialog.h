#pragma once
// The ranking dialog's icon page: one button per icon, cloned from an
// authored icon button under its parent.
#include <memory>

#include "game/online/ImageListSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class DialogRanking;

class IconChangeDialog : public bp::Behaviour {
public:
    // Builds one icon button (an object carrying IconChangeButton).
    bp::Template iconChangeButton;
    bp::Ref<bp::Object> iconButtonParent;
    std::shared_ptr<const ImageListSetting> rankingIconList;

    void SetStart(DialogRanking& dialog);
};
