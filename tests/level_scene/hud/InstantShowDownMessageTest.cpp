// The instant showdown's duel bar and its message at the level's goal stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/CoreMetaData.h"
#include "level_scene/CoreMessageExhibitionsManager.h"
#include "level_scene/hud/InstantShowDownCoreMessageHandler.h"
#include "level_scene/hud/InstantShowDownMessageController.h"
#include "level_scene/hud/LevelHudTemplates.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/InstantShowDownData.h"

namespace tilvane::level {
namespace {

using live_events::DualProgressionViewController;
using storage::InstantShowDownGameMode;

// The expected share is player / (player + opponent), clamped to 0.25 to 0.75. 2 to 3 gives 2/5 =
// 0.4 unclamped, 10 to 1 gives 0.909 and is cut to 0.75, and 5 to 0 gives 1 and is cut the same
// way. 0 to 0 has no total to divide by, so it must come out as an even 0.5.
TEST(DualProgressionTest, TheBarIsThePlayersShareKeptBetweenAQuarterAndThreeQuarters) {
  struct Case {
    int player, opponent;
    float share;
  };
  const Case cases[] = {{10, 1, 0.75f}, {1, 10, 0.25f}, {4, 4, 0.5f}, {0, 0, 0.5f}, {2, 3, 0.4f}, {3, 2, 0.6f}, {5, 0, 0.75f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DualProgressionViewController::Share(c.player, c.opponent), c.share) << c.player << " to " << c.opponent;
  EXPECT_FLOAT_EQ(DualProgressionViewController::OpponentScoreX(280, 0), 100.0f) << "halfway, 40 to the left";
  // The position is the midpoint of the two arguments less 40: (300 + 100) / 2 - 40 = 160.
  EXPECT_FLOAT_EQ(DualProgressionViewController::OpponentScoreX(300, 100), 160.0f);
}

// Binds the handler, the message factory and the exhibitions manager over one set of player data,
// so a test changes the duel's state through Duel and sees the effect through the real objects.
class InstantShowDownMessageTest : public testing::PlayerDataTest {
 protected:
  static constexpr const char* MessagePath = "Test/InstantShowDownMessage";
  InstantShowDownMessageTest() {
    // The constructor runs for each test while the template registry is shared by them, so the
    // path is registered only the first time.
    if (!engine::Resources::HasTemplate(MessagePath)) engine::Resources::RegisterTemplate(MessagePath, BuildInstantShowDownMessage);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<live_events::InstantShowDownManager>().AsSingle();
    c.BindFactory<InstantShowDownMessageController::Factory>().FromComponentInNewTemplate(MessagePath);
    c.BindInterfacesAndSelfTo<InstantShowDownCoreMessageHandler>().AsSingle();
    c.Bind<CoreMessageExhibitionsManager>().AsSingle();
    // AsSingle makes this the same manager the handler is given, so what Duel writes here is what
    // the handler's condition sees.
    manager = &c.Resolve<live_events::InstantShowDownManager>();
    prefs->InstantShowDownData->SetPlayerScore(10);
    prefs->InstantShowDownData->SetOpponentScore(1);
  }
  // Sets the three inputs the message's condition depends on: the event being active, the duel's
  // mode and the kind of level.
  void Duel(bool active, InstantShowDownGameMode mode, app::CoreLevelContext context) {
    manager->liveEventClientData.isActive = active;
    prefs->InstantShowDownData->SetInstantShowDownGameState(mode);
    meta.CoreLevelContext = context;
  }
  std::vector<InstantShowDownMessageController*> Shown() {
    return harness.Engine().FindObjectsOfType<InstantShowDownMessageController>();
  }

  // Declared before the container that is bound to it, so it is destroyed after the container.
  app::CoreMetaData meta;
  di::DiContainer c;
  live_events::InstantShowDownManager* manager = nullptr;
};

TEST_F(InstantShowDownMessageTest, TheDuelMessageShowsOnlyInAMainLevelWithADuelRunning) {
  struct Case {
    const char* label;
    bool active;
    InstantShowDownGameMode mode;
    app::CoreLevelContext context;
    bool shown;
  };
  // The first row meets the whole condition, and each later row changes just one input from it, so
  // a failure points at the input that is ignored.
  const Case cases[] = {
      {"a main level in a duel", true, InstantShowDownGameMode::InCompetition, app::CoreLevelContext::Main, true},
      {"a medal-race level", true, InstantShowDownGameMode::InCompetition, app::CoreLevelContext::MedalRace, false},
      {"no duel running", true, InstantShowDownGameMode::OutOfCompetition, app::CoreLevelContext::Main, false},
      {"the event over", false, InstantShowDownGameMode::InCompetition, app::CoreLevelContext::Main, false},
  };
  // One handler serves all the rows, so its condition has to read the current state on each call
  // and not keep what it saw when it was made.
  auto& handler = c.Resolve<InstantShowDownCoreMessageHandler>();
  EXPECT_EQ(handler.GetPriority(), 1);
  EXPECT_EQ(handler.GetStage(), CoreMessageStage::LevelTarget);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.label);
    Duel(t.active, t.mode, t.context);
    EXPECT_EQ(handler.CheckCondition(), t.shown);
  }
}

TEST_F(InstantShowDownMessageTest, TheMessageShowsTheDuelSlidesInAndOutAndThenLetsTheNextMessageRun) {
  Duel(true, InstantShowDownGameMode::InCompetition, app::CoreLevelContext::Main);
  auto& messages = c.Resolve<CoreMessageExhibitionsManager>();
  messages.ShowCoreMessages(CoreMessageStage::LevelTarget);
  // The message counts as queued as soon as the call returns. Its view is looked for only two
  // frames later.
  ASSERT_EQ(messages.Queue().size(), 1u);
  harness.RunFrames(2);
  // Asserted, not expected, because front() on an empty vector below would be undefined.
  ASSERT_EQ(Shown().size(), 1u);
  InstantShowDownMessageController& message = *Shown().front();
  DualProgressionViewController& bar = *message.dualProgressionViewController;
  // 10 / 11 is about 0.91, so the bar stands at its upper limit while the texts still show the
  // true scores.
  EXPECT_FLOAT_EQ(bar.slider->Value(), 0.75f) << "10 to 1";
  EXPECT_EQ(bar.playerScoreText->GetText(), "10");
  EXPECT_EQ(bar.opponentScoreText->GetText(), "1");
  // The expected position is worked out from the bar's own end and versus marker, so the check
  // holds for whatever layout the template has.
  EXPECT_FLOAT_EQ(bar.opponentScore->LocalPosition().x,
                  DualProgressionViewController::OpponentScoreX(bar.progressbarEnd->LocalPosition().x, bar.versus->LocalPosition().x));
  harness.RunFor(0.8);
  EXPECT_NEAR(message.panel->anchoredPosition.y, 0.0f, 0.01f) << "in view";
  ASSERT_TRUE(harness.RunUntil([&] { return messages.Queue().empty(); }, 600)) << "done after it slid out";
  harness.RunFrames(2);
  // The scene is searched again here because the message reference is not valid once its object
  // has been destroyed.
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace tilvane::level
