/*
 * Cuts an outline into triangles by clipping ears, corners whose triangle holds no other vertex.
 * SplitIntoTriangles first drops duplicate and straight-through vertices, then turns the ring
 * counter-clockwise, which the tests on Cross rely on, and clips until three vertices remain. An
 * outline with fewer than three usable vertices gives an empty result, and one that runs out of
 * ears gives the triangles clipped so far.
 */
#include "platform/physics/PolygonSplit.h"

#include <algorithm>
#include <cmath>

namespace tilvane::physics {
namespace {

using engine::Vector2;

// Twice the signed area of o, a, b, positive when they turn counter-clockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float SignedArea2(std::span<const Vector2> path) {
  float sum = 0.0f;
  for (std::size_t i = 0, n = path.size(); i < n; ++i) {
    const Vector2 a = path[i];
    const Vector2 b = path[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

std::vector<std::array<Vector2, 3>> SplitIntoTriangles(std::span<const Vector2> path) {
  std::vector<std::array<Vector2, 3>> out;
  std::vector<Vector2> ring(path.begin(), path.end());
  // Consecutive duplicates make zero-length edges that no ear can clip.
  for (std::size_t i = 0; i < ring.size() && ring.size() > 1;) {
    const Vector2 next = ring[(i + 1) % ring.size()];
    if ((ring[i] - next).SqrMagnitude() < 1e-12f) ring.erase(ring.begin() + static_cast<long>((i + 1) % ring.size()));
    else ++i;
  }
  // Straight-through vertices add nothing to the outline and would leave zero-area ears.
  for (std::size_t i = 0; i < ring.size() && ring.size() > 3;) {
    const std::size_t n = ring.size();
    if (std::abs(Cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n])) <= 1e-12f) ring.erase(ring.begin() + static_cast<long>(i));
    else ++i;
  }
  if (ring.size() < 3) return out;
  if (SignedArea2(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
  out.reserve(ring.size() - 2);
  // Each pass clips one ear; a ring that has no ear left (self-touching input) stops the split.
  std::size_t guard = ring.size() * ring.size() + 8;
  std::size_t i = 0;
  while (ring.size() > 3 && guard-- > 0) {
    const std::size_t n = ring.size();
    const std::size_t ip = (i + n - 1) % n, in = (i + 1) % n;
    const Vector2 a = ring[ip], b = ring[i], c = ring[in];
    const float turn = Cross(a, b, c);
    bool ear = turn > 0.0f;
    for (std::size_t k = 0; ear && k < n; ++k) {
      if (k == ip || k == i || k == in) continue;
      const Vector2 p = ring[k];
      // A vertex at the same spot as a corner would count as inside and block the ear.
      if (p == a || p == b || p == c) continue;
      if (InTriangle(p, a, b, c)) ear = false;
    }
    if (ear) {
      // A sliver is not kept, but its vertex still goes, so the ring shrinks.
      if (turn * 0.5f >= kMinTriangleArea) out.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      // After the erase i already names the next vertex; the modulo wraps it when the last one was
      // clipped.
      i = i % ring.size();
    } else if (std::abs(turn) <= 1e-12f) {
      // A straight-through vertex adds nothing to the outline.
      ring.erase(ring.begin() + static_cast<long>(i));
      i = i % ring.size();
    } else {
      i = (i + 1) % n;
    }
  }
  if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) * 0.5f >= kMinTriangleArea)
    out.push_back({ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace tilvane::physics
