// Splits a simple polygon outline (either winding, convex or not) into counter-clockwise triangles that
// cover it, by ear clipping. Slivers too thin for the solver (area below kMinTriangleArea) are left out, so
// every piece is a valid convex shape.
#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace tilvane::physics {

inline constexpr float kMinTriangleArea = 1e-6f;

// Twice the signed area: positive when counter-clockwise.
float SignedArea2(std::span<const engine::Vector2> path);
std::vector<std::array<engine::Vector2, 3>> SplitIntoTriangles(std::span<const engine::Vector2> path);

}  // namespace tilvane::physics
