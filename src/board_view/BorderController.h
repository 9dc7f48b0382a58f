// One outline piece's view: placed by its creation record when made, faded out and gone when its outline is
// rebuilt. The tile and item outline pieces are this view under their own names.
#pragma once
#include <string>

#include "board_view/EffectData.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class BorderController : public engine::Component {
 public:
  static constexpr float HideDuration = 0.2f;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  float generalOffset = 0.0f;
  float straightOffset = 0.0f;
  float cornerOffset = 0.0f;
  float edgeOffset = 0.0f;
  std::string cornerSprite;
  std::string edgeSprite;
  std::string straightSprite;

  // How far the piece sits from the cell's border origin before its quarter's signs; std::out_of_range for a kind
  // the outline does not draw.
  engine::Vector2 Offset(BorderType type, board::Side placementSide) const;
  const std::string& SpriteFor(BorderType type) const;

  // Fades the sprite out, then the piece goes.
  void Hide();
  const BorderCreationData& CreationData() const { return _data; }

  void Awake() override;
  void OnDestroy() override { _fade.Kill(); }

 protected:
  BorderCreationData _data{};

 private:
  tween::Tween _fade;
};

}  // namespace tilvane::board_view
