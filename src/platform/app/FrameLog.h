#pragma once
// "--frame-log FILE": one line a frame, so stutter can be seen and measured.
// Columns (milliseconds of real time, tab-separated): the frame's number, the
// interval since the previous frame's work began, the engine's work, the
// present, the delta the engine was given, and the scene on screen after it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace bp {

class FrameLog {
public:
    // Throws std::runtime_error when the file cannot be written.
    explicit FrameLog(const std::filesystem::path& file);

    void workBegins();
    void presentBegins();
    void frameEnds(float deltaSeconds, std::string_view scene);

private:
    using Clock = std::chrono::steady_clock;
    std::ofstream out_;
    std::uint64_t frame_ = 0;
    Clock::time_point previousWork_{};
    Clock::time_point work_{};
    Clock::time_point present_{};
};

}  // namespace bp
