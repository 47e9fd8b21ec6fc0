#pragma once
// What the game loop needs from a backend: events, frame time, presenting.
namespace bp {

class Backend {
public:
    virtual ~Backend() = default;
    // Reads the window's or the test's input; false once the player quits.
    virtual bool pumpEvents() = 0;
    // Real seconds that this frame covers.
    virtual float nextFrameDelta() = 0;
    virtual void present() {}
};

}  // namespace bp
