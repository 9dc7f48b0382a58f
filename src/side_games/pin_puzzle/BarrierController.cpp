/*
 * Builds a wall's drawn strip, its shading and its collider outline from one list of path points.
 * UpdateLine runs the whole build: it refreshes the points and colours, then walks the segments
 * and computes each corner twice with CalculatePoints, once at the drawn half width and once at
 * the collider's own widths. Each segment has its own four vertices, and extra triangles fill the
 * corners between them. The build runs once on enabling or on the first position query, so later
 * edits to the public fields need another UpdateLine call.
 */
#include "side_games/pin_puzzle/BarrierController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/Collider.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

using engine::Vector2;

// Left and right are relative to the direction of travel with y up: for (1, 0) left is (0, 1) and
// right is (0, -1).
Vector2 GetLeft(Vector2 v) { return {-v.y, v.x}; }
Vector2 GetRight(Vector2 v) { return {v.y, -v.x}; }
Vector2 UnitOr0(Vector2 v) {
  const float m = v.Magnitude();
  return m > 1e-5f ? v / m : Vector2{};
}

}  // namespace

LineSectionInfo LineSectionInfo::Between(Vector2 from, Vector2 to) {
  const Vector2 d = to - from;
  const float m = d.Magnitude();
  return {true, m > 1e-5f ? d / m : Vector2{}, m};
}

void BarrierController::OnEnable() {
  if (_initialized) return;
  _initialized = true;
  UpdateLine();
}

int BarrierController::GetPositionCount() {
  if (!_initialized) OnEnable();
  return static_cast<int>(_points.size());
}

// The index is checked by at(), which throws when it is out of range; a negative one becomes a
// huge unsigned value and throws too.
Vector2 BarrierController::GetPosition(int index) {
  if (!_initialized) OnEnable();
  return _points.at(static_cast<std::size_t>(index));
}

void BarrierController::UpdatePoints() {
  _points.clear();
  _minPoint = {INFINITY, INFINITY};
  _maxPoint = {-INFINITY, -INFINITY};
  for (Vector2 p : localPoints) {
    _points.push_back(p);
    _minPoint = {std::min(_minPoint.x, p.x), std::min(_minPoint.y, p.y)};
    _maxPoint = {std::max(_maxPoint.x, p.x), std::max(_maxPoint.y, p.y)};
  }
  // Mirrored copies are appended in reverse so that the path carries on from its last point: (1,
  // 0), (2, 3) becomes (1, 0), (2, 3), (-2, 3), (-1, 0). With both flags set the second pass
  // mirrors the already doubled list, giving four times the points.
  if (mirrorHorizontally)
    for (std::size_t i = _points.size(); i-- > 0;) _points.push_back({-_points[i].x, _points[i].y});
  if (mirrorVertically)
    for (std::size_t i = _points.size(); i-- > 0;) _points.push_back({_points[i].x, -_points[i].y});
}

void BarrierController::UpdateColor() {
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      // Blends towards white, four times faster along a row than from row to row; the last texel
      // reaches about 27 percent.
      const float share = std::clamp(i * 0.03125f + j * 0.0078125f, 0.0f, 1.0f);
      _texture[static_cast<std::size_t>(j * 8 + i)] = {color.r + (1.0f - color.r) * share, color.g + (1.0f - color.g) * share,
                                                       color.b + (1.0f - color.b) * share, 1.0f};
    }
}

// Gives the two edge points of a segment at one of its ends. On the inner side of a bend the point
// lies on the mitre, lengthened by 1/k to keep the strip's width: a right-angle turn has k near
// 0.707, so an offset of 0.05 becomes about 0.071. The factor is capped at 10 for sharp bends. The
// outer side stays square to the segment itself, which the end flag selects, leaving a gap for the
// bevel. A missing neighbour gives a plain square end.
BarrierController::CornerPoints BarrierController::CalculatePoints(Vector2 point, const LineSectionInfo& previous,
                                                                   const LineSectionInfo& next, float leftOffset,
                                                                   float rightOffset, bool end) {
  if (!previous.exists) return {point + GetLeft(next.normal) * leftOffset, point + GetRight(next.normal) * rightOffset, false};
  if (!next.exists)
    return {point + GetLeft(previous.normal) * leftOffset, point + GetRight(previous.normal) * rightOffset, false};
  const Vector2 m = UnitOr0(previous.normal + next.normal);
  const float k = Vector2::Dot(m, next.normal);
  const float r = k != 0.0f ? std::min(1.0f / k, 10.0f) : 1.0f;
  const Vector2 c = end ? previous.normal : next.normal;
  // Positive for a right turn, where the left side is the outer one. Going from (1, 0) to (0, 1),
  // a left turn, gives about -1.41.
  const float turn = (next.normal.x - previous.normal.x) * m.y - (next.normal.y - previous.normal.y) * m.x;
  if (turn > 0.0f) return {point + GetLeft(c) * leftOffset, point + GetRight(m) * (rightOffset * r), true};
  return {point + GetLeft(m) * (leftOffset * r), point + GetRight(c) * rightOffset, false};
}

void BarrierController::SetCollider(std::vector<Vector2> path) {
  _colliderPath = std::move(path);
  if (polygonCollider != nullptr) polygonCollider->SetPath(_colliderPath);
}

void BarrierController::UpdateLine() {
  UpdatePoints();
  UpdateColor();
  const std::size_t n = _points.size();
  if ((continuous && n < 3) || (!continuous && n < 2)) {
    _mesh.reset();
    SetCollider({});
    return;
  }
  const std::size_t segments = continuous ? n : n - 1;
  // Neighbouring points closer than 1e-5 have no usable direction; the build stops here and the
  // mesh and collider from the build before stay in place.
  for (std::size_t i = 0; i < segments; ++i)
    if ((_points[(i + 1) % n] - _points[i]).SqrMagnitude() < 1e-10f) return;

  const float h = lineWidth / 2.0f;
  const float height = _maxPoint.y - _minPoint.y != 0.0f ? _maxPoint.y - _minPoint.y : 1.0f;
  BarrierMesh mesh;
  mesh.name = "Generated Mesh";
  auto addVertex = [&](Vector2 v, Vector2 p) {
    const Vector2 d = v - p;
    // The u coordinate follows the way the edge faces, 1 for straight up, 0 for straight down and
    // 0.5 for sideways, so the shading depends on the wall's slope.
    const float u = d.Magnitude() <= 1e-5f ? 0.5f : 0.5f + 0.5f * d.Normalized().y;
    mesh.vertices.push_back({v.x, v.y, 0.0f});
    mesh.uv.push_back({u, (v.y - _minPoint.y) / height});
    return static_cast<int>(mesh.vertices.size()) - 1;
  };
  std::vector<Vector2> left, right;
  LineSectionInfo previous = continuous ? LineSectionInfo::Between(_points[n - 1], _points[0]) : LineSectionInfo::Default();
  int previousOuterEnd = -1, firstOuterEnd = -1, lastBLeft = -1, lastBRight = -1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector2 a = _points[i], b = _points[(i + 1) % n];
    const LineSectionInfo current = LineSectionInfo::Between(a, b);
    LineSectionInfo next;
    if (continuous) next = LineSectionInfo::Between(b, _points[(i + 2) % n]);
    else if (i + 1 < segments) next = LineSectionInfo::Between(b, _points[i + 2]);
    const CornerPoints pa = CalculatePoints(a, previous, current, h, h, false);
    const CornerPoints pb = CalculatePoints(b, current, next, h, h, true);
    const CornerPoints ca = CalculatePoints(a, previous, current, colliderLeftWidth, colliderRightWidth, false);
    const CornerPoints cb = CalculatePoints(b, current, next, colliderLeftWidth, colliderRightWidth, true);
    const int al = addVertex(pa.left, a), ar = addVertex(pa.right, a);
    const int bl = addVertex(pb.left, b), br = addVertex(pb.right, b);
    // Bevel triangle from the previous segment's outer end to this segment's start, closing the
    // wedge on the outside of the bend.
    if (i > 0) mesh.triangles.insert(mesh.triangles.end(), {al, previousOuterEnd, ar});
    mesh.triangles.insert(mesh.triangles.end(), {al, ar, br, al, br, bl});
    previousOuterEnd = pb.leftIsOuter ? bl : br;
    if (i == 0) firstOuterEnd = previousOuterEnd;
    lastBLeft = bl;
    lastBRight = br;
    left.push_back(ca.left);
    right.push_back(ca.right);
    const bool lastSegment = i + 1 == segments;
    // The inner mitre point is the same for this segment's end and the next one's start, so only
    // the outer side adds its end point here. The last segment has no successor and adds both.
    if (lastSegment || cb.leftIsOuter) left.push_back(cb.left);
    if (lastSegment || !cb.leftIsOuter) right.push_back(cb.right);
    previous = current;
  }
  // Vertices 0 and 1 are the first segment's start, so this is the bevel at the corner where the
  // loop closes.
  if (continuous) mesh.triangles.insert(mesh.triangles.end(), {0, previousOuterEnd, 1});
  (void)firstOuterEnd;
  if (!continuous && h > 0.0f && endVertices > 0) {
    const Vector2 p0 = _points[0], pl = _points[n - 1];
    const Vector2 d0 = (p0 - _points[1]).Normalized();
    const Vector2 d1 = (pl - _points[n - 2]).Normalized();
    int previousStart = 1, previousEnd = lastBRight;
    for (int k = 1; k <= endVertices; ++k) {
      // Spreads the cap vertices evenly inside a half circle, leaving out its ends, which are
      // existing corners: four vertices fall at 36, 72, 108 and 144 degrees. Caps go into the mesh
      // only, not the collider outline.
      const float theta = static_cast<float>(k) * std::numbers::pi_v<float> / static_cast<float>(endVertices + 1);
      const int s = addVertex(p0 + (d0 * std::sin(theta) + GetLeft(d0) * std::cos(theta)) * h, p0);
      mesh.triangles.insert(mesh.triangles.end(), {0, s, previousStart});
      previousStart = s;
      const int e = addVertex(pl + (d1 * std::sin(theta) + GetRight(d1) * std::cos(theta)) * h, pl);
      mesh.triangles.insert(mesh.triangles.end(), {previousEnd, e, lastBLeft});
      previousEnd = e;
    }
  }
  _mesh = std::move(mesh);
  // A closed path repeats the first point on each side, so both rims close before they are joined
  // into one outline.
  if (continuous) {
    right.push_back(right.front());
    left.push_back(left.front());
  }
  // Right side forwards, then left side backwards, so the outline runs around the strip without
  // crossing over.
  std::vector<Vector2> outline(right);
  outline.insert(outline.end(), left.rbegin(), left.rend());
  SetCollider(std::move(outline));
}

}  // namespace tilvane::side_games::pin_puzzle
