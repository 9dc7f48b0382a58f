// The puzzle's top buttons: hidden in the player's first main level, and from game over until a restart.
#include <gtest/gtest.h>

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/scene/MiniGameHudControllers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

// Each display is destroyed before the level record and the saved data go.
struct HudCanvasTest : ::testing::Test {
  HudCanvasTest() {
    container.Bind<LevelData>().FromInstance(level);
    container.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  }
  // A display over a fresh level, started at the given main level.
  engine::GameObject& Buttons(int mainLevel) {
    prefs.CoreGameData->SetCurrentLevel(mainLevel);
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    engine::GameObject& buttons = engine::GameObject::Create("TopButtons", &hud.transform());
    auto& canvas = hud.AddComponent<HUDCanvasController>();
    canvas.topButtonsContainer = &buttons;
    container.Inject(canvas);
    harness.RunFrames(1);
    return buttons;
  }

  tilvane::testing::Harness harness;  // opens the saved data's store
  LevelData level;
  storage::PlayerPrefsManager prefs{tilvane::testing::TestSecurity(), nullptr};
  di::DiContainer container;
};

TEST_F(HudCanvasTest, TheTopButtonsHideInTheFirstMainLevelAndFromGameOverUntilARestart) {
  struct Case {
    int mainLevel;
    bool shownAtStart, shownAfterRestart;
  };
  for (const Case& c : {Case{1, false, false}, Case{20, true, true}}) {
    SCOPED_TRACE("main level " + std::to_string(c.mainLevel));
    engine::GameObject& buttons = Buttons(c.mainLevel);
    EXPECT_EQ(buttons.ActiveSelf(), c.shownAtStart);
    level.Lose();
    EXPECT_FALSE(buttons.ActiveSelf()) << "hidden once the level is over";
    level.ReportRestart();
    EXPECT_EQ(buttons.ActiveSelf(), c.shownAfterRestart);
    harness.Engine().DestroyImmediate(buttons.transform().Parent()->gameObject());
  }
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle
