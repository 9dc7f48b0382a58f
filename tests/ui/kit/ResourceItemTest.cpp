/*
 * Checks what a resource view shows for each kind of reward: a count, a time on a ribbon, an extra
 * caption or an icon, and how it grows into place. The fixture registers a small template, binds
 * what the view needs and makes items through the real factory, so injection and setup run as they
 * do in use. Labels are read after a short run of time and not straight after creation.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/Sprites.h"
#include "economy/offers/DoubleCoinManager.h"
#include "ui/kit/UIHelper.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"
#include "ui/kit/ResourceAmountController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::ui {
namespace {

using app::ResourceType;
using engine::GameObject;

// A resource view as its template builds it: icon, amount label, minutes ribbon and extra-move caption, with the
// double-coin event in force at twice the coins.
class ResourceItemTest : public tilvane::testing::HarnessTest {
 protected:
  ResourceItemTest() {
    engine::Resources::RegisterTemplate("test/ResourceItem", [](GameObject& root) {
      auto& item = root.AddComponent<ResourceItemController>();
      item.image = &GameObject::Create("Icon", &root.transform()).AddComponent<gui::Image>();
      GameObject& amount = GameObject::Create("Amount", &root.transform());
      item.resourceAmountController = &amount.AddComponent<ResourceAmountController>();
      item.resourceAmountController->countText = &GameObject::Create("Count", &amount.transform()).AddComponent<gui::Text>();
      item.infiniteRibbon = &GameObject::Create("Ribbon", &root.transform());
      item.minutesText = &GameObject::Create("Minutes", &item.infiniteRibbon->transform()).AddComponent<gui::Text>();
      item.extraMoveBoosterText = &GameObject::Create("ExtraMoves", &root.transform());
      item.animationConfig = {0.3f, 0.1f, 0.0f, tween::Ease::Linear};
    });
    auto& c = context.Container();
    c.Bind<app::Sprites>().FromInstance(sprites);
    c.BindInterfacesAndSelfTo<ui::UIHelper>().AsSingle();
    // The event is on from the start, so a plain item that shows its bare count shows it in spite
    // of the event.
    doubleCoins.SetDoubleCoin(true, 2);
    c.Bind<economy::DoubleCoinManager>().FromInstance(doubleCoins);
    c.BindFactory<ResourceItemController::Factory>().FromComponentInNewTemplate("test/ResourceItem");
    context.Start();
  }

  // For the time-limited kinds `count` holds minutes, not a number of pieces.
  ResourceItemController& Make(ResourceType type, int count, bool animated = false) {
    return *context.Container().Resolve<ResourceItemController::Factory>().Create(type, count, animated);
  }
  static std::string Count(const ResourceItemController& item) {
    return item.resourceAmountController->countText->GetText();
  }

  // Declared before the context, so they are destroyed after it and whatever it still holds of
  // them stays valid until then.
  app::Sprites sprites = app::ConfigAssets::Load<app::Sprites>();
  economy::DoubleCoinManager doubleCoins;
  di::Context context;
};

TEST_F(ResourceItemTest, BoughtCoinsShowTheDoubleCoinMultipleButAResourceItemNeverDoes) {
  ResourceItemController& item = Make(ResourceType::Coin, 100);
  harness.RunFor(0.1);
  EXPECT_EQ(Count(item), "x100");
  EXPECT_EQ(item.image->sprite, sprites.Gem);
  EXPECT_FALSE(item.infiniteRibbon->ActiveSelf());
  EXPECT_FALSE(item.extraMoveBoosterText->ActiveSelf());

  // The multiple needs all three together: coins, a shop purchase and a running event. Only the
  // first case has them, 100 times 2 giving x200; each other case lacks one and stays at x100.
  const struct {
    ResourceType type;
    SourceOrigin origin;
    bool eventOn;
    const char* shown;
  } cases[] = {
      {ResourceType::Coin, SourceOrigin::ShopPurchase, true, "x200"},
      {ResourceType::Coin, SourceOrigin::ShopPurchase, false, "x100"},
      {ResourceType::Coin, SourceOrigin::None, true, "x100"},
      {ResourceType::Cash, SourceOrigin::ShopPurchase, true, "x100"},
  };
  for (const auto& c : cases) {
    doubleCoins.SetDoubleCoin(c.eventOn, 2);
    // The same label is set up again for each case, so a multiple left over from the case before
    // would show here.
    item.resourceAmountController->Setup(c.type, 100, c.origin);
    harness.RunFor(0.1);
    EXPECT_EQ(Count(item), c.shown) << static_cast<int>(c.type) << " " << static_cast<int>(c.origin) << c.eventOn;
  }
}

TEST_F(ResourceItemTest, TimeLimitedRewardsShowTheirTimeOnTheRibbonInHoursOrMinutesAndNoCount) {
  // Whole hours are written in hours, anything else in minutes: 120 is 2h and 60 is 1h, but 90 is
  // not a whole number of hours and stays 90m.
  const struct {
    ResourceType type;
    int minutes;
    const char* shown;
  } cases[] = {
      {ResourceType::InfiniteLife, 120, "2h"},
      {ResourceType::InfiniteLife, 90, "90m"},
      {ResourceType::InfiniteRainbow, 30, "30m"},
      {ResourceType::InfiniteDoubleRocket, 60, "1h"},
  };
  for (const auto& c : cases) {
    ResourceItemController& item = Make(c.type, c.minutes);
    harness.RunFor(0.1);
    EXPECT_TRUE(item.infiniteRibbon->ActiveSelf()) << c.minutes;
    EXPECT_EQ(item.minutesText->GetText(), c.shown);
    EXPECT_FALSE(item.resourceAmountController->gameObject().ActiveSelf()) << "no count for a time";
  }
  // An extra-move booster is counted like an ordinary item and shows its caption as well as x5.
  ResourceItemController& extraMoves = Make(ResourceType::ExtraMoveBooster, 5);
  harness.RunFor(0.1);
  EXPECT_TRUE(extraMoves.extraMoveBoosterText->ActiveSelf());
  EXPECT_EQ(Count(extraMoves), "x5");
}

TEST_F(ResourceItemTest, AnAnimatedItemPopsInToTheSizeItWasGivenAndFlyingAwayHidesEveryText) {
  ResourceItemController& item = Make(ResourceType::InfiniteLife, 120, true);
  EXPECT_EQ(item.transform().LocalScale().x, 0.0f);
  // Set between creation and the first frame. The item still starts near zero but must end at 1.7,
  // so the pop-in has to take its final size after the factory has returned, not inside it.
  item.transform().SetLocalScale({1.7f, 1.7f, 1.7f});  // as the reward screen sizes its rewards
  harness.Frame();
  EXPECT_LT(item.transform().LocalScale().x, 0.1f) << "it starts from nothing";
  harness.RunFor(0.5);
  EXPECT_NEAR(item.transform().LocalScale().x, 1.7f, 1e-3f);

  // Given no size of its own, an animated item ends at scale 1.
  ResourceItemController& plain = Make(ResourceType::Star, 3, true);
  harness.RunFor(0.5);
  EXPECT_NEAR(plain.transform().LocalScale().x, 1.0f, 1e-3f);

  // Called on a time-limited item, whose ribbon and minutes were showing, so those two checks see
  // a real change.
  item.HideTexts();
  EXPECT_FALSE(item.infiniteRibbon->ActiveSelf());
  EXPECT_FALSE(item.minutesText->gameObject().ActiveSelf());
  EXPECT_FALSE(item.resourceAmountController->gameObject().ActiveSelf());
  EXPECT_FALSE(item.extraMoveBoosterText->ActiveSelf());
}

TEST_F(ResourceItemTest, AKindWithoutAnIconKeepsTheTemplatesIcon) {
  ResourceItemController& item = Make(ResourceType::None, 1);
  harness.RunFor(0.1);
  // This template gives its image no sprite, so keeping the template's icon means the name is
  // still empty. The count is shown all the same.
  EXPECT_TRUE(item.image->sprite.empty());
  EXPECT_EQ(Count(item), "x1");
}

}  // namespace
}  // namespace tilvane::ui
