#pragma once
// Work waiting for a writer: writers take whatever has gathered, up to a batch at a time,
// so that records arriving together share one commit.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace bpserver {

template <typename Item>
class BatchQueue {
public:
    // False once closed; the item is then left as it was.
    bool push(Item&& item) {
        {
            std::lock_guard lock(mutex_);
            if (closed_) return false;
            items_.push_back(std::move(item));
        }
        changed_.notify_one();
        return true;
    }

    // Waits for work; an empty batch means closed with nothing left.
    std::vector<Item> take(std::size_t most) {
        std::vector<Item> batch;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return closed_ || !items_.empty(); });
            while (!items_.empty() && batch.size() < most) {
                batch.push_back(std::move(items_.front()));
                items_.pop_front();
            }
        }
        if (!batch.empty()) changed_.notify_all();
        return batch;
    }

    // Waits until everything pushed has been taken, or the queue is closed.
    void waitTaken() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closed_ || items_.empty(); });
    }

    // What is queued still gets taken.
    void close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> items_;
    bool closed_ = false;
};

}  // namespace bpserver
