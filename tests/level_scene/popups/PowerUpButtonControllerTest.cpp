/*
 * Covers the pre-level power-up button in each state it can show: available, selected, sold out,
 * held on by a hint or an advert, locked and infinite. The fixture supplies the player's data and
 * the selection record, and Make assembles a button from bare objects, injects it and runs a
 * frame. Tests set up the data before Make, tap through OnClick, and then compare the button's
 * parts with the selection record. Purchases go to a recorder, which lets a test decide when one
 * completes.
 */
#include "level_scene/popups/PowerUpButtonController.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "economy/shop/PowerUpsManager.h"
#include "app/services/PreLevelData.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Context.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/ResourcesData.h"
#include "support/RecordingBuyPopups.h"

namespace tilvane::level {
namespace {

using app::PowerUpType;
using tilvane::testing::RecordingBuyPopups;

// A rainbow button of a player on level 20, with the power-ups unlocked from level 7.
class PowerUpButtonControllerTest : public testing::PlayerDataTest {
 protected:
  PowerUpButtonControllerTest() {
    // Level 20 is past this threshold and the count below is 2, so by default the button is
    // unlocked and has something to select. Tests override one or the other.
    design.powerUpTutorialLevelNumber = 7;
    prefs->CoreGameData->SetCurrentLevel(20);
    prefs->ResourcesData->SetRainbowPowerUpCount(2);
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<app::PreLevelData>().FromInstance(preLevel);
    c.Bind<economy::PowerUpsManager>().AsSingle();
    // The button's request to buy ends in the recorder, so no real purchase popup is needed.
    c.BindFactory<economy::BuyItemPopupController::Factory>().FromFactory<RecordingBuyPopups::Forwarding>();
  }

  PowerUpButtonController& Make(PowerUpType type = PowerUpType::Rainbow) {
    engine::GameObject& root = engine::GameObject::Create("PowerUpButton");
    auto& b = root.AddComponent<PowerUpButtonController>();
    b.powerUpType = type;
    b.defaultSprite = "powerup_button";
    b.selectedSprite = "powerup_button_selected";
    b.buttonImage = &root.AddComponent<gui::Image>();
    // Each part is a child object of its own, so a test can tell which of them the button has
    // switched on or off.
    auto part = [&root](const char* name) { return &engine::GameObject::Create(name, &root.transform()); };
    b.countText = &part("Count")->AddComponent<gui::Text>();
    b.infiniteRibbon = part("Ribbon");
    b.infiniteText = &b.infiniteRibbon->AddComponent<gui::Text>();
    b.plusIcon = part("Plus");
    b.tickIcon = part("Tick");
    b.countFrame = part("CountFrame");
    b.lockMask = part("Lock");
    b.icons.push_back(&part("Icon")->AddComponent<anim::SkeletonAnimation>());
    // Comes after all the parts are assigned, since the button needs them to draw its first state
    // in the frame that follows.
    context.Container().Inject(b);
    harness.RunFrames(1);
    return b;
  }

  static float IconSpeed(PowerUpButtonController& b) {
    // A missing entry gives -1, which no test expects, so an icon without an animation cannot pass
    // for one that is paused at speed 0.
    anim::TrackEntry* entry = b.icons.front()->GetAnimationState().GetCurrent(0);
    return entry == nullptr ? -1.0f : entry->TimeScale;
  }

  app::DesignConfigs design;
  app::PreLevelData preLevel;
  di::Context context;
  RecordingBuyPopups buys;
};

// The seconds are cut to whole minutes and one is added. 119 min 40 s gives 119 + 1 = 120, shown
// as 2h, while an exact hour gives 61 and stays 61m. Hours are used only when the result divides
// evenly by 60, and 5 seconds still reads 1m, never 0m.
TEST(PowerUpRibbonTest, RemainingTimeIsWholeMinutesPlusOne) {
  struct Case {
    long long seconds;
    const char* text;
  };
  for (const Case& c : {Case{119 * 60 + 40, "2h"}, Case{60 * 60, "61m"}, Case{5, "1m"}, Case{59 * 60 + 30, "1h"},
                        Case{90 * 60, "91m"}}) {
    EXPECT_EQ(PowerUpButtonController::RemainingTimeText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(PowerUpButtonControllerTest, SelectingShowsTheTickAndRunsTheIcon) {
  PowerUpButtonController& b = Make();
  EXPECT_EQ(b.buttonImage->sprite, "powerup_button");
  EXPECT_FALSE(b.tickIcon->ActiveSelf());
  EXPECT_TRUE(b.countFrame->ActiveSelf());
  EXPECT_EQ(IconSpeed(b), 0.0f);

  // Selecting writes to the shared record, and the button redraws within the call: no frame is run
  // before the checks.
  b.OnClick();
  EXPECT_TRUE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_EQ(b.buttonImage->sprite, "powerup_button_selected");
  EXPECT_TRUE(b.tickIcon->ActiveSelf());
  EXPECT_FALSE(b.countFrame->ActiveSelf());
  EXPECT_EQ(IconSpeed(b), 1.0f);

  // The second tap undoes the first, in the record as well as on the button.
  b.OnClick();
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_FALSE(b.tickIcon->ActiveSelf());
  EXPECT_EQ(IconSpeed(b), 0.0f);
}

TEST_F(PowerUpButtonControllerTest, NoneLeftShowsThePlusAndABoughtOneIsSelected) {
  prefs->ResourcesData->SetRainbowPowerUpCount(0);
  PowerUpButtonController& b = Make();
  EXPECT_TRUE(b.plusIcon->ActiveSelf());
  EXPECT_FALSE(b.countText->gameObject().ActiveSelf());

  b.OnClick();
  // Asserted because the pending callback used below exists only if a purchase was asked for.
  ASSERT_EQ(buys.asked, std::vector<app::ResourceType>{app::ResourceType::RainbowPowerUp});
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);

  // The recorder grants nothing itself, so the test raises the count first and then reports the
  // purchase as done. The button must read the new count in the callback: it selects the power-up
  // and shows 3.
  prefs->ResourcesData->SetRainbowPowerUpCount(3);
  buys.pending();
  EXPECT_TRUE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_FALSE(b.plusIcon->ActiveSelf());
  EXPECT_TRUE(b.tickIcon->ActiveSelf());
  EXPECT_EQ(b.countText->GetText(), "3");
}

TEST_F(PowerUpButtonControllerTest, TheHintsAndTheAdvertsPowerUpsCannotBeSwitchedOff) {
  // Both fields are set before Make: the power-up starts selected, and the lock names it as the
  // one a tap may not switch off.
  preLevel.IsPowerUpSelected[PowerUpType::BombBlaster] = true;
  preLevel.LockFreeUseFreePowerUp = PowerUpType::BombBlaster;
  PowerUpButtonController& bomb = Make(PowerUpType::BombBlaster);
  bomb.OnClick();
  EXPECT_TRUE(preLevel.IsPowerUpSelected[PowerUpType::BombBlaster]);

  preLevel.IsRainbowByAdActive = true;
  PowerUpButtonController& rainbow = Make(PowerUpType::Rainbow);
  EXPECT_TRUE(rainbow.tickIcon->ActiveSelf());
  rainbow.OnClick();
  // The advert's power-up is active through its own flag. The tick shows and IsActive is true
  // although the selection record stays false, so code that reads only the record would miss it.
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_TRUE(rainbow.IsActive());
}

TEST_F(PowerUpButtonControllerTest, BelowTheUnlockLevelTheButtonIsLockedAndATapSelectsNothing) {
  // Below the threshold of 7. The player still has 2 of them, so it is the lock alone that stops
  // the selection.
  prefs->CoreGameData->SetCurrentLevel(5);
  PowerUpButtonController& b = Make();
  EXPECT_TRUE(b.lockMask->ActiveSelf());
  EXPECT_FALSE(b.countFrame->ActiveSelf());
  b.OnClick();
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
  EXPECT_TRUE(buys.asked.empty());
}

TEST_F(PowerUpButtonControllerTest, AnInfinitePowerUpHidesTheCountAndIgnoresTaps) {
  // The count is still 2 underneath, yet the ribbon takes its place. A tap leaves the record
  // false, since an infinite power-up does not need to be selected.
  preLevel.HasInfinitePowerUp[PowerUpType::Rainbow] = true;
  PowerUpButtonController& b = Make();
  EXPECT_TRUE(b.infiniteRibbon->ActiveSelf());
  EXPECT_FALSE(b.countText->gameObject().ActiveSelf());
  EXPECT_FALSE(b.plusIcon->ActiveSelf());
  b.OnClick();
  EXPECT_FALSE(preLevel.IsPowerUpSelected[PowerUpType::Rainbow]);
}

}  // namespace
}  // namespace tilvane::level
