// A 2D affine map from a widget's local space to screen pixels: rotation about z, scale and translation,
// composed in the same order as the engine's Transform (translate, then rotate, then scale).
#pragma once
#include <cmath>

#include "platform/engine/Math.h"

namespace tilvane::gui {

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  float tx = 0, ty = 0;

  static Affine2D Identity() { return {}; }
  static Affine2D TRS(engine::Vector2 position, float degrees, engine::Vector2 scale) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  // this * inner: apply `inner` first.
  Affine2D Then(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  engine::Vector2 Apply(engine::Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  engine::Vector2 ApplyVector(engine::Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
  // The local point that maps to `p`; the origin when the map is degenerate (a widget scaled to zero).
  engine::Vector2 InverseApply(engine::Vector2 p) const {
    const float det = Determinant();
    if (std::fabs(det) <= 1e-12f) return {};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
  }
  // The local vector that maps to the screen vector `v` (no translation).
  engine::Vector2 InverseApplyVector(engine::Vector2 v) const {
    const float det = Determinant();
    if (std::fabs(det) <= 1e-12f) return {};
    return {(d * v.x - c * v.y) / det, (-b * v.x + a * v.y) / det};
  }
};

}  // namespace tilvane::gui
