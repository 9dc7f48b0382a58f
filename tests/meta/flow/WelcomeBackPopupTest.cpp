// The welcome-back popup and its HUD button in a visit of the map: the waiting pack's rewards, continue
// held back until its text has faded in, one grant, and the button shown only while a pack waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "MetaSceneVisit.h"
#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/ResourceManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/WelcomeBackPopupController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/WelcomeBackManager.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::meta {
namespace {

class WelcomeBackPopupTest : public fixtures::MetaSceneVisit {
 protected:
  // Runs before each test body, so the first-entrance flag is off and the map tutorials are
  // skipped before a visit starts.
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
  }

  ui::WelcomeBackManager& Manager() { return root.Container().Resolve<ui::WelcomeBackManager>(); }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }
  int Coins() { return root.Container().Resolve<economy::ResourceManager>().CurrentPlayerCoin(); }

  // The server's time comes `daysAway` days after the last saved visit.
  void ComeBackAfter(int daysAway) {
    auto& prefs = root.Container().Resolve<storage::PlayerPrefsManager>();
    const std::int64_t now = app::DateTime::UnixEpochTicks + 1'800'000'000LL * app::DateTime::TicksPerSecond;
    // The last visit is saved before the server time is announced, because the pack is expected to
    // wait as soon as OnServerTime returns. For 15 days the saved time is now - 15 * TicksPerDay;
    // now is a fixed moment, so the machine's clock plays no part.
    prefs.GameData->SetLastGameVisitTime(
        app::DateTime{now - daysAway * app::DateTime::TicksPerDay, app::DateTimeKind::Utc}.ToBinary());
    Manager().OnServerTime(app::DateTime{now, app::DateTimeKind::Utc});
  }

  // A visit past whatever the map opens with by itself.
  void VisitQuietly() {
    Visit();
    // Popups the map opens by itself get time to appear, are closed, and get time to go, so that a
    // popup found later is one the test opened.
    harness.RunFor(0.3);
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
  }

  template <class T>
  T* Alive() {
    // Inactive objects are searched too, and one already being destroyed is passed over, so a
    // closing popup does not count as open.
    for (T* found : harness.Engine().FindObjectsOfType<T>(true))
      if (!found->gameObject().IsDestroying()) return found;
    return nullptr;
  }
};

TEST_F(WelcomeBackPopupTest, ThePackShowsAndContinueGrantsItOnceWhenItsTextHasFadedIn) {
  // The map opens before the pack exists, so here the popup is left to the button; the test below
  // takes the opposite order.
  VisitQuietly();
  ComeBackAfter(15);
  const auto& pack = root.Container().Resolve<app::ShopPackages>().WelcomeBackReward2.RewardItems;
  // With an empty configured pack the next comparison would also pass when nothing waits.
  ASSERT_FALSE(pack.empty());
  ASSERT_EQ(Manager().GetWelcomeBackPack(), pack);

  WelcomeBackButtonController* button = Alive<WelcomeBackButtonController>();
  ASSERT_NE(button, nullptr);
  harness.Frame();
  EXPECT_TRUE(button->button->gameObject().ActiveSelf()) << "shown while a pack waits";
  button->OnClick();
  harness.Frame();
  WelcomeBackPopupController* popup = Alive<WelcomeBackPopupController>();
  ASSERT_NE(popup, nullptr);
  // The Ref turns false once the popup is destroyed, which the raw pointer cannot tell.
  const engine::Ref<WelcomeBackPopupController> alive(popup);

  EXPECT_FALSE(popup->continueButton->interactable) << "held back while its text fades in";
  EXPECT_LT(popup->title->LocalScale().x, 1.0f);

  // Delay and duration come from the popup's own settings, with 0.2 s to spare, so a retimed
  // animation needs no change here.
  harness.RunFor(popup->continueTextAnimationConfig.Delay + popup->continueTextAnimationConfig.Duration + 0.2);
  EXPECT_TRUE(popup->continueButton->interactable);
  EXPECT_FLOAT_EQ(popup->title->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(popup->continueText->color.a, 1.0f);
  EXPECT_FLOAT_EQ(popup->description->color.a, 1.0f);
  int items = 0;
  for (ui::ResourceItemController* item : popup->rewardsContainer->gameObject().GetComponentsInChildren<ui::ResourceItemController>(true)) {
    ++items;
    EXPECT_FLOAT_EQ(item->transform().LocalScale().x, WelcomeBackPopupController::RewardItemScale) << "grown in to its size";
  }
  EXPECT_EQ(items, static_cast<int>(pack.size()));

  int packCoins = 0;
  // Coins() reads the coin balance alone, so the pack's other resources are left out of the sum.
  for (const app::ShopItem& item : pack)
    if (item.ResourceType == app::ResourceType::Coin) packCoins += item.Count;
  const int before = Coins();
  popup->OnContinue();
  // No frame runs between the two calls, so the second still reaches the same popup; a repeated
  // grant would give before + 2 * packCoins.
  popup->OnContinue();
  EXPECT_EQ(Coins(), before + packCoins) << "granted once";
  EXPECT_TRUE(Manager().GetWelcomeBackPack().empty());
  harness.RunUntil([&] { return !alive; }, 600);
  EXPECT_FALSE(alive) << "continue closes the popup";
  harness.Frame();
  EXPECT_FALSE(button->button->gameObject().ActiveSelf()) << "gone once nothing waits";
}

TEST_F(WelcomeBackPopupTest, AWaitingPackOpensByItselfOnTheNextVisit) {
  // The pack already waits when the map opens, and no button is pressed.
  ComeBackAfter(8);
  Visit();
  ASSERT_TRUE(harness.RunUntil([&] { return Alive<WelcomeBackPopupController>() != nullptr; }, 600))
      << "the queue shows it when the map opens";
}

}  // namespace
}  // namespace tilvane::meta
