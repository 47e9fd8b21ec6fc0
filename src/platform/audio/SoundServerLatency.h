#pragma once
// What the sound server says of this process's playback stream: how long a
// frame it takes waits, in its buffers and the sink's, before it is heard.
// PulseAudio answers, and PipeWire through its PulseAudio service.
#include <memory>
#include <vector>

namespace bp {

class SoundServerLatency {
public:
    // Connects to the sound server; connected() is false when none answers.
    SoundServerLatency();
    ~SoundServerLatency();
    SoundServerLatency(const SoundServerLatency&) = delete;
    SoundServerLatency& operator=(const SoundServerLatency&) = delete;

    bool connected() const;
    // Seconds, sampled over a fifth of a second (it blocks that long); none
    // when the server plays no stream of this process. The reading depends on
    // where the stream is in its buffering, so each is a sample.
    std::vector<double> sample();

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace bp
