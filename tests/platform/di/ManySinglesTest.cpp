#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ManySingles.h"
#include "platform/di/Context.h"

namespace tilvane::di {
namespace {

TEST(ManySinglesTest, AllAreMadeInitialisedAndTickedInBindingOrder) {
  Context context;
  test::ManySinglesRecord record;
  test::BindManySingles(context.Container(), record);
  context.Start();

  std::vector<int> expected(test::kManySingles);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(record.initialized, expected);
  context.Tick();
  context.Tick();
  EXPECT_EQ(record.ticks, 2L * test::kManySingles);
  auto& last = context.Container().Resolve<test::Single<test::kManySingles - 1>>();
  EXPECT_EQ(last._previous, &context.Container().Resolve<test::Single<test::kManySingles - 2>>());
}

// More types than a thread's first table of their name hashes holds: every new context, and a child looking in
// its parent, finds each one, past the table's growth.
TEST(ManySinglesTest, MoreTypesThanTheFirstTableOfNamesHoldsAreFoundInEveryNewContext) {
  constexpr int kCount = 700;
  for (int round = 0; round < 2; ++round) {
    Context context;
    test::ManySinglesRecord record;
    test::BindManySingles<kCount>(context.Container(), record);
    context.Start();
    ASSERT_EQ(record.initialized.size(), static_cast<std::size_t>(kCount));
    Context child(&context);
    child.Start();
    auto& last = child.Container().Resolve<test::Single<kCount - 1>>();
    EXPECT_EQ(&last, &context.Container().Resolve<test::Single<kCount - 1>>());
    EXPECT_EQ(last._previous, &child.Container().Resolve<test::Single<kCount - 2>>());
    EXPECT_EQ(child.Container().Resolve<test::Single<1>>()._previous, &context.Container().Resolve<test::Single<0>>());
  }
}

}  // namespace
}  // namespace tilvane::di
