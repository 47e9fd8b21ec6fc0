#pragma once
// Runs frames until the engine is asked to quit, the backend closes, or the
// given span of real time (seconds) has been covered; a span of 0 runs no
// frame, none runs without limit.
#include <optional>

namespace bp {

class Backend;
class Engine;

int runGameLoop(Engine& engine, Backend& backend, std::optional<double> maxSeconds = std::nullopt);

}  // namespace bp
