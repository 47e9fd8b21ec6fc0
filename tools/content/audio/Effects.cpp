/*
 * Synthesises the short effect clips and hands them to the sink as Vorbis files. Most are mixed in
 * a Tone, which mono turns into one-channel samples; the result fanfare is a score rendered in
 * stereo and folded down. Both paths end in writeEffect, which sets the peak level and encodes.
 * The work is returned as jobs, and no clip is made until they run.
 */
#include "audio/Effects.h"

#include <cmath>
#include <string>

#include "audio/Jingle.h"
#include "audio/Mixer.h"
#include "audio/Renderer.h"
#include "audio/Tone.h"
#include "audio/VorbisEncoder.h"

namespace content {

namespace {

constexpr float kEffectQuality = 0.4f;

// Equal temperament around A4: key 69 gives 440 Hz and key 81 gives 880 Hz.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Tone pushButton() {
    Tone t(0.09);
    t.sine(0, 0.09, 1800, 1200, 0.8, 0.0005, 0.02);
    t.noise(0, 0.015, 0.3, 0.9, 0.004, 1);
    return t;
}

Tone downPopup() {
    Tone t(0.22);
    t.sine(0, 0.22, 900, 380, 0.8, 0.002, 0.09);
    t.noise(0, 0.18, 0.15, 0.7, 0.06, 2);
    return t;
}

Tone titleSparkle() {
    Tone t(1.6);
    int keys[] = {72, 76, 79, 84, 88, 91};
    // Each bell starts 0.07 s after the one before and is shortened by the same amount, so all end
    // with the clip at 1.6 s.
    for (int i = 0; i < 6; ++i) t.bell(i * 0.07, 1.6 - i * 0.07, note(keys[i]), 0.35, 0.5);
    t.noise(0, 0.6, 0.05, 0.95, 0.25, 3);
    return t;
}

Tone decision() {
    Tone t(0.7);
    t.bell(0, 0.7, note(79), 0.5, 0.25);
    t.bell(0.08, 0.62, note(84), 0.6, 0.3);
    return t;
}

Tone ojamaMiss() {
    Tone t(0.38);
    t.buzz(0, 0.38, 220, 110, 0.6, 0.15);
    t.noise(0, 0.1, 0.3, 0.2, 0.04, 4);
    return t;
}

Tone miss() {
    Tone t(0.3);
    t.sine(0, 0.3, 330, 180, 0.7, 0.002, 0.1);
    t.sine(0, 0.3, 165, 90, 0.4, 0.002, 0.12);
    return t;
}

Tone coin() {
    Tone t(0.4);
    t.sine(0, 0.07, note(83), note(83), 0.5, 0.001, 0.2);
    t.sine(0.07, 0.33, note(88), note(88), 0.5, 0.001, 0.12);
    t.sine(0.07, 0.33, note(100), note(100), 0.12, 0.001, 0.06);
    return t;
}

Tone bonusCascade() {
    Tone t(1.5);
    // Two lines of five and four pitches start 0.04 s apart, so their pairing does not repeat
    // within the ten steps.
    for (int i = 0; i < 10; ++i) {
        double at = i * 0.08;
        t.sine(at, 0.4, note(84 + (i % 5) * 2), note(84 + (i % 5) * 2), 0.3, 0.001, 0.1);
        t.sine(at + 0.04, 0.4, note(91 + (i % 4) * 2), note(91 + (i % 4) * 2), 0.25, 0.001, 0.08);
    }
    t.bell(0.8, 0.7, note(96), 0.4, 0.3);
    return t;
}

Tone tap() {
    Tone t(0.08);
    t.noise(0, 0.03, 0.6, 0.95, 0.006, 5);
    t.sine(0, 0.08, 1100, 900, 0.5, 0.0005, 0.015);
    return t;
}

Pcm mono(Tone tone) {
    Pcm pcm;
    pcm.channels = 1;
    pcm.sampleRate = kEffectRate;
    pcm.samples = std::move(tone.samples());
    return pcm;
}

void writeEffect(AssetSink& sink, const std::string& name, Pcm pcm, double peakDb) {
    // This also fades up to 2 ms at each end, so a clip cut off mid-wave does not click.
    normalisePeak(pcm, peakDb);
    sink.add("SE/" + name + ".ogg", encodeVorbis(pcm, kEffectQuality, name));
}

Pcm rendered(const Score& score) {
    Pcm stereo = render(score);
    Pcm pcm;
    pcm.channels = 1;
    pcm.sampleRate = stereo.sampleRate;
    // Samples are interleaved, left then right; halving the sum keeps the result within the louder
    // channel.
    for (std::size_t i = 0; i < stereo.frames(); ++i)
        pcm.samples.push_back(0.5f * (stereo.samples[2 * i] + stereo.samples[2 * i + 1]));
    return pcm;
}

}  // namespace

// The jobs keep a reference to sink, so it must outlive them. The rendered fanfare is a job of its
// own and can run beside the others.
std::vector<std::function<void()>> effectJobs(AssetSink& sink) {
    return {
        [&sink] {
            writeEffect(sink, "pushButton", mono(pushButton()), -4);
            writeEffect(sink, "downPopup", mono(downPopup()), -4);
            writeEffect(sink, "title", mono(titleSparkle()), -3);
            writeEffect(sink, "decision", mono(decision()), -3);
            writeEffect(sink, "ojamaMiss", mono(ojamaMiss()), -4);
            writeEffect(sink, "miss", mono(miss()), -4);
            writeEffect(sink, "coin_02", mono(coin()), -4);
            writeEffect(sink, "bonus", mono(bonusCascade()), -3);
            writeEffect(sink, "tap_l_1", mono(tap()), -6);
        },
        [&sink] { writeEffect(sink, "result", rendered(resultFanfare()), -3); },
    };
}

}  // namespace content
