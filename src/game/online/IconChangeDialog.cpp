/*
 * Fills the icon page with one button for each image, numbered from 0 in list order.
 */
#include "game/online/IconChangeDialog.h"

#include <stdexcept>

#include "game/online/IconChangeButton.h"
#include "platform/core/Object.h"

void IconChangeDialog::SetStart(DialogRanking& dialog) {
    const int count = static_cast<int>(rankingIconList->iconList.size());
    for (int index = 0; index < count; ++index) {
        bp::Object& clone = iconChangeButton.instantiate(iconButtonParent.get());
        auto* button = clone.get<IconChangeButton>();
        if (!button) throw std::logic_error("icon button template without IconChangeButton");
        // The list must be assigned before SetInitialize, which takes the button's picture from
        // it.
        button->rankingIconList = rankingIconList;
        button->SetInitialize(index, dialog);
        clone.setActive(true);
    }
}
