#pragma once
// A control that makes the home screen open on the song list next time.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CommonManager;
namespace bp {
class Object;
}

class SelectMusicScript : public bp::Behaviour {
public:
    bp::Ref<bp::Object> commonManager;
    bp::Ref<::CommonManager> CM;

    void onStart() override;

    void SelectMusic();
};
