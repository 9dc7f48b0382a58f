// The offer provider's golden-ticket cards: each pass adds its placements at the place while its event is
// active and its ticket is not bought, the season pass's before the reward pass's.
#include "ui/OfferUIPlacementProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../live_events/season_pass/PassRig.h"
#include "platform/di/DiContainer.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassBaseData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::ui {
namespace {

using app::UIPlacement;
using Elements = std::vector<std::pair<int, std::string>>;

// The managers and the preferences are declared before the rigs that take them and before the
// container that is bound to them, so they are built first and outlive both. Moving a rig or the
// container above them would hand it an object that is not yet constructed.
class OfferUIPlacementProviderTest : public ::testing::Test {
 protected:
  OfferUIPlacementProviderTest() {
    seasonRig.config.goldenTicketOfferPlacements = {{UIPlacement::LivesPopup, "UI/Offers/SeasonPassTicketCard", 9},
                                                    {UIPlacement::Shop, "UI/Offers/SeasonPassTicketCard", 2}};
    // Both reward entries name LivesPopup, but only the one with 4 appears in the expected lists
    // below; a 7 in a result fails the case.
    rewardRig.config.goldenTicketOfferPlacements = {{UIPlacement::LivesPopup, "UI/Offers/RewardPassTicketCard", 4},
                                                    {UIPlacement::LivesPopup, "", 7}};
    // EXPECT is used here because a fatal ASSERT returns from its function, which GoogleTest does
    // not support in a constructor.
    EXPECT_TRUE(seasonRig.Start());
    EXPECT_TRUE(rewardRig.Start());
    container.Bind<live_events::SeasonPassManager>().FromInstance(season);
    container.Bind<live_events::RewardPassManager>().FromInstance(reward);
    container.Bind<OfferUIPlacementProvider>().AsSingle();
    provider = &container.Resolve<OfferUIPlacementProvider>();
  }

  testing::Harness harness;
  storage::PlayerPrefsManager prefs{testing::TestSecurity(), nullptr};
  live_events::SeasonPassManager season;
  live_events::RewardPassManager reward;
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonRig{season, {app::CoreLevelContext::Main}, &prefs};
  live_events::testing::PassRig<live_events::RewardPassManager> rewardRig{reward, {app::CoreLevelContext::Main}, &prefs};
  di::DiContainer container;
  OfferUIPlacementProvider* provider = nullptr;
};

TEST_F(OfferUIPlacementProviderTest, EachPassOffersItsTicketWhileItRunsUnbought) {
  struct Case {
    const char* name;
    bool seasonRuns, seasonBought, rewardRuns, rewardBought;
    UIPlacement place;
    Elements expected;
  };
  // The results are compared as vectors, so order counts as well as content: 9 has to stand before
  // 4. The "nothing to sell" case closes the passes for different reasons, the season pass because
  // its event is not running and the reward pass because its ticket is bought.
  const Case cases[] = {
      {"both running, neither bought", true, false, true, false, UIPlacement::LivesPopup,
       {{9, "UI/Offers/SeasonPassTicketCard"}, {4, "UI/Offers/RewardPassTicketCard"}}},
      {"only the place's own entries", true, false, true, false, UIPlacement::Shop, {{2, "UI/Offers/SeasonPassTicketCard"}}},
      {"the season ticket bought", true, true, true, false, UIPlacement::LivesPopup, {{4, "UI/Offers/RewardPassTicketCard"}}},
      {"the reward pass not running", true, false, false, false, UIPlacement::LivesPopup,
       {{9, "UI/Offers/SeasonPassTicketCard"}}},
      {"nothing to sell", false, false, true, true, UIPlacement::LivesPopup, {}},
      {"no place", true, false, true, false, UIPlacement::None, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // All four flags are written for each case because the managers live through the whole loop.
    // The season ticket bought in the third case would otherwise still hide the 9 that the fourth
    // expects.
    season.liveEventClientData.isActive = k.seasonRuns;
    reward.liveEventClientData.isActive = k.rewardRuns;
    season.GetData()->SetIsSeasonPassGoldenTicketPurchased(k.seasonBought);
    reward.GetData()->SetIsSeasonPassGoldenTicketPurchased(k.rewardBought);
    EXPECT_EQ(provider->GetElements(k.place), k.expected);
  }
}

}  // namespace
}  // namespace tilvane::ui
