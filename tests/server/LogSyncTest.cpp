// The SQLite store answers a record only once the flush of the log after its commit has returned,
// and after a flush that fails it answers no write as stored until it is started again.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

#include "server/support/TempDir.h"
#include "store/SqliteStore.h"
#include "support/WaitUntil.h"

namespace bptest {
namespace {

using bpserver::InsertResult;

bpserver::StoredRecord recordOf(const std::string& userId, std::int64_t play) {
    bpserver::StoredRecord stored;
    stored.record.userId = userId;
    stored.record.playMusic = "Song";
    stored.record.difficulty = "easy";
    stored.record.totalPlayStage = play;
    stored.record.userName = userId;
    stored.earnings = 100;
    stored.receivedAt = 1'000'000 + play;
    stored.day = 20000;
    return stored;
}

// What the store answered a record, once it has.
class Answer {
public:
    bpserver::InsertDone done() {
        return [this](const InsertResult& result) {
            std::lock_guard lock(mutex_);
            result_ = result;
            given_ = true;
        };
    }
    bool given() const { return given_; }
    InsertResult result() const {
        std::lock_guard lock(mutex_);
        return result_;
    }

private:
    mutable std::mutex mutex_;
    InsertResult result_;
    std::atomic<bool> given_{false};
};

TEST(LogSync, ARecordIsAnsweredOnlyAfterTheFlushThatFollowsItsCommit) {
    const TempDir dir;
    std::promise<void> flushing;
    std::promise<void> release;
    auto released = release.get_future().share();
    std::atomic<int> flushes{0};
    bpserver::SqliteStore store((dir.path() / "ranking.db").string(), {}, [&] {
        if (flushes++ == 0) {
            flushing.set_value();
            released.wait();
        }
    });

    Answer answer;
    store.insert(recordOf("held", 1), {}, answer.done());
    flushing.get_future().wait();
    // Committed, and visible to readers, but not flushed: not answered yet.
    ASSERT_TRUE(store.own(bpserver::Period::allTime(), "held").has_value());
    EXPECT_FALSE(answer.given());

    release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return answer.given(); }));
    EXPECT_EQ(answer.result().outcome, InsertResult::Outcome::Stored);
    store.close();
}

TEST(LogSync, AfterAFailedFlushNothingIsAnsweredAsStoredUntilARestart) {
    const TempDir dir;
    const std::string path = (dir.path() / "ranking.db").string();
    {
        std::atomic<bool> failing{true};
        bpserver::SqliteStore store(path, {}, [&] {
            if (failing) throw bpserver::StoreError("cannot flush the log: Input/output error");
        });
        Answer first;
        store.insert(recordOf("flushed", 1), {}, first.done());
        ASSERT_TRUE(WaitUntil([&] { return first.given(); }));
        EXPECT_EQ(first.result().outcome, InsertResult::Outcome::Failed);
        EXPECT_EQ(first.result().failure, "cannot flush the log: Input/output error (restart the server)");

        // The disk may have lost what the database shows: a flush that works later vouches for nothing.
        failing = false;
        Answer resent;
        store.insert(recordOf("flushed", 1), {}, resent.done());
        Answer another;
        store.insert(recordOf("another", 1), {}, another.done());
        ASSERT_TRUE(WaitUntil([&] { return resent.given() && another.given(); }));
        EXPECT_EQ(resent.result().outcome, InsertResult::Outcome::Failed);
        EXPECT_EQ(another.result().outcome, InsertResult::Outcome::Failed);
        EXPECT_THROW(store.probeWrite(2'000'000), bpserver::StoreError);
        store.close();
    }
    bpserver::SqliteStore restarted(path, {});
    Answer resent;
    restarted.insert(recordOf("flushed", 1), {}, resent.done());
    ASSERT_TRUE(WaitUntil([&] { return resent.given(); }));
    EXPECT_NE(resent.result().outcome, InsertResult::Outcome::Failed);
    EXPECT_NO_THROW(restarted.probeWrite(3'000'000));
    restarted.close();
}

}  // namespace
}  // namespace bptest
