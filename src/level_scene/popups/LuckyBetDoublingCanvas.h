// The lucky bet's doubling on a win popup. While the bet runs in the level, each doubling group fades in,
// its text counts from what the level earned to the bet's multiple of it, then the group fades out and goes.
// Without a running bet the groups are removed at once. The amounts are taken from the level's ending data
// when the canvas is made.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
struct LevelEndingData;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class LuckyBetDoublingCanvas : public engine::Component, public di::IInjectable {
 public:
  static constexpr float FadeInDelay = 0.2f;
  static constexpr float FadeDuration = 0.5f;
  static constexpr float CountDuration = 1.0f;

  void Inject(di::Injector& in) override;

  // True while the bet runs in the level; otherwise removes the doubling groups.
  bool CheckLuckyBet();

 protected:
  virtual void TakeAmounts(const board::LevelEndingData& ending) = 0;
  // Removes every doubling group of the canvas (each through Remove).
  virtual void RemoveGroups() = 0;

  static void Remove(gui::CanvasGroup*& group);
  // One group's doubling of `baseAmount`; `onComplete` runs when the group has gone, at once without a group.
  void Double(gui::CanvasGroup* group, gui::Text* text, int baseAmount, std::function<void()> onComplete);

 private:
  economy::LuckyBetManager* _luckyBetManager = nullptr;
};

}  // namespace tilvane::level
