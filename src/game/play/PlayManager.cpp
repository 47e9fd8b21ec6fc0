// The performance loop: start sequence, launch on physics ticks, misses on
// frame ticks, the two buttons and the judge, and the end of the song.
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
#include "game/play/PlayEffects.h"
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
    if (startAnimation) startAnimation->setActive(false);
}

// A throw from the sequence leaves before the delayed Play is scheduled, so isPlaying is not set
// and onUpdate has nothing to do. startFailure also tells DirectPlay that no result will come.
void PlayManager::onStart() {
    try {
        StartSequence();
    } catch (const std::exception& e) {
        // Nothing of this performance is paid or recorded.
        startFailure = e.what();
        bp::Log::error("PlayManager: the performance cannot start: " + startFailure);
        // Damaged content waits on its notice until the player taps back to
        // the title; anything else has nothing to tell and goes back shortly.
        if (dynamic_cast<const bp::ContentError*>(&e) && contentNotice) {
            contentNotice->setActive(true);
            bp::Log::info(std::string("PlayManager: notice shown: ") + ContentNoticeCaption);
        } else {
            startTask(DelayMethod(2.0f, [] { SceneChange::FadeStart(SceneNames::Title); }));
        }
    }
}

// The scene's pieces the performance cannot do without.
void PlayManager::CheckAuthoredReferences() const {
    using RequiredReference::Check;
    // startAnimation, noteButton and obstacleButton are not in this list: the code that uses them
    // tests each one first and goes on without it.
    Check(result.Complete(), "PlayManager", "result");
    Check(static_cast<bool>(wallet), "PlayManager", "wallet");
    Check(static_cast<bool>(database), "PlayManager", "database");
    Check(static_cast<bool>(effects), "PlayManager", "effects");
    Check(static_cast<bool>(gauge), "PlayManager", "gauge");
    Check(static_cast<bool>(beatPoint), "PlayManager", "beatPoint");
    Check(static_cast<bool>(notesBox), "PlayManager", "notesBox");
    Check(static_cast<bool>(pauser), "PlayManager", "pauser");
    Check(static_cast<bool>(countdown), "PlayManager", "countdown");
    Check(static_cast<bool>(contentNotice), "PlayManager", "contentNotice");
}

// Finds the references, checks them, loads the chart and only then schedules the song. Launch is
// subscribed here once but stays idle until Play sets isPlaying.
void PlayManager::StartSequence() {
    auto& engine = bp::Engine::current();
    bp::Object* speaker = engine.find("BGMSpeaker");
    judging.inputOffset = InputOffset::Current();
    common = CommonManager::Instance();
    // Without the common state neither sound nor music is looked up here; later code tests both
    // before use.
    if (common) {
        sound = SoundManager::Instance();
        if (speaker) music = speaker->get<bp::AudioSource>();
    }
    database = object().get<Database>();
    CheckAuthoredReferences();
    LoadChart();
    // at() throws on an empty chart, which onStart turns into a start failure.
    chart.notes.at(0)->setActive(true);
    RefreshGauge();
    if (startAnimation) startAnimation->setActive(true);
    startTask(DelayMethod(3.0f, [this] { Play(); }));
    everyFixedUpdate().where([this] { return isPlaying; }).subscribe([this] { Launch(); });
}

bp::Task PlayManager::DelayMethod(float waitTime, std::function<void()> action) {
    co_await bp::waitSeconds(waitTime);
    action();
}

float PlayManager::SongClock() const { return music ? static_cast<float>(music->time() * 1000.0) : 0.0f; }

// Reads the song position at the time of the input event, not at the time of the call, so late
// handling does not make a tap late. An event at 5000 ms with an offset of 30 gives 4970.
float PlayManager::TapClock() const {
    return music ? static_cast<float>(music->timeAt(bp::EventTime::current()) * 1000.0) - judging.inputOffset : 0.0f;
}

// The tap's time in the judge's own unit, held at or after the time the judge has reached. If the
// judge stands at 5000 ms, a tap that works out to 4990 counts as 5000, so judging does not run
// backwards.
rules::SongTime PlayManager::TapTime() const {
    const double played = music ? music->timeAt(bp::EventTime::current()) * 1000.0 : 0.0;
    return std::max(rules::FromMs(played) - judging.OffsetTicks(), judging.judge.now());
}

bool PlayManager::IsOjama(const bp::Object& note) { return note.tag == SystemConst::OJAMA; }

void PlayManager::Play() {
    if (music) {
        music->stop();
        music->setTime(0);
        // At the player's volume, whatever fade the music before it left behind.
        if (sound) music->setVolume(sound->bgmVoloume);
        music->play();
    }
    // Opens onUpdate, Launch and the keys. Set while the music is stopped, it would make onUpdate
    // take the song for finished.
    isPlaying = true;
    bp::Log::info("performance: the song starts");
}

// Launches at most one note per physics tick, in chart order; nextLaunch is the index of the note
// that waits at the start point.
void PlayManager::Launch() {
    const int count = static_cast<int>(chart.notes.size());
    int& next = judging.nextLaunch;
    if (next >= count) return;
    constexpr float During = SystemConst::NOTES_DURING;
    auto* note = chart.notes[next]->get<NoteController>();
    // A note leaves During less one DIFF-th of it ahead of its time. With a During of 1000 and a
    // DIFF of 10, a note timed 5000 leaves once the clock reaches 4100, and at 5000 it has covered
    // nine tenths of its path.
    if (note->Timing > SongClock() + During - During / SystemConst::DIFF) return;
    note->go(During);
    chart.markers[next]->setActive(true);
    ++next;
    // The next note appears as this one leaves; StartSequence shows the first.
    if (next < count) chart.notes[next]->setActive(true);
}

// Misses the notes the song has passed by the miss delay, on the frame tick
// after the frame's taps.
void PlayManager::Miss() {
    // Holding the clock back by TapDeliveryMs leaves time for a tap that was made before this
    // moment but is delivered after it. With a clock of 5000, a delay of 50 and an offset of 20,
    // misses are judged up to 4930.
    judging.judge.advanceTo(rules::FromMs(SongClock() - TapDeliveryMs) - judging.OffsetTicks(),
                            [this](const rules::Judgement& miss) { Missed(miss); });
}

// The one handler for a miss, whether the frame tick, a tap or the end of the song brought it up.
// The score comes first because the effects need to know whether a combo broke.
void PlayManager::Missed(const rules::Judgement& miss) {
    const Scored scored = ApplyScore(miss);
    bp::Object& note = *chart.notes[miss.note];
    effects->Missed(miss.ojama);
    effects->Failed(note.worldPosition(), scored.brokeCombo, scored.tookPoints);
    note.setActive(false);
    chart.markers[miss.note]->setActive(false);
}

// The counts and the score follow the rules' tally.
PlayManager::Scored PlayManager::ApplyScore(const rules::Judgement& judgement) {
    // Read before add() changes it: a combo going from 7 to 0 counts as broken, one that was
    // already 0 does not.
    const int comboBefore = judging.tally.combo;
    const rules::Tally::Change change = judging.tally.add(judgement);
    if (change.stepped || change.lowered) {
        score.shown = static_cast<float>(judging.tally.score);
        RefreshGauge();
    }
    return {comboBefore != 0 && judging.tally.combo == 0, change.lowered};
}

// Notes that ran out before the tap are missed first, so current() is the note this tap can
// answer. On an obstacle note the tap does not reach the judge and only sparkles.
void PlayManager::NoteClickButton() {
    const rules::SongTime at = TapTime();
    rules::Judge& judge = judging.judge;
    judge.advanceTo(at, [this](const rules::Judgement& miss) { Missed(miss); });
    if (judge.current() < judge.count() && !IsOjama(*chart.notes[judge.current()])) Beat(rules::Button::Note, at);
    if (noteButton) effects->Tapped(FieldPosition(*noteButton));
}

// Works like the note button, except that a tap with no obstacle note current makes the girl dodge
// in a random direction instead of being judged.
void PlayManager::OjamaClickButton() {
    const rules::SongTime at = TapTime();
    rules::Judge& judge = judging.judge;
    judge.advanceTo(at, [this](const rules::Judgement& miss) { Missed(miss); });
    if (judge.current() < judge.count() && IsOjama(*chart.notes[judge.current()])) Beat(rules::Button::Ojama, at);
    else effects->Dodge(bp::Random::range(1, 5));
    if (obstacleButton) effects->Tapped(FieldPosition(*obstacleButton));
}

namespace {

// The dodge that carries the girl away from an obstacle note; 0 when none fits.
int AvoidDirection(bp::Vec2 note, bp::Vec2 beat) {
    // The first match wins, which settles notes level with the beat point. With the beat point at
    // (0, 0), a note at (3, 2) gives 4, (-3, 2) gives 2, (3, -2) gives 1, (-3, -2) gives 3 and (0,
    // 0) gives 0.
    if (note.x >= beat.x && note.y > beat.y) return 4;
    if (note.x < 0 && note.y >= beat.y) return 2;
    if (note.x > 0 && note.y <= beat.y) return 1;
    if (note.x <= 0 && note.y < beat.y) return 3;
    return 0;
}

}  // namespace

void PlayManager::Beat(rules::Button button, rules::SongTime at) {
    const rules::Judgement judgement =
        judging.judge.tap(button, at, [this](const rules::Judgement& miss) { Missed(miss); });
    // Without a verdict the note stays in play, and the tap is neither scored nor kept.
    if (judgement.verdict == rules::Verdict::None) return;
    // Adds back the offset that TapTime took off. A tap played at 5000 ms with an offset of 30 is
    // judged at 4970 and kept as 5000, so a replay can take the offset off again.
    judging.judgedTaps.push_back({button, at + judging.OffsetTicks()});

    bp::Object& note = *chart.notes[judgement.note];
    const Scored scored = ApplyScore(judgement);
    if (judgement.verdict == rules::Verdict::Success) {
        if (judgement.ojama) effects->Dodge(AvoidDirection(note.worldPosition(), beatPoint->worldPosition()));
        // The tally has already been updated, so the combo passed on includes this hit.
        effects->Hit(note.worldPosition(), judging.tally.combo);
    } else {
        effects->Failed(note.worldPosition(), scored.brokeCombo, scored.tookPoints);
    }
    note.setActive(false);
    chart.markers[judgement.note]->setActive(false);
}

// Misses are judged before the end of the song is looked for. A pause disables this behaviour
// along with stopping the music, which keeps a paused song from being taken for a finished one.
void PlayManager::onUpdate() {
    if (!isPlaying) return;
    if (!ended) Miss();
    const bool tutorial = common && common->tutorial;
    // Outside the tutorial, music that is stopped or absent means the song is over.
    const bool playing = music && music->isPlaying();
    if (playing || tutorial) {
        if (!playing && tutorial) ended = true;
    } else {
        EndOfSong();
    }
    if (ended) {
        if (!(common && common->tutorial)) {
            // A cleared song shows no result here, since the bonus stage follows it.
            if (!cleared) {
                ShowResult();
                result.display->ResultDisplay();
            }
        } else {
            common->tutorial = false;
            SceneChange::FadeStart(SceneNames::Home);
        }
    }
}

// Called on each update for as long as the song stays stopped, so what must happen once is
// guarded: by ended for a cleared song, by paidAtEnd for any other.
void PlayManager::EndOfSong() {
    if (music) {
        music->setTime(0);
        music->stop();
    }
    // Every note not yet judged is missed once the song has ended.
    judging.judge.finish([this](const rules::Judgement& miss) { Missed(miss); });
    // Comes after finish(), so the notes missed at the end count toward the score that decides.
    if (rules::Cleared(rules::LevelOf(chart.level), judging.tally.score)) {
        if (ended) return;
        ended = true;
        cleared = true;
        LevelCheck();
        // The pay waits for the bonus stage, which adds its own points to it.
        SaveEvent::Run("the end of a cleared performance", [this] {
            SetPlayRecord();
            SetMusicClearFlag();
            // The pay is cut to the range 0 to INT_MAX before it is kept: earnings of -250 are
            // kept as 0.
            PendingPerformance::Keep(static_cast<std::int64_t>(std::clamp<double>(Earnings(), 0, INT_MAX)));
        });
        startTask(DelayMethod(1.0f, [] { SceneChange::FadeStart(SceneNames::Bonusgame); }));
        return;
    }
    ended = true;
    if (paidAtEnd) return;
    // Set before the payment, so that the next update cannot pay or queue the record a second
    // time.
    paidAtEnd = true;
    if (sound) sound->StartSe(Sound::SoundFileConst::Result);
    LevelCheck();
    ScoreUp();
    const bool kept = SaveEvent::Run("the end of a performance", [this] {
        SetPlayRecord();
        SetMusicClearFlag();
        bp::Engine::current().settings().setInt(SystemConst::Bonusstage, 0);
        // Unlike the pay kept for the bonus stage, negative earnings are passed on as they are;
        // the clamp only makes the conversion to int fit.
        wallet->AddMoney(static_cast<int>(std::clamp<double>(score.earnings, INT_MIN, INT_MAX)));
        Database::QueueRecord(common.get());
    });
    // The record is queued inside the event, so sending starts only when the event reports that it
    // was kept.
    if (kept) startTask(database->SendQueued());
}

// Carries the middle of a canvas button through screen coordinates into the field, where the
// particles play. A rect at x 100 with width 40 is taken at 120. Without a canvas or a camera the
// object's own world position serves.
bp::Vec2 PlayManager::FieldPosition(const bp::Object& object) {
    auto* rect = object.get<bp::RectTransform>();
    bp::Canvas* canvas = rect ? rect->canvas() : nullptr;
    bp::Camera* camera = bp::Camera::main();
    if (!canvas || !camera) return object.worldPosition();
    const bp::RectF onScreen = canvas->canvasToScreen(rect->canvasRect());
    return camera->screenToWorld({onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2});
}

// While the song is on, exactly one of CanPause and AwaitsResume holds; the count-down belongs to
// the pausable side.
bool PlayManager::CanPause() const { return isPlaying && (enabled() || countdown->Counting()); }

bool PlayManager::AwaitsResume() const { return isPlaying && !enabled() && !countdown->Counting(); }

void PlayManager::PausePlay() {
    if (!CanPause()) return;
    if (!enabled()) {
        // Counting down: the song has not moved since the pause.
        countdown->Stop();
        // pausedAt still holds the place where the music stopped, and the pauser is still paused,
        // so neither is touched.
        return;
    }
    if (music) {
        // Taken before the stop, since StartPlay puts the music back at this place.
        pausedAt = static_cast<float>(music->time());
        music->stop();
    }
    pauser->Pause();
    setEnabled(false);
}

void PlayManager::ResumePlay() {
    if (!AwaitsResume()) return;
    // The count may outlast the performance, so the callback holds a Ref and tests it.
    countdown->Begin([self = bp::Ref<PlayManager>(this)] {
        if (self) self->StartPlay();
    });
}

// Enabling, resuming and restarting the music belong in one call: an update that found this
// enabled with the music still stopped would end the song.
void PlayManager::StartPlay() {
    setEnabled(true);
    pauser->Resume();
    if (music) {
        music->setTime(pausedAt);
        music->play();
    }
}
