#pragma once
// The worker thread that keeps every playing stream decoded ahead of its
// voice, so that the device thread only copies frames. A build without
// threads (the browser) fills the streams from each frame instead.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bp {

class MusicStream;

class MusicFeeder {
public:
    MusicFeeder();
    ~MusicFeeder();
    MusicFeeder(const MusicFeeder&) = delete;
    MusicFeeder& operator=(const MusicFeeder&) = delete;

    // Starts decoding at once.
    void add(std::shared_ptr<MusicStream> stream);
    void remove(const MusicStream* stream);
    // Decodes every stream ahead as far as its ring takes: the worker's round,
    // called by the frame where there are no threads.
    void fill();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<MusicStream>> streams_;
    std::vector<const MusicStream*> failed_;  // told once each; only fill() reads it
    bool added_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace bp
