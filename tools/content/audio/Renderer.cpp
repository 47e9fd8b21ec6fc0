/*
 * Plays a score through FluidSynth into stereo samples. Notes become on and off messages sorted by
 * frame; the renderer then alternates between producing audio up to the next message and sending
 * that message. Every call makes its own synth, so renders on different threads share no playing
 * state, but the one-time preparation must finish before the first of them.
 */
#include "audio/Renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace content {

namespace {

// Has to equal the default rate of Pcm, which render leaves unset.
constexpr int kRate = 44100;

struct MidiMessage {
    long frame;
    bool on;
    int channel, key, velocity;
};

// At 120 bpm a beat is 22050 frames, so a note at beat 1 lasting 0.2 gives an on at 22050 and an
// off at 26460.
std::vector<MidiMessage> messagesOf(const Score& score) {
    std::vector<MidiMessage> messages;
    double framesPerBeat = score.secondsPerBeat() * kRate;
    long last = std::lround(score.endBeat * framesPerBeat);
    for (const auto& n : score.notes) {
        long on = std::lround(n.beat * framesPerBeat);
        // Notes held past the end beat are released there, and those starting at or after it are
        // dropped, leaving only decay for the tail.
        long off = std::min(last, std::lround((n.beat + n.length) * framesPerBeat));
        if (on >= last) continue;
        messages.push_back({on, true, n.channel, n.key, n.velocity});
        // At least one frame long, or the sort below would put a note's off before its own on and
        // leave it sounding.
        messages.push_back({std::max(off, on + 1), false, n.channel, n.key, 0});
    }
    // Offs before ons at the same frame, so a repeated key sounds again.
    std::stable_sort(messages.begin(), messages.end(), [](const MidiMessage& a, const MidiMessage& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return messages;
}

struct Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    Synth() {
        fluid_settings_setnum(settings, "synth.sample-rate", kRate);
        // One core keeps synthesis on the calling thread; the parallel work happens between clips.
        fluid_settings_setint(settings, "synth.cpu-cores", 1);
        fluid_settings_setint(settings, "synth.polyphony", 256);
        fluid_settings_setnum(settings, "synth.gain", 0.4);
        fluid_settings_setint(settings, "synth.reverb.active", 1);
        fluid_settings_setint(settings, "synth.chorus.active", 1);
        synth = new_fluid_synth(settings);
        if (!synth || fluid_synth_sfload(synth, BEATPURSE_SOUNDFONT, 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load the sound font");
    }
    ~Synth() {
        // The synth uses the settings while it lives, so it goes first.
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
};

// FluidSynth fills its shared default modulators (velocity and channel
// volume to attenuation, pan, reverb send…) while it makes its first synth,
// and a synth made meanwhile on another thread copies them half-filled: its
// parts come out at other gains. So the first synth is made alone, once,
// before any render.
void prepareFluidSynth() {
    // Null handlers silence the library's log at every level; failures show only through return
    // values.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (fluid_synth_t* first = new_fluid_synth(settings)) delete_fluid_synth(first);
    delete_fluid_settings(settings);
}

}  // namespace

Pcm render(const Score& score) {
    static std::once_flag prepared;
    // Threads arriving during the preparation wait here until it is done.
    std::call_once(prepared, prepareFluidSynth);
    Synth s;
    for (int ch = 0; ch < 16; ++ch) {
        const ChannelSetup& setup = score.channels[ch];
        // A negative program marks an unused channel. The drum channel gets volume, pan and reverb
        // but no program change.
        if (setup.program < 0) continue;
        if (ch != kDrums) fluid_synth_program_change(s.synth, ch, setup.program);
        fluid_synth_cc(s.synth, ch, 7, setup.volume);
        fluid_synth_cc(s.synth, ch, 10, setup.pan);
        fluid_synth_cc(s.synth, ch, 91, setup.reverb);
    }

    long total = std::lround(score.lengthSeconds() * kRate);
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(total) * 2, 0.0f);
    std::vector<float> left(4096), right(4096);
    long frame = 0;
    // Continues from where the last call stopped, in blocks of at most 4096 frames: reaching 10000
    // from 0 takes 4096, 4096 and 1808. For messages on the same frame it does nothing.
    auto renderTo = [&](long until) {
        while (frame < until) {
            int n = static_cast<int>(std::min<long>(4096, until - frame));
            fluid_synth_write_float(s.synth, n, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < n; ++i) {
                pcm.samples[2 * (frame + i)] = left[i];
                pcm.samples[2 * (frame + i) + 1] = right[i];
            }
            frame += n;
        }
    };
    for (const auto& m : messagesOf(score)) {
        // Audio before the message comes first, because a note affects only what is rendered after
        // it is sent.
        renderTo(std::min(m.frame, total));
        if (m.on) fluid_synth_noteon(s.synth, m.channel, m.key, m.velocity);
        else fluid_synth_noteoff(s.synth, m.channel, m.key);
    }
    // Renders what follows the last message, where releases and reverb die away.
    renderTo(total);
    return pcm;
}

}  // namespace content
