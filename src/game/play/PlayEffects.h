#pragma once
// How a performance shows and sounds what its judge decides: the sparkle of
// a tap, the hit and failure signs, the hit sparkle and the failure smoke,
// the combo pop-up every ten, the girl's dodge and her damage, and the
// judging sounds. The performance tells it what happened and where.
#include <functional>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

class SoundManager;

class PlayEffects : public bp::Behaviour {
public:
    // Authored with the scene.
    bp::Template tapSparkle;
    bp::Template hitSparkle;
    bp::Template smoke;
    bp::Ref<bp::Object> hitSign;
    bp::Ref<bp::Object> failureSign;
    bp::Ref<bp::Object> comboPopup;
    bp::Ref<bp::Text> comboText;
    bp::Ref<bp::Animator> girl;       // "damage"
    bp::Ref<bp::Animator> beatPoint;  // "avoid": 0 at rest, 1 to 4 a direction

    void onStart() override;

    // A play button was tapped, whether or not it judged a note.
    void Tapped(bp::Vec2 button);
    // A note was hit; `combo` counts it.
    void Hit(bp::Vec2 note, int combo);
    // A tap failed or a note was missed; `brokeCombo` when a combo ran, and
    // `tookPoints` when an obstacle note took points.
    void Failed(bp::Vec2 note, bool brokeCombo, bool tookPoints);
    // A note went by unanswered: a missed obstacle note hurts the girl, and
    // any miss ends her hurt a moment later.
    void Missed(bool obstacle);
    // The girl dodges in a direction (1 to 4; 0 keeps her as she is) for a moment.
    void Dodge(int direction);

private:
    void SoundOver(std::string_view name);
    void PlayAt(const bp::Ref<bp::ParticleSystem>& particle, bp::Vec2 position);
    void Flash(const bp::Ref<bp::Object>& sign);
    bp::Task After(float seconds, std::function<void()> action);
    bp::Task ShowCombo();

    bp::Ref<SoundManager> sound_;
    bp::Ref<bp::ParticleSystem> tapSparkle_, hitSparkle_, smoke_;
};
