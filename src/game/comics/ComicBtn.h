#pragma once
// A month button of the comic screen: opens that month's comic in the popup.
#include "game/comics/ComicManager.h"
#include "game/widgets/PopUpButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ComicBtn : public bp::Behaviour {
public:
    ::ComicManager::MonthName month = ::ComicManager::Jan;
    bp::Ref<::ComicManager> ComicManager;
    bp::Ref<::PopUpButton> PopUpButton;

    void onStart() override;
    void OnClick();
};
