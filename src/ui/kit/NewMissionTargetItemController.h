// One target of the new mission event. A static one only shows the target's picture. A moving one grows
// from nothing with its trail and its "+count", and 0.6 s later flies on a bend to its destination,
// shrinking away; there it runs its callback and removes itself. Main thread only.
#pragma once
#include <string>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "ui/kit/NewMissionTargetItemData.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class NewMissionTargetItemController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewMissionTargetItemController*, NewMissionTargetItemData> {};
  static constexpr float FlightDelay = 0.6f;
  static constexpr int CurvePoints = 5;
  static constexpr int PathResolution = 10;

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Image* targetImage = nullptr;
  engine::GameObject* trail = nullptr;
  gui::Text* countText = nullptr;
  board::AnimationConfig scaleUpAnimation{0.3f, 0.0f, 1.0f, board::Ease::OutBack};
  board::AnimationConfig curveAnimationConfig{0.7f, 0.0f, 1.0f, board::Ease::InOutQuad};

  const NewMissionTargetItemData& Data() const { return _data; }
  bool IsFlying() const { return _flying; }

 protected:
  void OnDestroy() override;

 private:
  void Fly();
  void Arrive();

  NewMissionTargetItemData _data;
  tween::Tween _delay;
  tween::Tween _scaleUp;
  bool _flying = false;
};

// Registers the target item's template at `path` (nothing when empty or already registered).
void RegisterNewMissionTargetItem(const std::string& path);

}  // namespace tilvane::ui
