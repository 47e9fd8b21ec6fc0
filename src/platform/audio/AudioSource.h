#pragma once
// A player on a scene object: one current clip with volume, loop flag and
// play position, plus play-once voices layered on top that end when the
// player stops or goes away.
//
// The play position is the song clock: it follows the sample being heard,
// moving smoothly between device callbacks and corrected for the output
// latency. While playing it never runs backwards; it jumps only on a seek,
// a loop or a stop. On the headless backend it advances exactly with game time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bp {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Setting a clip stops the player and rewinds it.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1

    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // Play position in seconds. Stopping keeps it; a clip that plays to its
    // end without looping stops and rewinds to 0.
    double time() const;
    void setTime(double seconds);  // clamped to the clip
    // The play position at an instant of bp::MonotonicClock, such as an
    // input event's timestamp.
    double timeAt(double monotonicSeconds) const;

    bool isPlaying() const;
    // Starts the current clip at the play position; no effect while playing
    // or without a clip.
    void play();
    // Stops the clip and every play-once voice of this player.
    void stop();
    // Plays a clip once over whatever this player plays, leaving the current
    // clip as it is.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Names of the clips this player's play-once voices still sound, oldest first.
    std::vector<std::string> oneShotsPlaying() const;

private:
    double length() const;
    double positionAt(double streamTime) const;
    void settle() const;
    void endVoice() const;
    void pruneOneShots() const;
    std::shared_ptr<const AudioClip> inOutputFormat(const std::shared_ptr<const AudioClip>& clip) const;

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<const AudioClip> playable_;  // clip_ in the output format
    float volume_ = 1.0f;
    bool loop_ = false;
    std::uint32_t playerId_;

    // While playing, position = base_ + (stream time - anchor_), wrapped when
    // looping; before the device has begun the voice it holds at base_.
    mutable bool playing_ = false;
    mutable double base_ = 0;
    mutable std::optional<double> anchor_;
    mutable std::uint64_t voiceId_ = 0;
    std::uint32_t generation_ = 0;

    struct OneShot {
        std::uint64_t voice;
        double length;
        std::string name;
    };
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace bp
