#pragma once
// Polls a condition until it holds. The deadline is generous: it only turns a
// hang into a failure, and a busy machine never reaches it.
#include <chrono>
#include <thread>

inline constexpr std::chrono::seconds kHangDeadline{60};

template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds most = kHangDeadline) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
