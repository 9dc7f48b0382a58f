// The advert offers of a composed map visit: out of lives, Play leads through the lives popup to the
// free-life advert, whose completed advert closes it; the rainbow offer, however
// closed, lets the map go on to the level's status.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/config/AdNetworkConfig.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ShopManager.h"
#include "meta/flow/AdOfferPopups.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RainbowAdPopupHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/AdZone.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {
namespace {

class AdOfferPopupsTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  template <class T>
  T& App() {
    return root.Container().Resolve<T>();
  }
  storage::PlayerPrefsManager& Prefs() { return App<storage::PlayerPrefsManager>(); }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }
  template <class THandler>
  THandler* Showing() {
    return dynamic_cast<THandler*>(Popups().GetCurrentPopup());
  }

  void VisitIdle() {
    SkipMapTutorials();
    Prefs().CoreGameData->SetCurrentLevel(60);  // past every advert zone's unlock level
    Visit();
    harness.RunFor(0.3);
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
  }
};

TEST_F(AdOfferPopupsTest, OutOfLivesPlayOffersTheLivesPopupThenTheFreeLifeAdvertWhichClosesOnceWatched) {
  VisitIdle();
  Prefs().ResourcesData->SetLives(0);
  Prefs().ResourcesData->SetCoins(0);
  scene->Container().Resolve<MetaSceneData>().IsRainbowAdPopupShown = true;  // the rainbow offer is another test's
  App<economy::ShopManager>().DeactivateShop();  // so is a life offer shown before the advert (LivesPopupTest)
  States().ChangeState(MetaSceneState::LevelStatus);  // what the HUD's Play does
  harness.RunFrames(3);
  ASSERT_NE(Showing<LivesPopupHandler>(), nullptr);

  Popups().CloseCurrentPopup();
  ASSERT_TRUE(harness.RunUntil([&] { return Showing<FreeLifeAdPopupHandler>() != nullptr; }, 300));
  harness.RunFrames(2);
  FreeLifeAdPopupController* popup = Showing<FreeLifeAdPopupHandler>()->GetPopupController();
  ASSERT_NE(popup, nullptr);
  const app::AdZoneSegmentConfig* zone = App<economy::AdNetworkManager>().GetAdZoneSegmentConfig(storage::AdZone::FreeLife);
  ASSERT_NE(zone, nullptr);
  EXPECT_NE(popup->descriptionText->GetText().find(std::to_string(zone->reward.Count)), std::string::npos);

  engine::Ref<FreeLifeAdPopupController> alive(popup);
  harness.RunFor(0.6);
  popup->watchButton->onClick.Invoke();
  harness.RunUntil([&] { return !alive; }, 3000);
  EXPECT_FALSE(alive) << "a completed advert closes its popup";
}

TEST_F(AdOfferPopupsTest, TheRainbowOfferClosedByBackGoesOnToTheLevelsStatus) {
  VisitIdle();
  Popups().ShowPopup<RainbowAdPopupHandler>();
  harness.RunFrames(3);
  ASSERT_NE(Showing<RainbowAdPopupHandler>(), nullptr);
  scene->Container().Resolve<MetaSceneData>().IsRainbowAdPopupShown = true;
  std::vector<MetaSceneState> states;
  States().StateChanged.Add([&] { states.push_back(States().CurrentState()); });
  Popups().CloseCurrentPopup();  // as Back does
  harness.RunFor(1.0);
  EXPECT_NE(std::find(states.begin(), states.end(), MetaSceneState::LevelStatus), states.end());
}

}  // namespace
}  // namespace tilvane::meta
