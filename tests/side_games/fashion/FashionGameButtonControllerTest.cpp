/*
 * Runs the map's fashion button through harness time and checks its cash hint and its visibility.
 * The saved progression events are the shared state: a test sets the flag and the amount, builds
 * the button, then lets frames pass and reads back what the button showed and cleared. The flags
 * have to be set before the button is activated.
 */
#include <gtest/gtest.h>

#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "side_games/fashion/FashionGameButtonController.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::side_games {
namespace {

// The map's fashion button with its cash hint, as the map's HUD lays it out.
class FashionGameButtonControllerTest : public level::testing::PlayerDataTest {
 protected:
  FashionGameButtonControllerTest() {
    context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    context.Start();
  }

  // Builds the button under an inactive root, so its hint fields, timings and injected save are
  // all set before activation. The hint starts hidden, so a visible one was switched on by the
  // button.
  FashionGameButtonController& Button() {
    engine::GameObject& root = harness.Engine().CreateGameObject("FashionGameButton");
    root.SetActive(false);
    root.AddComponent<gui::RectTransform>();
    auto& button = root.AddComponent<FashionGameButtonController>();
    engine::GameObject& hint = harness.Engine().CreateGameObject("CollectedItems", &root.transform());
    hint.AddComponent<gui::RectTransform>();
    button.collectedItemsCanvasGroup = &hint.AddComponent<gui::CanvasGroup>();
    button.collectedItemsAmountText = &hint.AddComponent<gui::Text>();
    hint.SetActive(false);
    // A 0.2 s fade, a 0.1 s delay and a slide of 60 units, which the test below sees as a move to
    // the left.
    button.collectedItemsAnimation = {0.2f, 0.1f, 60.0f};
    context.Container().Inject(button);
    root.SetActive(true);
    return button;
  }

  storage::ProgressionEventsData& events() { return *prefs->ProgressionEventsData; }
  di::Context context;
};

TEST_F(FashionGameButtonControllerTest, AWonLevelsCashHintShowsOnceSlidesOffAndClearsItsFlags) {
  events().SetShouldShowCashHint(true);
  events().SetLastHintedCashAmount(30);
  FashionGameButtonController& button = Button();
  gui::CanvasGroup& hint = *button.collectedItemsCanvasGroup;
  auto& rect = *hint.gameObject().GetComponent<gui::RectTransform>();
  const float restingX = rect.anchoredPosition.x;
  harness.RunFrames(1);
  EXPECT_TRUE(hint.gameObject().ActiveSelf());
  EXPECT_EQ(button.collectedItemsAmountText->GetText(), "30");
  // Fade in after 0.1 s over 0.2 s, rest 0.6 s, then slide and fade out over 0.4 s.
  harness.RunFor(0.35);
  // The fade ends at 0.1 + 0.2 = 0.3 s and the rest lasts until 0.9 s, so at about 0.35 s the hint
  // is fully opaque and hasn't moved off yet.
  EXPECT_FLOAT_EQ(hint.alpha, 1.0f);
  EXPECT_TRUE(events().ShouldShowCashHint()) << "still showing";
  // Brings the total to about 1.55 s, past the end of the sequence at 0.1 + 0.2 + 0.6 + 0.4 = 1.3
  // s. Only then are the flag and the amount cleared.
  harness.RunFor(1.2);
  EXPECT_FALSE(hint.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, restingX - 60.0f);
  EXPECT_FALSE(events().ShouldShowCashHint());
  EXPECT_EQ(events().LastHintedCashAmount(), 0);
}

TEST_F(FashionGameButtonControllerTest, WithoutAHintTheButtonShowsNone) {
  events().SetShouldShowCashHint(false);
  events().SetLastHintedCashAmount(30);
  FashionGameButtonController& button = Button();
  harness.RunFor(2.0);
  EXPECT_FALSE(button.collectedItemsCanvasGroup->gameObject().ActiveSelf());
  EXPECT_EQ(events().LastHintedCashAmount(), 30) << "an unarmed hint keeps the amount";
}

TEST_F(FashionGameButtonControllerTest, TheButtonShowsExactlyWhileTheFashionEventRuns) {
  FashionGameButtonController& button = Button();
  // Changing the event data is followed by SetActiveState, which applies it to the object. The
  // false pass comes second, so it hides a button that the true pass left active.
  for (bool active : {true, false}) {
    events().FashionGameLiveEventClientData().isActive = active;
    button.SetActiveState();
    EXPECT_EQ(button.gameObject().ActiveSelf(), active);
  }
}

}  // namespace
}  // namespace tilvane::side_games
