#pragma once
// One performance of one chart: the start sequence, the song clock, launching,
// judging and missing notes, and the end of the song. Its state is in parts,
// each written by one side of it: the chart (the loader), the judge state
// (the loop), the score (scoring), the result sheet (the end of the song) and
// the effects (told what the judge decided).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/play/JudgeState.h"
#include "game/play/PlayChart.h"
#include "game/play/PlayScore.h"
#include "game/play/ResultSheet.h"
#include "game/play/Vec3.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

class CommonManager;
class SoundManager;
class MoneyScript;
class Database;
class PauseManager;
class PlayEffects;
class ResumeCountdown;

class PlayManager : public bp::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const bp::Sprite>;
    // The caption the content notice shows.
    static constexpr const char* ContentNoticeCaption = "songCannotPlay";

    PlayChart chart;
    JudgeState judging;
    PlayScore score;
    ResultSheet result;

    // The performance's course.
    bool isPlaying = false;    // set when the music starts; never cleared
    bool ended = false;        // the end of the song has been handled
    bool cleared = false;      // reached the clear line; the bonus stage shows the result
    bool paidAtEnd = false;    // below the clear line: paid, stored and recorded once
    std::string startFailure;  // why the performance could not start; empty otherwise
    float pausedAt = 0;        // the music's position at the pause, in seconds

    // Found by the start sequence.
    bp::Ref<CommonManager> common;
    bp::Ref<SoundManager> sound;
    bp::Ref<bp::AudioSource> music;
    bp::Ref<Database> database;

    // Authored with the scene.
    bp::Ref<PlayEffects> effects;
    bp::Template noteTemplate;
    bp::Template obstacleTemplate;
    bp::Template markerTemplate;
    bp::Ref<bp::Object> notesBox;
    std::vector<SpritePtr> noteLooks;
    std::vector<SpritePtr> obstacleLooks;  // two a outfit, by outfit number
    bp::Ref<bp::Object> beatPoint;
    bp::Ref<bp::Image> jacket;
    bp::Ref<bp::Object> noteButton;
    bp::Ref<bp::Object> obstacleButton;
    bp::Ref<bp::Object> startAnimation;
    bp::Ref<bp::Image> gauge;
    bp::Ref<MoneyScript> wallet;
    bp::Ref<PauseManager> pauser;
    bp::Ref<ResumeCountdown> countdown;
    // Shown when the chart or its music cannot be used.
    bp::Ref<bp::Object> contentNotice;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // Chart loading.
    void LoadChart();
    Vec3 CircleHorizon(float radius);

    // The loop.
    void Play();
    void NoteClickButton();
    void OjamaClickButton();
    // Judges a tap of the button at judged song time `at` against the nearest note.
    void Beat(rules::Button button, rules::SongTime at);
    bp::Task DelayMethod(float waitTime, std::function<void()> action);

    // Scoring.
    void LevelCheck();
    void ScoreUp();
    // The money the performance earns: its score at the outfit's and the house's rates.
    float Earnings() const;
    void SetPlayRecord();
    void SetMusicClearFlag();
    void ShowResult();

    // Pause. The pause controls pause the song while it runs or counts down
    // to running again; resuming counts down first, then StartPlay runs it on
    // where it stopped. Taps are judged only while the song runs.
    void PausePlay();
    void ResumePlay();
    void StartPlay();
    bool CanPause() const;
    // Paused, with the pop-up waiting for the player.
    bool AwaitsResume() const;

    // The song clock in ms: now, and at the instant of the input event being
    // delivered (so a tap is judged when it happened, not when its frame runs)
    // less the player's input offset.
    float SongClock() const;
    float TapClock() const;
    // The judged song time of the tap being delivered, never before the time
    // the judge has reached.
    rules::SongTime TapTime() const;

private:
    // A tap reaches the play a frame or two after the moment it carries; misses
    // wait this long so that no tap is judged after a miss it came before.
    static constexpr double TapDeliveryMs = 50;

    void CheckAuthoredReferences() const;
    void StartSequence();
    void Launch();
    void Miss();
    void Missed(const rules::Judgement& miss);
    // What counting a verdict changed, for its signs.
    struct Scored {
        bool brokeCombo = false;
        bool tookPoints = false;
    };
    Scored ApplyScore(const rules::Judgement& judgement);
    void EndOfSong();
    void RefreshGauge();
    static bool IsOjama(const bp::Object& note);
    // Where an object shows in the play field: a UI control through its canvas and the camera.
    static bp::Vec2 FieldPosition(const bp::Object& object);
};
