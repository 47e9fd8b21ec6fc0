#pragma once
// The result panel of a performance, or of the bonus stage after it: the
// panel that fades in and its five rows.
#include <cstdint>

#include "game/play/Resultdisplay.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

struct ResultSheet {
    bp::Ref<Resultdisplay> display;
    bp::Ref<bp::Text> successes, failures, avoidances, maxCombo, earnings;

    struct Rows {
        std::int64_t successes = 0, failures = 0, avoidances = 0, maxCombo = 0, earnings = 0;
    };
    // Writes the rows; the money grouped by thousands.
    void Fill(const Rows& rows) const;
    bool Complete() const { return display && successes && failures && avoidances && maxCombo && earnings; }
};
