/*
 * Finds which colour an object has and blends it for the tween. InitializeContext binds a
 * ColorTarget to the object or its first child, and Get and Set then go through the handle that
 * Bind filled.
 */
#include "ui/kit/actions/AnimateColorAction.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::ui::GameActions {

bool ColorTarget::Bind(engine::GameObject& object) {
  if (auto* found = object.GetComponent<gui::Graphic>())
    graphic = found;
  else if (auto* sprite_ = object.GetComponent<engine::SpriteRenderer>())
    sprite = sprite_;
  else if (auto* material_ = object.GetComponent<MaterialProperties>())
    material = material_;
  else {
    core::Log::Warning("No Renderer or Graphic component found on the object");
    return false;
  }
  return true;
}

engine::Color ColorTarget::Get() const {
  if (graphic) return graphic->color;
  if (sprite) return sprite->color;
  if (material) return material->GetColor(MaterialProperties::kMainColor);
  // Reached when nothing was bound or the bound component is gone.
  return engine::Color::White();
}

void ColorTarget::Set(engine::Color color) const {
  if (graphic)
    graphic->color = color;
  else if (sprite)
    sprite->color = color;
  else if (material)
    material->SetColor(MaterialProperties::kMainColor, color);
}

engine::Color AnimateColorAction::Lerp(const engine::Color& a, const engine::Color& b, float t) {
  // Red from 0.2 to 1.0 at t = 0.5 gives 0.2 + 0.8 * 0.5 = 0.6. The clamp holds a curve that
  // overshoots 1 at the target colour.
  t = detail::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

ColorTarget AnimateColorAction::InitializeContext(ActParameters& parameters, bool& success) {
  ColorTarget target;
  success = parameters.Object && target.Bind(*parameters.Object);
  return target;
}

ColorTarget AnimateChildColorAction::InitializeContext(ActParameters& parameters, bool& success) {
  ColorTarget target;
  // Checked first because GetChild(0) needs a child to return; later children are not tried when
  // the first has no colour.
  if (!parameters.Object || parameters.Object->transform().ChildCount() == 0) {
    core::Log::Warning("No child found on the object");
    success = false;
    return target;
  }
  success = target.Bind(parameters.Object->transform().GetChild(0)->gameObject());
  return target;
}

}  // namespace tilvane::ui::GameActions
