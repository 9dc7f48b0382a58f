// A fixed wall, ramp or container drawn from a few points: a flat strip of lineWidth along the path (a
// triangle mesh with mitred and bevelled corners and round ends on an open path) and a polygon collider of
// its own width around the same path, so items rest on exactly what the player sees. The mesh and its
// 8 x 8 shaded texture are data for the renderer. It builds itself once when enabled.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::physics {
class Collider;
}

namespace tilvane::side_games::pin_puzzle {

struct LineSectionInfo {
  bool exists = false;
  engine::Vector2 normal;  // unit direction; zero when the section is not longer than 1e-5
  float magnitude = 0.0f;

  static LineSectionInfo Default() { return {}; }
  static LineSectionInfo Between(engine::Vector2 from, engine::Vector2 to);
  void Reset() { exists = false; }
};

struct BarrierMesh {
  std::string name;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uv;
  std::vector<int> triangles;
};

class BarrierController final : public LevelPiece {
 public:
  std::vector<engine::Vector2> localPoints;  // the path points, in order (the children of the points container)
  physics::Collider* polygonCollider = nullptr;
  engine::Color color = engine::Color::White();
  float lineWidth = 0.1f;
  float colliderLeftWidth = 0.05f;
  float colliderRightWidth = 0.05f;
  bool continuous = false;
  bool mirrorHorizontally = false;
  bool mirrorVertically = false;
  int endVertices = 4;

  void UpdateLine();
  int GetPositionCount();
  engine::Vector2 GetPosition(int index);

  // What the renderer draws; none before the first build or after a path too short.
  const std::optional<BarrierMesh>& Mesh() const { return _mesh; }
  const std::array<engine::Color, 64>& Texture() const { return _texture; }
  // The collider's outline as last given (empty when none).
  const std::vector<engine::Vector2>& ColliderPath() const { return _colliderPath; }

  struct CornerPoints {
    engine::Vector2 left, right;
    bool leftIsOuter = false;
  };
  static CornerPoints CalculatePoints(engine::Vector2 point, const LineSectionInfo& previous, const LineSectionInfo& next,
                                      float leftOffset, float rightOffset, bool end);

 protected:
  void OnEnable() override;

 private:
  void UpdatePoints();
  void UpdateColor();
  void SetCollider(std::vector<engine::Vector2> path);

  bool _initialized = false;
  std::vector<engine::Vector2> _points;
  engine::Vector2 _minPoint, _maxPoint;
  std::optional<BarrierMesh> _mesh;
  std::array<engine::Color, 64> _texture{};
  std::vector<engine::Vector2> _colliderPath;
};

}  // namespace tilvane::side_games::pin_puzzle
