#pragma once
// One performance of one chart: the start sequence, the song clock, launching,
// judging and missing notes, score and combo, and the end of the song.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/play/Vec3.h"
#include "game/state/ResourcePaths.h"
#include "game/state/Tuning.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/Judge.h"
#include "rules/Score.h"

class CommonManager;
class SoundManager;
class MoneyScript;
class Database;
class PauseManager;
class Resultdisplay;
class ResumeCountdown;

class PlayManager : public bp::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const bp::Sprite>;

    // Chart.
    const std::string filepath{Common::SystemConst::CHART_PATH};
    const std::string clippath{Common::SystemConst::BGM_PATH};
    int MusicChartNum = 0;
    std::string Title;
    float BPM = 0;
    std::string level;
    std::vector<bp::Ref<bp::Object>> Notes;
    std::vector<float> NoteTimings;  // -1 once the note is judged or missed
    std::vector<bp::Ref<bp::Object>> TimingNotes;

    // Timing.
    const float During = Common::SystemConst::NOTES_DURING;
    const float CheckRange = Common::SystemConst::NOTES_CHECKRANGE;
    const float BeatRange = Common::SystemConst::NOTES_BEATRANGE;
    // How late the player's taps land, in ms, taken off each tap's song time
    // and off the song time that misses the notes.
    float inputOffset = 0;

    // The rules' judge and tally of this performance, and the taps that
    // judged a note, as played; together they replay to the same verdicts.
    rules::Judge judge{{}};
    rules::Tally tally;
    std::vector<rules::Tap> judgedTaps;

    // Loop state.
    bool isPlaying = false;
    int GoIndex = 0;
    int CheckTimingIndex = 0;
    bool endFlag = false;
    bool cleared = false;  // reached the clear line; the bonus stage shows the result
    bool dbcheck = true;
    std::string startFailure;  // why the performance could not start; empty otherwise
    float time = 0;

    // Score.
    float currentScore = 0;
    float maxScore = Common::SystemConst::ESAY_MAXSCORE;
    const float borderLine = 0.55f;
    int successNum = 0;
    int failureNum = 0;
    int ojamaNum = 0;
    int combo = 0;
    int maxcombo = 0;
    int comboReward = 0;
    bool fullCombo = true;
    bool misscheck = false;
    float scoreResult = 0;
    std::vector<float> clothRate;
    std::vector<float> backgroundRate;

    // Found by the start sequence.
    bp::Ref<CommonManager> CM;
    bp::Ref<SoundManager> SM;
    bp::Ref<bp::AudioSource> Music;
    bp::Ref<PlayManager> PM;
    bp::Ref<Database> db;
    bp::Ref<bp::Animator> animator;
    bp::Ref<bp::ParticleSystem> kirakiraParticle;
    bp::Ref<bp::ParticleSystem> note_kirakiraParticle;
    bp::Ref<bp::ParticleSystem> smokeParticle;

    // Authored with the scene.
    bp::Template notes;
    bp::Template ojamas;
    bp::Template timingnotes;
    bp::Template kirakira;
    bp::Template note_kirakira;
    bp::Template smoke;
    bp::Ref<bp::Object> notesBox;
    std::vector<SpritePtr> n_sprite;
    std::vector<SpritePtr> o_sprite;
    bp::Ref<bp::Object> BeatPoint;
    bp::Ref<bp::Image> JacketImage;
    bp::Ref<bp::Object> notebtn;
    bp::Ref<bp::Object> ojamabtn;
    bp::Ref<bp::Animator> stay;
    bp::Ref<bp::Object> StartAnimationObj;
    bp::Ref<bp::Object> ComboTextObj;
    bp::Ref<bp::Text> comboText;
    bp::Ref<bp::Image> Gage;
    bp::Ref<bp::Object> OK;
    bp::Ref<bp::Object> NG;
    bp::Ref<bp::Text> Success, Failure, Avoid, Coin, maxCombo;
    bp::Ref<Resultdisplay> RD;
    bp::Ref<MoneyScript> ms;
    bp::Ref<PauseManager> Pause;
    bp::Ref<ResumeCountdown> Countdown;
    // Shown when the chart or its music cannot be used; the caption it shows.
    bp::Ref<bp::Object> ContentNotice;
    static constexpr const char* ContentNoticeCaption = "songCannotPlay";

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // Chart loading.
    void loadChart();
    void setMaxScore(const std::string& level);
    Vec3 CircleHorizon(float radius);

    // The loop.
    void play();
    void NoteClickButton();
    void OjamaClickButton();
    // Judges a tap of the button at judged song time `at` against the nearest note.
    void beat(rules::Button button, rules::SongTime at);
    bp::Task DelayMethod(float waitTime, std::function<void()> action);

    // Scoring.
    void Combo(int combos);
    bp::Task ComboText();
    void OKanimation();
    void NGanimation();
    void LevelCheck();
    void ScoreUp();
    // The money the performance earns: its score at the outfit's and the house's rates.
    float Earnings() const;
    void setPlayRecord();
    void SetMusicClearFlag();
    void setResultNum();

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
    void ApplyScore(const rules::Judgement& judgement);
    void FollowJudge();
    rules::SongTime OffsetTicks() const;
    void EndOfSong();
    void RefreshGauge();
    void PlayAt(const bp::Ref<bp::ParticleSystem>& particle, bp::Vec2 position);
    void Se(std::string_view name);
    void SeNonStop(std::string_view name);
    static bool IsOjama(const bp::Object& note);
    // Where an object shows in the play field: a UI control through its canvas and the camera.
    static bp::Vec2 FieldPosition(const bp::Object& object);
};
