/*
 * Measures how far the player's taps fall from a generated click track and stores their median as
 * the input offset. StartCalibration builds and plays the track; while running is set, key presses
 * reach Tap through the input listener and onUpdate watches the playback position until it calls
 * Finish. Beats and taps are both timed on the track's own clock, so frame timing does not enter
 * the result. Finish and onDisable both stop through StopTrack, but of the two only Finish can
 * store an offset.
 */
#include "game/settings/TapCalibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "game/audio/SoundManager.h"
#include "game/settings/InputOffset.h"
#include "game/settings/LanguageManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RequiredReference.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

constexpr float kClickSeconds = 0.03f;
constexpr float kClickHz = 1760;
// Time after the last beat for its tap to come in.
constexpr float kTailSeconds = 0.6f;
// Names handed to LanguageManager::Caption, which gives a picture; they are not text to print.
constexpr const char* kHowToCaption = "tapAlongHint";
constexpr const char* kTooFewCaption = "tooFewTaps";

}  // namespace

void TapCalibration::onCreate() {
    bp::Ref<TapCalibration> self(this);
    listener_ = bp::Input::addListener([self](const bp::InputEvent& event) {
        // A held key counts once: its repeats would add taps the player never made.
        if (!self || !self->running || event.kind != bp::InputEvent::Kind::KeyDown || event.repeat) return;
        // These two keys are left out so that pressing them during a run does not land in the
        // median.
        if (event.key == bp::Key::Escape || event.key == bp::Key::F11) return;
        self->Tap();
    });
}

void TapCalibration::onDestroy() { bp::Input::removeListener(listener_); }

void TapCalibration::onStart() {
    using RequiredReference::Check;
    Check(static_cast<bool>(track), "TapCalibration", "track");
    Check(static_cast<bool>(offsetText), "TapCalibration", "offsetText");
    Check(static_cast<bool>(guide), "TapCalibration", "guide");
    // One mark for each of the 16 beats, none null, as the loops over marks dereference them
    // untested.
    Check(scale && marks.size() == BEATS &&
              std::all_of(marks.begin(), marks.end(), [](const auto& mark) { return bool(mark); }),
          "TapCalibration", "scale, marks");
    Check(static_cast<bool>(beatLight), "TapCalibration", "beatLight");
    sound_ = SoundManager::Instance();
    Check(static_cast<bool>(sound_), "TapCalibration", "SoundManager");
    beatLight->setActive(false);
    for (const auto& mark : marks) mark->object().setActive(false);
    ShowOffset(InputOffset::Current());
    ShowGuide(kHowToCaption);
}

void TapCalibration::StartCalibration() {
    if (running) return;
    errors.clear();
    for (const auto& mark : marks) mark->object().setActive(false);
    // The clicks are heard alone.
    musicWasPlaying_ = sound_->bgmSpeaker->isPlaying();
    if (musicWasPlaying_) sound_->bgmSpeaker->stop();
    track->setVolume(sound_->cm ? sound_->cm->seVoloume : 1.0f);
    // With the default timing the clip lasts 1 + 16 * 0.5 + 0.6 = 9.6 seconds.
    track->setClip(ClickTrack(bp::AudioClip::outputFormat(), BEATS, beatSeconds, leadInSeconds));
    track->setLoop(false);
    track->play();
    running = true;
    ShowGuide(kHowToCaption);
    ShowCount();
}

void TapCalibration::Tap() {
    if (!running) return;
    // The position is asked for the moment of the event, not of its handling, so a late frame does
    // not count as a late tap.
    const float tapMs = static_cast<float>(track->timeAt(bp::EventTime::current()) * 1000.0);
    const float error = ErrorOf(tapMs);
    // Placed before the push, while errors.size() is still this tap's index. Taps past the last
    // mark get no mark but still count in the median.
    PlaceMark(errors.size(), error);
    errors.push_back(error);
    ShowCount();
}

void TapCalibration::onUpdate() {
    if (!running) return;
    // Seconds since the first beat, negative during the lead-in.
    const double t = track->time() - leadInSeconds;
    // Time since the latest beat: at t = 1.3 with beats of 0.5, floor(2.6) = 2 beats have passed
    // and 0.3 remains.
    const double phase = t - std::floor(t / beatSeconds) * beatSeconds;
    beatLight->setActive(t >= 0 && t < BEATS * beatSeconds && phase < 0.1);
    // By default this ends the run 7.5 + 0.6 = 8.1 seconds after the first beat, before the clip
    // runs out at 8.6; the second test catches a track that stopped earlier.
    if (t >= (BEATS - 1) * beatSeconds + kTailSeconds || !track->isPlaying()) Finish();
}

// The tap count stood in the offset's place, so the stored offset is shown again.
void TapCalibration::onDisable() {
    if (!running) return;
    StopTrack();
    ShowOffset(InputOffset::Current());
}

// Call it only while running, as both callers do: musicWasPlaying_ is not cleared here, so a
// further call would start the music again.
void TapCalibration::StopTrack() {
    running = false;
    track->stop();
    beatLight->setActive(false);
    if (musicWasPlaying_) sound_->bgmSpeaker->play();
}

void TapCalibration::Finish() {
    StopTrack();
    if (static_cast<int>(errors.size()) < MIN_TAPS) {
        bp::Log::info("calibration: too few taps, the offset stays");
        ShowOffset(InputOffset::Current());
        ShowGuide(kTooFewCaption);
        return;
    }
    const float offset = Median(errors);
    InputOffset::Store(offset);
    ShowOffset(offset);
}

// Refused during a run, whose Finish could replace the zero and whose marks would vanish.
void TapCalibration::ResetOffset() {
    if (running) return;
    InputOffset::Store(0);
    ShowOffset(0);
    ShowGuide(kHowToCaption);
    for (const auto& mark : marks) mark->object().setActive(false);
}

// With the defaults a tap at 2530 ms is 1530 ms after the first beat; 3.06 rounds to beat 3, so
// the error is 30. The clamp keeps to real beats: a tap at 400 ms, in the lead-in, is measured
// from beat 0 and gives -600.
float TapCalibration::ErrorOf(float tapMs) const {
    const float beatMs = beatSeconds * 1000;
    const float sinceFirst = tapMs - leadInSeconds * 1000;
    const float nearest = std::clamp(std::round(sinceFirst / beatMs), 0.0f, static_cast<float>(BEATS - 1));
    return sinceFirst - nearest * beatMs;
}

// Sorts its own copy, so the caller's list keeps the order of the taps. An even count takes the
// mean of the middle two: -10, 20, 30, 200 gives 25.
float TapCalibration::Median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::shared_ptr<const bp::AudioClip> TapCalibration::ClickTrack(bp::AudioFormat format, int beats, float beatSeconds,
                                                                float leadInSeconds) {
    const auto rate = static_cast<std::size_t>(format.sampleRate);
    const std::size_t frames = static_cast<std::size_t>((leadInSeconds + beats * beatSeconds + kTailSeconds) * rate);
    // Samples are interleaved, one per channel in each frame; what no click fills stays silent.
    std::vector<float> samples(frames * format.channels, 0.0f);
    const auto clickFrames = static_cast<std::size_t>(kClickSeconds * rate);
    for (int beat = 0; beat < beats; ++beat) {
        const auto start = static_cast<std::size_t>((leadInSeconds + beat * beatSeconds) * rate);
        for (std::size_t i = 0; i < clickFrames && start + i < frames; ++i) {
            const float t = static_cast<float>(i) / rate;
            // The factor falls from 1 to 0 over the click, so the tone fades out instead of
            // breaking off.
            const float value = 0.8f * std::sin(2 * std::numbers::pi_v<float> * kClickHz * t) * (1 - t / kClickSeconds);
            for (int c = 0; c < format.channels; ++c) samples[(start + i) * format.channels + c] = value;
        }
    }
    return std::make_shared<const bp::AudioClip>("clickTrack", format, std::move(samples));
}

void TapCalibration::ShowOffset(float ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f ms", ms);
    offsetText->setText(text);
}

void TapCalibration::ShowCount() { offsetText->setText(std::to_string(errors.size()) + " / " + std::to_string(BEATS)); }

void TapCalibration::ShowGuide(const char* caption) { guide->sprite = LanguageManager::Caption(caption); }

// x runs from 0 at -scaleMs to the full width at +scaleMs: on a scale 300 wide with scaleMs 150,
// an error of 75 lands at 225. Larger errors stay at the edge.
void TapCalibration::PlaceMark(std::size_t index, float errorMs) {
    if (index >= marks.size()) return;
    const float half = scale->sizeDelta.x / 2;
    auto* rect = marks[index]->object().get<bp::RectTransform>();
    if (!rect) return;
    rect->setAnchoredPosition({half + std::clamp(errorMs / scaleMs, -1.0f, 1.0f) * half, scale->sizeDelta.y / 2});
    marks[index]->object().setActive(true);
}
