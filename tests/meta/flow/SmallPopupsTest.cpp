// The small popups of the map, made by their factories in a visit of the map as the game composes it.
#include <gtest/gtest.h>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/LevelsComingSoonPopup.h"
#include "meta/flow/NLMetaManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/SmallPopups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::meta {
namespace {

// Makes each small popup directly from its factory, presses its buttons and watches the outcome: a
// callback, an opened shop, or the popup's own disappearance. The map is idle and free of other
// popups, so nothing else interferes. Make builds a popup and gives it a frame, and Closing waits
// for it to be destroyed. After Closing returns true the popup pointer is dead and must not be
// used again.
class SmallPopupsTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    VisitIdleMapWithoutPopups();
  }

  // Forwards its arguments unchanged to the factory's Create, so popups with callbacks, with a
  // resource type or with nothing can all share it. The frame afterwards lets the new popup start
  // before a test touches its controls.
  template <class TFactory, class... Args>
  auto* Make(Args&&... args) {
    auto* popup = scene->Container().Resolve<TFactory>().Create(std::forward<Args>(args)...);
    harness.Frame();
    return popup;
  }
  // Call it after the button press. It doesn't close anything itself, it runs a second and reports
  // whether the popup has been destroyed by then, using a reference that turns false with its
  // object.
  bool Closing(ui::PopupController* popup) {
    const engine::Ref<ui::PopupController> alive(popup);
    harness.RunFor(1.0);
    return !alive;
  }
};

TEST_F(SmallPopupsTest, LeavingConfirmsWithTheFirstActionAndCancelsWithTheSecond) {
  // Two counters, so that each press proves both that its own action ran and that the other did
  // not.
  int quits = 0;
  int cancels = 0;
  auto* popup = Make<ExitConfirmationPopupController::Factory>([&] { ++quits; }, [&] { ++cancels; });
  popup->cancelButton->onClick.Invoke();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(quits, 0);
  harness.RunFor(1.0);  // past the hub's de-activation delay
  popup->confirmButton->onClick.Invoke();
  EXPECT_EQ(quits, 1);
}

TEST_F(SmallPopupsTest, ANewBoosterShowsItsIconAndExactlyItsOwnDescription) {
  const ui::UIHelper& helper = scene->Container().Resolve<ui::UIHelper>();
  for (app::ResourceType type : {app::ResourceType::BombBlasterPowerUp, app::ResourceType::RainbowPowerUp,
                                 app::ResourceType::DoubleRocketPowerUp, app::ResourceType::HammerBooster,
                                 app::ResourceType::HandBooster, app::ResourceType::LineBlastBooster,
                                 app::ResourceType::ExtraMoveBooster}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto* popup = Make<NewPowerUpPopupController::Factory>(type);
    EXPECT_EQ(popup->powerUpImage->sprite, helper.GetResourceTypeSprite(type));
    engine::GameObject* own = popup->DescriptionOf(type);
    // Works in both directions: a missing description is wrong for the other six types, and a
    // present one is wrong for this type.
    EXPECT_EQ(own == nullptr, type == app::ResourceType::ExtraMoveBooster) << "the extra-move booster has no description";
    // Counts the active descriptions over all six fields, so a second one left on is caught even
    // if the right one is shown. A hammer booster must give 1, the extra-move booster 0.
    int shown = 0;
    for (engine::GameObject* description :
         {popup->rainbowDescription, popup->bombBlasterDescription, popup->doubleRocketDescription, popup->hammerDescription,
          popup->sledgehammerDescription, popup->gloveDescription})
      if (description->ActiveSelf()) {
        ++shown;
        EXPECT_EQ(description, own);
      }
    EXPECT_EQ(shown, own == nullptr ? 0 : 1);
    popup->continueButton->onClick.Invoke();
    // Ends each pass with the popup gone, so the next type starts on a clear map.
    EXPECT_TRUE(Closing(popup));
  }
}

TEST_F(SmallPopupsTest, TheAlternativePaymentNoticeOpensTheShopForItselfAndCloses) {
  auto& shop = root.Container().Resolve<economy::ShopStateManager>();
  auto* popup = Make<AlternativePaymentNotifPopupController::Factory>();
  popup->shopButton->onClick.Invoke();
  // Guards the call to back() below, which is undefined on an empty list.
  ASSERT_FALSE(shop.OpenedSources().empty());
  EXPECT_EQ(shop.OpenedSources().back(), economy::ShopOpenSource::AlternativePaymentNotif);
  EXPECT_TRUE(Closing(popup));
}

TEST_F(SmallPopupsTest, LevelsComingSoonWithNoNewLevelsEventOnlyCloses) {
  auto& nl = scene->Container().Resolve<NLMetaManager>();
  auto* popup = Make<LevelsComingSoonPopup::Factory>();
  ASSERT_NE(popup->okButton, nullptr);
  popup->okButton->onClick.Invoke();
  // Pressing the button must not lead on to the event, so the counter stays at 0 and closing is
  // the only effect.
  EXPECT_EQ(nl.Opened, 0) << "no new-levels event runs for a fresh player";
  EXPECT_TRUE(Closing(popup));
}

}  // namespace
}  // namespace tilvane::meta
