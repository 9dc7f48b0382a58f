// The map scene's sides of the live events: the NL event's screens (the forced name prompt, the main popup
// through the map's queue, the camera's move to the NL stage) and the passes' handles of their scenario tasks
// and the item preview of them, on the shipped map; each lets go of its event when the visit ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/config/NLConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/season_pass/IPassTaskModel.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "live_events/ticket_leaderboard/NLMetaManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/NLMapScreens.h"
#include "meta/flow/NLPlayButtonController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/PassMapScreens.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/objects/ObjectFacade.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {
namespace {

class EventMapScreensTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    Visit();
    harness.RunFor(0.3);
    InScene<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
    // Nothing of the map's own shows up meanwhile.
    InScene<MetaSceneData>().SetIsInTutorial(true);
  }
  template <class T>
  T& InScene() {
    return scene->Container().Resolve<T>();
  }
  engine::Vector3 CameraAt() { return engine::Camera::Main()->transform().Position(); }
  NameInputPopupController* NamePrompt() {
    for (NameInputPopupController* popup : harness.Engine().FindObjectsOfType<NameInputPopupController>())
      if (!popup->gameObject().IsDestroying()) return popup;
    return nullptr;
  }
};

template <class T>
int LiveCount(engine::Engine& engine) {
  int count = 0;
  for (T* item : engine.FindObjectsOfType<T>())
    if (!item->gameObject().IsDestroying()) ++count;
  return count;
}

// The last of T still alive, or none.
template <class T>
T* LastLive(engine::Engine& engine) {
  T* found = nullptr;
  for (T* item : engine.FindObjectsOfType<T>())
    if (!item->gameObject().IsDestroying()) found = item;
  return found;
}

// The NL popup's play button: without tickets the ticket popup, with one the NL level is picked and its
// pre-level popup opens in the NL context.
TEST_F(EventMapScreensTest, TheNLPopupsPlayButtonAsksForATicketOrOpensThePickedNLLevelsPreLevelPopup) {
  auto& tickets = root.Container().Resolve<live_events::NLTicketManager>();
  tickets.ChangeNumberOfNLTickets(-tickets.GetNumberOfCurrentTickets(), false);
  auto& nlData = *root.Container().Resolve<storage::PlayerPrefsManager>().NLData;
  nlData.SetCurrentLevelNumber(0);
  InScene<NLMapScreens>().ShowNLMainPopup();
  harness.RunFor(0.5);
  auto buttons = harness.Engine().FindObjectsOfType<NLPlayButtonController>();
  ASSERT_EQ(buttons.size(), 1u) << "the NL popup carries its play button";
  ASSERT_NE(buttons[0]->button, nullptr);

  buttons[0]->button->onClick.Invoke();
  harness.RunFor(0.5);
  EXPECT_EQ(LiveCount<NLTicketPopupController>(harness.Engine()), 1);
  EXPECT_EQ(LiveCount<level::PreLevelPopupController>(harness.Engine()), 0);
  EXPECT_EQ(nlData.CurrentLevelNumber(), 0) << "no level is picked without a ticket";

  tickets.ChangeNumberOfNLTickets(1, false);
  buttons[0]->OnPlayButtonClick();
  harness.RunFor(0.5);
  EXPECT_GT(nlData.CurrentLevelNumber(), 0);
  level::PreLevelPopupController* preLevel = nullptr;
  for (auto* popup : harness.Engine().FindObjectsOfType<level::PreLevelPopupController>())
    if (!popup->gameObject().IsDestroying()) preLevel = popup;
  ASSERT_NE(preLevel, nullptr);
  EXPECT_EQ(preLevel->GetCoreLevelContext(), app::CoreLevelContext::NL);
}

// The ticket popup sells a refill for the shop's ticket offer: short of coins the coin shop opens for the
// ticket popup and nothing is taken; with the coins the tickets are full and the popup closes.
TEST_F(EventMapScreensTest, TheTicketPopupRefillsTheTicketsForCoinsOrOpensTheCoinShop) {
  auto& tickets = root.Container().Resolve<live_events::NLTicketManager>();
  tickets.ChangeNumberOfNLTickets(-tickets.GetNumberOfCurrentTickets(), false);
  storage::ResourcesData& resources = *root.Container().Resolve<storage::PlayerPrefsManager>().ResourcesData;
  auto& shop = root.Container().Resolve<economy::ShopStateManager>();
  const app::ShopPackage& offer = root.Container().Resolve<app::ShopPackages>().NLTicketOffer;
  ASSERT_GT(offer.Price, 0) << "the shipped offer has a price";
  InScene<NLMapScreens>().ShowNLMainPopup();
  harness.RunFor(0.5);
  harness.Engine().FindObjectsOfType<NLPlayButtonController>().at(0)->OnPlayButtonClick();
  harness.RunFor(0.5);
  NLTicketPopupController* popup = LastLive<NLTicketPopupController>(harness.Engine());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->refillButton, nullptr);
  ASSERT_NE(popup->price, nullptr);
  EXPECT_EQ(popup->price->GetText(), std::to_string(offer.Price));

  resources.SetCoins(offer.Price - 1);
  popup->refillButton->onClick.Invoke();
  harness.RunFor(0.5);
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 0);
  EXPECT_EQ(resources.Coins(), offer.Price - 1);
  ASSERT_FALSE(shop.OpenedSources().empty());
  EXPECT_EQ(shop.OpenedSources().back(), economy::ShopOpenSource::NLTicketPopup);
  shop.CloseShop();
  harness.RunFor(0.5);

  resources.SetCoins(offer.Price + 40);
  popup->refillButton->onClick.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(resources.Coins(), 40);
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), root.Container().Resolve<app::NLConfigs>().maxNLTicket);
  EXPECT_EQ(LiveCount<NLTicketPopupController>(harness.Engine()), 0) << "the popup closes";
}

// The NL popup's level change: its popup asks the configured coins; short of them the coin shop opens for it
// and the level stays; paid, another level of the pool is picked, the change is counted and the popup closes.
TEST_F(EventMapScreensTest, TheChangedLevelPopupPicksAnotherLevelForCoinsOrOpensTheCoinShop) {
  storage::PlayerPrefsManager& prefs = root.Container().Resolve<storage::PlayerPrefsManager>();
  storage::ResourcesData& resources = *prefs.ResourcesData;
  storage::NLData& nlData = *prefs.NLData;
  auto& shop = root.Container().Resolve<economy::ShopStateManager>();
  const int price = root.Container().Resolve<app::NLConfigs>().nLCoinsForChangeLevel;
  ASSERT_GT(price, 0) << "the shipped change has a price";
  InScene<NLMapScreens>().ShowNLMainPopup();
  harness.RunFor(0.5);
  NLPlayButtonController& play = *harness.Engine().FindObjectsOfType<NLPlayButtonController>().at(0);
  ASSERT_NE(play.changeLevelButton, nullptr);
  ASSERT_TRUE(play.changeLevelButton->gameObject().ActiveInHierarchy());
  nlData.SetCurrentLevelNumber(0);
  auto& tickets = root.Container().Resolve<live_events::NLTicketManager>();
  if (tickets.GetNumberOfCurrentTickets() <= 0) tickets.ChangeNumberOfNLTickets(1, false);
  play.OnPlayButtonClick();  // picks the run's level
  harness.RunFor(0.5);
  const int picked = nlData.CurrentLevelNumber();
  ASSERT_GT(picked, 0);
  for (auto* popup : harness.Engine().FindObjectsOfType<level::PreLevelPopupController>())
    if (!popup->gameObject().IsDestroying()) popup->ClosePopup();
  harness.RunFor(1.0);

  play.changeLevelButton->onClick.Invoke();
  harness.RunFor(0.5);
  NLChangedLevelPopupController* popup = LastLive<NLChangedLevelPopupController>(harness.Engine());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->changeButton, nullptr);
  ASSERT_NE(popup->price, nullptr);
  EXPECT_EQ(popup->price->GetText(), std::to_string(price));

  resources.SetCoins(price - 1);
  popup->changeButton->onClick.Invoke();
  harness.RunFor(0.5);
  EXPECT_EQ(nlData.CurrentLevelNumber(), picked);
  EXPECT_EQ(nlData.NumberOfUsedShuffles(), 0);
  EXPECT_EQ(resources.Coins(), price - 1);
  ASSERT_FALSE(shop.OpenedSources().empty());
  EXPECT_EQ(shop.OpenedSources().back(), economy::ShopOpenSource::NLChangedLevelPopup);
  shop.CloseShop();
  harness.RunFor(0.5);

  resources.SetCoins(price + 15);
  popup->changeButton->onClick.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(resources.Coins(), 15);
  EXPECT_EQ(nlData.NumberOfUsedShuffles(), 1);
  EXPECT_GT(nlData.CurrentLevelNumber(), 0);
  EXPECT_EQ(LiveCount<NLChangedLevelPopupController>(harness.Engine()), 0) << "the popup closes";
}

TEST_F(EventMapScreensTest, NLOpensItsNamePromptMainPopupAndCameraMoveOnTheMap) {
  auto& nl = root.Container().Resolve<live_events::NLMetaManager>();
  auto& screens = InScene<NLMapScreens>();

  int closed = 0;
  screens.ShowNameInput([&] { ++closed; });
  harness.RunFrames(2);
  NameInputPopupController* prompt = NamePrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->IsForce()) << "the event needs a name";
  EXPECT_FALSE(prompt->IsInTask());
  EXPECT_EQ(closed, 0);
  prompt->SetName("Shirin");
  prompt->Confirm();
  EXPECT_EQ(closed, 1) << "the close goes on opening the event";

  // The NL stage lies up and to the right of the map's start; the camera stops on the box's edge.
  const engine::Vector3 before = CameraAt();
  nl.MoveCameraToNLStage();
  harness.RunFor(2.0);
  EXPECT_GT(CameraAt().x, before.x);
  EXPECT_GT(CameraAt().y, before.y);

  EXPECT_FALSE(screens.IsNLPopupShown());
  EXPECT_FALSE(screens.IsLiveEventPopupOnScreen());
  screens.ShowNLMainPopup();
  harness.RunFor(0.5);
  EXPECT_NE(dynamic_cast<NLMainPopupHandler*>(InScene<PopupManager>().GetCurrentPopup()), nullptr);
  EXPECT_TRUE(screens.IsNLPopupShown());

  // The next visit's screens take over; the old ones are not asked.
  Visit();
  harness.RunFor(0.3);
  EXPECT_FALSE(InScene<NLMapScreens>().IsNLPopupShown()) << "a new visit starts without the flag";
  const engine::Vector3 start = CameraAt();
  nl.MoveCameraToNLStage();
  harness.RunFor(2.0);
  EXPECT_GT(CameraAt().y, start.y);
}

TEST_F(EventMapScreensTest, ThePassTasksAreTheMapsOwnAndTheirDecorationIsPreviewed) {
  auto& screens = InScene<PassMapScreens>();
  const live_events::IPassTaskModel* reward = screens.GetSeasonPassTaskModel(801);
  ASSERT_NE(reward, nullptr) << "the shipped reward scenario";
  EXPECT_EQ(reward->TaskNumber(), 801);
  EXPECT_EQ(screens.GetSeasonPassTaskModel(801), reward) << "one handle per task";
  EXPECT_EQ(screens.GetSeasonPassTaskModel(800), nullptr) << "the initial scenario plays in the scenario context";
  EXPECT_EQ(screens.GetSeasonPassTaskModel(2), nullptr) << "a story task";

  int finished = 0;
  screens.PreviewTasks({reward}, "The garden statue", -1, [&] { ++finished; });
  harness.RunFor(1.0);
  auto& preview = InScene<MapItemPreviewManager>();
  ASSERT_TRUE(preview.IsPreviewing());
  EXPECT_EQ(preview.Title(), "The garden statue");
  EXPECT_EQ(finished, 0);
  preview.Close(false);
  EXPECT_EQ(finished, 1);

  screens.PreviewTasks({}, "nothing", -1, [&] { ++finished; });
  EXPECT_EQ(finished, 2) << "nothing to show finishes at once";
  EXPECT_FALSE(preview.IsPreviewing());

  // Claiming the card plays the scenario: the statue appears and the task counts as done.
  bool played = false;
  screens.DoSeasonPassTask(801, [&] { played = true; });
  EXPECT_TRUE(TapThrough(30, [&] { return played; }));
  EXPECT_TRUE(screens.IsTaskDone(801));
  ObjectFacade* statue = TaskStepManager::GetObjectFacade("Map0_Statue");
  ASSERT_NE(statue, nullptr);
  EXPECT_TRUE(statue->newObject) << "the statue stands on the map";
}

}  // namespace
}  // namespace tilvane::meta
