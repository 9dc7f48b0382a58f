/*
 * Checks the general helpers of the services: text and time conversion, lists, typed-out and
 * counted text, scene objects, name cutting, a countdown, CSV and logging. Date tests run on a
 * manual clock with a fixed zone, so their results do not depend on the machine. Routine tests
 * start a helper and then push frames through the fixture, because the helper makes progress as
 * the engine does. A recording text object keeps each value it is given, which exposes the steps
 * in between as well as the end result.
 */
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "app/services/CSVHelper.h"
#include "app/services/Counter.h"
#include "app/services/CoroutineHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "app/services/LogHelper.h"
#include "app/services/NameManager.h"
#include "app/config/TimeStruct.h"
#include "app/services/Utils.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace tilvane::app {
namespace {

TEST(UtilsText, InfiniteAmountTextShowsWholeHoursOnly) {
  // Minutes turn into hours when they divide evenly by 60. So 120 reads "2h" while 90 stays "90m",
  // and zero stays "0m" although it divides evenly too.
  const std::vector<std::pair<int, std::string>> cases = {{59, "59m"}, {60, "1h"}, {90, "90m"}, {120, "2h"}, {0, "0m"}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(Utils::GetInfiniteAmountText(minutes), text) << minutes;
}

TEST(UtilsTime, TimeStructIgnoresYearAndMonth) {
  const TimeStruct time{.Year = 5, .Month = 0, .Day = 1, .Hour = 2, .Minute = 3, .Second = 4};
  // One day is 86400 seconds, two hours 7200, three minutes 180, and 4 remain: 93784 in total. The
  // 5 years add nothing.
  EXPECT_EQ(TimeStruct::GetTimeSpan(time).count(), 93784);
}

class UtilsDates : public ::testing::Test {
 protected:
  // A zone three and a half hours east of UTC, so that local and UTC readings differ.
  core::ManualClock clock{core::TimePoint{std::chrono::seconds{1767225600}}, std::chrono::seconds{12600}, "Asia/Tehran"};
  // Declared after the clock, so it is destroyed first, while the clock it was given still exists.
  core::ScopedClock scoped{clock};
};

TEST_F(UtilsDates, UnixTimeConversions) {
  EXPECT_EQ(Utils::GetUtcFromDateTime(DateTime::Create(1970, 1, 1, 0, 0, 30, DateTimeKind::Utc)), 30);
  const DateTime day = Utils::ConvertUtcTimestampToUniversalDateTime(86400);
  EXPECT_EQ(day.Kind, DateTimeKind::Utc);
  EXPECT_EQ(day, DateTime::Create(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
  // A local (or unspecified) date is read as local time.
  EXPECT_EQ(Utils::GetUtcFromDateTime(DateTime::Create(1970, 1, 1, 3, 30, 30, DateTimeKind::Local)), 30);
  // With no kind given, the date counts as local: 3:30:30 less the zone's 3:30 leaves 30 seconds
  // after the epoch, the same as for the explicit local date.
  EXPECT_EQ(Utils::GetUtcFromDateTime(DateTime::Create(1970, 1, 1, 3, 30, 30)), 30);
  const DateTime local = Utils::GetDateTimeFromUtc(30);
  EXPECT_EQ(local.Kind, DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 3);
  EXPECT_EQ(local.Minute(), 30);
  EXPECT_EQ(Utils::GetTimeFromUtc(30), "1/1/1970 3:30:30 AM");
}

TEST_F(UtilsDates, LocalBinaryDateIsNegativeAndReadsBackToTheSameInstant) {
  const DateTime local = DateTime::Create(2025, 6, 1, 12, 0, 0, DateTimeKind::Local);
  // ToDateTime is overloaded in both directions: a date gives a 64-bit number, and such a number
  // gives a date. The number carries the kind as well, and a local date shows as a negative value.
  const std::int64_t binary = Utils::ToDateTime(local);
  EXPECT_LT(binary, 0);
  const DateTime back = Utils::ToDateTime(binary);
  EXPECT_EQ(back.Kind, DateTimeKind::Local);
  EXPECT_EQ(back, local);
  EXPECT_EQ(back.ToUniversalTime(), local.ToUniversalTime());

  // The stored instant survives a change of the device's zone: it is read back in the new zone.
  clock.SetLocalOffset(std::chrono::seconds{0}, "UTC");
  // Noon at 3:30 east of UTC is 8:30 UTC. With the zone moved to UTC the same number therefore
  // reads 8:30, so what is stored is the instant and not the wall-clock reading.
  EXPECT_EQ(Utils::ToDateTime(binary).Hour(), 8);
  EXPECT_EQ(Utils::ToDateTime(binary).Minute(), 30);
}

TEST_F(UtilsDates, DatesBeyondTheSystemClocksRangeConvertWithoutOverflow) {
  // Saved data may hold any date up to the year 9999; the zone is looked up at the nearest instant the system
  // clock can hold.
  for (int year : {1, 1600, 2300, 9999}) {
    // A 64-bit count of nanoseconds around 1970 spans roughly the years 1677 to 2262, so all four
    // years lie outside a system clock of that kind.
    const DateTime utc = DateTime::Create(year, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Ticks - utc.Ticks, 12600 * DateTime::TicksPerSecond) << year;
    EXPECT_EQ(local.ToUniversalTime(), utc) << year;
  }
}

TEST_F(UtilsDates, UtcAndUnspecifiedBinaryDatesKeepTheirKind) {
  const DateTime utc = DateTime::Create(2000, 2, 29, 23, 59, 59, DateTimeKind::Utc);
  EXPECT_GT(Utils::ToDateTime(utc), 0);
  // The inner call makes the number and the outer one reads it back. Kind is checked apart from
  // the date itself.
  EXPECT_EQ(Utils::ToDateTime(Utils::ToDateTime(utc)).Kind, DateTimeKind::Utc);
  EXPECT_EQ(Utils::ToDateTime(Utils::ToDateTime(utc)), utc);
  const DateTime plain = DateTime::Create(2000, 1, 1);
  // An unspecified kind leaves no mark in the number, which is then just the tick count.
  EXPECT_EQ(Utils::ToDateTime(plain), plain.Ticks);
}

TEST_F(UtilsDates, HoursToNowDropTheFraction) {
  const DateTime start = DateTime::Now();
  // Two and a half hours pass, and the result is cut down to 2. The start has to be taken before
  // this step, since Now reads the clock being moved.
  clock.Advance(std::chrono::minutes(150));
  EXPECT_EQ(Utils::GetTotalHoursToNow(Utils::ToDateTime(start)), 2);
}

TEST(UtilsLists, RandomAndShuffleHelpers) {
  core::Random::InitState(42);
  // The argument is the highest value and not the length: 0 gives one entry, 9 gives the ten
  // values 0 to 9, and -1 gives none.
  EXPECT_EQ(Utils::GenerateRandomList(0), (std::vector<int>{0}));
  EXPECT_TRUE(Utils::GenerateRandomList(-1).empty());
  std::vector<int> list = Utils::GenerateRandomList(9);
  // Sorting removes the shuffled order, so the check covers the contents without relying on what
  // the seed produces.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  const std::vector<int> empty;
  // Written as try and catch because the message is checked too, not just the exception's type.
  try {
    Utils::Random(empty);
    FAIL() << "Random of an empty list must throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "List needs at least one entry to call Random()");
  }
  EXPECT_EQ(Utils::Random(std::vector<int>{5}), 5);

  std::vector<int> popped{1, 2};
  EXPECT_EQ(Utils::Pop(popped), 2);
  EXPECT_EQ(Utils::Pop(popped), 1);
  EXPECT_THROW(Utils::Pop(popped), std::logic_error);
}

TEST(UtilsLists, MaxElementTakesTheEarliestOfEqualValues) {
  struct Entry {
    int value;
    int order;
  };
  // The second field tells the two sevens apart. Order 1 must win, so a later equal value may not
  // replace the best one found so far.
  const std::vector<Entry> entries{{3, 0}, {7, 1}, {7, 2}};
  const auto best = Utils::MaxElement(entries, [](const Entry& e) { return e.value; });
  ASSERT_TRUE(best.has_value());
  EXPECT_EQ(best->order, 1);
  EXPECT_FALSE(Utils::MaxElement(std::vector<Entry>{}, [](const Entry& e) { return e.value; }).has_value());

  std::unordered_set<int> set{1};
  EXPECT_FALSE(Utils::AddAll(set, std::vector<int>{1}));
  // True means that at least one value was new: 1 is already in the set, but 2 is not.
  EXPECT_TRUE(Utils::AddAll(set, std::vector<int>{1, 2}));
}

// Offers the two calls the text helpers make and keeps each value in order, so that repeated and
// empty texts can be counted too.
struct RecordingText {
  std::vector<std::string> shown;
  int rebuilds = 0;
  void SetText(const std::string& value) { shown.push_back(value); }
  void ForceMeshUpdate() { ++rebuilds; }
};

class UtilsRoutines : public ServicesFixture {};

TEST_F(UtilsRoutines, WriteTextTypesInStepsThenShowsTheWholeText) {
  RecordingText text;
  auto routine = Utils::WriteText(text, "abcde", {.stepSize = 2, .waitTime = 0.1f});
  Frames(10, 0.1f);
  ASSERT_TRUE(routine.IsCompletedSuccessfully());
  // The text is cleared twice, then grows by two letters per step: "ab", "abcd". The last step has
  // one letter left and shows the whole text.
  EXPECT_EQ(text.shown, (std::vector<std::string>{"", "", "ab", "abcd", "abcde"}));
}

TEST_F(UtilsRoutines, WriteTextCountsPersianLettersNotBytes) {
  RecordingText text;
  // Each of these letters takes two bytes in UTF-8. A step of three bytes would cut the second
  // letter in half, while a step of three letters shows "سلا" and then the whole word.
  auto routine = Utils::WriteText(text, "سلام", {.stepSize = 3, .waitTime = 0.0f});
  Frames(3);
  ASSERT_TRUE(routine.IsCompleted());
  EXPECT_EQ(text.shown, (std::vector<std::string>{"", "", "سلا", "سلام"}));
}

TEST_F(UtilsRoutines, RightToLeftTextIsSetThreeTimes) {
  RecordingText text;
  auto routine = Utils::SetRTLMPTextCoroutine(text, "۱۲۳", 0);
  Frames(5, 0.01f);
  ASSERT_TRUE(routine.IsCompleted());
  EXPECT_EQ(text.shown, (std::vector<std::string>(3, "۱۲۳")));
  // Each of the three settings is followed through to the mesh, so the rebuild count matches the
  // number of texts.
  EXPECT_EQ(text.rebuilds, 3);
}

TEST_F(UtilsRoutines, TextAnimationCountsAfterTheDelayWithTheGivenDuration) {
  auto& handler = harness.Engine().CreateGameObject("Handler").AddComponent<CoroutineHandler>();
  struct Config {
    float Duration = 5.0f;  // not used: the call's duration wins
    float Delay = 0.5f;
    tween::Ease Easing = tween::Ease::Linear;
  } config;
  RecordingText text;
  bool completed = false;
  Utils::PlayTextAnimation(handler, text, 0, 10, config, 1.0f, [&] { completed = true; });
  Frames(20, 0.02f);  // 0.4 s: still in the delay
  EXPECT_TRUE(text.shown.empty());
  // Brings the total to 90 frames or 1.8 s, past the 0.5 s delay plus the 1 s duration. With the
  // config's 5 s the count would still be running.
  Frames(70, 0.02f);
  EXPECT_TRUE(completed);
  ASSERT_FALSE(text.shown.empty());
  EXPECT_EQ(text.shown.back(), "10");
  // A value from the middle proves that the text really counts up and does not jump from the start
  // to 10.
  EXPECT_NE(std::find(text.shown.begin(), text.shown.end(), "5"), text.shown.end());
}

TEST(NameManagerTest, LongNamesAreCutBetweenLetters) {
  EXPECT_EQ(NameManager::Shorten("Shirin", 4), "Shir");
  EXPECT_EQ(NameManager::Shorten("Ali", 4), "Ali");
  // The limit counts letters, not bytes: five letters take ten bytes here. The cut falls just
  // before the invisible joiner mark between the two parts of the name.
  EXPECT_EQ(NameManager::Shorten("شیرین‌بانو", 5), "شیرین");
  EXPECT_EQ(NameManager::Shorten("", 3), "");
}

TEST_F(UtilsRoutines, SceneObjectHelpers) {
  engine::Engine& engine = harness.Engine();
  engine::GameObject& parent = engine.CreateGameObject("Parent");
  parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  engine::GameObject& child = engine.CreateGameObject("Child");
  child.transform().SetLocalPosition({4.0f, 6.0f, 0.0f});
  child.transform().SetLocalScale({0.5f, 0.5f, 1.0f});

  // The world position must survive the move. Under a parent at x 10 with scale 2, the child needs
  // local x -3, since 10 + 2 * -3 = 4, and local y 3 to stay at 6. Its scale is not adjusted in
  // the same way, so it appears twice as large as before.
  Utils::ChangeItemParent(child.transform(), parent.transform());
  EXPECT_EQ(child.transform().Parent(), &parent.transform());
  EXPECT_FLOAT_EQ(child.transform().Position().x, 4.0f);
  EXPECT_FLOAT_EQ(child.transform().Position().y, 6.0f);
  EXPECT_FLOAT_EQ(child.transform().LocalScale().x, 0.5f) << "the local scale value is kept";

  Utils::ResetLocalValues(child.transform());
  EXPECT_EQ(child.transform().LocalPosition(), engine::Vector3{});
  EXPECT_EQ(child.transform().LocalScale(), engine::Vector3::One());

  engine.CreateGameObject("Second", &parent.transform());
  Utils::ClearAllChildren(parent.transform());
  // The count is read after a frame has passed, so the test does not demand that the children
  // vanish within the call.
  Frame();
  EXPECT_EQ(parent.transform().ChildCount(), 0);

  // The width of 8 is divided by 4 boxes, which makes a step of 2, and index 2 lands on x 4. The
  // height comes from the first point, not the second. With zero boxes the first point's x is
  // returned.
  const engine::Vector2 third = Utils::GetRewardBoxPosition(2, 4, {0.0f, 1.0f, 0.0f}, {8.0f, 5.0f, 0.0f});
  EXPECT_FLOAT_EQ(third.x, 4.0f);
  EXPECT_FLOAT_EQ(third.y, 1.0f);
  const engine::Vector2 alone = Utils::GetRewardBoxPosition(0, 0, {3.0f, 1.0f, 0.0f}, {8.0f, 5.0f, 0.0f});
  EXPECT_FLOAT_EQ(alone.x, 3.0f) << "no division by zero boxes";
}

TEST(CounterTest, FinishesOnceAtZeroAndForceFinishForgetsTheAction) {
  int finished = 0;
  Counter counter(2, [&] { ++finished; });
  counter.Decrement();
  EXPECT_EQ(finished, 0);
  counter.Decrement();
  EXPECT_EQ(finished, 1);
  // The counter is already at zero, so one more decrement must not run the action again.
  counter.Decrement();
  EXPECT_EQ(finished, 1);
  // Runs the action even though it has already run at zero, then drops it. The second call finds
  // nothing to run, which makes two in total and not three.
  counter.ForceFinish();
  counter.ForceFinish();
  EXPECT_EQ(finished, 2);
}

TEST(CSVHelperTest, ValuesAreTypedAndLinesWithoutFirstValueSkipped) {
  // One text covers several rules: names lose the spaces around them, both line endings work, and
  // the line with an empty first value is dropped. A quoted 7 still becomes a number, and the
  // backslash disappears from the last value.
  const auto records = CSVHelper::ParseText("a, b ,c\r\n1,2.5,abc\n,9,skipped\n\"x,y\",\"7\",back\\slash\n");
  ASSERT_EQ(records.size(), 2u);
  const CsvRecord& first = records[0];
  // std::get throws when the variant holds another type, so these lines check the type chosen by
  // the parser along with the value.
  EXPECT_EQ(std::get<int>(*CSVHelper::Find(first, "a")), 1);
  EXPECT_FLOAT_EQ(std::get<float>(*CSVHelper::Find(first, "b")), 2.5f);
  EXPECT_EQ(std::get<std::string>(*CSVHelper::Find(first, "c")), "abc");
  const CsvRecord& second = records[1];
  EXPECT_EQ(std::get<std::string>(*CSVHelper::Find(second, "a")), "x,y") << "a comma inside quotes stays";
  EXPECT_EQ(std::get<int>(*CSVHelper::Find(second, "b")), 7);
  EXPECT_EQ(std::get<std::string>(*CSVHelper::Find(second, "c")), "backslash");

  EXPECT_TRUE(CSVHelper::ParseText("a,b,c").empty());
  EXPECT_TRUE(CSVHelper::ParseText("").empty());
  EXPECT_EQ(CSVHelper::WriteText(CSVHelper::ParseText("a,b\n1,x")), "a,b\n1,x");
}

TEST(LogHelperTest, WritesNothingWithoutASinkAndReachesAnInstalledOne) {
  core::LogCapture engineLog;
  LogHelper::WriteLog("[Test]: nobody hears this");
  EXPECT_TRUE(engineLog.Entries().empty());

  std::vector<std::pair<core::LogLevel, std::string>> heard;
  // The sink writes to a local list by reference, so the previous sink must be put back before
  // that list goes out of scope.
  const auto previous = LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    heard.emplace_back(level, std::string(message));
  });
  LogHelper::WriteWarning("[Test]: low lives");
  // A value that is not text is accepted as well and reaches the sink as "42".
  LogHelper::WriteError(42);
  LogHelper::SetSink(previous);
  LogHelper::WriteLog("[Test]: after");
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_pair(core::LogLevel::Warning, std::string("[Test]: low lives")));
  EXPECT_EQ(heard[1], std::make_pair(core::LogLevel::Error, std::string("42")));
  EXPECT_TRUE(engineLog.Entries().empty());
}

}  // namespace
}  // namespace tilvane::app
