#pragma once
// Runs frames until the engine is asked to quit, the backend closes, or the
// given span of real time (seconds) has been covered; a span of 0 runs no
// frame, none runs without limit. A frame log, when given, gets a line a frame.
// Returns the status the engine was asked to quit with (0 when the span ran
// out or the backend closed).
#include <optional>

namespace bp {

class Backend;
class Engine;
class FrameLog;

int runGameLoop(Engine& engine, Backend& backend, std::optional<double> maxSeconds = std::nullopt,
                FrameLog* frameLog = nullptr);

}  // namespace bp
