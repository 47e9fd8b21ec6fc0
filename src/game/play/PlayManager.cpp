// The performance loop: start sequence, launch, skip and miss on physics
// ticks, the two buttons and the judge, and the end of the song.
#include "game/play/PlayManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>

#include "game/audio/SoundManager.h"
#include "game/online/Database.h"
#include "game/play/NoteController.h"
#include "game/play/PauseManager.h"
#include "game/play/PendingPerformance.h"
#include "game/play/Resultdisplay.h"
#include "game/play/ResumeCountdown.h"
#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "game/settings/InputOffset.h"
#include "game/state/CommonManager.h"
#include "game/state/MoneyScript.h"
#include "game/state/RequiredReference.h"
#include "game/state/ResourcePaths.h"
#include "game/state/SaveEvent.h"
#include "game/state/SoundFileConst.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tuning.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Random.h"
#include "platform/render/Camera.h"
#include "platform/res/LimitedJson.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace SystemConst = Common::SystemConst;

void PlayManager::onCreate() {
    if (ComboTextObj) ComboTextObj->setActive(false);
    if (StartAnimationObj) StartAnimationObj->setActive(false);
}

void PlayManager::onStart() {
    try {
        StartSequence();
    } catch (const std::exception& e) {
        // Nothing of this performance is paid or recorded.
        startFailure = e.what();
        bp::Log::error("PlayManager: the performance cannot start: " + startFailure);
        // Damaged content waits on its notice until the player taps back to
        // the title; anything else has nothing to tell and goes back shortly.
        if (dynamic_cast<const bp::ContentError*>(&e) && ContentNotice) {
            ContentNotice->setActive(true);
            bp::Log::info(std::string("PlayManager: notice shown: ") + ContentNoticeCaption);
        } else {
            startTask(DelayMethod(2.0f, [] { SceneChange::FadeStart(SceneNames::Title); }));
        }
    }
}

// The scene's pieces the performance cannot do without.
void PlayManager::CheckAuthoredReferences() const {
    using RequiredReference::Check;
    Check(static_cast<bool>(RD), "PlayManager", "RD");
    Check(static_cast<bool>(ms), "PlayManager", "ms");
    Check(static_cast<bool>(db), "PlayManager", "db");
    Check(static_cast<bool>(Gage), "PlayManager", "Gage");
    Check(static_cast<bool>(BeatPoint), "PlayManager", "BeatPoint");
    Check(static_cast<bool>(notesBox), "PlayManager", "notesBox");
    Check(static_cast<bool>(Pause), "PlayManager", "Pause");
    Check(static_cast<bool>(Countdown), "PlayManager", "Countdown");
    Check(static_cast<bool>(ContentNotice), "PlayManager", "ContentNotice");
    Check(Success && Failure && Avoid && maxCombo && Coin, "PlayManager", "Success, Failure, Avoid, maxCombo, Coin");
}

void PlayManager::StartSequence() {
    auto& engine = bp::Engine::current();
    bp::Object* speaker = engine.find("BGMSpeaker");
    PM = this;
    inputOffset = InputOffset::Current();
    CM = CommonManager::Instance();
    if (CM) {
        SM = SoundManager::Instance();
        if (speaker) Music = speaker->get<bp::AudioSource>();
    }
    db = object().get<Database>();
    CheckAuthoredReferences();
    auto effect = [](const bp::Template& recipe) -> bp::ParticleSystem* {
        return recipe ? recipe.instantiate().get<bp::ParticleSystem>() : nullptr;
    };
    kirakiraParticle = effect(kirakira);
    note_kirakiraParticle = effect(note_kirakira);
    smokeParticle = effect(smoke);
    if (BeatPoint) animator = BeatPoint->get<bp::Animator>();
    loadChart();
    Notes.at(0)->setActive(true);
    RefreshGauge();
    if (StartAnimationObj) StartAnimationObj->setActive(true);
    startTask(DelayMethod(3.0f, [this] { play(); }));
    everyFixedUpdate().where([this] { return isPlaying; }).subscribe([this] { Launch(); });
}

bp::Task PlayManager::DelayMethod(float waitTime, std::function<void()> action) {
    co_await bp::waitSeconds(waitTime);
    action();
}

float PlayManager::SongClock() const { return Music ? static_cast<float>(Music->time() * 1000.0) : 0.0f; }

float PlayManager::TapClock() const {
    return Music ? static_cast<float>(Music->timeAt(bp::EventTime::current()) * 1000.0) - inputOffset : 0.0f;
}

rules::SongTime PlayManager::OffsetTicks() const { return rules::FromMs(inputOffset); }

rules::SongTime PlayManager::TapTime() const {
    const double played = Music ? Music->timeAt(bp::EventTime::current()) * 1000.0 : 0.0;
    return std::max(rules::FromMs(played) - OffsetTicks(), judge.now());
}

bool PlayManager::IsOjama(const bp::Object& note) { return note.tag == SystemConst::OJAMA; }

void PlayManager::play() {
    if (Music) {
        Music->stop();
        Music->setTime(0);
        // At the player's volume, whatever fade the music before it left behind.
        if (SM) Music->setVolume(SM->bgmVoloume);
        Music->play();
    }
    isPlaying = true;
    bp::Log::info("performance: the song starts");
}

void PlayManager::Launch() {
    const int count = static_cast<int>(Notes.size());
    if (GoIndex >= count) return;
    auto* note = Notes[GoIndex]->get<NoteController>();
    if (note->Timing > SongClock() + During - During / SystemConst::DIFF) return;
    note->go(During);
    TimingNotes[GoIndex]->setActive(true);
    ++GoIndex;
    if (GoIndex < count) Notes[GoIndex]->setActive(true);
}

// Misses the notes the song has passed by the miss delay, on the frame tick
// after the frame's taps.
void PlayManager::Miss() {
    judge.advanceTo(rules::FromMs(SongClock() - TapDeliveryMs) - OffsetTicks(),
                    [this](const rules::Judgement& miss) { Missed(miss); });
    FollowJudge();
}

void PlayManager::Missed(const rules::Judgement& miss) {
    ApplyScore(miss);
    bp::Object& note = *Notes[miss.note];
    if (miss.ojama && stay) stay->SetBool("damage", true);
    startTask(DelayMethod(0.3f, [this] {
        if (stay) stay->SetBool("damage", false);
    }));
    NGanimation();
    PlayAt(smokeParticle, note.worldPosition());
    note.setActive(false);
    TimingNotes[miss.note]->setActive(false);
}

// The counts and the score follow the rules' tally; the signs follow the verdict.
void PlayManager::ApplyScore(const rules::Judgement& judgement) {
    const rules::Tally::Change change = tally.add(judgement);
    successNum = tally.successes;
    failureNum = tally.failures;
    ojamaNum = tally.avoidances;
    maxcombo = tally.maxCombo;
    if (change.lowered) misscheck = true;
    if (change.stepped || change.lowered) {
        currentScore = static_cast<float>(tally.score);
        RefreshGauge();
    }
    NoteTimings[judgement.note] = -1;
}

void PlayManager::FollowJudge() { CheckTimingIndex = judge.current(); }

void PlayManager::NoteClickButton() {
    const rules::SongTime at = TapTime();
    judge.advanceTo(at, [this](const rules::Judgement& miss) { Missed(miss); });
    FollowJudge();
    if (CheckTimingIndex < static_cast<int>(Notes.size()) && !IsOjama(*Notes[CheckTimingIndex]))
        beat(rules::Button::Note, at);
    if (notebtn) PlayAt(kirakiraParticle, FieldPosition(*notebtn));
}

void PlayManager::OjamaClickButton() {
    const rules::SongTime at = TapTime();
    judge.advanceTo(at, [this](const rules::Judgement& miss) { Missed(miss); });
    FollowJudge();
    if (CheckTimingIndex < static_cast<int>(Notes.size()) && IsOjama(*Notes[CheckTimingIndex])) {
        beat(rules::Button::Ojama, at);
    } else {
        if (animator) animator->SetInteger("avoid", bp::Random::range(1, 5));
        startTask(DelayMethod(0.4f, [this] {
            if (animator) animator->SetInteger("avoid", 0);
        }));
    }
    if (ojamabtn) PlayAt(kirakiraParticle, FieldPosition(*ojamabtn));
}

namespace {

// The dodge that carries the girl away from an obstacle note; 0 when none fits.
int AvoidDirection(bp::Vec2 note, bp::Vec2 beat) {
    if (note.x >= beat.x && note.y > beat.y) return 4;
    if (note.x < 0 && note.y >= beat.y) return 2;
    if (note.x > 0 && note.y <= beat.y) return 1;
    if (note.x <= 0 && note.y < beat.y) return 3;
    return 0;
}

}  // namespace

void PlayManager::beat(rules::Button button, rules::SongTime at) {
    const rules::Judgement judgement = judge.tap(button, at, [this](const rules::Judgement& miss) { Missed(miss); });
    FollowJudge();
    if (judgement.verdict == rules::Verdict::None) return;
    judgedTaps.push_back({button, at + OffsetTicks()});

    bp::Object& note = *Notes[judgement.note];
    if (judgement.verdict == rules::Verdict::Success) {
        if (judgement.ojama) {
            const int direction =
                AvoidDirection(note.worldPosition(), BeatPoint ? BeatPoint->worldPosition() : bp::Vec2{});
            if (direction != 0 && animator) animator->SetInteger("avoid", direction);
            startTask(DelayMethod(0.4f, [this] {
                if (animator) animator->SetInteger("avoid", 0);
            }));
        }
        SeNonStop(Sound::SoundFileConst::LeftButtonTap);
        ApplyScore(judgement);
        combo = tally.combo;
        Combo(combo);
        OKanimation();
        PlayAt(note_kirakiraParticle, note.worldPosition());
    } else {
        ApplyScore(judgement);
        NGanimation();
        PlayAt(smokeParticle, note.worldPosition());
    }
    note.setActive(false);
    TimingNotes[judgement.note]->setActive(false);
}

void PlayManager::onUpdate() {
    if (!isPlaying) return;
    if (!endFlag) Miss();
    const bool tutorial = CM && CM->tutorial;
    const bool playing = Music && Music->isPlaying();
    if (playing || tutorial) {
        if (!playing && tutorial) endFlag = true;
    } else {
        EndOfSong();
    }
    if (endFlag) {
        if (!(CM && CM->tutorial)) {
            if (!cleared) {
                setResultNum();
                if (RD) RD->ResultDisplay();
            }
        } else {
            CM->tutorial = false;
            SceneChange::FadeStart(SceneNames::Home);
        }
    }
}

void PlayManager::EndOfSong() {
    if (Music) {
        Music->setTime(0);
        Music->stop();
    }
    // Every note not yet judged is missed once the song has ended.
    judge.finish([this](const rules::Judgement& miss) { Missed(miss); });
    FollowJudge();
    if (rules::Cleared(rules::LevelOf(level), tally.score)) {
        if (endFlag) return;
        endFlag = true;
        cleared = true;
        LevelCheck();
        // The pay waits for the bonus stage, which adds its own points to it.
        SaveEvent::Run("the end of a cleared performance", [this] {
            setPlayRecord();
            SetMusicClearFlag();
            PendingPerformance::Keep(static_cast<std::int64_t>(std::clamp<double>(Earnings(), 0, INT_MAX)));
        });
        startTask(DelayMethod(1.0f, [] { SceneChange::FadeStart(SceneNames::Bonusgame); }));
        return;
    }
    endFlag = true;
    if (!dbcheck) return;
    dbcheck = false;
    Se(Sound::SoundFileConst::Result);
    LevelCheck();
    ScoreUp();
    const bool kept = SaveEvent::Run("the end of a performance", [this] {
        setPlayRecord();
        SetMusicClearFlag();
        bp::Engine::current().settings().setInt(SystemConst::Bonusstage, 0);
        if (ms) ms->AddMoney(static_cast<int>(std::clamp<double>(scoreResult, INT_MIN, INT_MAX)));
        if (db) Database::QueueRecord(CM.get());
    });
    if (kept && db) startTask(db->SendQueued());
}

void PlayManager::PlayAt(const bp::Ref<bp::ParticleSystem>& particle, bp::Vec2 position) {
    if (!particle) return;
    particle->object().setWorldPosition(position);
    particle->stop();  // a burst for every play, even while the last one's particles fly
    particle->play();
}

bp::Vec2 PlayManager::FieldPosition(const bp::Object& object) {
    auto* rect = object.get<bp::RectTransform>();
    bp::Canvas* canvas = rect ? rect->canvas() : nullptr;
    bp::Camera* camera = bp::Camera::main();
    if (!canvas || !camera) return object.worldPosition();
    const bp::RectF onScreen = canvas->canvasToScreen(rect->canvasRect());
    return camera->screenToWorld({onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2});
}

void PlayManager::Se(std::string_view name) {
    if (SM) SM->StartSe(name);
}

void PlayManager::SeNonStop(std::string_view name) {
    if (SM) SM->StartSeNonStop(name);
}

bool PlayManager::CanPause() const { return isPlaying && (enabled() || (Countdown && Countdown->Counting())); }

bool PlayManager::AwaitsResume() const { return isPlaying && !enabled() && !(Countdown && Countdown->Counting()); }

void PlayManager::PausePlay() {
    if (!CanPause()) return;
    if (!enabled()) {
        // Counting down: the song has not moved since the pause.
        Countdown->Stop();
        return;
    }
    if (Music) {
        time = static_cast<float>(Music->time());
        Music->stop();
    }
    if (Pause) Pause->Pause();
    setEnabled(false);
}

void PlayManager::ResumePlay() {
    if (!AwaitsResume()) return;
    if (Countdown)
        Countdown->Begin([self = bp::Ref<PlayManager>(this)] {
            if (self) self->StartPlay();
        });
}

void PlayManager::StartPlay() {
    setEnabled(true);
    if (Pause) Pause->Resume();
    if (Music) {
        Music->setTime(time);
        Music->play();
    }
}
