/*
 * Plays the banner shown before a win and checks its timing, its completion callback and the skip
 * button that follows. One test walks the sequence in order on simulated time, because each stage
 * depends on the one before.
 */
#include <gtest/gtest.h>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board_view/LevelPreWinPresentationHandler.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// Banner fades of 0.5 s around a 1 s stay.
class LevelPreWinPresentationTest : public tilvane::testing::HarnessTest {
 protected:
  LevelPreWinPresentationTest() {
    presentation.levelCompleteAnimation = {0.5f, 0.0f, 1.0f, tween::Ease::Linear};
    presentation.levelCompleteDuration = 1.0f;
    di::DiContainer& c = context.Container();
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.BindInterfacesAndSelfTo<LevelPreWinPresentationHandler>().AsSingle();
    context.Start();
  }
  // The binding is a single instance, so repeated calls reach the same handler and its state
  // carries over.
  LevelPreWinPresentationHandler& Handler() { return context.Container().Resolve<LevelPreWinPresentationHandler>(); }

  app::Match3PresentationParameters presentation;
  // Initialised before the constructor body, which binds it by dereferencing this pointer.
  app::CoroutineHandler* coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::Context context;
};

TEST_F(LevelPreWinPresentationTest, TheBannerReportsAfterItsFadesAndThenOffersTheSkipOnce) {
  int completed = 0, skipped = 0;
  // The skip callback comes first and the completion callback second.
  Handler().HandleGamePreWin([&] { ++skipped; }, [&] { ++completed; });
  EXPECT_TRUE(Handler().IsBannerShown());
  Handler().OnSkipButtonClicked();
  EXPECT_EQ(skipped, 0) << "no button while the banner plays";
  // The banner ends at 0.1 + 0.5 + 1 + 0.5 = 2.1 s, so the checks stand at 2.05 s and 2.15 s.
  harness.RunFor(2.05);
  EXPECT_EQ(completed, 0) << "0.1 s, a fade in, the stay and a fade out";
  harness.RunFor(0.1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Handler().IsBannerShown());
  EXPECT_TRUE(Handler().IsSkipButtonShown());
  Handler().OnSkipButtonClicked();
  // The first click already took the button down, so this one must not reach the callback.
  Handler().OnSkipButtonClicked();
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(Handler().IsSkipButtonShown());
  harness.RunFor(3.0);
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace tilvane::board_view
