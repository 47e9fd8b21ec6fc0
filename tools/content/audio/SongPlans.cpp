/*
 * Holds the fixed musical settings of the ten songs and of the two looping pieces. Each accessor
 * builds its table on the first call and returns a reference to it that stays valid for the rest
 * of the run. C++ initialises such local statics once even when several threads ask together,
 * which matters because music jobs call these accessors from their own threads. Nothing changes
 * the tables afterwards.
 */
#include "audio/SongPlan.h"

namespace content {

namespace {
// General MIDI programs (0-based).
constexpr int Piano = 0, EPiano = 4, Celesta = 8, Glockenspiel = 9, MusicBox = 10, Vibraphone = 11,
              Marimba = 12, Xylophone = 13, Accordion = 21, NylonGuitar = 24, CleanGuitar = 27, OverdriveGuitar = 29,
              DistortionGuitar = 30, AcousticBass = 32, FingerBass = 33, PickedBass = 34, FretlessBass = 35,
              SynthBass = 38, Violin = 40, Pizzicato = 45, Harp = 46, Strings = 48, Choir = 52, Trumpet = 56, Clarinet = 71,
              Tuba = 58, Brass = 61, Piccolo = 72, PanFlute = 75, Ocarina = 79, SquareLead = 80,
              WarmPad = 89, Crystal = 98, Fiddle = 110;
// Zero cannot mark an absent instrument because it is the piano's program number.
constexpr int None = -1;
}  // namespace

// The position of a row is the song's index. It pairs the row with the catalogue entry, sets the
// chart numbers and is what kHomeSongs refers to: 3, 4 and 5 are Beside, OuchiniKaeritaina and
// MorinoParty. New rows in the middle would shift all of these.
const std::vector<SongPlan>& songPlans() {
    // Values follow the field order of SongPlan. The five programs are plain integers, so swapping
    // two of them still compiles and only changes the sound. The first row reads: 140 bpm, tonic
    // key 64, major, square lead without a double. Its verse {0, 4, 5, 3} means the chords on
    // degrees 1, 5, 6 and 4 when counted from one.
    static const std::vector<SongPlan> plans{
        {"ShootingStar", 140, 64, false, SquareLead, None, EPiano, SynthBass, Crystal, DrumStyle::FourFloor,
         ChordStyle::Stabs, BassStyle::Octaves, 2, {0, 4, 5, 3}, {3, 4, 2, 5}, true, 96, Form::Song, 101,
         {2, 3, 4}},
        {"MagicalRadical", 164, 62, true, Clarinet, Xylophone, Pizzicato, FingerBass, Glockenspiel, DrumStyle::Bouncy,
         ChordStyle::Stabs, BassStyle::Syncopated, 1, {0, 5, 2, 6}, {0, 3, 6, 2}, false, 92, Form::Song, 202,
         {2, 4, 5}},
        {"KokodewaWatashigaShuyaku", 128, 70, false, Trumpet, Marimba, Brass, FingerBass, CleanGuitar,
         DrumStyle::FourFloor, ChordStyle::Stabs, BassStyle::Octaves, 1, {0, 5, 3, 4}, {0, 4, 5, 3}, true, 94,
         Form::Song, 303, {2, 3, 4}},
        {"Beside", 80, 67, false, Piano, None, Strings, AcousticBass, Harp, DrumStyle::Ballad, ChordStyle::Pad,
         BassStyle::Roots, 1, {0, 5, 3, 4}, {3, 4, 2, 5}, false, 104, Form::Song, 404, {1, 2, 3}},
        {"OuchiniKaeritaina", 96, 65, false, Ocarina, Harp, NylonGuitar, AcousticBass, MusicBox, DrumStyle::Pop,
         ChordStyle::Strum, BassStyle::Walking, 1, {0, 3, 4, 0}, {3, 4, 5, 0}, false, 100, Form::Song, 505,
         {1, 2, 4}},
        {"MorinoParty", 150, 72, false, Fiddle, Pizzicato, Accordion, Tuba, Piccolo, DrumStyle::Polka,
         ChordStyle::Oompah, BassStyle::Oompah, 2, {0, 4, 0, 4}, {3, 0, 4, 0}, true, 90, Form::Song, 606,
         {2, 3, 5}},
        {"SpiritOfWord", 108, 66, true, PanFlute, Harp, Choir, FretlessBass, Strings, DrumStyle::Halftime,
         ChordStyle::Pad, BassStyle::Pulse, 1, {0, 5, 6, 4}, {0, 3, 6, 2}, false, 100, Form::Song, 707,
         {3, 4, 5}},
        {"IsogabaHashire", 180, 69, true, OverdriveGuitar, None, DistortionGuitar, PickedBass, Piano,
         DrumStyle::Rock, ChordStyle::Power, BassStyle::Pulse, 1, {0, 5, 6, 0}, {5, 6, 0, 0}, true, 88,
         Form::Song, 808, {3, 4, 5}},
        {"ItsukaMeguriau", 116, 71, true, Violin, Vibraphone, Piano, FretlessBass, Strings, DrumStyle::Pop,
         ChordStyle::Strum, BassStyle::Syncopated, 1, {0, 5, 2, 6}, {5, 6, 0, 4}, true, 98, Form::Song, 909,
         {2, 3, 4}},
        {"Oyasumi", 88, 68, false, MusicBox, None, WarmPad, AcousticBass, Celesta, DrumStyle::Lullaby,
         ChordStyle::Pad, BassStyle::Roots, 0, {0, 3, 0, 4}, {3, 4, 5, 4}, false, 102, Form::Song, 1010,
         {1, 2, 3}},
    };
    return plans;
}

// The stars are zero because the song list reads only songPlans(), so a piece kept outside it
// shows no difficulty. The clip is stored under kTitleClip, not under the name given here.
const SongPlan& titlePlan() {
    static const SongPlan plan{"TitleTheme", 124, 72, false, Glockenspiel, None, Strings, FingerBass, Celesta,
                               DrumStyle::Pop, ChordStyle::Pad, BassStyle::Syncopated, 1, {0, 4, 5, 3},
                               {3, 4, 0, 0}, false, 46, Form::Loop, 1111, {0, 0, 0}};
    return plan;
}

// The target length is no whole number of beats: 34 seconds at 172 bpm are about 97.5. Treat it as
// an aim, not as the exact loop length.
const SongPlan& bonusLoopPlan() {
    static const SongPlan plan{"BonusStage", 172, 65, false, SquareLead, Marimba, Brass, SynthBass, Glockenspiel,
                               DrumStyle::FourFloor, ChordStyle::Stabs, BassStyle::Octaves, 2, {0, 3, 4, 0},
                               {3, 4, 5, 4}, false, 34, Form::Loop, 1212, {0, 0, 0}};
    return plan;
}

}  // namespace content
