// What the board's model asks of an entity view's sprite effects. The view side implements it.
#pragma once

namespace tilvane::board {

class IEntityAnimationController {
 public:
  virtual ~IEntityAnimationController() = default;
  // Sets the opacity of every sprite under the view at once.
  virtual void SetSpritesAlpha(float alpha) = 0;
  // Fades every sprite under the view to alpha over duration seconds.
  virtual void FadeSprites(float alpha, float duration) = 0;
};

}  // namespace tilvane::board
