// The island treasure's chest on the win popup: when the win unlocks the current treasure the popup opens it,
// the chest moves to the middle and offers its collect button; the tap records this level as the last one
// that unlocked a treasure, clears the treasure's state and lets the popup go on.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class IslandTreasureManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class WinCanvasIslandTreasureController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* MoveAnimation = "move_center";
  static constexpr float MoveDuration = 1.0f;
  static constexpr float CollectFadeDuration = 0.5f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  anim::SkeletonAnimation* chest = nullptr;
  gui::RectTransform* chestRect = nullptr;
  gui::Button* collectButton = nullptr;
  gui::CanvasGroup* collectGroup = nullptr;

  bool ShouldOpen() const;
  void OpenChest(std::function<void()> onComplete);
  void OnCollectClick();

 protected:
  void Start() override;

 private:
  live_events::IslandTreasureManager* _islandTreasureManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  std::function<void()> _onComplete;
  bool _collected = false;
};

}  // namespace tilvane::level
