/*
 * Hands items out as leases and takes them back when a lease is destroyed, which wakes one waiting
 * acquire. A lease points to its pool, so the pool must outlive it. With no item added, acquire
 * waits without end.
 */
#pragma once
// A fixed set of resources (database connections) lent out one at a time.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace bpserver {

template <typename T>
class Pool {
public:
    class Lease {
    public:
        Lease(Pool& pool, std::unique_ptr<T> item) : pool_(&pool), item_(std::move(item)) {}
        // The move leaves the source's item_ null, so the moved-from lease gives nothing back.
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (item_) pool_->giveBack(std::move(item_));
        }
        T& operator*() const { return *item_; }
        T* operator->() const { return item_.get(); }

    private:
        Pool* pool_;
        std::unique_ptr<T> item_;
    };

    void add(std::unique_ptr<T> item) { giveBack(std::move(item)); }

    Lease acquire() {
        std::unique_lock lock(mutex_);
        available_.wait(lock, [&] { return !items_.empty(); });
        // The item returned last is lent first, which keeps reusing connections that are already
        // open.
        auto item = std::move(items_.back());
        items_.pop_back();
        return Lease(*this, std::move(item));
    }

private:
    void giveBack(std::unique_ptr<T> item) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        available_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace bpserver
