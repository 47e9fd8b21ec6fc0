/*
 * Builds two short scores directly from note lists, with no plan or random choice involved. Both
 * start from the same channel setup and differ in tempo and notes. Times are in beats from the
 * start, and each piece sets its own end beat and tail so that the final chord can ring out.
 */
#include "audio/Jingle.h"

namespace content {

namespace {

// General MIDI program numbers counted from 0, as the synthesiser's program change expects.
constexpr int Trumpet = 56, Brass = 61, Timpani = 47, Glockenspiel = 9, Strings = 48;
constexpr int Kick = 36, Snare = 38, Crash = 49;

Score fanfareBase(double bpm) {
    Score s;
    s.bpm = bpm;
    s.channels[kLead] = {Trumpet, 110, 64, 50};
    s.channels[kChords] = {Brass, 90, 50, 60};
    s.channels[kBass] = {Timpani, 100, 64, 40};
    s.channels[kArp] = {Glockenspiel, 80, 84, 60};
    s.channels[kLeadDouble] = {Strings, 70, 70, 60};
    s.channels[kDrums] = {0, 100, 64, 40};
    return s;
}

void chord(Score& s, double beat, double length, std::initializer_list<int> keys, int velocity) {
    for (int k : keys) s.notes.push_back({beat, length, kChords, k, velocity});
}

}  // namespace

Score bonusFinishJingle() {
    Score s = fanfareBase(132);
    // Three pickup notes split the first beat evenly, so the long top note arrives exactly on beat
    // 1 with the chord, timpani, kick and crash.
    const double third = 1.0 / 3.0;
    int melody[] = {65, 69, 72, 77};
    for (int i = 0; i < 3; ++i) s.notes.push_back({i * third, third, kLead, melody[i], 100});
    s.notes.push_back({1, 3, kLead, melody[3], 112});
    chord(s, 1, 3, {53, 57, 60, 65}, 96);
    s.notes.push_back({1, 3, kLeadDouble, 77, 80});
    s.notes.push_back({1, 3, kLeadDouble, 81, 76});
    s.notes.push_back({1, 1, kBass, 41, 110});
    // A snare roll under the pickup, two hits to a sixteenth, growing from velocity 60 to 102.
    for (int i = 0; i < 8; ++i) s.notes.push_back({i / 8.0, 0.1, kDrums, Snare, 60 + i * 6});
    s.notes.push_back({1, 0.2, kDrums, Kick, 118});
    s.notes.push_back({1, 0.2, kDrums, Crash, 110});
    for (int i = 0; i < 6; ++i) s.notes.push_back({1 + i * 0.25, 0.5, kArp, 77 + (i % 3) * 4 + (i / 3) * 12, 80});
    s.endBeat = 4;
    s.tailSeconds = 1.5;
    return s;
}

Score resultFanfare() {
    Score s = fanfareBase(140);
    struct Step {
        double beat, length;
        int key;
    };
    // The notes join end to end; the last starts at beat 3 and holds to beat 6, the end of the
    // score. The final chord must keep the same span.
    const Step tune[] = {{0, 0.5, 67},  {0.5, 0.5, 72},   {1, 0.5, 76}, {1.5, 0.5, 79},
                         {2, 0.75, 76}, {2.75, 0.25, 79}, {3, 3, 84}};
    for (const auto& t : tune) s.notes.push_back({t.beat, t.length, kLead, t.key, 108});
    chord(s, 0, 2, {55, 60, 64}, 84);
    chord(s, 2, 1, {57, 60, 65}, 88);
    chord(s, 3, 3, {60, 64, 67, 72}, 98);
    s.notes.push_back({0, 2, kBass, 36, 100});
    s.notes.push_back({3, 2, kBass, 36, 118});
    s.notes.push_back({3, 0.2, kDrums, Crash, 110});
    s.notes.push_back({3, 0.2, kDrums, Kick, 115});
    s.endBeat = 6;
    s.tailSeconds = 1.0;
    return s;
}

}  // namespace content
