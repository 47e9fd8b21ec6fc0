/*
 * Times a frame through three calls that must come in order, workBegins, presentBegins and
 * frameEnds, and writes one row at the last.
 */
#include "platform/app/FrameLog.h"

#include <iomanip>
#include <stdexcept>

namespace bp {
namespace {

double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

FrameLog::FrameLog(const std::filesystem::path& file) : out_(file) {
    if (!out_) throw std::runtime_error("cannot write the frame log " + file.string());
    out_ << std::fixed << std::setprecision(3);
    out_ << "frame\tinterval_ms\twork_ms\tpresent_ms\tdelta_ms\tscene\n";
}

void FrameLog::workBegins() {
    previousWork_ = work_;
    work_ = Clock::now();
}

void FrameLog::presentBegins() { present_ = Clock::now(); }

void FrameLog::frameEnds(float deltaSeconds, std::string_view scene) {
    // Taken before the row is written, so the present column leaves out the writing.
    const auto end = Clock::now();
    // Frame 0 has no earlier start: previousWork_ still holds the clock's epoch, so 0 is written.
    const double interval = frame_ == 0 ? 0.0 : millisecondsBetween(previousWork_, work_);
    out_ << frame_++ << '\t' << interval << '\t' << millisecondsBetween(work_, present_) << '\t'
         << millisecondsBetween(present_, end) << '\t' << deltaSeconds * 1000.0 << '\t' << scene << '\n';
}

}  // namespace bp
