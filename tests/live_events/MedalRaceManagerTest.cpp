/*
 * Checks how MedalRaceManager obtains the winners of the last race and how it looks up a prize row
 * by its id. A storage held in memory answers the manager's read, which Initialize starts, and
 * records the key, collection and owner flag that were asked for. The text then goes through the
 * same rules as ReceiveWinnersNames: a record of exactly three names replaces the kept one, and
 * anything else leaves it as it was. Bindings must be in place before the manager is resolved, and
 * one test leaves the storage unbound on purpose.
 */
#include "live_events/medal_race/MedalRaceManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/config/MedalRaceConfig.h"
#include "platform/di/DiContainer.h"
#include "storage/IServerStorage.h"

namespace tilvane::live_events {
namespace {

// Answers every read at once with the document set by the test (none: the server has no such document).
class WinnersStorage final : public storage::IServerStorage {
 public:
  struct ReadCall {
    std::string key;
    std::string collection;
    bool adminUserId;
  };
  // Without a value the server has no document, while an empty text is a document without content.
  // The two take different paths through Read, and both must end without winners.
  std::optional<std::string> document;
  std::vector<ReadCall> reads;

  async::Task<std::optional<bool>> Write(storage::StorageItem, bool, bool, bool, bool, bool) override { co_return true; }
  // The key and collection are taken by value, so the coroutine owns them for as long as it lives.
  // They are copied into the record first because both are needed again for the returned item.
  async::Task<std::optional<storage::StorageItem>> Read(std::string key, std::string collection, std::string,
                                                        bool adminUserId, bool) override {
    reads.push_back({key, collection, adminUserId});
    if (!document) co_return std::nullopt;
    co_return storage::StorageItem(collection, key, *document, storage::PermissionType::Public);
  }
};

// The ids "gold" and "silver" have rows in the fixture's config and "bronze" has none, so a
// winners record may name a prize that the lookup does not find.
constexpr const char* kThreeWinners = R"({"winnersNames": ["Sara", "Omid", "Nika"], "lotteryWinnerName": "Dara",
  "firstPrizeId": "gold", "secondPrizeId": "silver", "thirdPrizeId": "bronze", "lotteryPrizeId": "lucky",
  "lastEventName": "Spring Race"})";

class MedalRaceManagerTest : public testing::Test {
 protected:
  MedalRaceManagerTest() {
    app::MedalRaceLeaderboardReward gold;
    // Two rows share the id "gold" and differ in their image, so the image tells which of them a
    // lookup returned.
    gold.rewardId = "gold";
    gold.loadingPrizeImage = "prize_gold";
    app::MedalRaceLeaderboardReward secondGold = gold;
    secondGold.loadingPrizeImage = "prize_gold_again";
    app::MedalRaceLeaderboardReward silver;
    silver.rewardId = "silver";
    config.medalRaceLeaderboardPrizes = {gold, secondGold, silver};
  }

  // Completes the bindings and only then resolves the manager. Each test calls it once, since it
  // adds bindings to the fixture's one container. Passing false leaves the storage interface
  // unbound.
  MedalRaceManager& Make(bool withStorage = true) {
    if (withStorage) container.Bind<storage::IServerStorage>().FromInstance(storage);
    container.Bind<app::MedalRaceConfig>().FromInstance(config);
    container.Bind<MedalRaceManager>().AsSingle();
    return container.Resolve<MedalRaceManager>();
  }

  WinnersStorage storage;
  app::MedalRaceConfig config;
  di::DiContainer container;
};

TEST_F(MedalRaceManagerTest, StartingReadsTheLastRacesWinnersFromTheServersPublicDocument) {
  storage.document = kThreeWinners;
  MedalRaceManager& manager = Make();
  // Resolving the manager reads nothing. The winners arrive when Initialize runs.
  EXPECT_FALSE(manager.HasGotWinners());
  manager.Initialize();

  ASSERT_EQ(storage.reads.size(), 1u);
  EXPECT_EQ(storage.reads[0].collection, "medalrace");
  EXPECT_EQ(storage.reads[0].key, "winners");
  EXPECT_TRUE(storage.reads[0].adminUserId) << "the document is the server's, not the player's";
  ASSERT_TRUE(manager.HasGotWinners());
  const app::WinnersNames& winners = manager.GetWinnersNames();
  EXPECT_EQ(winners.winnersNames, (std::vector<std::string>{"Sara", "Omid", "Nika"}));
  EXPECT_EQ(winners.firstPrizeId, "gold");
  EXPECT_EQ(winners.thirdPrizeId, "bronze");
  EXPECT_EQ(winners.lastEventName, "Spring Race");
}

TEST_F(MedalRaceManagerTest, OnlyARecordOfExactlyThreeWinnersIsKept) {
  struct Case {
    const char* label;
    std::optional<std::string> document;
  };
  const Case cases[] = {
      {"no document", std::nullopt},
      {"an empty document", ""},
      {"two names", R"({"winnersNames": ["Sara", "Omid"], "lastEventName": "Spring Race"})"},
      {"four names", R"({"winnersNames": ["Sara", "Omid", "Nika", "Dara"]})"},
      {"not JSON", "{winnersNames: ["},
      {"an array", R"(["Sara", "Omid", "Nika"])"},
      {"names that are not texts", R"({"winnersNames": [1, 2, 3]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a container and a manager of its own, so winners kept by one case could not
    // hide a failure in the next.
    di::DiContainer own;
    WinnersStorage server;
    server.document = c.document;
    own.Bind<storage::IServerStorage>().FromInstance(server);
    own.Bind<MedalRaceManager>().AsSingle();
    MedalRaceManager& manager = own.Resolve<MedalRaceManager>();
    manager.Initialize();
    // The read takes place in every case, which shows that the record was turned down for its
    // content and not because nobody asked.
    EXPECT_EQ(server.reads.size(), 1u);
    EXPECT_FALSE(manager.HasGotWinners());
  }
}

TEST_F(MedalRaceManagerTest, ADocumentThatIsNotKeptLeavesThePreviousWinners) {
  MedalRaceManager& manager = Make();
  ASSERT_TRUE(manager.ReceiveWinnersNames(kThreeWinners));
  // A valid document with a single name and a text that is not JSON both return false, and neither
  // may clear the three names kept before.
  EXPECT_FALSE(manager.ReceiveWinnersNames(R"({"winnersNames": ["Kian"]})"));
  EXPECT_FALSE(manager.ReceiveWinnersNames("not json"));
  EXPECT_TRUE(manager.HasGotWinners());
  EXPECT_EQ(manager.GetWinnersNames().winnersNames.front(), "Sara");
}

TEST_F(MedalRaceManagerTest, APrizeIsTheFirstLeaderboardRowWithItsRewardId) {
  MedalRaceManager& manager = Make();
  const app::MedalRaceLeaderboardReward* gold = manager.GetRewardWithId("gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->loadingPrizeImage, "prize_gold");
  EXPECT_NE(manager.GetRewardWithId("silver"), nullptr);
  // An id without a row, as well as an empty id, gives a null pointer, so callers have to check
  // the result.
  EXPECT_EQ(manager.GetRewardWithId("bronze"), nullptr);
  EXPECT_EQ(manager.GetRewardWithId(""), nullptr);
}

TEST_F(MedalRaceManagerTest, WithoutTheServersStorageNothingIsReadAndNoWinnersAreKnown) {
  MedalRaceManager& manager = Make(false);
  manager.Initialize();
  // The storage object exists here but was not bound, so an empty list of reads shows that the
  // manager never reached it.
  EXPECT_TRUE(storage.reads.empty());
  EXPECT_FALSE(manager.HasGotWinners());
}

}  // namespace
}  // namespace tilvane::live_events
