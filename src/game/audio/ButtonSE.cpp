/*
 * Sends a button's sounds to the shared SoundManager, cutting off the effect still playing before
 * each new one.
 */
#include "game/audio/ButtonSE.h"

#include "game/state/RequiredReference.h"
#include "game/state/SoundFileConst.h"
#include "platform/device/Random.h"

using Sound::SoundFileConst;

void ButtonSE::onStart() {
    sm = SoundManager::Instance();
    RequiredReference::Check(static_cast<bool>(sm), "ButtonSE", "SoundManager");
}

void ButtonSE::Click() {
    // The stop comes before the test, so a button without a clip still silences the running
    // effect.
    sm->StopSe();
    if (!se.empty()) sm->StartSe(se.front());
}

void ButtonSE::SetSe(std::shared_ptr<const bp::AudioClip> audioClip) { se = {std::move(audioClip)}; }

void ButtonSE::Voice() {
    // The upper bound is exclusive, so r is 0, 1 or 2.
    const int r = bp::Random::range(0, 3);
    sm->StopSe();
    sm->StartSe(r == 0 ? SoundFileConst::Dream : r == 1 ? SoundFileConst::Best : SoundFileConst::Money);
}

void ButtonSE::StringSE() { StringSE(popupDown ? SoundFileConst::DownPopup : SoundFileConst::PushButton); }

void ButtonSE::StringSE(std::string_view name) {
    sm->StopSe();
    sm->StartSe(name);
}
