/*
 * Drives the booster buttons of a level through taps, stock changes and flow states, and checks
 * what they arm, offer or show. The fixture shares one set of saved data, flow state and session
 * data with the buttons through the container, and the armed booster is read from the session.
 * Some tests build three buttons by hand and join them into a bar; the later ones instantiate the
 * real bar template under a canvas. Either way, arming passes through the activation handler to
 * the overlay, which dims the level by showing its views and lowering the canvas, and disarming
 * undoes that.
 */
#include "level_scene/boosters/BoosterButtonController.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/DesignConfigs.h"
#include "app/config/Sprites.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/data/GeneralConfig.h"
#include "board/systems/BoosterActivationHandler.h"
#include "board/testing/BoardTestScope.h"
#include "level_scene/BoosterUIHandler.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/boosters/BoosterBarController.h"
#include "level_scene/boosters/BoosterBarInstaller.h"
#include "level_scene/boosters/BoostersBlurController.h"
#include "level_scene/boosters/SelectedBoosterController.h"
#include "level_scene/testing/ApplicationStates.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/ResourcesData.h"
#include "support/RecordingBuyPopups.h"

namespace tilvane::level {
namespace {

using board::Booster;
using tilvane::testing::RecordingBuyPopups;

// The three booster buttons of a player on level 20 of an NL level, the hammer unlocked from 10, the
// sledgehammer from 15 and the glove from 30, over the real booster switch and overlay.
class BoosterButtonControllerTest : public testing::PlayerDataTest {
 protected:
  BoosterButtonControllerTest() {
    design.HammerBossterUnlockLevel = 10;
    design.SledgeHammerBossterUnlockLevel = 15;
    design.HandBossterUnlockLevel = 30;
    // The overlay moves the level's canvas between these two orders, so they differ clearly: 0
    // while a booster is armed, 100 otherwise.
    general.UnderBoardUISortingLayer.Order = 0;
    general.InGameUISortingLayer.Order = 100;
    meta.CoreLevelContext = app::CoreLevelContext::NL;
    prefs->CoreGameData->SetCurrentLevel(20);
    // With no stock at the start, a test that needs some has to set it. The hand count belongs to
    // the glove, the line blast count to the sledgehammer and the hammer count to the hammer.
    prefs->ResourcesData->SetHandBoosterCount(0);
    prefs->ResourcesData->SetLineBlastBoosterCount(0);
    prefs->ResourcesData->SetHammerBoosterCount(0);
    di::DiContainer& c = scope.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<board::GeneralConfig>().FromInstance(general);
    // The fixture's own object is bound, so a ChangeState made on flow by a test is what the
    // buttons see.
    c.Bind<CoreGameStateManager, board::ICoreGameStateManager>().FromInstance(flow);
    c.Bind<ui::UIEventManager>().To<testing::SilentEventHub>().AsSingle();
    c.BindInterfacesAndSelfTo<BoosterUIHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::BoosterActivationHandler>().AsSingle();
    // Offers to buy end up in the recorder, where a test can read what was asked and complete the
    // purchase itself.
    c.BindFactory<economy::BuyItemPopupController::Factory>().FromFactory<RecordingBuyPopups::Forwarding>();
  }
  ~BoosterButtonControllerTest() override {
    // The buttons go while the event hub they listen to still exists.
    for (bool destroyed = true; destroyed;) {
      // The scan starts over after each destroyed root, because destroying one object can take
      // others with it and the list being walked would be out of date. The loop ends with the
      // first scan that finds no root.
      destroyed = false;
      for (engine::GameObject* object : harness.Engine().AllGameObjects()) {
        // Children are passed over, as they go together with their root.
        if (object->transform().Parent() != nullptr) continue;
        harness.Engine().DestroyImmediate(*object);
        destroyed = true;
        break;
      }
    }
  }

  BoosterButtonController& Make(Booster type) {
    // The batch lives until the function returns, so it ends only after the fields are set and the
    // injection has run. A button activated earlier would start with empty references.
    engine::Engine::ActivationBatch batch(harness.Engine());
    engine::GameObject& root = engine::GameObject::Create("BoosterButton");
    auto& b = root.AddComponent<BoosterButtonController>();
    b.boosterType = type;
    // Each part is a child of the button's root, so destroying the root removes the parts as well.
    auto part = [&root](const char* name) { return &engine::GameObject::Create(name, &root.transform()); };
    b.backgroundImage = &root.AddComponent<gui::Image>();
    b.backgroundImage->sprite = "booster_normal";
    b.hardLevelBackground = "booster_hard";
    b.superHardLevelBackground = "booster_super_hard";
    b.button = &part("Button")->AddComponent<gui::Button>();
    b.countText = &part("Count")->AddComponent<gui::Text>();
    b.countFrame = part("CountFrame");
    b.plusButton = part("Plus");
    b.lockMask = part("Lock");
    b.lockDescription = part("LockDescription");
    b.lockDescription->SetActive(false);
    b.lockDescriptionText = &b.lockDescription->AddComponent<gui::Text>();
    // The component was added by hand and not made by the container, so its dependencies have to
    // be injected here.
    scope.Container().Inject(b);
    return b;
  }

  // Glove, sledgehammer and hammer, each knowing the other two, once started.
  std::array<BoosterButtonController*, 3> MakeBar() {
    // The positions matter: 0 is the glove, 1 the sledgehammer and 2 the hammer, and the overlay's
    // descriptions and markers use the same indices.
    std::array<BoosterButtonController*, 3> bar{&Make(Booster::Glove), &Make(Booster::Sledgehammer),
                                                &Make(Booster::Hammer)};
    for (BoosterButtonController* button : bar) {
      for (BoosterButtonController* other : bar) {
        // A button is left out of its own list, so that list holds just the two it shares the bar
        // with.
        if (other != button) button->otherButtons.push_back(other);
      }
    }
    // One frame lets the buttons start before a test taps them or reads their views.
    harness.RunFrames(1);
    return bar;
  }

  Booster Armed() { return scope.Session<board::SessionBoosterData>().ActiveBooster; }

  board::testing::BoardTestScope scope;
  app::DesignConfigs design;
  app::CoreMetaData meta;
  board::GeneralConfig general;
  CoreGameStateManager flow;
  RecordingBuyPopups buys;
};

TEST_F(BoosterButtonControllerTest, ATapArmsDisarmsOrOffersToBuyByStockAndFlowState) {
  prefs->ResourcesData->SetHammerBoosterCount(2);
  auto bar = MakeBar();
  BoosterButtonController& sledgehammer = *bar[1];
  BoosterButtonController& hammer = *bar[2];

  // Outside the play nothing happens, with or without stock.
  flow.ChangeState(board::GameState::WaitForStart);
  hammer.OnClick();
  sledgehammer.OnClick();
  EXPECT_EQ(Armed(), Booster::None);
  EXPECT_TRUE(buys.asked.empty());

  flow.ChangeState(board::GameState::Gameplay);
  hammer.OnClick();
  EXPECT_EQ(Armed(), Booster::Hammer);
  // With the hammer armed another booster's tap only disarms it.
  sledgehammer.OnClick();
  // The sledgehammer has no stock at this point, yet no buy popup is asked for: disarming comes
  // before the look at the stock.
  EXPECT_EQ(Armed(), Booster::None);
  EXPECT_TRUE(buys.asked.empty());

  // No stock: the buy popup for the sledgehammer in the level's context; the purchase arms it.
  sledgehammer.OnClick();
  ASSERT_EQ(buys.asked, std::vector<app::ResourceType>{app::ResourceType::LineBlastBooster});
  EXPECT_EQ(buys.contexts.front(), app::CoreLevelContext::NL);
  EXPECT_EQ(Armed(), Booster::None);
  // The stock is raised before the pending callback runs, as a finished purchase would do, so the
  // callback finds something to arm.
  prefs->ResourcesData->SetLineBlastBoosterCount(3);
  buys.pending();
  EXPECT_EQ(Armed(), Booster::Sledgehammer);
}

TEST_F(BoosterButtonControllerTest, ALockedButtonTogglesItsDescriptionAndAnyPressClosesIt) {
  auto bar = MakeBar();
  BoosterButtonController& glove = *bar[0];
  EXPECT_TRUE(glove.lockMask->ActiveSelf());
  EXPECT_FALSE(glove.countFrame->ActiveSelf());
  // The glove has no stock, which on an unlocked button would show the plus. The lock hides it.
  EXPECT_FALSE(glove.plusButton->ActiveSelf());
  flow.ChangeState(board::GameState::Gameplay);
  // Stock alone doesn't unlock a booster: at level 20 the glove, due at 30, still only explains
  // itself when tapped.
  prefs->ResourcesData->SetHandBoosterCount(1);
  glove.OnClick();
  EXPECT_EQ(Armed(), Booster::None);
  EXPECT_TRUE(glove.lockDescription->ActiveSelf());
  EXPECT_EQ(glove.lockDescriptionText->GetText(), "Unlocks at level 30");
  // A press anywhere on the screen closes it.
  scope.Container().Resolve<ui::UIEventManager>().InvokeOnPointerDown();
  EXPECT_FALSE(glove.lockDescription->ActiveSelf());
  // The first tap opens the description and the second closes it, with no press on the screen in
  // between.
  glove.OnClick();
  glove.OnClick();
  EXPECT_FALSE(glove.lockDescription->ActiveSelf());
}

TEST_F(BoosterButtonControllerTest, TheStockSwapsThePlusForTheNumberAndTheDifficultyPicksTheBackground) {
  // Set before the bar is made, because the background is expected to be chosen by the time the
  // buttons have started.
  scope.level.difficulty = board::LevelDifficulty::Hard;
  auto bar = MakeBar();
  BoosterButtonController& hammer = *bar[2];
  EXPECT_TRUE(hammer.plusButton->ActiveSelf());
  EXPECT_FALSE(hammer.countText->gameObject().ActiveSelf());
  EXPECT_EQ(hammer.backgroundImage->sprite, "booster_hard");
  // Neither a frame nor a Refresh call follows, so the button has to react to the stock change
  // itself.
  prefs->ResourcesData->SetHammerBoosterCount(2);
  EXPECT_FALSE(hammer.plusButton->ActiveSelf());
  EXPECT_TRUE(hammer.countText->gameObject().ActiveSelf());
  EXPECT_EQ(hammer.countText->GetText(), "2");

  // Hard has its own background, but a value of 3 has none to pick, and the refresh must throw
  // instead of drawing a wrong one.
  scope.level.difficulty = static_cast<board::LevelDifficulty>(3);
  EXPECT_THROW(hammer.Refresh(1), std::out_of_range);
}

TEST_F(BoosterButtonControllerTest, ArmingDimsTheLevelAboveTheBoardAndDisarmingRestoresIt) {
  BoosterUIHandler& overlay = scope.Get<BoosterUIHandler>();
  BoosterUIHandler::Views views;
  // The views start hidden, so an active one later can only have been shown by the overlay.
  auto hidden = [](const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetActive(false);
    return &go;
  };
  views.blurImage = hidden("Blur");
  views.boostersMask = hidden("Mask");
  views.coreCanvas = &engine::GameObject::Create("CoreCanvas").AddComponent<gui::Canvas>();
  views.coreCanvas->sortingOrder = 100;
  for (std::size_t i = 0; i < 3; ++i) {
    views.descriptions[i] = hidden("Description");
    views.selectedMarkers[i] = hidden("Selected");
  }
  // The overlay gets its views before any booster is armed, as arming is what shows them.
  overlay.SetViews(views);
  prefs->ResourcesData->SetHammerBoosterCount(1);
  auto bar = MakeBar();
  flow.ChangeState(board::GameState::Gameplay);

  bar[2]->OnClick();
  EXPECT_TRUE(views.blurImage->ActiveSelf());
  EXPECT_TRUE(views.boostersMask->ActiveSelf());
  // The hammer is at index 2, so only the third description and the third marker may appear.
  EXPECT_TRUE(views.descriptions[2]->ActiveSelf());
  EXPECT_FALSE(views.descriptions[0]->ActiveSelf());
  EXPECT_EQ((std::array<bool, 3>{views.selectedMarkers[0]->ActiveSelf(), views.selectedMarkers[1]->ActiveSelf(),
                                 views.selectedMarkers[2]->ActiveSelf()}),
            (std::array<bool, 3>{false, false, true}));
  // From 100 down to 0, the order configured for UI under the board, which lets the board draw
  // above the dimmed level.
  EXPECT_EQ(views.coreCanvas->sortingOrder, 0);

  // The dimmed background disarms.
  engine::GameObject& blur = *views.blurImage;
  auto& blurButton = blur.AddComponent<BoostersBlurController>();
  scope.Container().Inject(blurButton);
  blur.SetActive(true);
  blurButton.OnClick();
  EXPECT_EQ(Armed(), Booster::None);
  EXPECT_FALSE(views.blurImage->ActiveSelf());
  EXPECT_FALSE(views.boostersMask->ActiveSelf());
  EXPECT_FALSE(views.descriptions[2]->ActiveSelf());
  EXPECT_FALSE(views.selectedMarkers[2]->ActiveSelf());
  EXPECT_EQ(views.coreCanvas->sortingOrder, 100);

  // Three boosters make 0 to 2 the valid indices, so 3 is the first one out of range.
  EXPECT_THROW(overlay.EnableBoosterUI(3), std::out_of_range);
}

TEST_F(BoosterButtonControllerTest, TheBarOnTheLevelCanvasHandsItsOverlayToTheHandler) {
  // The template has to be registered first, since the bar below is instantiated from its path.
  BoosterBarInstaller::RegisterTemplate();
  auto& canvas = engine::GameObject::Create("CoreGameCanvas").AddComponent<gui::Canvas>();
  canvas.sortingOrder = 100;
  di::Placement placement;
  // The canvas is passed only as the parent. The check on coreCanvas below shows that the bar
  // hands over the canvas it was placed on.
  placement.parent = &canvas.gameObject().transform();
  auto& bar = di::detail::InstantiateInjected<BoosterBarController>(scope.Container(), BoosterBarInstaller::TemplatePath,
                                                                    placement);
  const BoosterUIHandler::Views& views = scope.Get<BoosterUIHandler>().GetViews();
  EXPECT_EQ(views.coreCanvas, &canvas);
  // Compared by address: the handler must hold the bar's own objects, or arming would show views
  // that aren't on screen.
  EXPECT_EQ(views.blurImage, bar.blurImage);
  EXPECT_EQ(views.selectedMarkers[1], bar.selectedMarkers[1]);
  ASSERT_EQ(bar.buttons[2]->boosterType, Booster::Hammer);

  prefs->ResourcesData->SetHammerBoosterCount(1);
  flow.ChangeState(board::GameState::Gameplay);
  bar.buttons[2]->OnClick();
  EXPECT_TRUE(bar.blurImage->ActiveSelf());
  EXPECT_TRUE(bar.selectedMarkers[2]->ActiveSelf());
  EXPECT_EQ(canvas.sortingOrder, 0);
  // The armed booster's marker disarms it.
  bar.selectedMarkers[2]->GetComponent<SelectedBoosterController>()->OnClick();
  EXPECT_EQ(Armed(), Booster::None);
  EXPECT_FALSE(bar.blurImage->ActiveSelf());
  EXPECT_EQ(canvas.sortingOrder, 100);
}

// Each button draws its booster's own icon, the one the shop and the rewards show for it, never a plain shape.
TEST_F(BoosterButtonControllerTest, EachButtonOfTheBarShowsItsBoostersIcon) {
  BoosterBarInstaller::RegisterTemplate();
  auto& canvas = engine::GameObject::Create("CoreGameCanvas").AddComponent<gui::Canvas>();
  di::Placement placement;
  placement.parent = &canvas.gameObject().transform();
  auto& bar = di::detail::InstantiateInjected<BoosterBarController>(scope.Container(), BoosterBarInstaller::TemplatePath,
                                                                    placement);
  // The expected names come from the same sprite configuration the application loads, so the test
  // holds when an icon is renamed there.
  const auto sprites = app::ConfigAssets::Load<app::Sprites>();
  const std::array<std::pair<Booster, std::string>, 3> expected{{{Booster::Glove, sprites.HandBooster},
                                                                 {Booster::Sledgehammer, sprites.LineBlastBooster},
                                                                 {Booster::Hammer, sprites.HammerBooster}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // An assertion and not an expectation, so a bar in another order stops here and isn't compared
    // with the wrong icon.
    ASSERT_EQ(bar.buttons[i]->boosterType, expected[i].first);
    engine::Transform* icon = bar.buttons[i]->transform().Find("Icon");
    ASSERT_NE(icon, nullptr);
    auto* image = icon->gameObject().GetComponent<gui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, expected[i].second);
    // An image's colour tints its sprite, and white leaves the sprite unchanged.
    EXPECT_EQ(image->color, engine::Color::White()) << "drawn in its own colours";
  }
}

}  // namespace
}  // namespace tilvane::level
