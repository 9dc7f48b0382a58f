// One day of the daily reward calendar: its day label (or "today"), its gift box, and for a day already
// taken the icon of that day's first reward. The box is made a few frames after the card is set up, once
// the calendar's layout has settled; opening waits for it. Main thread only.
#pragma once
#include <functional>

#include "app/config/LocalizationEntry.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/kit/RewardBoxController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
struct ShopPackages;
class StringDatabase;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIHelper;
}

namespace tilvane::meta {

class DayCardController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr int LayoutFrames = 3;
  static constexpr float TextFadeSeconds = 1.0f;

  // Set by the template.
  anim::SkeletonAnimation* cardSkeleton = nullptr;
  gui::Text* dayText = nullptr;
  gui::Text* todayText = nullptr;
  app::LocalizationEntry dayLocalizedString;  // one argument, "{0}", the day number
  engine::GameObject* item = nullptr;
  gui::Image* itemImage = nullptr;
  engine::Transform* boxContainer = nullptr;
  engine::Transform* centerPosition = nullptr;
  engine::Transform* continueCanvas = nullptr;

  void Inject(di::Injector& in) override;

  // Shows the card as day `day` (1 to 7) of the streak, then makes its box after the layout frames.
  async::Task<> SetupCard(int day);
  // Fades the texts, waits for the box, moves it over the calendar to the centre and opens it with the
  // day's rewards; `callback` runs once they are laid out.
  async::Task<> OpenBox(std::function<void()> callback);
  // Shrinks the card away with the config's duration, delay and easing.
  void FadeOut(const board::AnimationConfig& animation);
  void MoveItemsToTarget(std::function<void()> callback);

  int Day() const { return _day; }
  ui::RewardBoxController* Box() const { return _rewardBoxController.Get(); }
  // Today's number in the streak (1 to 7): a saved streak outside 0 to 6 counts as day 1, logged.
  static int Today(int daysInARow);

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ShopPackages* _packages = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  ui::RewardBoxController::Factory* _rewardBoxFactory = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
  engine::Ref<ui::RewardBoxController> _rewardBoxController;
  int _day = 0;
};

}  // namespace tilvane::meta
