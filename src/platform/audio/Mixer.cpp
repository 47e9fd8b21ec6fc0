/*
 * Sums the playing voices into the device's buffers while the main thread steers them through
 * queues. In one callback, render() swaps in a batch of commands, applies it, mixes the voices,
 * then hands over reports and callback times. Both exchanges only try the mutex, so a missed one
 * leaves commands in incoming_ or reports in pending_ for a later buffer. Report positions count
 * output frames since the first render(), and published_ tells the main thread when collect() is
 * worth its lock.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicStream.h"

namespace bp {

Mixer::Mixer(AudioFormat format) : format_(format) {
    incoming_.reserve(256);
    working_.reserve(256);
    // publish() takes this capacity as its limit, so appending reports on the device thread does
    // not reallocate.
    outgoing_.reserve(kReportCapacity);
}

void Mixer::send(const MixerCommand& command) {
    std::lock_guard lock(mutex_);
    incoming_.push_back(command);
}

bool Mixer::hasNews() const { return published_.load(std::memory_order_acquire) != publishedSeen_; }

void Mixer::collect(std::vector<MixerReport>& reports, std::vector<CallbackTiming>& timings) {
    std::lock_guard lock(mutex_);
    // Read under the lock that publish() counts under, so the number seen matches exactly what is
    // copied here.
    publishedSeen_ = published_.load(std::memory_order_acquire);
    reports.insert(reports.end(), outgoing_.begin(), outgoing_.end());
    outgoing_.clear();
    const std::uint64_t total = sharedTimingCount_;
    // Timings the ring has overwritten are skipped: with 100 recorded and 10 seen, reading begins
    // at 36, and with 40 recorded at 10.
    const std::uint64_t first = std::max(timingsSeen_, total > kTimingHistory ? total - kTimingHistory : 0);
    for (std::uint64_t i = first; i < total; ++i) timings.push_back(sharedTimings_[i % kTimingHistory]);
    timingsSeen_ = total;
}

void Mixer::render(float* out, int frames, double callbackTime) {
    const int channels = format_.channels;
    // Voices add to what is in the buffer, so it has to begin as silence.
    std::fill(out, out + static_cast<std::size_t>(frames) * channels, 0.0f);
    const std::int64_t bufferStart = framesRendered_;

    takeCommands();
    // A command makes at most one report, and room for one per voice is held back for the loop
    // below. With 512 places, commands wait once more than 447 reports are pending; the rest go on
    // in order with the next buffer.
    while (workIndex_ < working_.size() && pendingCount_ + kMaxVoices + 1 <= kReportCapacity) {
        apply(working_[workIndex_], bufferStart);
        ++workIndex_;
    }
    if (workIndex_ == working_.size()) {
        working_.clear();
        workIndex_ = 0;
    }

    for (Voice& voice : voices_) {
        if (voice.id == 0) continue;
        if (voice.waiting && !voice.finished) {
            // Its start is reported from the buffer that first sounds it.
            if (!voice.stream->ready() || pendingCount_ >= kReportCapacity) continue;
            voice.waiting = false;
            report({MixerReport::Kind::Started, voice.id, voice.generation, bufferStart});
        }
        if (!voice.finished) mix(voice, out, frames, bufferStart);
        // A finished voice keeps its slot until its Ended report fits, so the sender hears of
        // every end. One stopped by a command arrives here unmixed, with the buffer's start as its
        // end.
        if (voice.finished && pendingCount_ < kReportCapacity) {
            report({MixerReport::Kind::Ended, voice.id, voice.generation, voice.endFrame});
            voice = Voice{};
        }
    }
    // Clamped only after all voices are summed, since their sum can leave the range though each
    // alone is within it.
    for (std::size_t i = 0, n = static_cast<std::size_t>(frames) * channels; i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);

    framesRendered_ += frames;
    timings_[timingCount_ % kTimingHistory] = {callbackTime, bufferStart};
    ++timingCount_;
    publish();
}

void Mixer::takeCommands() {
    // Swapping is right only with an empty working_: incoming_ gets an empty vector that keeps its
    // capacity, and no newer command overtakes an older one.
    if (workIndex_ != 0 || !working_.empty()) return;  // still working through the last batch
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    std::swap(incoming_, working_);
}

void Mixer::apply(const MixerCommand& c, std::int64_t bufferStart) {
    using K = MixerCommand::Kind;
    switch (c.kind) {
        case K::Start: {
            auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; });
            if (slot == voices_.end() || !c.clip || c.clip->format() != format_ ||
                c.clip->streamed() != (c.stream != nullptr)) {
                // A start that cannot be played is answered with Ended, so the sender is not left
                // waiting and can let go of the clip.
                report({MixerReport::Kind::Ended, c.voice, c.generation, bufferStart});
                return;
            }
            *slot = Voice{c.voice,
                          c.player,
                          c.generation,
                          c.clip,
                          c.stream,
                          c.stream != nullptr,
                          std::clamp<std::int64_t>(c.frame, 0, c.clip->frames()),
                          c.volume,
                          c.scale,
                          c.loop,
                          false,
                          0};
            // A streamed voice is reported by render() instead, once its stream is ready.
            if (!slot->waiting) report({MixerReport::Kind::Started, c.voice, c.generation, bufferStart});
            return;
        }
        case K::Stop:
            // Stopping only marks the voice; render() reports it and frees the slot in the same
            // buffer if there is room.
            if (Voice* v = find(c.voice)) finish(*v, bufferStart);
            return;
        case K::StopPlayer:
            for (Voice& v : voices_)
                if (v.id != 0 && v.player == c.player && !v.finished) finish(v, bufferStart);
            return;
        case K::Seek:
            if (Voice* v = find(c.voice)) {
                v->position = std::clamp<std::int64_t>(c.frame, 0, v->clip->frames());
                v->generation = c.generation;
                if (v->stream) {
                    v->stream->seek(v->position);
                    // The voice is silent until the stream has decoded from the new position, then
                    // reports Started again with the new generation.
                    v->waiting = true;
                } else {
                    report({MixerReport::Kind::Started, v->id, v->generation, bufferStart});
                }
            }
            return;
        case K::SetLoop:
            if (Voice* v = find(c.voice)) v->loop = c.loop;
            return;
        case K::SetPlayerVolume:
            for (Voice& v : voices_)
                if (v.id != 0 && v.player == c.player) v.volume = c.volume;
            return;
    }
}

Mixer::Voice* Mixer::find(std::uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id && !v.finished) return &v;
    return nullptr;
}

void Mixer::finish(Voice& voice, std::int64_t deviceFrame) {
    voice.finished = true;
    voice.endFrame = deviceFrame;
}

void Mixer::mix(Voice& voice, float* out, int frames, std::int64_t bufferStart) {
    const int channels = format_.channels;
    const std::int64_t length = voice.clip->frames();
    const float* samples = voice.clip->samples().data();
    const float gain = voice.volume * voice.scale;
    int done = 0;
    while (done < frames) {
        // A loop can wrap inside a buffer: at position 900 of 1000 with 512 frames to fill, 100
        // come from the end and 412 from the start. An empty clip ends even when looping, as it
        // would never fill the buffer.
        if (voice.position >= length) {
            if (!voice.loop || length == 0) {
                finish(voice, bufferStart + done);
                return;
            }
            voice.position = 0;
        }
        const int n = static_cast<int>(std::min<std::int64_t>(frames - done, length - voice.position));
        float* dst = out + static_cast<std::size_t>(done) * channels;
        if (voice.stream) {
            // The stream keeps its own position and repeats the clip by itself, so wrapping
            // voice.position needs no seek. It moves on by n even when frames are missing, which
            // keeps the two in step.
            voice.stream->mixInto(dst, n, gain);
        } else {
            const float* src = samples + voice.position * channels;
            for (int i = 0; i < n * channels; ++i) dst[i] += src[i] * gain;
        }
        done += n;
        voice.position += n;
    }
    // A clip whose last frame fills the buffer ends now, not one callback later: started at 10240
    // with 512 frames, the end is 10752.
    if (voice.position >= length && !voice.loop) finish(voice, bufferStart + frames);
}

void Mixer::report(const MixerReport& r) {
    // render() checks for room before whatever can report, so nothing should be dropped here.
    if (pendingCount_ < kReportCapacity) pending_[pendingCount_++] = r;
}

void Mixer::publish() {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;
    const std::size_t room = outgoing_.capacity() - outgoing_.size();
    const std::size_t moved = std::min(room, pendingCount_);
    outgoing_.insert(outgoing_.end(), pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(moved));
    // What did not fit moves to the front in its order: of 5 reports with room for 3, the last two
    // land in places 0 and 1.
    std::move(pending_.begin() + static_cast<std::ptrdiff_t>(moved),
              pending_.begin() + static_cast<std::ptrdiff_t>(pendingCount_), pending_.begin());
    pendingCount_ -= moved;
    sharedTimings_ = timings_;
    sharedTimingCount_ = timingCount_;
    // Counted even without reports, because there is a new callback timing to collect.
    published_.fetch_add(1, std::memory_order_release);
}

}  // namespace bp
