#pragma once
// The judge of a performance: taps against a chart's notes, driven by song
// time alone, so the game and the server reach the same verdicts from the
// same taps whatever the frame rate. Times are judged times: a tap's song
// time less the player's input offset, so the offset moves the miss too.
// Every note is judged exactly once: by a tap, by its miss once judged time
// passes it by the miss delay, or by the end of the song.
#include <cstdint>
#include <vector>

#include "rules/SongTime.h"

namespace rules {

enum class Button : std::uint8_t { Note, Ojama };

// A tap as played: its button and the song time it came at, before the input offset.
struct Tap {
    Button button = Button::Note;
    SongTime at = 0;
    bool operator==(const Tap&) const = default;
};

struct ChartNote {
    float timing = 0;  // due time, ms of song time; 0 or less can only be missed
    bool ojama = false;
};

inline constexpr float kCheckRange = 1000;            // a tap this far from every open note judges nothing
inline constexpr float kBeatRange = 250;              // a tap nearer than this to its note succeeds
inline constexpr float kMissDelay = kCheckRange / 5;  // a note this far overdue is missed

enum class Verdict : std::uint8_t { None, Success, Failure, Miss };

struct Judgement {
    Verdict verdict = Verdict::None;
    int note = -1;
    bool ojama = false;
    SongTime at = 0;  // the judged time of the tap or of the miss
};

class Judge {
public:
    explicit Judge(std::vector<ChartNote> notes);

    // Misses, in list order, the current note while it lies more than the miss
    // delay before `now`; `missed` is called with each. Time never runs back:
    // an earlier `now` than one already reached changes nothing.
    template <class OnMiss>
    void advanceTo(SongTime now, OnMiss&& missed) {
        if (now > now_) now_ = now;
        while (current_ < count() && (closed_[current_] || notes_[current_].timing < Ms(now_) - kMissDelay)) {
            if (!closed_[current_]) {
                closed_[current_] = 1;
                missed(Judgement{Verdict::Miss, current_, notes_[current_].ojama, now_});
            }
            ++current_;
        }
    }

    // A tap at `at` (held at the latest time reached, so verdicts keep their
    // order): first the notes overdue by then are missed, then the tap is
    // judged against the nearest open note when the current note is of the
    // button's kind. Verdict None when nothing is judged.
    template <class OnMiss>
    Judgement tap(Button button, SongTime at, OnMiss&& missed) {
        advanceTo(at, missed);
        return judgeTap(button);
    }

    // The end of the song: every open note is missed.
    template <class OnMiss>
    void finish(OnMiss&& missed) {
        for (; current_ < count(); ++current_) {
            if (closed_[current_]) continue;
            closed_[current_] = 1;
            missed(Judgement{Verdict::Miss, current_, notes_[current_].ojama, now_});
        }
    }

    // The first note neither judged nor missed, or the number of notes.
    int current() const { return current_; }
    bool open(int note) const { return !closed_[note]; }
    SongTime now() const { return now_; }
    int count() const { return static_cast<int>(notes_.size()); }
    const std::vector<ChartNote>& notes() const { return notes_; }

private:
    Judgement judgeTap(Button button);
    int nearestOpen(double ms);

    std::vector<ChartNote> notes_;
    std::vector<int> byTiming_;  // note indices, stably sorted by timing
    std::vector<std::uint8_t> closed_;
    int current_ = 0;
    int firstNotBefore_ = 0;  // the first place in byTiming_ not due before the time reached
    SongTime now_ = kSongStart;
};

}  // namespace rules
