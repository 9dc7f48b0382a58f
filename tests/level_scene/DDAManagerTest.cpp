/*
 * Checks difficulty adjustment from stored statistics to chosen actions. Parameter handlers turn a
 * context's record into points, which are blended with the history of earlier wins and select a
 * segment of the cohort's model, whose actions are returned. OnLoseLevel and OnWinLevel update
 * that same record. The fixture binds player data, cohort, configs and reader, and DDAInstaller
 * supplies the manager. Bindings are fixed once Build has run, while records and cohort may change
 * afterwards and affect the next call.
 */
#include "level_scene/DDAManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "level_scene/testing/Fakes.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "app/config/ConfigsContainer.h"
#include "level_scene/DDAConfigsProvider.h"
#include "level_scene/DDAInstaller.h"
#include "level_scene/ParameterHandler.h"
#include "platform/di/Context.h"
#include "server/DDADataManager.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/MedalRaceData.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using server::DDAFieldEnum;

DDAParameter Parameter(DDAParameterType type, float coefficient, std::vector<float> sub = {}) {
  return {type, coefficient, std::move(sub)};
}

// With extraMoves at 0 the segment has no actions, so selecting it yields an empty list.
DDASegment Segment(float min, float max, int extraMoves = 0) {
  DDASegment segment{min, max, {}};
  if (extraMoves > 0) segment.actions.push_back({ActionContext::CoreGame, CoreGameActionType::ExtraMove, {extraMoves}});
  return segment;
}

// A row with isDefault set serves players whose cohort matches no row.
DDAModelCohort Model(std::string cohort, bool isDefault, std::vector<DDAParameter> parameters,
                     std::vector<DDASegment> segments) {
  DDAModelCohort row;
  row.cohort = std::move(cohort);
  row.useInDefaultCohort = isDefault;
  row.model = {std::move(parameters), std::move(segments)};
  return row;
}

class DDAManagerTest : public testing::PlayerDataTest {
 protected:
  DDAManagerTest() {
    ddaDataManager.SetPlayerPrefsManager(*prefs);
    // The two rows have different limits, 3 and 4, and neither equals a remote limit used below,
    // so a result shows which source and row it came from.
    local.itemGenerationConfig.generatorConfigs.resize(2);
    local.itemGenerationConfig.generatorConfigs[0].cohort = "Default";
    local.itemGenerationConfig.generatorConfigs[0].useInDefaultCohort = true;
    local.itemGenerationConfig.generatorConfigs[0].maxNumberOfRepeatingItems = 3;
    local.itemGenerationConfig.generatorConfigs[1].cohort = "B";
    local.itemGenerationConfig.generatorConfigs[1].maxNumberOfRepeatingItems = 4;
  }

  // Call once per test, after setting withReader: it binds into the fixture's single context and
  // starts it. The returned manager belongs to that context.
  DDAManager& Build() {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    c.Bind<app::ConfigsContainer>().FromInstance(configsContainer);
    c.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    c.Bind<app::DifficultyAdjustmentConfigs>().FromInstance(local);
    if (withReader) c.Bind<IPublicDataReader>().FromInstance(reader);
    context.AddInstaller<DDAInstaller>();
    context.Start();
    return context.Container().Resolve<DDAManager>();
  }
  DDAManager& BuildWith(DDAConfigs configs, CoreLevelContext forContext = CoreLevelContext::Main) {
    DDAManager& manager = Build();
    // Set after the start, which is early enough because the model is looked up when actions are
    // requested.
    context.Container().Resolve<DDAConfigsProvider>().SetDDAConfigs(forContext, std::move(configs));
    return manager;
  }
  // Gives the raw value before the coefficient is applied; GetParameterPoint includes the
  // coefficient.
  float Value(DDAManager& manager, DDAParameter parameter, CoreLevelContext ctx = CoreLevelContext::Main) {
    return manager.GetParameterStrategy(parameter.parameterType).GetParameterValue(parameter, ctx);
  }
  // A reference into the stored data, so what a test writes through it is what the manager reads.
  storage::DDAContextData& Record(CoreLevelContext ctx = CoreLevelContext::Main) {
    return prefs->DDAData->GetDDaContextData(ctx);
  }

  server::DDADataManager ddaDataManager;
  app::ConfigsContainer configsContainer;
  testing::FakePlayerCohort cohort;
  testing::FakePublicDataReader reader;
  app::DifficultyAdjustmentConfigs local;
  bool withReader = true;
  // Declared last and so destroyed first, before the members that were bound into it as instances.
  di::Context context;
};

TEST_F(DDAManagerTest, HistoryIsBlendedWithLaterWinsWeighingMore) {
  DDAManager& manager = BuildWith({{Model("Default", true, {}, {Segment(0, 10)})}, 0.6f, 0.4f});
  // The point passes whole; weighing it by 0.4 without a history would give 2.
  EXPECT_FLOAT_EQ(manager.GetAugmentedValueWithHistory(5, CoreLevelContext::Main), 5.0f) << "no history: the point";

  Record().levelDDAPointsHistory = {2, 4};  // m = (1*2 + 2*4) / 3 = 10/3
  EXPECT_NEAR(manager.GetAugmentedValueWithHistory(5, CoreLevelContext::Main), 10.0 / 3 * 0.6 + 0.4 * 5, 1e-5);
  // The same sum by hand: 10/3 * 0.6 = 2 from the history plus 0.4 * 5 = 2 from the present point.
  EXPECT_NEAR(manager.GetAugmentedValueWithHistory(5, CoreLevelContext::Main), 4.0f, 1e-5);
}

TEST_F(DDAManagerTest, ASegmentHoldsItsUpperBoundButNotItsLowerOneAndTheLastTakesTheRest) {
  const DDAModel model{{}, {Segment(0, 2, 1), Segment(2, 5, 2)}};
  struct Case {
    float value;
    int moves;
  };
  // 2 is still in the first segment and 2.01 in the second. 7, 0 and -3 lie in neither, since 0 is
  // the excluded lower bound of the first, and go to the last segment.
  for (const Case& c : {Case{2, 1}, Case{1.5f, 1}, Case{2.01f, 2}, Case{5, 2}, Case{7, 2}, Case{0, 2}, Case{-3, 2}}) {
    const DDASegment& segment = model.GetSegment(c.value);
    EXPECT_EQ(segment.actions.front().intParameters.front(), c.moves) << "value " << c.value;
  }
  // The result refers into the model's own list, so the model must outlive it.
  EXPECT_EQ(&model.GetSegment(7), &model.segments.back());
  // Without segments there is no last one to fall back on.
  EXPECT_THROW(DDAModel().GetSegment(1), std::out_of_range);
}

TEST_F(DDAManagerTest, ParameterValuesFollowTheirRules) {
  DDAManager& manager = Build();
  storage::DDAContextData& record = Record();
  // The first entry is the value for no revenue, then come pairs of inclusive upper bound and
  // value, then the value above all bounds. 100 gives 1, 101 gives 2 and 900 gives 3.
  const std::vector<float> revenueBands = {0.5f, 100, 1, 500, 2, 3};
  // Same layout for the spent share, sink / (sink + coins held): 9 for nothing spent, 1 up to
  // 0.25, 2 up to 0.5, 3 up to 0.75, otherwise 4.
  const std::vector<float> shareBands = {9, 0.25f, 1, 0.5f, 2, 0.75f, 3, 4};
  prefs->ResourcesData->SetCoins(0);

  record.levelSinkCoins = 30;
  // 30 / 0 is infinite, and C++ does not define converting that to an integer, so the handler has
  // to produce this lowest value deliberately.
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSink, 1, {0, 0, 0, 0, 0})),
            static_cast<float>(std::numeric_limits<std::int32_t>::min()))
      << "coins over a zero divisor";
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSink, 1, {7, 0, 0, 0, 0})), 4.0f) << "30/7 cut";
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSink, 1, {-7, 0, 0, 0, 0})), -4.0f) << "toward zero";
  // 30 / 1e-30 is about 3e31: finite, but far outside the integer range.
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSink, 1, {1e-30f, 0, 0, 0, 0})),
            static_cast<float>(std::numeric_limits<std::int32_t>::min()))
      << "a quotient beyond 32 bits counts as an infinite one";
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSinkPercentage, 1, shareBands)), 4.0f)
      << "everything spent: the last band";
  prefs->ResourcesData->SetCoins(90);  // share 30/120 = 0.25
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSinkPercentage, 1, shareBands)), 1.0f);

  record.levelSinkCoins = 0;
  // 0 / 0 is not a number and counts as 0, unlike the infinite quotient above.
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSink, 1, {0, 0, 0, 0, 0})), 0.0f) << "0 / 0";
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSinkPercentage, 1, shareBands)), 9.0f) << "none spent";
  prefs->ResourcesData->SetCoins(0);
  // With no coins spent or held there is no share to compute; the result is the last band, not the
  // 9 given for a share of 0.
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelCoinSinkPercentage, 1, shareBands)), 4.0f)
      << "nothing spent of nothing";

  // The value is the base 3 logarithm of the minutes: 27 gives 3 and 9 gives 2. Half a minute
  // would come out negative and is held at 0.
  for (const auto& [minutes, expected] : std::vector<std::pair<float, float>>{{27, 3}, {9, 2}, {0.5f, 0}, {1, 0}}) {
    record.levelDuration = minutes;
    EXPECT_FLOAT_EQ(Value(manager, Parameter(DDAParameterType::LevelSessionDuration, 1)), expected) << minutes << " min";
  }

  for (const auto& [revenue, expected] : std::vector<std::pair<int, float>>{{0, 0.5f}, {100, 1}, {101, 2}, {900, 3}}) {
    record.levelRevenue = revenue;
    EXPECT_FLOAT_EQ(Value(manager, Parameter(DDAParameterType::LevelRevenue, 1, revenueBands)), expected) << revenue;
  }

  // A negative count is raised to 0 and does not lower the point.
  record.loseCountInCurrentLevel = -2;
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelAttempt, 1)), 0.0f);
  record.loseCountInCurrentLevel = 3;
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelAttempt, 1)), 3.0f);
  // The point is value times coefficient: 3 * 1.5 = 4.5.
  EXPECT_EQ(manager.GetParameterStrategy(DDAParameterType::LevelAttempt)
                .GetParameterPoint(Parameter(DDAParameterType::LevelAttempt, 1.5f), CoreLevelContext::Main),
            4.5f);

  prefs->AnalyticsData->SetSession(12);
  prefs->AnalyticsData->SetAge(9);
  record.levelFirstSession = 4;
  record.levelFirstDay = 2;
  // Sessions count in full, 12 - 4 = 8, while the age difference is halved: (9 - 2) / 2 = 3.5.
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelSessionDiff, 1)), 8.0f);
  EXPECT_EQ(Value(manager, Parameter(DDAParameterType::LevelAgeDiff, 1)), 3.5f);
}

TEST_F(DDAManagerTest, LevelNumberDividesTheContextsLevelAndFallsBackTo100) {
  DDAManager& manager = Build();
  // Different levels per context show which one was read: 125 / 50 = 2.5 for Main, 30 / 10 = 3 for
  // the medal race.
  prefs->CoreGameData->SetCurrentLevel(125);
  prefs->MedalRaceData->SetCurrentLevelNumber(30);
  std::vector<std::string>& messages = CaptureLog();

  EXPECT_FLOAT_EQ(Value(manager, Parameter(DDAParameterType::LevelNumber, 1, {50})), 2.5f);
  // A zero divisor is replaced by 100 without a message; a missing divisor gives the same 1.25 but
  // is logged.
  EXPECT_FLOAT_EQ(Value(manager, Parameter(DDAParameterType::LevelNumber, 1, {0})), 1.25f);
  EXPECT_FLOAT_EQ(Value(manager, Parameter(DDAParameterType::LevelNumber, 1, {10}), CoreLevelContext::MedalRace), 3.0f);
  EXPECT_TRUE(messages.empty());
  EXPECT_FLOAT_EQ(Value(manager, Parameter(DDAParameterType::LevelNumber, 1)), 1.25f) << "no divisor: 100";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("[LevelNumberHandler]"), std::string::npos);
}

TEST_F(DDAManagerTest, ARuleReadingMissingSubParametersFailsNamingThem) {
  DDAManager& manager = Build();
  // The lists go straight to the handlers, past the provider's Validate, so the handlers must
  // check the length themselves. The first has four entries where the coin sink needs five.
  for (const DDAParameter& p : {Parameter(DDAParameterType::LevelCoinSink, 1, {5, 0, 0, 0}),
                                Parameter(DDAParameterType::LevelCoinSinkPercentage, 1, {0, 1, 2}),
                                Parameter(DDAParameterType::LevelRevenue, 1, {0})}) {
    try {
      Value(manager, p);
      ADD_FAILURE() << "type " << static_cast<int>(p.parameterType) << " read past its list";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("subParameters"), std::string::npos) << e.what();
    }
  }
}

TEST_F(DDAManagerTest, EveryParameterTypeHasItsHandlerAndNoneHasNot) {
  DDAManager& manager = Build();
  // These numbers are the full range of handled types; a new type needs this bound and the 109
  // probe below moved up.
  for (int type = 101; type <= 108; ++type)
    EXPECT_EQ(manager.GetParameterStrategy(static_cast<DDAParameterType>(type)).Type(),
              static_cast<DDAParameterType>(type));
  for (const auto type : {DDAParameterType::None, static_cast<DDAParameterType>(109)}) {
    try {
      manager.GetParameterStrategy(type);
      ADD_FAILURE() << "no handler expected";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "type");
    }
  }
}

TEST_F(DDAManagerTest, TheCohortsModelChoosesTheSegmentsActions) {
  // Two losses give point 2 in the default row, inside (1, 3], so 2 extra moves. Row B doubles
  // them to 4, inside (1, 100], so 4 moves. There is no history, so the two 0.5 weights do not
  // come into play.
  DDAConfigs configs{{Model("Default", true, {Parameter(DDAParameterType::LevelAttempt, 1)},
                            {Segment(-100, 1), Segment(1, 3, 2), Segment(3, 100, 5)}),
                      Model("B", false, {Parameter(DDAParameterType::LevelAttempt, 2)},
                            {Segment(-100, 1), Segment(1, 100, 4)})},
                     0.5f, 0.5f};
  DDAManager& manager = BuildWith(configs);
  EXPECT_TRUE(manager.GetDDAActions(CoreLevelContext::Main).empty()) << "no loss yet";

  Record().loseCountInCurrentLevel = 2;
  // NL uses the model set for Main, but its own record still has no losses, so its point falls in
  // the segment without actions.
  std::vector<DDAAction> actions = manager.GetDDAActions(CoreLevelContext::NL);
  EXPECT_TRUE(actions.empty()) << "the NL record is its own";
  actions = manager.GetDDAActions(CoreLevelContext::Main);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].intParameters, std::vector<int>{2});

  cohort.Set("B");
  EXPECT_EQ(manager.GetDDAActions(CoreLevelContext::Main).at(0).intParameters, std::vector<int>{4});
  cohort.Set("Z");
  EXPECT_EQ(manager.GetDDAActions(CoreLevelContext::Main).at(0).intParameters, std::vector<int>{2}) << "default row";
}

TEST_F(DDAManagerTest, AContextWithoutAModelIsAClearError) {
  // No model is set and the configs container is empty, so there is nothing to choose a segment
  // from.
  DDAManager& manager = Build();
  EXPECT_THROW(manager.GetDDAActions(CoreLevelContext::MedalRace), std::runtime_error);
}

TEST_F(DDAManagerTest, AWinRecordsTheLevelPointKeepsTenAndResetsTheStatistics) {
  DDAManager& manager = BuildWith({{Model("Default", true, {Parameter(DDAParameterType::LevelAttempt, 2)},
                                         {Segment(0, 10)})},
                                   0.5f, 0.5f});
  storage::DDAContextData& record = Record();
  record.levelDDAPointsHistory = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  record.levelFirstLoseDate = 123;
  record.levelSinkCoins = 40;
  record.levelDuration = 12;
  record.levelFirstSession = 3;
  record.levelFirstDay = 2;
  record.levelRevenue = 500;
  record.loseCountInCurrentLevel = 3;

  manager.OnWinLevel(CoreLevelContext::Main);

  const storage::DDAContextData& after = Record();
  // The new point is 3 losses * 2 = 6, stored unblended: mixed with the old history's weighted
  // mean of 7 it would be 6.5. The list was full, so the oldest entry, 1, drops out.
  EXPECT_EQ(after.levelDDAPointsHistory, (std::vector<float>{2, 3, 4, 5, 6, 7, 8, 9, 10, 6}));
  // -1 means not yet set, for the first loss, session and day alike; the accumulated amounts
  // return to 0.
  EXPECT_EQ(after.levelFirstLoseDate, -1);
  EXPECT_EQ(after.levelSinkCoins, 0);
  EXPECT_EQ(after.levelDuration, 0.0f);
  EXPECT_EQ(after.levelFirstSession, -1);
  EXPECT_EQ(after.levelFirstDay, -1);
  EXPECT_EQ(after.levelRevenue, 0);
  EXPECT_EQ(after.loseCountInCurrentLevel, 3) << "progression resets it, not the win";
}

TEST_F(DDAManagerTest, ALossStampsTheFirstLossOnceAndAddsTheMinutes) {
  DDAManager& manager = Build();
  manager.OnLoseLevel(2.5f, CoreLevelContext::Main);
  const std::int64_t first = Record().levelFirstLoseDate;
  EXPECT_GT(first, 0);
  // Without moving the clock, a second stamp could equal the first and go unnoticed.
  harness.Clock().Advance(std::chrono::hours(1));
  manager.OnLoseLevel(1.0f, CoreLevelContext::Main);
  EXPECT_EQ(Record().levelFirstLoseDate, first);
  EXPECT_FLOAT_EQ(Record().levelDuration, 3.5f);
}

TEST_F(DDAManagerTest, TheRemoteGenerationLimitsReplaceTheLocalOnesOnceRead) {
  DDAManager& manager = Build();
  ASSERT_EQ(reader.reads.size(), 1u) << "started by the container's initialisation";
  EXPECT_EQ(reader.reads[0].collection, "match3Configs");
  EXPECT_EQ(reader.reads[0].key, "difficultyAdjustment");
  EXPECT_EQ(manager.GetItemGeneratorConfig().maxNumberOfRepeatingItems, 3) << "local until read";

  reader.Answer(R"({"itemGenerationConfig":{"generatorConfigs":[
      {"cohort":"Default","useInDefaultCohort":true,"maxNumberOfRepeatingItems":2},
      {"cohort":"B","useInDefaultCohort":false,"maxNumberOfRepeatingItems":6}]}})");
  EXPECT_TRUE(manager.HasRemoteConfigs());
  EXPECT_EQ(manager.GetItemGeneratorConfig().maxNumberOfRepeatingItems, 2);
  // The cohort is read at each request, so the change applies without a new read.
  cohort.Set("B");
  EXPECT_EQ(manager.GetItemGeneratorConfig().maxNumberOfRepeatingItems, 6);
}

TEST_F(DDAManagerTest, AnEmptyOrUnreadableRemoteDocumentKeepsTheLocalLimits) {
  struct Case {
    const char* text;
    bool logged;
  };
  // Empty text counts as no remote document and stays quiet. The other three are logged, including
  // the well-formed document whose generator list is empty.
  for (const Case& c : {Case{"", false}, Case{"not json", true}, Case{"[1,2]", true},
                        Case{R"({"itemGenerationConfig":{"generatorConfigs":[]}})", true}}) {
    SCOPED_TRACE(c.text);
    // Each case needs its own start, because the remote read is issued when the context starts.
    di::Context fresh;
    std::vector<std::string>& messages = CaptureLog();
    // Drops messages from earlier cases, which would otherwise be taken for this one's.
    messages.clear();
    testing::FakePublicDataReader freshReader;
    di::DiContainer& container = fresh.Container();
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<server::DDADataManager>().FromInstance(ddaDataManager);
    container.Bind<app::ConfigsContainer>().FromInstance(configsContainer);
    container.Bind<storage::IPlayerCohort>().FromInstance(cohort);
    container.Bind<app::DifficultyAdjustmentConfigs>().FromInstance(local);
    container.Bind<IPublicDataReader>().FromInstance(freshReader);
    fresh.AddInstaller<DDAInstaller>();
    fresh.Start();
    DDAManager& manager = container.Resolve<DDAManager>();
    freshReader.Answer(c.text);
    EXPECT_FALSE(manager.HasRemoteConfigs());
    EXPECT_EQ(manager.GetItemGeneratorConfig().maxNumberOfRepeatingItems, 3);
    const bool logged = !messages.empty() && messages.back().find("match3Configs/difficultyAdjustment") != std::string::npos;
    EXPECT_EQ(logged, c.logged);
  }
}

TEST_F(DDAManagerTest, WithoutAReaderOnlyTheLocalLimitsServe) {
  // Must come before Build, which decides there whether to bind the reader.
  withReader = false;
  DDAManager& manager = Build();
  EXPECT_TRUE(reader.reads.empty());
  EXPECT_EQ(manager.GetItemGeneratorConfig().maxNumberOfRepeatingItems, 3);
}

}  // namespace
}  // namespace tilvane::level
