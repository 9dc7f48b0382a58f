// Tweens of the target object's transform: local position, local scale, and local rotation (the target given
// as Euler angles in degrees, blended spherically unless `UseSlerp` is off). They never fail to set up.
#pragma once
#include "platform/engine/Transform.h"
#include "ui/kit/actions/AnimateAction.h"
#include "ui/kit/actions/Quaternion.h"

namespace tilvane::ui::GameActions {

// The transform being tweened; a view destroyed mid-run is left alone.
using TransformTarget = engine::Ref<engine::Transform>;

class AnimatePositionAction : public AnimateAction<engine::Vector3, TransformTarget> {
 protected:
  TransformTarget InitializeContext(ActParameters& parameters, bool& success) override;
  engine::Vector3 EvaluateStartPoint(TransformTarget& context) override { return context->LocalPosition(); }
  engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) override {
    return engine::Vector3::Lerp(a, b, detail::Clamp01(t));
  }
  void Set(TransformTarget& context, const engine::Vector3& data) override {
    if (context) context->SetLocalPosition(data);
  }
};

class AnimateScaleAction : public AnimateAction<engine::Vector3, TransformTarget> {
 protected:
  TransformTarget InitializeContext(ActParameters& parameters, bool& success) override;
  engine::Vector3 EvaluateStartPoint(TransformTarget& context) override { return context->LocalScale(); }
  engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) override {
    return engine::Vector3::Lerp(a, b, detail::Clamp01(t));
  }
  void Set(TransformTarget& context, const engine::Vector3& data) override {
    if (context) context->SetLocalScale(data);
  }
};

class AnimateRotationAction : public AnimateActionWithDataConversion<engine::Vector3, Quaternion, TransformTarget> {
 public:
  bool UseSlerp = true;

 protected:
  TransformTarget InitializeContext(ActParameters& parameters, bool& success) override;
  Quaternion EvaluateStartPoint(TransformTarget& context) override {
    return Quaternion::AboutZDegrees(context->LocalRotation());
  }
  Quaternion ConvertData(const engine::Vector3& degrees) override {
    return Quaternion::FromEulerRadians(degrees * 0.017453292f);
  }
  Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) override {
    return UseSlerp ? Quaternion::Slerp(a, b, t) : Quaternion::Lerp(a, b, t);
  }
  void Set(TransformTarget& context, const Quaternion& data) override {
    if (context) context->SetLocalRotation(data.ZDegrees());
  }
};

}  // namespace tilvane::ui::GameActions
