// The reward pass's analytics: the family passes each call to its services in order (a final chest as a golden
// chest claim), the in-house parameters name every reward as the schema does, and the attribution service's
// events carry them as lower-case text with their source transactions, sent only under the token setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AdjustRewardPassEventEmitter.h"
#include "analytics/IRewardPassEventEmitter.h"
#include "analytics/NuvelaRewardPassEvent.h"
#include "analytics/RewardPassEventEmitter.h"
#include "app/config/SecurityConfig.h"
#include "platform/di/Context.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::analytics {
namespace {

using app::ResourceType;
using app::RewardContent;
using app::RewardType;
using services::AnalyticsEvent;

// Checks the reward pass analytics in two setups. Two recording providers behind
// RewardPassEventEmitter show the order in which one call reaches the services. A fixture with
// stored pass data and a recorder then checks the parameter lists built by NuvelaRewardPassEvent,
// and the events that calls on the family leave in the recorder under "Adjust". The fixture stores
// the pass data before it starts the context, and the tests expect those same numbers back.
constexpr const char* TokenVariable = "TILVANE_LIVEOPS_REWARD_PASS_TOKEN";

// Other fields keep the values RewardContent starts with, which is why the coin claim in the first
// test prints no chest items.
RewardContent Resource(ResourceType type, int amount) {
  RewardContent r;
  r.rewardType = RewardType::Resource;
  r.resourceType = type;
  r.amount = amount;
  return r;
}

// Serves the kinds that need no resource or amount. A caller that needs more fills in the returned
// copy, as the chest case does with chestItems.
RewardContent OfType(RewardType type) {
  RewardContent r;
  r.rewardType = type;
  return r;
}

// Two of these write to one shared list, so the order of the lines shows which service was called
// first, and the name at the start of each line tells them apart.
class RecordingProvider final : public IRewardPassEventEmitter {
 public:
  // Keeps a reference to the list, so the vector must outlive the provider; the test declares it
  // first for that reason.
  RecordingProvider(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
  void OnPurchaseGoldenTicket(const std::string& sku) override { _calls.push_back(_name + " purchase " + sku); }
  // Writes the flag as 0 or 1 and the enums as their numbers, then adds each chest item as type,
  // "x" and count. With Coin as 1 and Life as 9, a chest of 200 coins and 2 lives ends in "1x200
  // 9x2".
  void OnClaimReward(bool golden, const RewardContent& content, int scenarioNumber) override {
    std::string line = _name + " claim golden=" + std::to_string(golden) +
                       " type=" + std::to_string(static_cast<int>(content.rewardType)) +
                       " scenario=" + std::to_string(scenarioNumber);
    for (const app::ShopItem& item : content.chestItems) {
      line += " " + std::to_string(static_cast<int>(item.ResourceType)) + "x" + std::to_string(item.Count);
    }
    _calls.push_back(line);
  }

 private:
  std::vector<std::string>& _calls;
  std::string _name;
};

TEST(RewardPassEventEmitterTest, PassesEveryCallToEachServiceInOrderAndAFinalChestAsAGoldenChest) {
  std::vector<std::string> calls;
  RecordingProvider first(calls, "first");
  RecordingProvider second(calls, "second");
  di::Context context;
  context.Container().Bind<IRewardPassEventEmitter>().FromInstance(first);
  // A second binding of the same interface adds a service and does not replace the first. For each
  // call the expected lines follow this binding order.
  context.Container().Bind<IRewardPassEventEmitter>().FromInstance(second);
  context.Container().Bind<RewardPassEventEmitter>().AsSingle();
  context.Start();
  RewardPassEventEmitter& family = context.Container().Resolve<RewardPassEventEmitter>();

  family.OnPurchaseGoldenTicket("rp.golden");
  family.OnClaimReward(false, Resource(ResourceType::Coin, 50), -1);
  // The caller gives only the items. The flag, the chest type and the scenario number -1 in the
  // expected lines are filled in by the family.
  family.OnClaimFinalChestReward({{ResourceType::Coin, 200}, {ResourceType::Life, 2}});

  EXPECT_EQ(calls, (std::vector<std::string>{
                       "first purchase rp.golden", "second purchase rp.golden",
                       "first claim golden=0 type=0 scenario=-1", "second claim golden=0 type=0 scenario=-1",
                       "first claim golden=1 type=3 scenario=-1 1x200 9x2",
                       "second claim golden=1 type=3 scenario=-1 1x200 9x2"}));
}

class RewardPassAnalyticsTest : public ::testing::Test {
 protected:
  RewardPassAnalyticsTest() {
    // A reference to the stored object, not a copy, so what is set here is what the classes that
    // receive prefs will read.
    storage::RewardPassData& data = *prefs.RewardPassData;
    live_events::LiveEventServerData server;
    // Each field gets a different number, so a parameter filled from the wrong field shows up:
    // liveops_starttime must come back as 2000 and liveops_minversion as 31.
    server.preStartTime = 1000;
    server.startTime = 2000;
    server.endTime = 9000;
    server.deadline = 9500;
    server.duration = 48;
    server.postActiveDuration = 6;
    server.minVersion = 31;
    data.SetLiveEventServerData(server);
    live_events::LiveEventClientData client;
    // Comes back as liveops_number 7, while the step set below comes back as activity_step 4.
    client.lastEventNumber = 7;
    data.SetLiveEventClientData(client);
    data.SetSeasonPassStep(4);

    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
    c.Bind<NuvelaRewardPassEvent>().AsSingle();
    // Bound under the interface, because that is how the family finds its services; here it is the
    // only one.
    c.Bind<IRewardPassEventEmitter>().To<AdjustRewardPassEventEmitter>().AsSingle();
    c.Bind<RewardPassEventEmitter>().AsSingle();
    context.Start();
  }
  // Runs after each test of the fixture, even a failed one. The variable belongs to the whole
  // process, so a value left behind would reach the tests that follow.
  ~RewardPassAnalyticsTest() override { ::unsetenv(TokenVariable); }

  NuvelaRewardPassEvent& Nuvela() { return context.Container().Resolve<NuvelaRewardPassEvent>(); }
  RewardPassEventEmitter& Family() { return context.Container().Resolve<RewardPassEventEmitter>(); }

  // Keeps the order and any repeated key, so comparing the result with a list also checks the
  // order of the parameters.
  static std::vector<std::string> Keys(const NuvelaRewardPassEvent::Parameters& p) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : p) keys.push_back(key);
    return keys;
  }
  // Returns a reference into p, so p must stay alive while the result is used. The first match
  // wins, and a missing key throws, which fails the test where a default value could hide the gap.
  static const AnalyticsEvent::Value& Value(const NuvelaRewardPassEvent::Parameters& p, const std::string& key) {
    for (const auto& [k, v] : p) {
      if (k == key) return v;
    }
    throw std::out_of_range(key);
  }

  // Members are built in this order and destroyed in reverse. The recorder takes its path from the
  // harness and prefs is built from security, so both must come later; the context is last, so it
  // goes away while the objects bound into it still exist.
  tilvane::testing::Harness harness;
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  storage::PlayerPrefsManager prefs{security, nullptr};
  services::AnalyticsRecorder recorder{harness.DataDir() / "analytics.jsonl"};
  di::Context context;
};

TEST_F(RewardPassAnalyticsTest, CommonParametersAreTheStoredRunsThenThePassKeys) {
  const NuvelaRewardPassEvent::Parameters p = Nuvela().GetRewardPassEventParameters();
  EXPECT_EQ(Keys(p), (std::vector<std::string>{"feature_name", "liveops_number", "liveops_prestarttime",
                                               "liveops_starttime", "liveops_endtime", "liveops_deadlinetime",
                                               "liveops_duration", "liveops_postactivation", "liveops_minversion",
                                               "activity_name", "liveops_name", "activity_step"}));
  // std::get also checks the stored type: a number kept as text would throw here instead of
  // comparing equal.
  EXPECT_EQ(std::get<std::int64_t>(Value(p, "liveops_number")), 7);
  EXPECT_EQ(std::get<std::int64_t>(Value(p, "liveops_starttime")), 2000);
  EXPECT_EQ(std::get<std::int64_t>(Value(p, "liveops_minversion")), 31);
  EXPECT_EQ(std::get<std::string>(Value(p, "activity_name")), "miniseasonpass");
  EXPECT_EQ(std::get<std::string>(Value(p, "liveops_name")), "miniseasonpass");
  EXPECT_EQ(std::get<std::int64_t>(Value(p, "activity_step")), 4);

  const NuvelaRewardPassEvent::Parameters purchase = Nuvela().GetOnPurchaseGoldenTicket("rp.golden");
  EXPECT_EQ(std::get<std::string>(Value(purchase, "item_type")), "purchase");
  EXPECT_EQ(std::get<std::string>(Value(purchase, "item_name")), "rp.golden");
  EXPECT_EQ(std::get<std::string>(Value(purchase, "activity_type")), "gold");
}

TEST_F(RewardPassAnalyticsTest, ClaimParametersNameEachRewardKind) {
  const auto hammers = Nuvela().GetOnClaimReward(false, Resource(ResourceType::HammerBooster, 3), -1);
  EXPECT_EQ(std::get<std::string>(Value(hammers, "item_type")), "powerups");
  EXPECT_EQ(std::get<std::string>(Value(hammers, "activity_type")), "normal");
  // The 12 common keys plus item_type and activity_type make 14.
  EXPECT_EQ(Keys(hammers).size(), 14u) << "nothing more for a resource";
  EXPECT_EQ(NuvelaRewardPassEvent::GetTransactionDetails(Resource(ResourceType::HammerBooster, 3)),
            (std::vector<TransactionData>{{TransactionType::Source, ResourceType::HammerBooster, 3}}));

  RewardContent scenario = OfType(RewardType::Scenario);
  const auto played = Nuvela().GetOnClaimReward(true, scenario, 812);
  EXPECT_EQ(std::get<std::string>(Value(played, "item_type")), "meta");
  EXPECT_EQ(std::get<std::string>(Value(played, "activity_type")), "gold");
  // For a scenario, item_name holds the scenario number as an integer, whereas a purchase or a
  // perk has text under the same key.
  EXPECT_EQ(std::get<std::int64_t>(Value(played, "item_name")), 812);

  const auto perk = Nuvela().GetOnClaimReward(true, OfType(RewardType::LifeLimitIncrease), -1);
  EXPECT_EQ(std::get<std::string>(Value(perk, "item_type")), "8heart");
  EXPECT_EQ(std::get<std::string>(Value(perk, "item_name")), "8heart");
  // The amount is text, but transaction_id below is an integer, so the two need different std::get
  // types.
  EXPECT_EQ(std::get<std::string>(Value(perk, "amount")), "8");
  EXPECT_EQ(std::get<std::int64_t>(Value(perk, "transaction_id")), 0);

  RewardContent chest = OfType(RewardType::Chest);
  chest.chestItems = {{ResourceType::Coin, 300}, {ResourceType::Life, 2}};
  EXPECT_EQ(NuvelaRewardPassEvent::GetItemType(chest), "chest");
  EXPECT_EQ(NuvelaRewardPassEvent::GetTransactionDetails(chest),
            (std::vector<TransactionData>{{TransactionType::Source, ResourceType::Coin, 300},
                                          {TransactionType::Source, ResourceType::Life, 2}}));
  // A chest with items counts as a source; a scenario does not, and its transaction list is empty.
  EXPECT_TRUE(NuvelaRewardPassEvent::HasSource(chest));
  EXPECT_FALSE(NuvelaRewardPassEvent::HasSource(scenario));
  EXPECT_TRUE(NuvelaRewardPassEvent::GetTransactionDetails(scenario).empty());
}

TEST_F(RewardPassAnalyticsTest, ResourceItemTypesAndTheRejectedOnes) {
  struct Case {
    ResourceType type;
    const char* itemType;
  };
  const Case cases[] = {{ResourceType::Star, "currency"},          {ResourceType::Coin, "currency"},
                        {ResourceType::InfiniteLife, "currency"},  {ResourceType::Life, "currency"},
                        {ResourceType::BombBlasterPowerUp, "powerups"}, {ResourceType::LineBlastBooster, "powerups"},
                        {ResourceType::InfiniteBombBlaster, "powerups"}, {ResourceType::ExtraMoveBooster, "powerups"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NuvelaRewardPassEvent::GetItemType(Resource(c.type, 1)), c.itemType) << static_cast<int>(c.type);
  }
  for (ResourceType outside : {ResourceType::None, ResourceType::SeasonPassGoldenTicket, ResourceType::Cash,
                               ResourceType::RewardPassGoldenTicket}) {
    try {
      NuvelaRewardPassEvent::GetItemType(Resource(outside, 1));
      // Reached only if the call did not throw. It records a failure without throwing, so the loop
      // goes on to the next type.
      ADD_FAILURE() << "accepted type " << static_cast<int>(outside);
    } catch (const std::out_of_range& e) {
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // message begins with "type:".
      EXPECT_EQ(std::string(e.what()).rfind("type:", 0), 0u) << e.what();
    }
  }
  try {
    // The cast makes a reward kind that has no name. The different prefix, "rewardType:", shows
    // that the kind was refused and not the resource.
    NuvelaRewardPassEvent::GetItemType(OfType(static_cast<RewardType>(9)));
    ADD_FAILURE() << "accepted reward type 9";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()).rfind("rewardType:", 0), 0u) << e.what();
  }
}

TEST_F(RewardPassAnalyticsTest, AttributionEventsAreLowerCaseTextWithTransactionsAndNeverTheToken) {
  ::setenv(TokenVariable, "tok-Secret-1", 1);
  // The capitals matter: item_name must arrive as "rp.golden" in the first event.
  Family().OnPurchaseGoldenTicket("RP.Golden");
  Family().OnClaimReward(false, Resource(ResourceType::HammerBooster, 3), -1);
  Family().OnClaimReward(true, OfType(RewardType::LifeLimitIncrease), -1);
  Family().OnClaimFinalChestReward({{ResourceType::Coin, 200}, {ResourceType::Life, 2}});
  // A resource the pass cannot give sends nothing and does not reach the caller.
  Family().OnClaimReward(false, Resource(ResourceType::Cash, 5), -1);

  const std::vector<AnalyticsEvent> events = recorder.EventsOf("Adjust");
  // Five calls give four events, since the Cash claim adds none. ASSERT stops the test on any
  // other count, because the lines below index up to events[3].
  ASSERT_EQ(events.size(), 4u);
  for (const AnalyticsEvent& e : events) {
    EXPECT_EQ(e.name, AdjustRewardPassEventEmitter::EventName);
    for (const auto& [key, value] : e.parameters) {
      ASSERT_TRUE(std::holds_alternative<std::string>(value)) << key;
      EXPECT_EQ(std::get<std::string>(value).find("Secret"), std::string::npos) << key;
      // Values are lower-cased on the way, so a token could appear without its capital S. This
      // second search matches in either form.
      EXPECT_EQ(std::get<std::string>(value).find("tok-"), std::string::npos) << key;
    }
  }
  EXPECT_EQ(std::get<std::string>(events[0].Parameter("item_name")), "rp.golden");
  EXPECT_EQ(std::get<std::string>(events[0].Parameter("activity_step")), "4");
  // Parameter throws for a key the event does not have, so this shows that a purchase carries no
  // transaction.
  EXPECT_THROW(events[0].Parameter("transaction_0"), std::out_of_range);

  EXPECT_EQ(std::get<std::string>(events[1].Parameter("item_type")), "powerups");
  // The text is the direction, the resource number and the amount: 3 of HammerBooster, which is 5,
  // give "source,5,3". Keys count from 0, so one transaction means there is no transaction_1.
  EXPECT_EQ(std::get<std::string>(events[1].Parameter("transaction_0")), "source,5,3");
  EXPECT_THROW(events[1].Parameter("transaction_1"), std::out_of_range);

  EXPECT_EQ(std::get<std::string>(events[2].Parameter("amount")), "8");
  // The same value is the integer 0 in the in-house parameters and becomes text for this service.
  EXPECT_EQ(std::get<std::string>(events[2].Parameter("transaction_id")), "0");
  EXPECT_THROW(events[2].Parameter("transaction_0"), std::out_of_range) << "a plain event";

  EXPECT_EQ(std::get<std::string>(events[3].Parameter("item_type")), "chest");
  EXPECT_EQ(std::get<std::string>(events[3].Parameter("activity_type")), "gold");
  EXPECT_EQ(std::get<std::string>(events[3].Parameter("transaction_0")), "source,1,200");
  // Each chest item gets its own transaction key, in the order the items were passed: coins as 0,
  // then lives as 1.
  EXPECT_EQ(std::get<std::string>(events[3].Parameter("transaction_1")), "source,9,2");
}

TEST_F(RewardPassAnalyticsTest, WithoutTheTokenSettingNothingIsSent) {
  ::setenv(TokenVariable, "", 1);
  Family().OnPurchaseGoldenTicket("rp.golden");
  Family().OnClaimReward(false, Resource(ResourceType::Coin, 10), -1);
  // The same two kinds of call do leave events in the test above, so the setting alone accounts
  // for the empty list.
  EXPECT_TRUE(recorder.EventsOf("Adjust").empty());
}

}  // namespace
}  // namespace tilvane::analytics
