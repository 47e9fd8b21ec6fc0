#pragma once
// Game time (scaled, can be stopped) and real time (unscaled), as of the
// current frame. Inside a physics tick, deltaTime() is the fixed step.
namespace bp {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static double time();
    static double unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void setTimeScale(float scale);
    static long frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

private:
    friend class Engine;
    static void reset();
    static void beginFrame(float realDelta);
    static bool fixedStepDue();
    static void beginFixedStep();
    static void endFixedSteps();
};

}  // namespace bp
