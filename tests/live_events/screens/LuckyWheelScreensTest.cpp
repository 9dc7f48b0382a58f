// The lucky wheel's screens: the weighted draw and the stop angle, the popup's stop and collect flow (free,
// bought and advert spins, a double stop, too few coins), its fields on the wheel, and the map button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../PlayerPrefsFixture.h"
#include "app/config/LuckyWheelConfigs.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/LuckyWheelManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/screens/ILuckyWheelScreenHost.h"
#include "live_events/screens/LuckyWheelButtonController.h"
#include "live_events/screens/LuckyWheelPopUpController.h"
#include "live_events/screens/LuckyWheelResourceItemController.h"
#include "platform/engine/Resources.h"
#include "ui/kit/ResourceItemController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "server/DDADataManager.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/ResourcesData.h"
#include "storage/RewardData.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {
namespace {

using app::FieldType;
using app::LuckyWheelField;
using app::ResourceType;

// Replaces the shop with a list of the sources that asked for it. A test can then check that a
// press without enough coins made exactly one request, and from which screen.
class RecordingShop final : public economy::ShopStateManager {
 public:
  void OpenShopOnDemand(economy::ShopOpenSource source) override { opened.push_back(source); }
  std::vector<economy::ShopOpenSource> opened;
};

// Lets a test decide how an advert ends: `watched` controls whether the completion callback runs,
// and `hasAd` is the fixed answer to the availability question, whatever zone, time or level
// context is passed.
class ScriptedAds final : public economy::AdNetworkManager {
 public:
  bool HasAdCondition(storage::AdZone, std::optional<app::DateTime>, std::optional<app::CoreLevelContext>) override {
    return hasAd;
  }
  void ShowRewardedAd(storage::AdZone zone, std::function<void()> onComplete) override {
    zones.push_back(zone);
    // The callback runs inside this call, so a watched advert has taken full effect by the time
    // the press returns. With `watched` false it is dropped, and an empty callback is skipped.
    if (watched && onComplete) onComplete();
  }
  bool watched = true;
  bool hasAd = false;
  std::vector<storage::AdZone> zones;
};

// Answers each screen at once by calling its callback before returning, so a flow that waits for
// the player to close a rewards screen goes on within the same call. Only the items of ShowRewards
// are kept.
struct RewardsScreen final : economy::IEconomyUI {
  void ShowFailedPurchase(std::function<void()> onClose) override { onClose(); }
  void StartLoading() override {}
  void FinishLoading() override {}
  void ShowPurchaseRewards(const std::vector<app::ShopItem>&, std::function<void()> onClaimed) override { onClaimed(); }
  void ShowShop(bool) override {}
  void HideShop() override {}
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClosed) override {
    shown.push_back(items);
    if (onClosed) onClosed();
  }
  std::vector<std::vector<app::ShopItem>> shown;
};

class Host final : public ILuckyWheelScreenHost {
 public:
  rx::ReactiveProperty<bool>& IsLuckyWheelFree() override { return free; }
  bool HasLuckyWheelTutorial() override { return false; }
  void StartLuckyWheelTutorial(LuckyWheelPopUpController&) override {}
  void ShowLuckyWheelPopup() override { ++shown; }
  // Starts as free. Tests drive it directly to play the map's part, and the fixture subscribes to
  // it to count notifications.
  rx::ReactiveProperty<bool> free{true};
  // Raised by the fixture's subscription to `free`, not by the host itself, so it counts change
  // notifications and not calls to the host.
  int notified = 0;
  int shown = 0;
};

// The weight is relative to the other fields of the same list, not a percentage: weights 1, 1 and
// 8 share a sum of 10.
LuckyWheelField Coins(int count, int weight) {
  LuckyWheelField field;
  field.item = {ResourceType::Coin, count};
  field.probability = weight;
  return field;
}

TEST(LuckyWheelDrawTest, AFieldIsPickedByTheRunningSumOfWeights) {
  const std::vector<LuckyWheelField> fields = {Coins(1, 1), Coins(2, 1), Coins(3, 8)};
  struct Case {
    int r;
    int field;
  };
  // W = 10 and r runs from 1 to 9: field 2 wins 7 of the 9 draws.
  const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 2}, {9, 2}, {10, 2}, {11, 2}};
  // The running sums are 1, 2 and 10, and the first sum that reaches r wins: r = 2 stops at field
  // 1, r = 3 passes it and stops at field 2. An r past the whole sum, such as 11, falls back to
  // the last field.
  for (const Case& c : cases) EXPECT_EQ(LuckyWheelPopUpController::DrawField(fields, c.r), c.field) << "r = " << c.r;
  // With no fields there is no valid index, so the draw answers -1 and a caller has to check for
  // it before indexing.
  EXPECT_EQ(LuckyWheelPopUpController::DrawField({}, 1), -1);
}

TEST(LuckyWheelDrawTest, TheStopAngleTurnsByWholeSlices) {
  struct Case {
    int fields;
    int field;
    float angle;
  };
  // The slice is 360 divided by the field count in whole degrees. Eight fields give 45, so field 7
  // stops at 1080 + 315 = 1395. Seven give 51, not 51.43, so field 6 stops at 1080 + 306 = 1386.
  // Zero fields leave the base angle and must not divide.
  const Case cases[] = {{8, 0, 1080}, {8, 1, 1125}, {8, 7, 1395}, {7, 1, 1131}, {7, 6, 1386}, {0, 3, 1080}};
  for (const Case& c : cases)
    EXPECT_EQ(LuckyWheelPopUpController::StopAngle(1080, c.fields, c.field), c.angle)
        << c.fields << " fields, field " << c.field;
}

TEST(LuckyWheelDrawTest, TheSpecialPrizeIsTheLargestFirstChestItem) {
  app::LuckyWheelStep step;
  step.fields = {Coins(500, 1)};
  EXPECT_EQ(LuckyWheelPopUpController::SpecialPrizeAmount(step), 0) << "no chest field";
  LuckyWheelField chest;
  chest.fieldType = FieldType::Chest;
  // Only the first item of each possibility counts, so the candidates are 300 and 700, and the 900
  // in second position is ignored. The possibility without items must be passed over without
  // reading its first element.
  chest.chestPossibilities = {{{{ResourceType::Coin, 300}, {ResourceType::Coin, 900}}, 1},
                              {{{ResourceType::Coin, 700}}, 1},
                              {{}, 1}};
  step.fields.push_back(chest);
  EXPECT_EQ(LuckyWheelPopUpController::SpecialPrizeAmount(step), 700);
}

// Binds the real wheel and resource managers to scripted neighbours, so the tests exercise the
// actual spin, price and reward logic while the shop, adverts, reward screen and map only record
// or answer.
class LuckyWheelScreensTest : public testing::PlayerPrefsFixture {
 protected:
  static constexpr const char* ItemTemplate = "Test/LuckyWheelItem";

  LuckyWheelScreensTest() {
    dda.SetPlayerPrefsManager(*prefs);
    wheel.freeRechargeTime.Hour = 24;
    // The fixture's default player is at level 10, above this minimum. The test for the hidden
    // button drops to level 2 to fall below it.
    wheel.minLevelForActivation = 5;
    // Two steps with prices 100 and 200 and different boards. The stored wheel level is the index
    // into them, so level 1 means the second wheel and a price of 200.
    for (int step = 0; step < 2; ++step) {
      app::LuckyWheelStep s;
      s.stepPrice = 100 * (step + 1);
      s.boardSprite = "sprites/LuckyWheel" + std::to_string(step + 1);
      s.fields = {Coins(10, 1), Coins(20, 1), Coins(30, 8)};
      LuckyWheelField custom;
      custom.fieldType = FieldType::Custom;
      // Weight zero keeps this field on the wheel as a fourth slot but out of the draw, so every
      // draw lands on a coin field, whose prize the tests can work out from its index.
      custom.probability = 0;
      s.fields.push_back(custom);
      wheel.steps.push_back(s);
    }
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<server::DDADataManager>().FromInstance(dda);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    c.Bind<economy::AdNetworkManager>().FromInstance(ads);
    c.Bind<economy::IEconomyUI>().FromInstance(screens);
    c.Bind<ILuckyWheelScreenHost>().FromInstance(host);
    // Bound by instance, so the popup works on this very object. That is what lets a test compare
    // CurrentStep() with the address of an element of `wheel.steps`.
    c.Bind<app::LuckyWheelConfigs>().FromInstance(wheel);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<economy::LuckyWheelManager>().AsSingle();
    // The template registry outlives a single test, while this constructor runs for each one, so
    // the template is registered only when it is not there yet.
    if (!engine::Resources::HasTemplate(ItemTemplate))
      engine::Resources::RegisterTemplate(ItemTemplate, [](engine::GameObject& root) {
        // The scale of 0.8 differs from the usual 1 on purpose of the check further down: a popup
        // that reset the scale when placing an item would be noticed.
        root.AddComponent<ui::ResourceItemController>();
        root.transform().SetLocalScale({0.8f, 0.8f, 1});
      });
    c.BindFactory<ui::ResourceItemController::Factory>()
        .WithId(ui::ResourceItemController::LuckyWheelId)
        .FromComponentInNewTemplate(ItemTemplate);
    manager = &c.Resolve<economy::LuckyWheelManager>();
    manager->IsAvailable = true;
    prefs->CoreGameData->SetCurrentLevel(10);
    // Starting without coins means a bought spin fails unless a test hands out coins first.
    prefs->ResourcesData->SetCoins(0);
    // The callback captures this fixture. `notifying` is the last member declared and therefore
    // the first destroyed, so the subscription ends while `host` still exists.
    notifying = host.free.SubscribeToChanges([this](const bool&) { ++host.notified; });
  }
  ~LuckyWheelScreensTest() override {
    // Runs in the destructor's body, before any member is destroyed, so the popups and buttons go
    // while the container, managers and host they were injected with are still alive.
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
  }

  // The popup as its template lays it out, reduced to what its flow touches.
  LuckyWheelPopUpController& Popup() {
    engine::GameObject& root = engine::GameObject::Create("LuckyWheelPopUp");
    made.push_back(&root);
    auto& popup = root.AddComponent<LuckyWheelPopUpController>();
    popup.wheel = &engine::GameObject::Create("Wheel", &root.transform()).transform();
    engine::GameObject& stop = engine::GameObject::Create("StopButton", &root.transform());
    popup.stopButton = &stop.AddComponent<gui::Button>();
    // The order of these names matters. FaceShown finds a face by its child index, and the price
    // text is attached to child 1, so a new face in the middle would shift the ones after it.
    for (const char* face : {"Advert", "Price", "PriceIcon", "Collect"})
      engine::GameObject::Create(face, &stop.transform());
    popup.priceText = &stop.transform().GetChild(1)->gameObject().AddComponent<gui::Text>();
    popup.freeStopText = &engine::GameObject::Create("FreeStop", &root.transform());
    popup.freeStopAdImage = &engine::GameObject::Create("FreeStopAd", &root.transform());
    popup.timerText = &engine::GameObject::Create("Timer", &root.transform()).AddComponent<gui::Text>();
    popup.specialPrizeText = &engine::GameObject::Create("Special", &root.transform()).AddComponent<gui::Text>();
    popup.blocker = &engine::GameObject::Create("Blocker", &root.transform()).AddComponent<gui::Button>();
    // One slot for each of the four fields of a step, clockwise from the top. A test that adds
    // fields needs more positions.
    popup.itemPositions = {{0, 200}, {200, 0}, {0, -200}, {-200, 0}};
    // The z value is the base of the stop angle: three full turns, to which the drawn field's
    // slices are added.
    popup.endSpinValue = {0, 0, 1080};
    popup.spinAnimationConfig = {2.0f, 0.0f, tween::Ease::Linear};
    popup.slowSpinAnimationConfig = {8.0f, 0.0f, tween::Ease::Linear};
    popup.firstSpinningDelay = 0.2f;
    // Injection comes after the references are filled in, and the frame after it lets the
    // component start, so the popup finds a complete layout when it sets itself up.
    c.Inject(popup);
    harness.Frame();
    return popup;
  }
  // Until the slow spin has begun and the main button takes input.
  void UntilSpinning(LuckyWheelPopUpController& popup) {
    harness.RunUntil([&] { return popup.stopButton->interactable; });
  }
  // Both conditions are needed. The button is also interactable during the slow spin, where it
  // still shows the stop face, and it is locked while the wheel comes to rest.
  void UntilStopped(LuckyWheelPopUpController& popup) {
    harness.RunUntil([&] { return !popup.IsStopFace() && popup.stopButton->interactable; });
  }
  bool FaceShown(LuckyWheelPopUpController& popup, int face) {
    return popup.stopButton->transform().GetChild(face)->gameObject().ActiveSelf();
  }
  // Clears the flag and stamps the last free spin with the present moment, so the 24-hour recharge
  // has only just begun. Clearing the flag alone would leave the time of the last spin undecided.
  void UseFreeSpin() {
    prefs->RewardData->SetHasFreeLuckyWheel(false);
    prefs->RewardData->SetLastFreeWheelLocalTime(app::DateTime::Now().ToBinary());
  }

  server::DDADataManager dda;
  RecordingShop shop;
  ScriptedAds ads;
  RewardsScreen screens;
  Host host;
  app::LuckyWheelConfigs wheel;
  di::DiContainer c;
  economy::LuckyWheelManager* manager = nullptr;
  std::vector<engine::GameObject*> made;
  rx::Subscription notifying;
};

TEST_F(LuckyWheelScreensTest, TheFreeSpinStopsOnTheDrawnFieldAndCollectingMovesToTheNextWheel) {
  // Settles whether the spin is free before the popup is made, as the popup chooses its face from
  // that state. No callbacks are needed here.
  manager->CheckLuckyWheelState(nullptr, nullptr);
  LuckyWheelPopUpController& popup = Popup();
  ASSERT_NE(popup.CurrentStep(), nullptr);
  EXPECT_EQ(popup.wheel->ChildCount(), 4) << "one view per field";
  EXPECT_TRUE(popup.freeStopText->ActiveSelf()) << "the free spin's face";
  EXPECT_FALSE(popup.stopButton->interactable) << "no input before the slow spin begins";
  UntilSpinning(popup);
  EXPECT_TRUE(popup.IsSlowSpinning());

  popup.OnStopOrCollect();
  EXPECT_FALSE(popup.stopButton->interactable) << "no input while the wheel stops";
  popup.OnStopOrCollect();  // a second press while it turns does nothing
  EXPECT_FALSE(popup.IsSlowSpinning());
  UntilStopped(popup);
  const int field = popup.FieldNumber();
  EXPECT_GE(field, 0);
  EXPECT_LE(field, 2) << "the zero-weight custom field is never drawn";
  // Four fields make slices of 90 degrees, so field 2 rests at 1080 + 180 = 1260. The draw is
  // random, which is why the angle is derived from the reported field.
  EXPECT_FLOAT_EQ(popup.wheel->LocalRotation(), 1080.0f + 90.0f * static_cast<float>(field));
  EXPECT_TRUE(FaceShown(popup, LuckyWheelPopUpController::CollectFace));
  EXPECT_FALSE(FaceShown(popup, LuckyWheelPopUpController::PriceFace));

  // Earlier steps may already have notified, so the test measures the increase caused by
  // collecting and not the total.
  const int notifiedBefore = host.notified;
  popup.OnStopOrCollect();
  ASSERT_EQ(screens.shown.size(), 1u);
  EXPECT_EQ(screens.shown[0][0].Count, 10 * (field + 1)) << "the drawn field's prize";
  EXPECT_FALSE(host.free.Value());
  EXPECT_EQ(host.notified, notifiedBefore + 1) << "told even though the value did not change";
  EXPECT_TRUE(popup.IsStopFace());
  EXPECT_EQ(prefs->RewardData->LuckyWheelLevel(), 1);
  // Gives the change of wheel time to finish before the current step is read again.
  harness.RunFor(1.5);
  EXPECT_EQ(popup.CurrentStep(), &wheel.steps[1]) << "the next step's wheel";
  UntilSpinning(popup);
  EXPECT_TRUE(popup.IsSlowSpinning());
}

TEST_F(LuckyWheelScreensTest, ABoughtSpinTakesTheStepPriceOrOpensTheShopAndKeepsTurning) {
  UseFreeSpin();
  prefs->RewardData->SetHasAdLuckyWheel(false);
  prefs->RewardData->SetLuckyWheelLevel(1);
  LuckyWheelPopUpController& popup = Popup();
  EXPECT_EQ(popup.priceText->GetText(), "200");
  EXPECT_FALSE(popup.freeStopText->ActiveSelf());
  UntilSpinning(popup);

  // The player has no coins, so the price of 200 cannot be paid. The press must only open the
  // shop, leaving the wheel turning and the button ready for another try.
  popup.OnStopOrCollect();
  ASSERT_EQ(shop.opened.size(), 1u);
  EXPECT_EQ(shop.opened[0], economy::ShopOpenSource::LuckyWheelPopUp);
  EXPECT_TRUE(popup.IsSlowSpinning()) << "the wheel goes on turning";
  EXPECT_TRUE(popup.IsStopFace());

  // 250 coins cover the second step's price of 200 and leave 50. A charge at the first step's
  // price would leave 150.
  prefs->ResourcesData->SetCoins(250);
  popup.OnStopOrCollect();
  EXPECT_EQ(prefs->ResourcesData->Coins(), 50);
  EXPECT_FALSE(popup.IsSlowSpinning());
  UntilStopped(popup);
}

TEST_F(LuckyWheelScreensTest, AnAdvertSpinStopsOnlyOnceTheAdvertIsWatched) {
  UseFreeSpin();
  prefs->RewardData->SetHasAdLuckyWheel(true);
  prefs->RewardData->SetLuckyWheelLevel(1);
  ads.watched = false;
  LuckyWheelPopUpController& popup = Popup();
  EXPECT_TRUE(FaceShown(popup, LuckyWheelPopUpController::AdvertFace));
  EXPECT_FALSE(FaceShown(popup, LuckyWheelPopUpController::PriceFace));
  UntilSpinning(popup);
  popup.OnStopOrCollect();
  ASSERT_EQ(ads.zones.size(), 1u);
  EXPECT_EQ(ads.zones[0], storage::AdZone::LuckyWheel);
  EXPECT_TRUE(popup.IsSlowSpinning()) << "not watched: still turning";
  // The same popup is pressed again, so this also checks that an unwatched advert left it able to
  // ask once more. With no coins, a bought spin could not have stopped the wheel.
  ads.watched = true;
  popup.OnStopOrCollect();
  EXPECT_FALSE(popup.IsSlowSpinning());
  EXPECT_EQ(prefs->ResourcesData->Coins(), 0) << "an advert spin costs nothing";
}

TEST_F(LuckyWheelScreensTest, ResourceFieldsTurnWithTheirSlotAndACustomIconStaysUpright) {
  manager->CheckLuckyWheelState(nullptr, nullptr);
  LuckyWheelPopUpController& popup = Popup();
  // Four fields: the slots turn by -90 degrees each; the custom field is the fourth.
  ASSERT_EQ(popup.wheel->ChildCount(), 4);
  for (int i = 0; i < 3; ++i) {
    engine::Transform& item = *popup.wheel->GetChild(i);
    ASSERT_NE(item.gameObject().GetComponent<LuckyWheelResourceItemController>(), nullptr) << i;
    EXPECT_EQ(item.gameObject().GetComponent<LuckyWheelResourceItemController>()->resourceType, ResourceType::Coin);
    // Each slot is turned by one slice against the stop direction: 0, -90 and -180 degrees.
    // Stopping at plus 90 degrees per field therefore brings the drawn item upright to the top.
    EXPECT_EQ(item.LocalRotation(), -90.0f * static_cast<float>(i)) << i;
    EXPECT_EQ(item.LocalScale().x, 0.8f) << "an item keeps its own scale";
    EXPECT_EQ(item.LocalPosition().x, popup.itemPositions[static_cast<std::size_t>(i)].x) << i;
    EXPECT_EQ(item.gameObject().GetComponent<ui::ResourceItemController>()->Count(), 10 * (i + 1));
  }
  engine::Transform& custom = *popup.wheel->GetChild(3);
  EXPECT_EQ(custom.gameObject().Name(), LuckyWheelPopUpController::CustomPrizeName);
  // Its slot is turned by -270 degrees, but the icon itself keeps 0, while its position still
  // comes from the fourth slot.
  EXPECT_EQ(custom.LocalRotation(), 0.0f);
  EXPECT_EQ(custom.gameObject().GetComponent<gui::RectTransform>()->anchoredPosition.x, -200.0f) << "at its slot";
}

TEST_F(LuckyWheelScreensTest, TheButtonCountsDownUntilTheFreeSpinAndFollowsTheMapsFlag) {
  UseFreeSpin();
  engine::GameObject& object = engine::GameObject::Create("LuckyWheelButton");
  made.push_back(&object);
  auto& button = object.AddComponent<LuckyWheelButtonController>();
  button.button = &object.AddComponent<gui::Button>();
  button.freeBadge = &engine::GameObject::Create("FreeBadge", &object.transform());
  button.timer = &engine::GameObject::Create("Timer", &object.transform()).AddComponent<ui::TimerController>();
  button.timer->remainedTimeText = &button.timer->gameObject().AddComponent<gui::Text>();
  // The timer has its own dependencies and is injected before the button that drives it.
  c.Inject(*button.timer);
  c.Inject(button);
  harness.Frame();
  EXPECT_FALSE(button.IsFree());
  EXPECT_FALSE(button.freeBadge->ActiveSelf());
  EXPECT_TRUE(button.timer->gameObject().ActiveSelf());

  // The free spin recharged: the map's flag makes the button look again.
  prefs->RewardData->SetLastFreeWheelLocalTime(app::DateTime{app::DateTime::Now().Ticks - 25LL * 3600 * app::DateTime::TicksPerSecond, app::DateTimeKind::Local}.ToBinary());
  // The stamp is now 25 hours old, past the 24-hour recharge. Notifying by force makes subscribers
  // react even when the flag already holds true, where a plain assignment could pass unnoticed.
  host.free.SetValueAndForceNotify(true);
  EXPECT_TRUE(button.IsFree());
  EXPECT_TRUE(button.freeBadge->ActiveSelf());

  button.OnClick();
  EXPECT_EQ(host.shown, 1) << "the wheel opens once its state is known";
}

TEST_F(LuckyWheelScreensTest, TheButtonHidesWhileTheWheelIsNotActive) {
  prefs->CoreGameData->SetCurrentLevel(2);
  engine::GameObject& object = engine::GameObject::Create("LuckyWheelButton");
  made.push_back(&object);
  // No button, badge or timer is attached, so hiding has to work without them. Level 2 is below
  // the minimum of 5.
  auto& button = object.AddComponent<LuckyWheelButtonController>();
  c.Inject(button);
  harness.Frame();
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace tilvane::live_events
