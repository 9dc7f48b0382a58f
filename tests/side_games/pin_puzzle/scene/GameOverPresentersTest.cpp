/*
 * Drives the presenters through the level record alone: a test ends the level or signals a hint,
 * then reads which objects are active or which animation was chosen. The presenters subscribe as
 * they are enabled, so the record has to be assigned before activation and must outlive them. The
 * resolver test covers a separate matter, namely which of several live instances is handed out.
 */
#include "side_games/pin_puzzle/scene/GameOverPresenters.h"

#include <gtest/gtest.h>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/scene/MiniGameDependencyResolver.h"
#include "support/Harness.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

// The level record outlives the harness's engine, whose objects let go of it as they go.
struct PresenterTest : ::testing::Test {
  LevelData level;
  tilvane::testing::Harness harness;

  template <class T>
  T& Make(const char* name) {
    // The batch holds activation back until this function returns, so OnEnable finds levelData
    // already set.
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& presenter = engine::GameObject::Create(name).AddComponent<T>();
    presenter.levelData = &level;
    return presenter;
  }
};

TEST_F(PresenterTest, TheWinOrTheLoseObjectsSwitchAsTheLevelEnds) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // Each round needs a record of its own, as the previous one has already ended. It dies with
    // the round, which is why both presenters are destroyed explicitly below.
    LevelData fresh;
    engine::GameObject& winObject = engine::GameObject::Create("Win");
    engine::GameObject& loseObject = engine::GameObject::Create("Lose");
    winObject.SetActive(false);
    loseObject.SetActive(true);
    GameOverObjectActivationSetter* setter = nullptr;
    GameOverObjectActivator* activator = nullptr;
    engine::GameObject& banner = engine::GameObject::Create("Banner");
    banner.SetActive(false);
    {
      // The presenters listen from OnEnable, once the record is set.
      engine::Engine::ActivationBatch batch(harness.Engine());
      setter = &engine::GameObject::Create("Setter").AddComponent<GameOverObjectActivationSetter>();
      setter->levelData = &fresh;
      // The entry without an object must be passed over and not stop the rest of the list.
      setter->winTargets = {{&winObject, true}, {nullptr, true}};
      setter->loseTargets = {{&loseObject, false}};
      activator = &engine::GameObject::Create("Activator").AddComponent<GameOverObjectActivator>();
      activator->levelData = &fresh;
      activator->loseActivationTarget = &banner;
    }
    if (won) fresh.Win();
    else fresh.Lose();
    // A win turns the win object on and leaves the lose object as it was, on; a loss leaves the
    // win object off and turns the lose object off. Both therefore end up equal to won.
    EXPECT_EQ(winObject.ActiveSelf(), won);
    EXPECT_EQ(loseObject.ActiveSelf(), won) << "switched off only by a loss";
    EXPECT_EQ(banner.ActiveSelf(), !won);
    harness.Engine().DestroyImmediate(setter->gameObject());
    harness.Engine().DestroyImmediate(activator->gameObject());
  }
}

TEST_F(PresenterTest, TheHandShowsItsGestureOnEachHintAndNothingForNone) {
  auto& hand = Make<HandTutorialController>("Hand");
  level.ShowTutorial();
  EXPECT_EQ(hand.LastAnimation(), "") << "no skeleton, nothing to show";
  engine::GameObject& skeletonObject = engine::GameObject::Create("Skeleton");
  hand.skeletonAnimation = &skeletonObject.AddComponent<anim::SkeletonAnimation>();
  skeletonObject.SetActive(false);
  // The hand now has a skeleton but still its default action, so the signal must not reveal it.
  level.ShowTutorial();
  EXPECT_EQ(hand.LastAnimation(), "") << "HandAction None";
  EXPECT_FALSE(skeletonObject.ActiveSelf());
  const std::pair<HandAction, const char*> actions[] = {{HandAction::Click, "click"}, {HandAction::DoubleClick, "double_click"},
                                                        {HandAction::SwipeLeft, "swipe_left"}, {HandAction::SwipeUp, "swipe_up"}};
  for (const auto& [action, animation] : actions) {
    // The action is read when the signal comes, so one hand can go through the gestures in turn.
    // SwipeUp is last, and the disabled check below relies on it.
    hand.handAction = action;
    level.ShowTutorial();
    EXPECT_EQ(hand.LastAnimation(), animation);
    EXPECT_TRUE(skeletonObject.ActiveSelf());
  }
  hand.gameObject().SetActive(false);
  hand.handAction = HandAction::SwipeDown;
  level.ShowTutorial();
  EXPECT_EQ(hand.LastAnimation(), "swipe_up") << "not listening while disabled";
}

TEST_F(PresenterTest, TheFirstLiveResolverWinsAndADestroyedOneCountsAsAbsent) {
  EXPECT_EQ(MiniGameDependencyResolver::GetInstance(), nullptr);
  auto& first = engine::GameObject::Create("First").AddComponent<MiniGameDependencyResolver>();
  first.levelData = &level;
  auto& second = engine::GameObject::Create("Second").AddComponent<MiniGameDependencyResolver>();
  EXPECT_EQ(MiniGameDependencyResolver::GetInstance(), &first);
  harness.Engine().DestroyImmediate(first.gameObject());
  // The second resolver is still alive, yet it doesn't step in: it lost its chance when it was
  // added while the first held the place. A resolver added after the first is gone takes the
  // place.
  EXPECT_EQ(MiniGameDependencyResolver::GetInstance(), nullptr);
  auto& third = engine::GameObject::Create("Third").AddComponent<MiniGameDependencyResolver>();
  EXPECT_EQ(MiniGameDependencyResolver::GetInstance(), &third);
  (void)second;
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle
