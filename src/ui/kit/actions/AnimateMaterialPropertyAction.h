// Tweens one named property of the target object's material: a colour (AnimateMaterialColorAction) or a
// float (AnimateMaterialFloatAction). An object without a material logs a warning and is left alone.
#pragma once
#include <string>

#include "ui/kit/actions/AnimateAction.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::ui::GameActions {

// Holds the property name and finds the material; the classes below supply the reading, blending
// and writing for their value type.
template <class T>
class AnimateMaterialPropertyAction : public AnimateAction<T, engine::Ref<MaterialProperties>> {
 public:
  // Read anew at each step, so changing it during a run sends the later writes to another
  // property.
  std::string PropertyName = "_PropertyName";

 protected:
  using Context = engine::Ref<MaterialProperties>;
  Context InitializeContext(GameAction::ActParameters& parameters, bool& success) override {
    auto* material = parameters.Object ? parameters.Object->template GetComponent<MaterialProperties>() : nullptr;
    if (!material) {
      core::Log::Warning("No Renderer or Graphic component found on the object");
      // Animate passes success in as true, so only a failure has to write it; Animate then returns
      // before using the empty handle.
      success = false;
    }
    return Context(material);
  }
};

class AnimateMaterialColorAction : public AnimateMaterialPropertyAction<engine::Color> {
 protected:
  // The handle is not tested here because Animate reads the start value right after a successful
  // set-up, with no wait between.
  engine::Color EvaluateStartPoint(Context& context) override { return context->GetColor(PropertyName); }
  engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) override {
    t = detail::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  void Set(Context& context, const engine::Color& data) override {
    // The material can go away between steps; the rest of the run then writes nothing.
    if (context) context->SetColor(PropertyName, data);
  }
};

class AnimateMaterialFloatAction : public AnimateMaterialPropertyAction<float> {
 protected:
  float EvaluateStartPoint(Context& context) override { return context->GetFloat(PropertyName); }
  // From 2 to 6 at t = 0.25 this gives 4 * 0.25 + 2 = 3.
  float Lerp(const float& a, const float& b, float t) override { return (b - a) * detail::Clamp01(t) + a; }
  void Set(Context& context, const float& data) override {
    if (context) context->SetFloat(PropertyName, data);
  }
};

}  // namespace tilvane::ui::GameActions
