// Sprite effects of an entity's view: the opacity of every sprite and skeleton under it, set at once or faded.
#pragma once
#include <vector>

#include "board/model/entities/IEntityAnimationController.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class EntityAnimationController final : public engine::Component, public board::IEntityAnimationController {
 public:
  void SetSpritesAlpha(float alpha) override;
  // A fade replaces one still running; a duration of 0 or less sets the opacity at once.
  void FadeSprites(float alpha, float duration) override;
  bool IsFading() const { return _duration > 0.0f; }

 protected:
  void Update() override;

 private:
  struct Start {
    engine::Component* renderer;
    float alpha;
  };
  void Apply(float progress);
  std::vector<Start> Collect() const;

  std::vector<Start> _from;
  float _target = 1.0f;
  float _elapsed = 0.0f;
  float _duration = 0.0f;
};

}  // namespace tilvane::board_view
