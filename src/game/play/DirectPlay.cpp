#include "game/play/DirectPlay.h"

#include <algorithm>
#include <fstream>

#include "game/play/PlayKeys.h"
#include "game/play/PlayManager.h"
#include "game/play/Resultdisplay.h"
#include "game/play/SceneChange.h"
#include "game/scenes/SceneNames.h"
#include "game/state/CommonManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

DirectPlay& DirectPlay::Create(Settings settings) {
    bp::Object& holder = bp::Object::create("DirectPlay");
    holder.dontDestroyOnLoad();
    auto& direct = holder.add<DirectPlay>();
    // The settings arrive after add has returned, so the listener reads them at each event and not
    // when it is registered.
    direct.settings = std::move(settings);
    return direct;
}

void DirectPlay::onCreate() {
    bp::Ref<DirectPlay> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        if (!self || self->settings.recordFile.empty()) return;
        auto* play = bp::Engine::current().findOfType<PlayManager>();
        auto* keys = bp::Engine::current().findOfType<PlayKeys>();
        const auto button = keys ? PlayKeys::ButtonOf(event, keys->keys) : PlayKeys::Button::None;
        if (!play || !play->isPlaying || !play->enabled() ||
            (button != PlayKeys::Button::Note && button != PlayKeys::Button::Ojama))
            return;
        // The taps as they came; replayed with the same input offset, they judge the same.
        self->recorded.push_back({play->TapClock() + play->judging.inputOffset, button == PlayKeys::Button::Ojama});
    });
}

void DirectPlay::onDestroy() {
    bp::Input::removeListener(listener_);
    SaveRecording();
}

void DirectPlay::SaveRecording() {
    if (settings.recordFile.empty()) return;
    // Truncating makes repeated saves harmless: the result and onDestroy may both save, and each
    // writes the full list again.
    std::ofstream out(settings.recordFile, std::ios::trunc);
    out << FormatReplay(recorded);
    if (!out) bp::Log::error("cannot write the replay " + settings.recordFile.string());
}

void DirectPlay::onUpdate() {
    auto& engine = bp::Engine::current();
    if (!started_ && settings.startsSong) {
        // The launch scene makes the game state during the first frames.
        auto* cm = CommonManager::Find();
        if (!cm) return;
        cm->MusicNum = MusicNum::MusicNumber::IndexConvetToMusicFlag(settings.songIndex);
        cm->MusicDifficulty = settings.difficulty;
        cm->tutorial = false;
        SceneChange::FadeStart(SceneNames::Playgame);
        started_ = true;
        return;
    }
    auto* play = engine.findOfType<PlayManager>();
    if (play) Drive(*play);
    if (!settings.exitAfterResult || resultShown_) return;
    if (play && !play->startFailure.empty()) {
        bp::Log::error("no result to wait for, the performance cannot start: " + play->startFailure);
        engine.requestQuit(1);
        return;
    }
    // A cleared song goes on to the bonus stage; without one there is no result to wait for.
    const bool cleared = play && play->cleared;
    if (cleared) {
        // The bonus stage's result comes next.
        if (engine.scenes().hasScene(SceneNames::Bonusgame)) return;
        resultShown_ = true;
        SaveRecording();
        engine.requestQuit();
        return;
    }
    if (auto* result = engine.findOfType<Resultdisplay>();
        result && result->gameClear && result->gameClear->GetBool("display")) {
        resultShown_ = true;
        SaveRecording();
        engine.requestQuit();
    }
}

// Song time ms as a timestamp of the monotonic clock, for a player at speed 1.
void DirectPlay::Inject(PlayManager& play, float songMs, bool ojama) {
    const double now = bp::MonotonicClock::now();
    // Backdates the tap by how late this frame is: with the song clock at 1500 and a tap meant for
    // 1480, the stamp is 0.020 s before now. The frame rate therefore does not shift the tap.
    const double at = now - (play.SongClock() - songMs) / 1000.0;
    // The arrows, which stay bound whatever keys the player has chosen.
    const bp::Key key = ojama ? bp::Key::Right : bp::Key::Left;
    // Press and release carry the same time, so the key is not left held down for the next tap.
    bp::Input::injectKey(key, true, at);
    bp::Input::injectKey(key, false, at);
}

void DirectPlay::Drive(PlayManager& play) {
    if (driven_.get() != &play) {  // a new performance
        driven_ = &play;
        nextNote_ = 0;
        nextReplay_ = 0;
    }
    if (!play.isPlaying || !play.enabled() || !play.music || !play.music->isPlaying()) return;
    const float clock = play.SongClock();
    const rules::Judge& judge = play.judging.judge;
    if (settings.autoplay) {
        // One tap a note, once the notes before it have been dealt with.
        const auto current = static_cast<std::size_t>(judge.current());
        nextNote_ = std::max(nextNote_, current);
        if (nextNote_ == current && judge.current() < judge.count() && judge.open(judge.current())) {
            const rules::ChartNote& note = judge.notes()[current];
            if (note.timing > 0 && note.timing <= clock) {
                Inject(play, note.timing, note.ojama);
                ++nextNote_;
            }
        }
    }
    while (nextReplay_ < settings.replay.size() && settings.replay[nextReplay_].songMs <= clock) {
        Inject(play, settings.replay[nextReplay_].songMs, settings.replay[nextReplay_].ojama);
        ++nextReplay_;
    }
}
