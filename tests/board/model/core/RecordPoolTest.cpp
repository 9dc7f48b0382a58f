#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/model/core/RecordPool.h"

namespace tilvane::board {
namespace {

// A record that tells when it goes, and holds a piece as the hit records hold stacks and items.
struct Record {
  Record(std::vector<std::string>& log, std::string name, std::shared_ptr<int> piece)
      : log(log), name(std::move(name)), piece(std::move(piece)) {}
  ~Record() { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
  std::shared_ptr<int> piece;
};

// A record of the pool goes, and lets go of what it holds, exactly when one made with make_shared would: at the
// last holder's release, in the same order; the storage is then handed out again.
TEST(RecordPoolTest, RecordsGoWhenTheirLastHolderLetsGoAndTheirStorageIsReused) {
  std::vector<std::string> log;
  RecordPool pool;
  auto piece = std::make_shared<int>(7);
  std::weak_ptr<int> watched = piece;
  auto first = pool.Make<Record>(log, "first", std::move(piece));
  auto second = pool.Make<Record>(log, "second", nullptr);
  std::shared_ptr<Record> alsoFirst = first;
  EXPECT_EQ(pool.Out(), 2u);
  EXPECT_EQ(pool.Kept(), 0u);

  first.reset();
  EXPECT_TRUE(log.empty()) << "still held";
  EXPECT_FALSE(watched.expired());
  alsoFirst.reset();
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_TRUE(watched.expired()) << "the record let go of its piece as it went";
  EXPECT_EQ(pool.Out(), 1u);
  EXPECT_EQ(pool.Kept(), 1u);

  // A weak holder keeps the storage, not the record.
  std::weak_ptr<Record> weak = second;
  second.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(pool.Out(), 1u) << "the storage waits for the weak holder";
  weak.reset();
  EXPECT_EQ(pool.Kept(), 2u);

  // A step's worth of records made and let go again and again takes no more storage than its first round.
  for (int round = 0; round < 3; ++round) {
    std::vector<std::shared_ptr<Record>> step;
    for (int i = 0; i < 5; ++i) step.push_back(pool.Make<Record>(log, "step", nullptr));
    EXPECT_EQ(pool.Out() + pool.Kept(), 5u) << "round " << round;
  }
  EXPECT_EQ(pool.Out(), 0u);
}

// A record held past its pool (a scheduled hit kept by a system that goes later) stays whole and goes cleanly;
// run under valgrind or a sanitiser, this also shows no storage is lost or freed twice.
TEST(RecordPoolTest, RecordsOutlivingThePoolStayWholeAndGoCleanly) {
  std::vector<std::string> log;
  std::vector<std::shared_ptr<Record>> kept;
  {
    RecordPool pool;
    for (int i = 0; i < 3; ++i) kept.push_back(pool.Make<Record>(log, "kept " + std::to_string(i), nullptr));
    pool.Make<Record>(log, "gone", nullptr);
  }
  EXPECT_EQ(log, std::vector<std::string>{"gone"});
  EXPECT_EQ(kept[1]->name, "kept 1");
  kept.erase(kept.begin());
  kept.clear();
  EXPECT_EQ(log, (std::vector<std::string>{"gone", "kept 0", "kept 1", "kept 2"}));
}

}  // namespace
}  // namespace tilvane::board
