// Tweens the colour of the target object (AnimateColorAction) or of its first child
// (AnimateChildColorAction): its UI graphic's colour, else its sprite's, else its material's main colour.
#pragma once
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Graphic.h"
#include "ui/kit/actions/AnimateAction.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::ui::GameActions {

// The colour being tweened, held by handles: a view destroyed mid-run is left alone.
struct ColorTarget {
  engine::Ref<gui::Graphic> graphic;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<MaterialProperties> material;

  // Finds the colour on `object`; false (with a warning) when it has none.
  bool Bind(engine::GameObject& object);
  engine::Color Get() const;
  void Set(engine::Color color) const;
};

class AnimateColorAction : public AnimateAction<engine::Color, ColorTarget> {
 protected:
  ColorTarget InitializeContext(ActParameters& parameters, bool& success) override;
  engine::Color EvaluateStartPoint(ColorTarget& context) override { return context.Get(); }
  engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) override;
  void Set(ColorTarget& context, const engine::Color& data) override { context.Set(data); }
};

class AnimateChildColorAction : public AnimateColorAction {
 protected:
  ColorTarget InitializeContext(ActParameters& parameters, bool& success) override;
};

}  // namespace tilvane::ui::GameActions
