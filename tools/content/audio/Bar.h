#pragma once
// One bar of a piece as the part writers see it.
#include "audio/Form.h"
#include "audio/Harmony.h"

namespace content {

struct Bar {
    int index;  // from the start of the piece
    Section section;
    int inSection;  // bar number within its section
    int degree;     // chord of the bar, as a scale degree
    Key key;
    bool fillAfter;  // the next section is louder: end this bar with a fill
    bool last;       // the final bar of the piece

    double startBeat() const { return index * 4.0; }
};

// Grid level of a sixteenth position within a bar: 0 bar, 1 quarter, 2 eighth, 3 sixteenth.
inline int gridOf(int step) { return step == 0 ? 0 : step % 4 == 0 ? 1 : step % 2 == 0 ? 2 : 3; }

}  // namespace content
