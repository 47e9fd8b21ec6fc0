#pragma once
// Runs frames until the engine is asked to quit, the backend closes, or the
// given span of real time (seconds; 0 = no limit) has been covered.
namespace bp {

class Backend;
class Engine;

int runGameLoop(Engine& engine, Backend& backend, double maxSeconds = 0);

}  // namespace bp
