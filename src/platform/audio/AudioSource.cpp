/*
 * Keeps a player's position by arithmetic on the stream time, so no position has to be fetched
 * from the mixer. play() and setTime() send a command under a new generation number; the position
 * stays at base_ until AudioSystem reports the anchor, the stream time at which that generation
 * began. The const queries first call settle(), which picks up the anchor and notices the end, and
 * this is why the playback state is mutable. Play-once voices are kept in a list of their own and
 * pruned when it is next used.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace bp {

AudioSource::AudioSource() : playerId_(AudioSystem::newPlayerId()) {}

AudioSource::~AudioSource() { stop(); }

// stop() stores the position reached, so base_ has to be cleared after it.
void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    stop();
    clip_ = std::move(clip);
    playable_.reset();
    base_ = 0;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::current().setPlayerVolume(playerId_, volume_);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    settle();
    auto& system = AudioSystem::current();
    if (playing_ && anchor_) {
        // Carry on from the position heard now under the new rule.
        const double now = system.streamTime();
        // Without this rebase, a looping 10 s clip started 25 s ago would go from position 5 to
        // its end when looping is switched off, as the elapsed 25 s would no longer be wrapped.
        base_ = positionAt(now);
        anchor_ = now;
    }
    loop_ = loop;
    if (playing_) system.setVoiceLoop(voiceId_, loop);
}

double AudioSource::length() const {
    const auto& c = playable_ ? playable_ : clip_;
    return c ? c->length() : 0.0;
}

// With base_ 2, anchor 100 and a 10 s clip, stream time 109 gives 11, which is 1 when looping and
// 10 when not.
double AudioSource::positionAt(double streamTime) const {
    if (!playing_ || !anchor_ || streamTime <= *anchor_) return base_;
    const double position = base_ + (streamTime - *anchor_);
    const double len = length();
    if (loop_ && len > 0) return std::fmod(position, len);
    return std::min(position, len);
}

void AudioSource::settle() const {
    if (!playing_) return;
    auto& system = AudioSystem::current();
    if (!anchor_) {
        anchor_ = system.voiceAnchor(voiceId_, generation_);
        // A voice that ended without an anchor has nothing left to wait for; base_ stays where
        // play() was to begin.
        if (!anchor_ && system.voiceEnded(voiceId_)) {
            playing_ = false;
            endVoice();
        }
        if (!anchor_) return;
    }
    // The end is computed, not reported: a 10 s clip started at 4 ends 6 s after its anchor.
    if (!loop_ && system.streamTime() >= *anchor_ + (length() - base_)) {
        playing_ = false;
        base_ = 0;
        endVoice();
    }
}

double AudioSource::time() const {
    settle();
    if (!playing_) return base_;
    return positionAt(AudioSystem::current().streamTime());
}

double AudioSource::timeAt(double monotonicSeconds) const {
    settle();
    if (!playing_) return base_;
    return positionAt(AudioSystem::current().streamTimeAt(monotonicSeconds));
}

void AudioSource::setTime(double seconds) {
    settle();
    base_ = std::clamp(seconds, 0.0, length());
    if (!playing_) return;
    // The new number makes a start report still under way for the old position be ignored.
    ++generation_;
    anchor_.reset();
    auto& system = AudioSystem::current();
    system.seekVoice(voiceId_, base_, generation_);
    // On the virtual device the anchor is known at once; on a real one it usually comes later,
    // through settle().
    anchor_ = system.voiceAnchor(voiceId_, generation_);
}

bool AudioSource::isPlaying() const {
    settle();
    return playing_;
}

void AudioSource::play() {
    settle();
    if (playing_ || !clip_) return;
    playable_ = inOutputFormat(clip_);
    auto& system = AudioSystem::current();
    ++generation_;
    voiceId_ = system.startVoice(playerId_, playable_, base_, loop_, volume_, 1.0f, generation_, true);
    playing_ = true;
    anchor_ = system.voiceAnchor(voiceId_, generation_);
}

void AudioSource::stop() {
    if (playing_) {
        // Must be read while playing_ is still set, or the position would fall back to the old
        // base_. If the clip has just run out, time() rewinds to 0 instead.
        base_ = time();
        playing_ = false;
    }
    endVoice();
    auto& system = AudioSystem::current();
    for (const OneShot& shot : oneShots_) system.forgetVoice(shot.voice);
    oneShots_.clear();
    system.stopPlayer(playerId_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    pruneOneShots();
    auto playable = inOutputFormat(clip);
    const double length = playable->length();
    std::string name = playable->name();
    // Generation 0 is enough because these voices are never seeked; pruneOneShots() asks for the
    // same number.
    const auto voice =
        AudioSystem::current().startVoice(playerId_, std::move(playable), 0, false, volume_, volumeScale, 0, true);
    oneShots_.push_back({voice, length, std::move(name)});
}

std::vector<std::string> AudioSource::oneShotsPlaying() const {
    pruneOneShots();
    std::vector<std::string> names;
    for (const OneShot& shot : oneShots_) names.push_back(shot.name);
    return names;
}

void AudioSource::pruneOneShots() const {
    auto& system = AudioSystem::current();
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        const auto anchor = system.voiceAnchor(shot.voice, 0);
        const bool over = system.voiceEnded(shot.voice) || (anchor && system.streamTime() >= *anchor + shot.length);
        if (over) system.forgetVoice(shot.voice);
        return over;
    });
}

void AudioSource::endVoice() const {
    // Voice ids start at 1, so 0 means no voice is held and repeated calls do nothing.
    if (voiceId_ == 0) return;
    auto& system = AudioSystem::current();
    system.stopVoice(voiceId_);
    system.forgetVoice(voiceId_);
    voiceId_ = 0;
    anchor_.reset();
}

std::shared_ptr<const AudioClip> AudioSource::inOutputFormat(const std::shared_ptr<const AudioClip>& clip) const {
    const AudioFormat format = AudioSystem::current().format();
    if (clip->format() == format) return clip;
    // Reuses the earlier conversion when the current clip is played again.
    if (playable_ && clip == clip_ && playable_->format() == format) return playable_;
    return clip->convertedTo(format);
}

}  // namespace bp
