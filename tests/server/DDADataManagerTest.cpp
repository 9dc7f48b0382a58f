/*
 * Checks that difficulty data written field by field is converted to the type of the field, kept
 * per level context and saved on the device. Values go in through the manager as a variant-like
 * Value, land in a record in the player preferences, and come back either through the manager or
 * straight from that record. Restarting between writing and reading proves that the data came from
 * the saved store and not from memory.
 */
#include "server/DDADataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/config/SecurityConfig.h"
#include "platform/device/PlayerPrefs.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::server {
namespace {

using app::CoreLevelContext;
using Value = DDADataManager::Value;

// Members are built in declaration order before the constructor body calls Start, so the harness
// and the security settings are ready when the preferences are made.
class DDADataManagerTest : public ::testing::Test {
 protected:
  DDADataManagerTest() { Start(); }

  void Start() {
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    // The manager outlives a restart while the preferences do not, so it has to be pointed at the
    // new object each time.
    manager.SetPlayerPrefsManager(*prefs);
  }
  // As if the game ran again on the same device.
  void Restart() {
    // The preferences go before the device store under them is closed, and the store is reopened
    // on the same folder so that the saved data is found again.
    prefs.reset();
    device::PlayerPrefs::Close();
    device::PlayerPrefs::Open(harness.DataDir());
    Start();
  }

  testing::Harness harness;
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  DDADataManager manager;
};

TEST_F(DDADataManagerTest, EachFieldIsConvertedToItsTypeAndSurvivesARestart) {
  // The date needs 64 bits; the calls below mix types on purpose, such as the double 7.0 for a
  // whole-number field, which is stored as 7.
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelFirstLoseDate, std::int64_t{638400000000000000});
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelSinkCoins, 120);
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelDuration, 2.5);
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelFirstSession, 7.0);
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelFirstDay, 3);
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelRevenue, 990);
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::levelDDAPointsHistory, Value(std::vector<float>{1.5f, 2.0f}));
  manager.SetField(CoreLevelContext::NL, DDAFieldEnum::loseCountInCurrentLevel, 4);
  Restart();

  const storage::DDAContextData& record = prefs->DDAData->GetDDaContextData(CoreLevelContext::NL);
  EXPECT_EQ(record.context, CoreLevelContext::NL);
  EXPECT_EQ(record.levelFirstLoseDate, 638400000000000000);
  EXPECT_EQ(record.levelSinkCoins, 120);
  EXPECT_FLOAT_EQ(record.levelDuration, 2.5f);
  EXPECT_EQ(record.levelFirstSession, 7);
  EXPECT_EQ(record.levelFirstDay, 3);
  EXPECT_EQ(record.levelRevenue, 990);
  EXPECT_EQ(record.levelDDAPointsHistory, (std::vector<float>{1.5f, 2.0f}));
  EXPECT_EQ(record.loseCountInCurrentLevel, 4);

  // Reading does not mirror the type that was written: whole numbers come back as int64 and
  // fractions as double. 120 went in as an int, and 2.5 is exact in float, so plain equality
  // holds.
  EXPECT_EQ(manager.GetField(CoreLevelContext::NL, DDAFieldEnum::levelSinkCoins), Value(std::int64_t{120}));
  EXPECT_EQ(manager.GetField(CoreLevelContext::NL, DDAFieldEnum::levelDuration), Value(2.5));
  EXPECT_EQ(manager.GetField(CoreLevelContext::NL, DDAFieldEnum::levelDDAPointsHistory),
            Value(std::vector<float>{1.5f, 2.0f}));
}

TEST_F(DDADataManagerTest, AMissingRecordStartsWithItsDefaults) {
  EXPECT_EQ(manager.GetField(CoreLevelContext::MedalRace, DDAFieldEnum::levelFirstLoseDate), Value(std::int64_t{-1}));
  EXPECT_EQ(manager.GetField(CoreLevelContext::MedalRace, DDAFieldEnum::levelFirstSession), Value(std::int64_t{0}));
  Restart();
  // Two reads of the same context made one record, so the second read found the first one's
  // record.
  EXPECT_EQ(prefs->DDAData->GetDataModel().ddaData.size(), 1u) << "made and saved when first asked for";
}

TEST_F(DDADataManagerTest, ContextsKeepTheirOwnRecords) {
  manager.SetField(CoreLevelContext::Main, DDAFieldEnum::loseCountInCurrentLevel, 2);
  manager.SetField(CoreLevelContext::MedalRace, DDAFieldEnum::loseCountInCurrentLevel, 5);
  EXPECT_EQ(manager.GetField(CoreLevelContext::Main, DDAFieldEnum::loseCountInCurrentLevel), Value(std::int64_t{2}));
  EXPECT_EQ(manager.GetField(CoreLevelContext::MedalRace, DDAFieldEnum::loseCountInCurrentLevel),
            Value(std::int64_t{5}));
}

TEST_F(DDADataManagerTest, AValueOutsideTheEnumerationDoesNothing) {
  const auto unknown = static_cast<DDAFieldEnum>(8);
  manager.SetField(CoreLevelContext::Main, unknown, 3);
  EXPECT_FALSE(manager.GetField(CoreLevelContext::Main, unknown).has_value());
  // Neither the write nor the read of an unknown field may create a record as a side effect.
  EXPECT_TRUE(prefs->DDAData->GetDataModel().ddaData.empty());
}

TEST_F(DDADataManagerTest, AValueTheFieldCannotTakeIsRefusedAndNothingIsSaved) {
  manager.SetField(CoreLevelContext::Main, DDAFieldEnum::levelSinkCoins, 10);
  // A value of the wrong shape, a list for a number or a number for a list, raises
  // invalid_argument; a number too large for the field raises out_of_range.
  EXPECT_THROW(manager.SetField(CoreLevelContext::Main, DDAFieldEnum::levelSinkCoins, Value(std::vector<float>{1})),
               std::invalid_argument);
  EXPECT_THROW(manager.SetField(CoreLevelContext::Main, DDAFieldEnum::levelDDAPointsHistory, 3), std::invalid_argument);
  // 1 << 40 is 1099511627776, far above the 32-bit maximum of 2147483647. The cast comes first
  // because shifting a plain int that far is undefined.
  EXPECT_THROW(manager.SetField(CoreLevelContext::Main, DDAFieldEnum::levelSinkCoins, std::int64_t{1} << 40),
               std::out_of_range);
  EXPECT_THROW(manager.SetField(CoreLevelContext::Main, DDAFieldEnum::levelRevenue, 1e300), std::out_of_range);
  // The earlier 10 is still there, so the refused writes changed nothing.
  EXPECT_EQ(manager.GetField(CoreLevelContext::Main, DDAFieldEnum::levelSinkCoins), Value(std::int64_t{10}));
}

}  // namespace
}  // namespace tilvane::server
