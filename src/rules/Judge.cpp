#include "rules/Judge.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace rules {

Judge::Judge(std::vector<ChartNote> notes)
    : notes_(std::move(notes)), byTiming_(notes_.size()), closed_(notes_.size()) {
    std::iota(byTiming_.begin(), byTiming_.end(), 0);
    std::stable_sort(byTiming_.begin(), byTiming_.end(),
                     [&](int a, int b) { return notes_[a].timing < notes_[b].timing; });
}

Judgement Judge::judgeTap(Button button) {
    const Judgement nothing{Verdict::None, -1, false, now_};
    if (current_ >= count() || notes_[current_].ojama != (button == Button::Ojama)) return nothing;
    const double at = Ms(now_);
    const int nearest = nearestOpen(at);
    if (nearest < 0) return nothing;
    const double distance = std::abs(notes_[nearest].timing - at);
    closed_[nearest] = 1;
    return {distance < kBeatRange ? Verdict::Success : Verdict::Failure, nearest, notes_[nearest].ojama, now_};
}

// The open note nearest to `at` among those due after 0 and less than the
// check range away; of equally near ones the first in the chart. -1 if none.
int Judge::nearestOpen(double at) {
    auto qualifies = [&](int i) { return !closed_[i] && notes_[i].timing > 0; };
    // Time never runs back, so the split only moves forward: a walk, where a binary search per tap
    // mispredicts most of its branches.
    while (firstNotBefore_ < count() && notes_[byTiming_[firstNotBefore_]].timing < at) ++firstNotBefore_;
    const auto split = byTiming_.begin() + firstNotBefore_;
    int later = -1;
    for (auto it = split; it != byTiming_.end() && notes_[*it].timing - at < kCheckRange; ++it) {
        if (qualifies(*it)) {
            later = *it;
            break;
        }
    }
    int earlier = -1;
    for (auto it = split; it != byTiming_.begin();) {
        --it;
        if (at - notes_[*it].timing >= kCheckRange) break;
        if (earlier >= 0 && notes_[*it].timing != notes_[earlier].timing) break;
        if (qualifies(*it)) earlier = *it;  // going down, the last one found is the first in the chart
    }
    if (earlier < 0) return later;
    if (later < 0) return earlier;
    const double before = at - notes_[earlier].timing, after = notes_[later].timing - at;
    if (before != after) return before < after ? earlier : later;
    return std::min(earlier, later);
}

}  // namespace rules
