/*
 * Keeps a list of streams decoded ahead, on a worker thread or, without threads, from add() and
 * the caller's own fill(). The worker runs a round, then sleeps until the pace is up, a stream is
 * added or the feeder is being destroyed. The mutex guards the list and the flags, not the
 * decoding.
 */
#include "platform/audio/MusicFeeder.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/MusicStream.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"

namespace bp {
namespace {

// A stream's ring holds more than a second, so this pace keeps it full.
constexpr auto kPace = std::chrono::milliseconds(5);

}  // namespace

MusicFeeder::MusicFeeder() {
    if constexpr (kHasThreads) thread_ = std::thread([this] { run(); });
}

MusicFeeder::~MusicFeeder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void MusicFeeder::add(std::shared_ptr<MusicStream> stream) {
    {
        std::lock_guard lock(mutex_);
        streams_.push_back(std::move(stream));
        added_ = true;
    }
    wake_.notify_one();
    if constexpr (!kHasThreads) fill();
}

void MusicFeeder::remove(const MusicStream* stream) {
    std::lock_guard lock(mutex_);
    std::erase_if(streams_, [&](const auto& s) { return s.get() == stream; });
}

void MusicFeeder::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Cleared before the round copies the list: a stream added during the round sets it again,
        // and the wait then returns at once.
        added_ = false;
        lock.unlock();
        fill();
        lock.lock();
        wake_.wait_for(lock, kPace, [this] { return stopping_ || added_; });
    }
}

void MusicFeeder::fill() {
    std::vector<std::shared_ptr<MusicStream>> working;
    {
        std::lock_guard lock(mutex_);
        // The copy lets add() and remove() go on during decoding, and keeps a removed stream alive
        // until the round ends.
        working = streams_;
    }
    for (const auto& stream : working)
        if (!stream->fill() && std::find(failed_.begin(), failed_.end(), stream.get()) == failed_.end()) {
            failed_.push_back(stream.get());
            Log::error("audio: a streamed clip can no longer be read; it plays on silently");
        }
    std::lock_guard lock(mutex_);
    // Forgets streams that are gone, or a later one at the same address would fail without a
    // message.
    std::erase_if(failed_, [&](const MusicStream* f) {
        return std::none_of(streams_.begin(), streams_.end(), [&](const auto& s) { return s.get() == f; });
    });
}

}  // namespace bp
