// On a comment bubble's text: the bubble (the text's parent) follows the text's size, with a margin on each
// side, along the axes it is asked to. The text itself is sized by its own fitter.
#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Component.h"

namespace tilvane::meta {

class CommentBubbleSizeController final : public engine::Component {
 public:
  int horizontalMargin = 0;
  int verticalMargin = 0;
  bool vertical = true;
  bool horizontal = true;

  void LateUpdate() override;

 private:
  engine::Vector2 _lastSize{-1.0f, -1.0f};
};

}  // namespace tilvane::meta
