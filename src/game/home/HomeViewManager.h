#pragma once
// The home screen's views: the outfit and house shops under the home frame,
// and the song list. One is shown at a time, switched behind a panel fade.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CommonManager;
class FadeView;
namespace bp {
class Object;
}

class HomeViewManager : public bp::Behaviour {
public:
    enum ViewType { ClothView = 0, HouseView = 1, MusicView = 2 };

    bp::Ref<::CommonManager> CommonManager;
    bp::Ref<::FadeView> FadeView;
    bp::Ref<bp::Object> clothView;
    bp::Ref<bp::Object> houseView;
    bp::Ref<bp::Object> musicView;
    bp::Ref<bp::Object> homeView;
    bp::Ref<bp::Object> currentView;

    // Opens on the song list when the last screen asked for it, otherwise on
    // the outfit view as laid out.
    void onStart() override;

    void ChangeView(ViewType type);
};
