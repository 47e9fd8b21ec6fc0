#pragma once
// A scene button: fades to the scene named in its data, remembers the scene
// it was pressed in, or goes back to the remembered one.
#include <string>

#include "platform/core/Behaviour.h"

class LoadSceneScript : public bp::Behaviour {
public:
    std::string sceneName;

    void onStart() override;

    void LoadScene();
    void SetBeforeScene();
    void LoadBeforeScene();
    // Switches the button on this object, not this behaviour.
    void setEnabled(bool enabled);
};
