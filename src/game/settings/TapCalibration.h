#pragma once
// Tap-timing calibration: the player taps along to a steady click track of
// sixteen beats, heard and shown; each tap's distance from its beat appears
// as a mark on a ±150 ms scale, and the median of those distances (which one
// stray tap cannot move) becomes the stored input offset. A line of the
// panel says what to do, the taps are counted while the track plays, and a
// run with too few taps says so.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class SoundManager;

class TapCalibration : public bp::Behaviour {
public:
    static constexpr int BEATS = 16;
    // A calibration needs taps on at least half the beats.
    static constexpr int MIN_TAPS = BEATS / 2;

    // Authored.
    float beatSeconds = 0.5f;
    float leadInSeconds = 1.0f;
    float scaleMs = 150;
    bp::Ref<bp::AudioSource> track;
    // The stored offset; the count of taps while the track plays.
    bp::Ref<bp::Text> offsetText;
    // What to do, or why the last run changed nothing: a caption picture.
    bp::Ref<bp::Image> guide;
    bp::Ref<bp::Object> beatLight;
    bp::Ref<bp::RectTransform> scale;
    std::vector<bp::Ref<bp::Image>> marks;

    std::vector<float> errors;
    bool running = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // Closing the panel mid-track gives the calibration up.
    void onDisable() override;
    void onDestroy() override;

    // Starts the click track; bound to the calibrate button.
    void StartCalibration();
    // One tap of the player at the instant of the input event being delivered.
    void Tap();
    // Back to no offset; bound to the reset button.
    void ResetOffset();

    // The tap's distance in ms from the nearest of the track's beats (later is positive).
    float ErrorOf(float tapMs) const;
    static float Median(std::vector<float> values);
    // Clicks on every beat after the lead-in, in the output format.
    static std::shared_ptr<const bp::AudioClip> ClickTrack(bp::AudioFormat format, int beats, float beatSeconds,
                                                           float leadInSeconds);

private:
    void Finish();
    void StopTrack();
    void ShowOffset(float ms);
    void ShowCount();
    void ShowGuide(const char* caption);
    void PlaceMark(std::size_t index, float errorMs);

    bp::Ref<SoundManager> sound_;
    bool musicWasPlaying_ = false;
    bp::Input::ListenerId listener_ = -1;
};
