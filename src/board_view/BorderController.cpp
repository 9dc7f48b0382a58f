/*
 * Places one piece of the board's outline and fades it out on request. Awake derives the offset
 * and the sprite from the piece's type, and Hide runs a single fade that ends by destroying the
 * object.
 */
#include "board_view/BorderController.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

engine::Vector2 BorderController::Offset(BorderType type, board::Side placementSide) const {
  switch (type) {
    case BorderType::Corner:
      return {cornerOffset, cornerOffset};
    case BorderType::Edge:
      return {edgeOffset, edgeOffset};
    case BorderType::Straight:
      // Straight pieces swap their two offsets with the side: on the left and right generalOffset
      // applies to x, on the other sides to y.
      if (placementSide == board::Side::Right || placementSide == board::Side::Left)
        return {generalOffset, straightOffset};
      return {straightOffset, generalOffset};
    default:
      throw std::out_of_range("border type: not an outline piece");
  }
}

const std::string& BorderController::SpriteFor(BorderType type) const {
  switch (type) {
    case BorderType::Straight:
      return straightSprite;
    case BorderType::Edge:
      return edgeSprite;
    case BorderType::Corner:
      return cornerSprite;
    default:
      throw std::out_of_range("border type: not an outline piece");
  }
}

void BorderController::Awake() {
  // Computed first, so a type that is not an outline piece throws before the transform is touched.
  const engine::Vector2 offset = Offset(_data.Type, _data.PlacementSide);
  engine::Transform& t = transform();
  // X and Y scale the offset per axis: with an offset of 0.1, X = 1 and Y = -1 shift the piece by
  // +0.1 and -0.1.
  t.SetLocalPosition({_data.Position.x + offset.x * static_cast<float>(_data.X),
                      _data.Position.y + offset.y * static_cast<float>(_data.Y), 0.0f});
  t.SetLocalRotation(_data.ZRotation);
  if (spriteRenderer) spriteRenderer->sprite = SpriteFor(_data.Type);
  if (_data.Parent) t.SetParent(_data.Parent, true);
}

void BorderController::Hide() {
  // A repeated call during the fade leaves the running tween and its destroy callback in place.
  if (_fade.IsActive()) return;
  engine::SpriteRenderer* sprite = spriteRenderer;
  if (!sprite) {
    engine::Destroy(gameObject());
    return;
  }
  _fade = tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
                           HideDuration);
  _fade.OnComplete([self = engine::Ref<BorderController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace tilvane::board_view
