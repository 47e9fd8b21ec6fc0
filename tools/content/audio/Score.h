#pragma once
// A composed piece: timed note events for the synthesiser, and the moments
// of the music that a chart may put notes on.
#include <array>
#include <vector>

namespace content {

enum Channel { kLead = 0, kChords = 1, kBass = 2, kArp = 3, kLeadDouble = 4, kDrums = 9 };

struct NoteEvent {
    double beat;
    double length;  // in beats
    int channel;
    int key;
    int velocity;
};

// Where a chart note may go, and what makes the sound there.
enum class CueSource { Kick, Snare, Hat, Melody, Arp };

struct Cue {
    double beat;
    CueSource source;
    int grid;  // 0 bar, 1 quarter, 2 eighth, 3 sixteenth
};

struct ChannelSetup {
    int program = -1;  // General MIDI program, -1 when unused
    int volume = 100;
    int pan = 64;
    int reverb = 40;
};

struct Score {
    double bpm = 120;
    std::array<ChannelSetup, 16> channels{};
    std::vector<NoteEvent> notes;
    std::vector<Cue> cues;
    double endBeat = 0;      // where the music ends
    double tailSeconds = 0;  // ring-out after the end
    double climaxStartBeat = 0;
    double climaxEndBeat = 0;

    double secondsPerBeat() const { return 60.0 / bpm; }
    double seconds(double beat) const { return beat * secondsPerBeat(); }
    double lengthSeconds() const { return seconds(endBeat) + tailSeconds; }
};

}  // namespace content
