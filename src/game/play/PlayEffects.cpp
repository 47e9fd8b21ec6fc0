#include "game/play/PlayEffects.h"

#include "game/audio/SoundManager.h"
#include "game/state/SoundFileConst.h"
#include "platform/device/Random.h"

using Sound::SoundFileConst;

void PlayEffects::onCreate() {
    if (comboPopup) comboPopup->setActive(false);
}

void PlayEffects::onStart() {
    sound_ = SoundManager::Instance();
    auto clone = [](const bp::Template& recipe) -> bp::ParticleSystem* {
        return recipe ? recipe.instantiate().get<bp::ParticleSystem>() : nullptr;
    };
    tapSparkle_ = clone(tapSparkle);
    hitSparkle_ = clone(hitSparkle);
    smoke_ = clone(smoke);
}

void PlayEffects::Tapped(bp::Vec2 button) { PlayAt(tapSparkle_, button); }

void PlayEffects::Hit(bp::Vec2 note, int combo) {
    SoundOver(SoundFileConst::LeftButtonTap);
    if (combo % 10 == 0 && !(comboPopup && comboPopup->activeSelf())) {
        if (comboText) comboText->setText(std::to_string(combo));
        startTask(ShowCombo());
        SoundOver(bp::Random::range(0, 99) % 2 == 0 ? SoundFileConst::Success3 : SoundFileConst::Success4);
    }
    Flash(hitSign);
    PlayAt(hitSparkle_, note);
}

void PlayEffects::Failed(bp::Vec2 note, bool brokeCombo, bool tookPoints) {
    Flash(failureSign);
    if (brokeCombo) SoundOver(tookPoints ? SoundFileConst::OjamaMiss : SoundFileConst::Miss);
    PlayAt(smoke_, note);
}

void PlayEffects::Missed(bool obstacle) {
    if (obstacle && girl) girl->SetBool("damage", true);
    startTask(After(0.3f, [this] {
        if (girl) girl->SetBool("damage", false);
    }));
}

void PlayEffects::Dodge(int direction) {
    if (direction != 0 && beatPoint) beatPoint->SetInteger("avoid", direction);
    startTask(After(0.4f, [this] {
        if (beatPoint) beatPoint->SetInteger("avoid", 0);
    }));
}

void PlayEffects::SoundOver(std::string_view name) {
    if (sound_) sound_->StartSeNonStop(name);
}

void PlayEffects::PlayAt(const bp::Ref<bp::ParticleSystem>& particle, bp::Vec2 position) {
    if (!particle) return;
    particle->object().setWorldPosition(position);
    particle->stop();  // a burst for every play, even while the last one's particles fly
    particle->play();
}

// Shown afresh for a moment, even while it still shows.
void PlayEffects::Flash(const bp::Ref<bp::Object>& sign) {
    if (!sign) return;
    sign->setActive(false);
    sign->setActive(true);
    startTask(After(0.2f, [sign] {
        if (sign) sign->setActive(false);
    }));
}

bp::Task PlayEffects::After(float seconds, std::function<void()> action) {
    co_await bp::waitSeconds(seconds);
    action();
}

bp::Task PlayEffects::ShowCombo() {
    bp::Ref<bp::Object> popup = comboPopup;
    if (popup) popup->setActive(true);
    co_await bp::waitSeconds(1.5f);
    if (popup) popup->setActive(false);
}
