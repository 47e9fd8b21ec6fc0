#pragma once
// A button that switches the interface to one language.
#include "game/state/LanguageConst.h"
#include "platform/core/Behaviour.h"

class ChangeLanguageScript : public bp::Behaviour {
public:
    ::Language::LanguageConst::LanguageEnum Language = ::Language::LanguageConst::JAPAN;

    void OnClick();
};
