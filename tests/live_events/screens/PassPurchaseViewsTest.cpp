// The pass's purchase buttons and tags: the second package is offered only below the pack's maxStep, the
// buttons sell the discounted packages while the discount window is open and return to the plain ones when
// it closes, the discount tag shows and swings only in the window, and the discounted-package tags follow the
// shop's discounts.
#include <gtest/gtest.h>

#include <memory>

#include "../season_pass/PassRig.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopTestScope.h"
#include "live_events/screens/BaseSeasonPassDiscountTagController.h"
#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/screens/BaseSeasonPassPurchaseButtonController.h"
#include "live_events/screens/RewardPassShouldShowTagController.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {
namespace {

// Checks how the pass's purchase views react to stored pass state, to the discount window and to
// the shop's catalogue. The fixture runs a real pass manager on a rig over the scope's player
// data, builds each view by hand from plain game objects and injects it from the container
// `views`. A test writes its state through `Data()` first and then builds a view, because a view
// picks up its state while it starts. To change a view that already stands, the test writes the
// new state and then invokes the pass's or the pointer's event, since a write alone is not
// expected to reach it.
class PassPurchaseViewsTest : public economy::testing::ShopTestScope {
 protected:
  PassPurchaseViewsTest() {
    StartPass();
    views.Bind<ui::UIEventManager>().FromInstance(events);
    views.Bind<economy::ShopManager>().FromInstance(Get<economy::ShopManager>());
    views.Bind<RewardPassManager>().FromInstance(pass);
  }
  // The pass over the scope's player data (again after a restart of the shop, which makes new data).
  void StartPass() {
    // The old rig is destroyed before the new one is built. Assigning straight away would
    // construct the second rig on `pass` while the first still holds it.
    rig.reset();
    rig = std::make_unique<testing::PassRig<RewardPassManager>>(pass, std::vector{app::CoreLevelContext::Main},
                                                                prefs.get());
    // A reference into the rig's config, so these edits change the pack itself. They are finished
    // before `Start()` runs.
    app::SeasonPassPack& pack = rig->config.packs[0];
    pack.packageId = "coins_500";
    pack.discountedPackageId = "coins_1200";
    pack.hasSecondPackage = true;
    pack.secondPackageId = "coins_2500";
    pack.discountedSecondPackageId = "bundle_starter";
    pack.steps = 3;
    // The offer compares only the current step with this limit. At step 4 the package is sold
    // although 4 + 3 steps would pass 5, and at step 5 it is not.
    pack.maxStep = 5;
    EXPECT_TRUE(rig->Start());
  }
  ~PassPurchaseViewsTest() override {
    // The views go first, while the pass, the events and the rig they were injected with are still
    // alive.
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
    rig.reset();
  }

  engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    if (parent) {
      go.transform().SetParent(&parent->transform());
    } else {
      // Only objects without a parent are listed. A child goes with its parent, so listing it too
      // would make the destructor reach an object that is already destroyed.
      made.push_back(&go);
    }
    return go;
  }
  economy::PurchaseButtonController& Button(engine::GameObject& parent, const char* name) {
    auto& button = Object(name, &parent).AddComponent<economy::PurchaseButtonController>();
    button.normalButton = &Object("Normal", &button.gameObject()).AddComponent<gui::Button>();
    button.priceText = &Object("Price", &button.gameObject()).AddComponent<gui::Text>();
    // The button is given its shop by hand because only the outer view is passed through
    // `views.Inject`.
    button.UseShop(&Get<economy::ShopManager>());
    return button;
  }
  // Each call builds a new view, so a test that changes the step or the config calls this again to
  // see the result. All references are set before the injection, and one frame then runs so the
  // view has started when it is returned.
  RewardPassPurchaseButtonsController& Buttons() {
    engine::GameObject& root = Object("PurchaseButtons");
    auto& view = root.AddComponent<RewardPassPurchaseButtonsController>();
    view.purchaseButtonController = &Button(root, "First");
    view.secondPackagePurchaseButton = &Button(root, "Second");
    view.secondPackStepsText = &Object("Steps", &root).AddComponent<gui::Text>();
    view.secondPackStepsLocalizedString = "skip {0} steps";
    view.secondPackageInfoPopup = &Object("Info", &root);
    view.secondPackageInfoDesc1 = &Object("Desc1", &root).AddComponent<gui::Text>();
    // `{0}` receives the pack's steps and `{1}` a percentage that this fixture does not set. With
    // 3 steps the test expects "3 steps and 20%".
    view.secondPackageInfoDesc1LocalizedString = "{0} steps and {1}%";
    view.secondPackageInfoDesc2 = &Object("Desc2", &root).AddComponent<gui::Text>();
    view.secondPackageInfoDesc2LocalizedString = "until step {0}";
    views.Inject(view);
    harness.Frame();
    return view;
  }
  RewardPassFacade& Facade(engine::GameObject& root) {
    auto& facade = root.AddComponent<RewardPassFacade>();
    views.Inject(facade);
    return facade;
  }
  // The reference belongs to the current rig. Fetch it again after `StartPass()`, which replaces
  // the rig.
  storage::SeasonPassBaseData& Data() { return rig->Data(); }
  static bool Interactable(economy::PurchaseButtonController& button) { return button.normalButton->interactable; }

  // Declared before the rig and the container, so it outlives both. It is also the same object
  // across restarts of the pass, which keeps the container's binding to it valid.
  RewardPassManager pass;
  std::unique_ptr<testing::PassRig<RewardPassManager>> rig;
  ui::UIEventManager events;
  di::DiContainer views;
  std::vector<engine::GameObject*> made;
};

TEST_F(PassPurchaseViewsTest, TheSecondPackageIsOfferedOnlyBelowTheMaxStep) {
  Data().SetSeasonPassStep(4);
  RewardPassPurchaseButtonsController& atFour = Buttons();
  EXPECT_TRUE(atFour.HasSecondPackage());
  EXPECT_TRUE(Interactable(*atFour.secondPackagePurchaseButton));
  EXPECT_EQ(atFour.secondPackStepsText->GetText(), "skip 3 steps");
  EXPECT_EQ(atFour.secondPackageInfoDesc1->GetText(), "3 steps and 20%");
  EXPECT_EQ(atFour.secondPackageInfoDesc2->GetText(), "until step 5");
  EXPECT_FALSE(atFour.secondPackageInfoPopup->ActiveSelf());

  // The step changes after the first view was built, so a second view is made to read it.
  Data().SetSeasonPassStep(5);
  RewardPassPurchaseButtonsController& atFive = Buttons();
  EXPECT_FALSE(atFive.HasSecondPackage());
  EXPECT_FALSE(Interactable(*atFive.secondPackagePurchaseButton));
  // Reaching the limit blocks the second package only; the first stays on sale.
  EXPECT_TRUE(Interactable(*atFive.purchaseButtonController));
}

TEST_F(PassPurchaseViewsTest, ButtonsFollowTheDiscountWindowWhileEnabledAndAPressClosesTheInfo) {
  Data().SetDiscountFlag(true);
  RewardPassPurchaseButtonsController& view = Buttons();
  EXPECT_EQ(view.FirstPackageId(), "coins_1200");
  EXPECT_EQ(view.SecondPackageId(), "bundle_starter");

  Data().SetDiscountFlag(false);
  // The flag has already changed, and this event is what makes the enabled view read its package
  // ids again.
  pass.OnDiscountStateChange.Invoke();
  EXPECT_EQ(view.FirstPackageId(), "coins_500");
  EXPECT_EQ(view.SecondPackageId(), "coins_2500");

  view.secondPackageInfoPopup->SetActive(true);
  events.InvokeOnPointerDown();
  EXPECT_FALSE(view.secondPackageInfoPopup->ActiveSelf());

  // A disabled view listens to neither.
  view.gameObject().SetActive(false);
  Data().SetDiscountFlag(true);
  pass.OnDiscountStateChange.Invoke();
  // The window is open again, so a view that still listened would now answer "coins_1200".
  EXPECT_EQ(view.FirstPackageId(), "coins_500");
  view.secondPackageInfoPopup->SetActive(true);
  events.InvokeOnPointerDown();
  // `ActiveSelf` reads the popup's own flag, so it can be checked although its parent is inactive.
  // A view still listening would have cleared it.
  EXPECT_TRUE(view.secondPackageInfoPopup->ActiveSelf());
}

TEST_F(PassPurchaseViewsTest, ThePackWithoutASecondPackageSetsUpOnlyTheFirst) {
  // The edit comes after the pass has started but before the view is built, and the view still has
  // to follow it.
  rig->config.packs[0].hasSecondPackage = false;
  rig->config.packs[0].secondPackageId.clear();
  rig->config.packs[0].discountedSecondPackageId.clear();
  RewardPassPurchaseButtonsController& view = Buttons();
  EXPECT_EQ(view.FirstPackageId(), "coins_500");
  EXPECT_TRUE(view.SecondPackageId().empty());
  EXPECT_FALSE(Interactable(*view.secondPackagePurchaseButton));
}

TEST_F(PassPurchaseViewsTest, TheDiscountTagShowsCountsAndSwingsOnlyInTheWindow) {
  engine::GameObject& root = Object("DiscountTag");
  // A start other than zero shows that the swing is added to the existing rotation. The angle is
  // set on the root and the swing is read on the tag below it, from above 5 up to 15.
  root.transform().SetLocalRotation(5.0f);
  auto& tag = root.AddComponent<BaseSeasonPassDiscountTagController>();
  tag.facade = &Facade(root);
  tag.tagObject = &Object("Tag", &root);
  tag.particleObject = &Object("Particles", &root);
  tag.purchaseParticlesObject = &Object("PurchaseParticles", &root);
  tag.timer = &Object("Timer", &root).AddComponent<ui::TimerController>();
  tag.timer->remainedTimeText = &tag.timer->gameObject().AddComponent<gui::Text>();
  tag.rotationDuration = 1.0f;
  Data().SetDiscountFlag(true);
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, hence "01:02:05" below.
  pass.DiscountRemainingTime.SetValue(std::chrono::seconds(3725));
  harness.Frame();

  EXPECT_TRUE(tag.tagObject->ActiveSelf());
  EXPECT_TRUE(tag.particleObject->ActiveSelf());
  EXPECT_TRUE(tag.purchaseParticlesObject->ActiveSelf());
  EXPECT_TRUE(tag.IsSwinging());
  EXPECT_EQ(tag.timer->remainedTimeText->GetText(), "01:02:05");
  // Half a swing later the tag is between its rotation and the rotation plus the angle; it keeps going.
  harness.RunFrames(30);
  const float swung = tag.tagObject->transform().LocalRotation();
  EXPECT_GT(swung, 5.0f);
  EXPECT_LE(swung, 15.0f);
  // Together with the 30 frames before, this is well past one swing of `rotationDuration`, so the
  // tag must be repeating and not just finishing.
  harness.RunFrames(120);
  EXPECT_TRUE(tag.IsSwinging());

  Data().SetDiscountFlag(false);
  pass.OnDiscountStateChange.Invoke();
  EXPECT_FALSE(tag.tagObject->ActiveSelf());
  EXPECT_FALSE(tag.particleObject->ActiveSelf());
  EXPECT_FALSE(tag.purchaseParticlesObject->ActiveSelf());
  EXPECT_FALSE(tag.IsSwinging());
}

TEST_F(PassPurchaseViewsTest, DiscountedPackageTagsFollowTheShopsDiscountsOfTheCurrentIds) {
  // The shop discounts the pack's discounted first package (coins_1200 of the default row) only.
  editCatalogue = [](server::ShopPackagesConfig& config) {
    for (auto& group : config.cohortPackages)
      for (auto& row : group.cohorts)
        for (auto& package : row.packages)
          if (row.cohort == "A" && package.UniqueId == "coins_1200") package.HasDiscount = true;
  };
  // The rig was built on the player data that the restart replaces, so it is dropped first and a
  // new one is started on the new data afterwards.
  rig.reset();
  Restart();
  StartPass();
  harness.RunFrames(2);
  // Hides the fixture's container on purpose: that one is still bound to the shop manager from
  // before the restart.
  di::DiContainer views;
  views.Bind<economy::ShopManager>().FromInstance(Get<economy::ShopManager>());
  views.Bind<RewardPassManager>().FromInstance(pass);
  // Confirms that the catalogue edit arrived. Without it, the "false" results below would prove
  // nothing.
  ASSERT_TRUE(Get<economy::ShopManager>().GetPackageWithId("coins_1200").HasDiscount);
  // Builds new tags for each state of the window. The facade is injected before the tags that ask
  // it for the package ids.
  auto tagsWith = [&](bool discountWindow) {
    Data().SetDiscountFlag(discountWindow);
    engine::GameObject& root = Object("Tags");
    auto& tags = root.AddComponent<RewardPassShouldShowTagController>();
    tags.facade = &root.AddComponent<RewardPassFacade>();
    views.Inject(*tags.facade);
    tags.tag1 = &Object("Tag1", &root);
    tags.tag2 = &Object("Tag2", &root);
    views.Inject(tags);
    harness.Frame();
    return std::pair{tags.tag1->ActiveSelf(), tags.tag2->ActiveSelf()};
  };
  // In the window the ids are "coins_1200", which is discounted, and "bundle_starter", which is
  // not.
  EXPECT_EQ(tagsWith(true), std::pair(true, false));
  // Outside it the ids are "coins_500" and "coins_2500". The discount on "coins_1200" no longer
  // counts, because that package is not on offer.
  EXPECT_EQ(tagsWith(false), std::pair(false, false));
}

}  // namespace
}  // namespace tilvane::live_events
