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

}  // namespace
}  // namespace tilvane::di
