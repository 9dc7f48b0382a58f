// The small events' views: the super ball's popup texts and bar lines, and the rocket cannon's rope icon.
#include <gtest/gtest.h>

#include "../PlayerPrefsFixture.h"
#include "app/config/SuperBallConfigs.h"
#include "app/services/IGameStateManager.h"
#include "live_events/RocketCannonManager.h"
#include "live_events/screens/RocketCannonRopeIconController.h"
#include "live_events/screens/SuperBallPopupController.h"
#include "live_events/screens/SuperBallProgressbarInstantiator.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;

class FixedGameState final : public app::IGameStateManager {
 public:
  void ChangeState(app::GameState value, CoreLevelContext) override { state.SetValue(value); }
  const rx::ReadOnlyReactiveProperty<app::GameState>& CurrentState() const override { return state; }
  const rx::ReadOnlyReactiveProperty<app::GameState>& PreviousState() const override { return state; }
  bool IsFirstEntranceInMeta() const override { return false; }
  void SetIsFirstEntranceInMeta(bool) override {}
  rx::ReactiveProperty<app::GameState> state{app::GameState::Map};
};

class SmallEventViewsTest : public testing::PlayerPrefsFixture {
 protected:
  SmallEventViewsTest() {
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<SuperBallManager>().FromInstance(superBall);
    c.Bind<RocketCannonManager>().FromInstance(cannon);
    c.Bind<app::IGameStateManager>().FromInstance(gameState);
  }
  ~SmallEventViewsTest() override {
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
  }
  template <class T>
  T& Make(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    made.push_back(&object);
    T& view = object.AddComponent<T>();
    c.Inject(view);
    return view;
  }
  // The rope icon's animation on track 0 and the one queued after it ("" for none).
  std::pair<std::string, std::string> IconAnimations(int streak, bool first, app::GameState state) {
    prefs->ProgressionEventsData->SetConsecutiveWinsCount(streak);
    prefs->ProgressionEventsData->SetRocketCannonFirst(first);
    gameState.state.SetValue(state);
    auto& view = Make<RocketCannonRopeIconController>("RocketCannonIcon");
    view.icon = &view.gameObject().AddComponent<anim::SkeletonAnimation>();
    view.icon->skeletonDataName = "rocket_cannon_icon";
    view.icon->Initialize(true);
    harness.Frame();
    const anim::TrackEntry* current = view.icon->GetAnimationState().GetCurrent(0);
    if (current == nullptr) return {"", ""};
    return {current->AnimationName(), current->Next() ? current->Next()->AnimationName() : ""};
  }

  SuperBallManager superBall;
  RocketCannonManager cannon;
  FixedGameState gameState;
  di::DiContainer c;
  std::vector<engine::GameObject*> made;
};

TEST_F(SmallEventViewsTest, TheSuperBallPopupCountsTheMissingWinsAndThenSaysItIsEarned) {
  auto& popup = Make<SuperBallPopupController>("SuperBallPopup");
  popup.progression = &popup.gameObject().AddComponent<gui::Slider>();
  popup.description = &engine::GameObject::Create("Description", &popup.transform()).AddComponent<gui::Text>();
  popup.inProgressText = "{0} to go";
  popup.activatedText = "earned";
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 2);
  popup.Refresh();
  EXPECT_EQ(popup.description->GetText(), "1 to go");
  EXPECT_NEAR(popup.progression->Value(), 2.0f / 3.0f, 1e-5f);
  superBall.SetEventState(true, {CoreLevelContext::Main}, 3, 3);
  popup.Refresh();
  EXPECT_EQ(popup.description->GetText(), "earned");
  EXPECT_FLOAT_EQ(popup.progression->Value(), 1.0f);
}

TEST_F(SmallEventViewsTest, TheBarsLinesSplitItIntoTheWinsNeeded) {
  const engine::Vector3 start{0, 0, 0}, end{8, 0, 0};
  const auto one = SuperBallProgressbarInstantiator::LinePositions(1, start, end);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].x, 0.0f);
  superBall.SetEventState(true, {CoreLevelContext::Main}, 4, 0);
  auto& bar = Make<SuperBallProgressbarInstantiator>("Bar");
  bar.startPosition = start;
  bar.endPosition = end;
  harness.Frame();
  ASSERT_EQ(bar.Lines().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(bar.Lines()[i]->transform().LocalPosition().x, 2.0f * (i + 1));
}

TEST_F(SmallEventViewsTest, TheRopeIconShowsTheStreakAndAWinsTransitionInALevel) {
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(IconAnimations(0, true, app::GameState::Map), (P{"idle_1", ""})) << "just activated";
  EXPECT_EQ(IconAnimations(0, false, app::GameState::Map), (P{"idle_0", ""}));
  EXPECT_EQ(IconAnimations(2, false, app::GameState::CoreGame), (P{"transition_1_to_2", "idle_2"}));
  EXPECT_EQ(IconAnimations(2, false, app::GameState::Map), (P{"idle_2", ""}));
  EXPECT_EQ(IconAnimations(7, false, app::GameState::CoreGame), (P{"idle_3", ""}));
}

}  // namespace
}  // namespace tilvane::live_events
