#pragma once
// Puts a view switch of the home screen on a button.
#include "game/home/HomeViewManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class MusicManager;

class SwichView : public bp::Behaviour {
public:
    bp::Ref<::HomeViewManager> HomeViewManager;
    ::HomeViewManager::ViewType NextView = ::HomeViewManager::ClothView;

    void onStart() override;

    void OnClick();
    // Leaves the song list: switches the view, then clears the song choice.
    void OnClickBackHome(MusicManager& musicManager);
};
