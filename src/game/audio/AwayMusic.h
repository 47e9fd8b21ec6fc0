#pragma once
// The music does not play on behind another window: it stops when the game
// loses the focus or goes to the background and plays on from where it was
// when the game is back in front (unless it was fading out to stop). Music
// started while the game is away waits for its return.
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

class SoundManager;

class AwayMusic : public bp::Behaviour {
public:
    bp::Ref<bp::AudioSource> music;
    bp::Ref<SoundManager> sound;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // The music stays stopped on return: a paused performance starts it
    // again itself when the player resumes.
    void KeepStopped() { stoppedWhileAway_ = false; }
    // Plays the music now, or on return when the game is away.
    void Play();

private:
    void Away();
    void Back();

    bp::Input::ListenerId listener_ = -1;
    bool away_ = false;
    bool stoppedWhileAway_ = false;
};
