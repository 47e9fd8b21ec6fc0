/*
 * Hands its Language to the LanguageManager, looked up on each click; without one, the click logs
 * an error and changes nothing.
 */
#include "game/settings/ChangeLanguageScript.h"

#include "game/settings/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void ChangeLanguageScript::OnClick() {
    bp::Object* holder = bp::Engine::current().find("LanguageManager");
    auto* manager = holder ? holder->get<LanguageManager>() : nullptr;
    if (!manager) {
        bp::Log::error("LanguageManager is nothing");
        return;
    }
    manager->ChangeLanguage(Language);
}
