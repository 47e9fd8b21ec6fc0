/*
 * Turns what the performance reports into signs, particles, animation and sound. onStart has to
 * run first, since it finds the sound manager and makes one copy of each particle system, which
 * later calls reuse. Whatever must end by itself runs as a task, so the reporting call returns at
 * once and the ending follows after its wait.
 */
#include "game/play/PlayEffects.h"

#include "game/audio/SoundManager.h"
#include "game/state/RequiredReference.h"
#include "game/state/SoundFileConst.h"
#include "platform/device/Random.h"

using Sound::SoundFileConst;

void PlayEffects::onStart() {
    using RequiredReference::Check;
    sound_ = SoundManager::Instance();
    Check(static_cast<bool>(sound_), "PlayEffects", "SoundManager");
    auto clone = [](const bp::Template& recipe) -> bp::ParticleSystem* {
        // An unset template gives null instead of being instantiated, and the check below then
        // reports it.
        return recipe ? recipe.instantiate().get<bp::ParticleSystem>() : nullptr;
    };
    tapSparkle_ = clone(tapSparkle);
    hitSparkle_ = clone(hitSparkle);
    smoke_ = clone(smoke);
    Check(tapSparkle_ && hitSparkle_ && smoke_, "PlayEffects", "tapSparkle, hitSparkle, smoke");
    Check(hitSign && failureSign, "PlayEffects", "hitSign, failureSign");
    Check(girl && beatPoint, "PlayEffects", "girl, beatPoint");
    if (Check(comboPopup && comboText, "PlayEffects", "comboPopup, comboText")) comboPopup->setActive(false);
}

void PlayEffects::Tapped(bp::Vec2 button) { PlayAt(tapSparkle_, button); }

void PlayEffects::Hit(bp::Vec2 note, int combo) {
    SoundOver(SoundFileConst::LeftButtonTap);
    // A combo of 10 or 20 opens the pop-up, 11 does not. If the pop-up is still up from the last
    // ten, its text stays and no second success sound plays.
    if (combo % 10 == 0 && !comboPopup->activeSelf()) {
        comboText->setText(std::to_string(combo));
        startTask(ShowCombo());
        SoundOver(bp::Random::range(0, 99) % 2 == 0 ? SoundFileConst::Success3 : SoundFileConst::Success4);
    }
    Flash(hitSign);
    PlayAt(hitSparkle_, note);
}

void PlayEffects::Failed(bp::Vec2 note, bool brokeCombo, bool tookPoints) {
    Flash(failureSign);
    // With no combo running the failure is silent, even when it took points; the sign and the
    // smoke still show.
    if (brokeCombo) SoundOver(tookPoints ? SoundFileConst::OjamaMiss : SoundFileConst::Miss);
    PlayAt(smoke_, note);
}

void PlayEffects::Missed(bool obstacle) {
    if (obstacle) girl->SetBool("damage", true);
    // The wait outlasts this call, so the animator is tested again when it ends.
    startTask(After(0.3f, [this] {
        if (girl) girl->SetBool("damage", false);
    }));
}

void PlayEffects::Dodge(int direction) {
    // Direction 0 leaves the parameter alone, though the return to rest is scheduled all the same.
    if (direction != 0) beatPoint->SetInteger("avoid", direction);
    startTask(After(0.4f, [this] {
        if (beatPoint) beatPoint->SetInteger("avoid", 0);
    }));
}

void PlayEffects::SoundOver(std::string_view name) { sound_->StartSeNonStop(name); }

void PlayEffects::PlayAt(const bp::Ref<bp::ParticleSystem>& particle, bp::Vec2 position) {
    particle->object().setWorldPosition(position);
    particle->stop();  // a burst for every play, even while the last one's particles fly
    particle->play();
}

// Shown afresh for a moment, even while it still shows.
void PlayEffects::Flash(const bp::Ref<bp::Object>& sign) {
    sign->setActive(false);
    sign->setActive(true);
    startTask(After(0.2f, [sign] {
        if (sign) sign->setActive(false);
    }));
}

// Both parameters are taken by value so that the coroutine owns them across the wait; a reference
// to the caller's lambda would dangle.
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
