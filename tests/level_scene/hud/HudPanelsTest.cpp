/*
 * Checks three parts of the level's display: the moves panel, the boosters panel and the medal
 * race banner. Each is built by hand and then injected from the board scope, and injection alone
 * makes it set itself up from the level, the stored losses and the race's state. Widgets,
 * difficulty, context and losses must therefore be set before Inject. Afterwards the tests read
 * the widgets, press a button or let time run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/services/CoreMetaData.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/BoosterActivationHandler.h"
#include "board/testing/BoardTestScope.h"
#include "board/testing/TestSecurity.h"
#include "level_scene/BoosterUIHandler.h"
#include "level_scene/hud/BoostersPanelController.h"
#include "level_scene/hud/LevelStatusPanelController.h"
#include "level_scene/hud/MedalRaceMessageController.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

using board::LevelDifficulty;

class HudPanelsTest : public tilvane::testing::HarnessTest {
 protected:
  HudPanelsTest() : prefs(board::testing::TestSecurity(), nullptr) {
    di::DiContainer& c = scope.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<live_events::MedalRaceManager>().FromInstance(medalRace);
    c.BindInterfacesAndSelfTo<BoosterUIHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board::BoosterActivationHandler>().AsSingle();
  }

  // Passing false for active starts the object hidden, so that a test can see a panel switch it
  // on.
  engine::GameObject& Child(const char* name, bool active = true) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    go.SetActive(active);
    return go;
  }
  template <class T>
  T& Widget(const char* name) {
    return Child(name).AddComponent<T>();
  }

  // Starts in the look of a Normal level: plain icon on, both hard icons off, base sprite in
  // place. No sprite or colour is given for Normal, so that difficulty must leave what the panel
  // already has.
  LevelStatusPanelController& MovesPanel() {
    auto& panel = Child("MovesPanel").AddComponent<LevelStatusPanelController>();
    panel.backgroundImage = &Widget<gui::Image>("Background");
    panel.backgroundImage->sprite = "movesPanel";
    panel.movesContainerBackgroundImage = &Widget<gui::Image>("MovesBackground");
    panel.moveIcon = &Child("MoveIcon");
    panel.hardMoveIcon = &Child("HardMoveIcon", false);
    panel.superHardMoveIcon = &Child("SuperHardMoveIcon", false);
    panel.movesCount = &Widget<gui::Text>("Moves");
    panel.hardLevelBackground = "movesPanelHard";
    panel.superHardLevelBackground = "movesPanelSuperHard";
    panel.hardMoveColor = {1.0f, 0.5f, 0.0f, 1.0f};
    panel.superHardMoveColor = {0.8f, 0.0f, 0.2f, 1.0f};
    return panel;
  }

  // All four medals start active, so the banner has to hide three of them. It slides between y
  // 300, where it starts, and y 100.
  MedalRaceMessageController& Banner() {
    auto& banner = Child("MedalBanner").AddComponent<MedalRaceMessageController>();
    banner.goldMedal = &Child("Gold");
    banner.silverMedal = &Child("Silver");
    banner.bronzeMedal = &Child("Bronze");
    banner.forthMedal = &Child("Fourth");
    banner.messageObject = &Child("Message");
    banner.closeBlocker = &Child("Blocker");
    banner.startPos = {0.0f, 300.0f, 0.0f};
    banner.endPos = {0.0f, 100.0f, 0.0f};
    banner.animationConfig = {0.5f, 0.0f, 0.0f, board::Ease::Linear};
    return banner;
  }
  // Has to run before the banner is injected, since the medal is chosen then.
  void LoseMedalRaceLevel(int times) {
    prefs.DDAData->GetDDaContextData(app::CoreLevelContext::MedalRace).loseCountInCurrentLevel = times;
  }

  // The three bound objects are declared before the scope, so they exist when the constructor
  // binds them and are destroyed only after the scope.
  storage::PlayerPrefsManager prefs;
  app::CoreMetaData meta;
  live_events::MedalRaceManager medalRace;
  board::testing::BoardTestScope scope;
};

TEST_F(HudPanelsTest, MovesPanelIsTintedByDifficultyAndKeepsTheMovesBackgroundOnlyOnLevelFive) {
  const engine::Color defaultColor = engine::Color::White();
  const struct {
    LevelDifficulty difficulty;
    int level;
    const char* background;
    const char* icon;
    engine::Color movesColor;
    bool movesBackgroundDrawn;
  } cases[] = {
      {LevelDifficulty::Normal, 4, "movesPanel", "MoveIcon", defaultColor, false},
      {LevelDifficulty::Hard, 5, "movesPanelHard", "HardMoveIcon", {1.0f, 0.5f, 0.0f, 1.0f}, true},
      {LevelDifficulty::SuperHard, 6, "movesPanelSuperHard", "SuperHardMoveIcon", {0.8f, 0.0f, 0.2f, 1.0f}, false},
  };
  // The moves background is judged by its alpha, which must be above zero on level 5 and not on
  // its neighbours 4 and 6.
  for (const auto& c : cases) {
    scope.level.difficulty = c.difficulty;
    scope.level.levelNumber = c.level;
    LevelStatusPanelController& panel = MovesPanel();
    panel.movesCount->color = defaultColor;
    scope.Container().Inject(panel);
    const std::string label = "difficulty " + std::to_string(static_cast<int>(c.difficulty));
    EXPECT_EQ(panel.backgroundImage->sprite, c.background) << label;
    // Comparing names checks both halves at once: the right icon is on and the other two are off.
    // The names in the table must match those given in MovesPanel.
    for (engine::GameObject* icon : {panel.moveIcon, panel.hardMoveIcon, panel.superHardMoveIcon})
      EXPECT_EQ(icon->ActiveSelf(), icon->Name() == c.icon) << label << " " << icon->Name();
    EXPECT_EQ(panel.movesCount->color, c.movesColor) << label;
    EXPECT_EQ(panel.movesContainerBackgroundImage->color.a > 0.0f, c.movesBackgroundDrawn) << label;
  }
}

TEST_F(HudPanelsTest, PanelsRefuseADifficultyOutsideTheThreeKinds) {
  scope.level.difficulty = static_cast<LevelDifficulty>(3);
  EXPECT_THROW(scope.Container().Inject(MovesPanel()), std::out_of_range);
  // This panel gets no widgets at all, so the exception must come before it uses any.
  auto& boosters = Child("Boosters").AddComponent<BoostersPanelController>();
  EXPECT_THROW(scope.Container().Inject(boosters), std::out_of_range);
}

TEST_F(HudPanelsTest, BoostersPanelTintsHardLevelsAndItsBackdropTurnsAnActiveBoosterOff) {
  scope.level.difficulty = LevelDifficulty::SuperHard;
  auto& panel = Child("Boosters").AddComponent<BoostersPanelController>();
  panel.backgroundImage = &Widget<gui::Image>("Background");
  panel.blurBackgroundButton = &Widget<gui::Button>("Backdrop");
  panel.hardLevelBackground = "boostersHard";
  panel.superHardLevelBackground = "boostersSuperHard";
  scope.Container().Inject(panel);
  EXPECT_EQ(panel.backgroundImage->sprite, "boostersSuperHard");

  // Held by reference, so each later check reads the session's current booster and not a copy from
  // before the click.
  auto& active = scope.Session<board::SessionBoosterData>().ActiveBooster;
  auto& uiHandler = scope.Get<BoosterUIHandler>();
  panel.blurBackgroundButton->onClick.Invoke();  // nothing on: nothing to turn off
  EXPECT_EQ(active, board::Booster::None);
  EXPECT_EQ(uiHandler.ShownBooster, BoosterUIHandler::NoBooster);

  // The hammer is switched on through the handler, not by writing the field. The ASSERT after it
  // matters, because with nothing on the next click would prove nothing.
  scope.Get<board::BoosterActivationHandler>().ActiveBooster(board::Booster::Hammer);
  ASSERT_EQ(active, board::Booster::Hammer);
  panel.blurBackgroundButton->onClick.Invoke();
  EXPECT_EQ(active, board::Booster::None);
  EXPECT_EQ(uiHandler.ShownBooster, BoosterUIHandler::NoBooster);
}

TEST_F(HudPanelsTest, MedalBannerShowsTheMedalTheLevelStillPaysByItsLosses) {
  medalRace.liveEventClientData.isActive = true;
  meta.CoreLevelContext = app::CoreLevelContext::MedalRace;
  const struct {
    int losses;
    const char* medal;
  } cases[] = {{0, "Gold"}, {1, "Silver"}, {2, "Bronze"}, {3, "Fourth"}, {4, "Fourth"}, {5, "Fourth"}};
  // Each loss costs one medal: 0 pays gold, 1 silver, 2 bronze and 3 the fourth. Counts of 4 and 5
  // must stay on the fourth and not run past the last medal.
  for (const auto& c : cases) {
    LoseMedalRaceLevel(c.losses);
    MedalRaceMessageController& banner = Banner();
    scope.Container().Inject(banner);
    for (engine::GameObject* medal : {banner.goldMedal, banner.silverMedal, banner.bronzeMedal, banner.forthMedal})
      EXPECT_EQ(medal->ActiveSelf(), medal->Name() == c.medal) << c.losses << " losses, " << medal->Name();
  }
}

TEST_F(HudPanelsTest, MedalBannerSlidesInThenBackAfterThreeSecondsAndFreesTheInput) {
  medalRace.liveEventClientData.isActive = true;
  meta.CoreLevelContext = app::CoreLevelContext::MedalRace;
  MedalRaceMessageController& banner = Banner();
  scope.Container().Inject(banner);
  engine::Transform& message = banner.messageObject->transform();
  EXPECT_FLOAT_EQ(message.LocalPosition().y, 300.0f);
  // The samples fall at 0.6, 2.6 and 3.6 s. The slide in takes 0.5 s and the way back runs from 3
  // to 3.5 s, so the banner is at rest at each of them. The blocker is on at 2.6 s and off at 3.6
  // s.
  harness.RunFor(0.6);
  EXPECT_NEAR(message.LocalPosition().y, 100.0f, 0.5f);
  harness.RunFor(2.0);
  EXPECT_NEAR(message.LocalPosition().y, 100.0f, 0.5f) << "stays in for three seconds from the start";
  EXPECT_TRUE(banner.closeBlocker->ActiveSelf());
  harness.RunFor(1.0);
  EXPECT_NEAR(message.LocalPosition().y, 300.0f, 0.5f);
  EXPECT_FALSE(banner.closeBlocker->ActiveSelf());
}

TEST_F(HudPanelsTest, MedalBannerRemovesItselfOutsideAnActiveMedalRaceLevel) {
  const struct {
    bool active;
    app::CoreLevelContext context;
  } cases[] = {{false, app::CoreLevelContext::MedalRace}, {true, app::CoreLevelContext::Main}};
  // Each case breaks just one condition, the first the active event and the second the medal race
  // context, so neither alone is enough to keep the banner.
  for (const auto& c : cases) {
    medalRace.liveEventClientData.isActive = c.active;
    meta.CoreLevelContext = c.context;
    MedalRaceMessageController& banner = Banner();
    // Taken before injection, because the banner removes itself and its plain reference would then
    // be dead. After the next frame the handle must read null.
    const engine::Ref<engine::GameObject> view(&banner.gameObject());
    scope.Container().Inject(banner);
    harness.RunFrames(1);
    EXPECT_EQ(view.Get(), nullptr) << c.active << " " << static_cast<int>(c.context);
  }
}

}  // namespace
}  // namespace tilvane::level
