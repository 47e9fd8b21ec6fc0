/*
 * Keeps a Boost.Asio thread pool behind a struct that only this source defines, and joins it on
 * destruction, so that posted work has run before the pool goes.
 */
#include "store/DatabaseThreads.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace bpserver {

struct DatabaseThreads::Pool {
    explicit Pool(int count) : threads(static_cast<std::size_t>(count)) {}
    boost::asio::thread_pool threads;
};

DatabaseThreads::DatabaseThreads(int count) : pool_(std::make_unique<Pool>(count)) {}

DatabaseThreads::~DatabaseThreads() { join(); }

void DatabaseThreads::post(std::function<void()> work) { boost::asio::post(pool_->threads, std::move(work)); }

void DatabaseThreads::join() { pool_->threads.join(); }

}  // namespace bpserver
