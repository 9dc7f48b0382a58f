/*
 * Checks the mesh, the collider path and the mirrored points that a barrier derives from its local
 * points, and that a thin wall stops a fast item. Barrier() builds a level of one piece from a
 * JSON fragment and runs one step before it hands back the piece, so tests start with a barrier
 * that has gone through a step. They compare vertex counts and positions with values worked out by
 * hand. One changes the points and calls UpdateLine() itself, and the last builds its own level
 * and lets the physics run.
 */
#include "side_games/pin_puzzle/BarrierController.h"

#include <algorithm>

#include "PuzzleFixture.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

using engine::Vector2;

class BarrierControllerTest : public PuzzleFixture {
 protected:
  // The fragment is spliced in raw behind the name and a comma, so it must hold at least one JSON
  // member and no trailing comma.
  BarrierController& Barrier(const std::string& settings) {
    Build(R"({"pieces": [{"kind": "Barrier", "name": "Wall", )" + settings + "}]}");
    RunSteps(1);
    return *Piece<BarrierController>("Wall");
  }
  // Largest minus smallest coordinate along one axis. An empty path gives about -2e9, because lo
  // and hi keep their start values.
  static float Width(const std::vector<Vector2>& path, bool alongX) {
    float lo = 1e9f, hi = -1e9f;
    for (Vector2 p : path) {
      lo = std::min(lo, alongX ? p.x : p.y);
      hi = std::max(hi, alongX ? p.x : p.y);
    }
    return hi - lo;
  }
};

TEST_F(BarrierControllerTest, AnOpenTwoPointPathIsAStripWithRoundEndsAndAThinCollider) {
  BarrierController& wall = Barrier(R"("points": [{"x": 0, "y": 0}, {"x": 2, "y": 0}], "lineWidth": 0.2)");
  ASSERT_TRUE(wall.Mesh());
  const BarrierMesh& mesh = *wall.Mesh();
  EXPECT_EQ(mesh.name, "Generated Mesh");
  ASSERT_EQ(mesh.vertices.size(), 4u + 2u * 4u) << "a rectangle and 4 extra vertices at each end";
  // Three indices per triangle: 2 triangles for the rectangle and 4 for each end make 10, so 30
  // indices.
  EXPECT_EQ(mesh.triangles.size(), 3u * (2u + 2u * 4u));
  const Vector2 corners[] = {{0, 0.1f}, {0, -0.1f}, {2, 0.1f}, {2, -0.1f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(i)].x, corners[i].x, 1e-5f) << i;
    EXPECT_NEAR(mesh.vertices[static_cast<std::size_t>(i)].y, corners[i].y, 1e-5f) << i;
  }
  for (std::size_t i = 4; i < mesh.vertices.size(); ++i) {
    const Vector2 v{mesh.vertices[i].x, mesh.vertices[i].y};
    const Vector2 end = v.x < 1.0f ? Vector2{0, 0} : Vector2{2, 0};
    EXPECT_NEAR((v - end).Magnitude(), 0.1f, 1e-5f) << "on the half circle of its end";
    EXPECT_TRUE(v.x < 0.0f || v.x > 2.0f) << "beyond the strip";
  }
  // The path runs along x, so its extent in y is the collider's thickness: 0.1, half the drawn
  // 0.2. The extent in x is exactly 2, so the collider has no round ends.
  EXPECT_NEAR(Width(wall.ColliderPath(), false), 0.1f, 1e-5f) << "the collider's own width";
  EXPECT_NEAR(Width(wall.ColliderPath(), true), 2.0f, 1e-5f);
  EXPECT_EQ(wall.Texture()[0].r, 1.0f);
}

TEST_F(BarrierControllerTest, ASharpBendCapsTheInnerPointAtTenHalfWidths) {
  // The second segment runs back almost along the first, at an angle of about 0.0125 radians.
  // Uncapped, the inner edges would meet about 0.1 / sin(0.00625) = 16 units from the bend; the
  // cap holds the point at 1.
  BarrierController& wall = Barrier(R"("points": [{"x": 0, "y": 0}, {"x": 4, "y": 0}, {"x": 0, "y": 0.05}], "lineWidth": 0.2)");
  const BarrierMesh& mesh = *wall.Mesh();
  float farthest = 0.0f;
  for (const engine::Vector3& v : mesh.vertices) farthest = std::max(farthest, (Vector2{v.x, v.y} - Vector2{4, 0}).Magnitude());
  // Smallest deviation from a distance of 1, not a distance itself, so one vertex at the capped
  // distance is enough.
  float nearCorner = 1e9f;
  for (std::size_t i = 2; i < 6; ++i)
    nearCorner = std::min(nearCorner, std::abs((Vector2{mesh.vertices[i].x, mesh.vertices[i].y} - Vector2{4, 0}).Magnitude() - 1.0f));
  EXPECT_LT(nearCorner, 1e-4f) << "a corner vertex 10 x 0.1 from the bend";
}

TEST_F(BarrierControllerTest, AClosedTrianglePathHasNoRoundEnds) {
  BarrierController& wall =
      Barrier(R"("points": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 1, "y": 2}], "continuous": true, "lineWidth": 0.1)");
  const BarrierMesh& mesh = *wall.Mesh();
  EXPECT_EQ(mesh.vertices.size(), 12u) << "four per segment, nothing more";
  // 3 segments of 2 triangles and 3 joints make 9 triangles, 27 indices. The joints add no
  // vertices of their own.
  EXPECT_EQ(mesh.triangles.size(), 3u * (3u * 2u + 3u)) << "two per segment and one joint per corner";
}

TEST_F(BarrierControllerTest, CoincidentPointsLeaveThePreviousMeshAndColliderUntouched) {
  BarrierController& wall = Barrier(R"("points": [{"x": 0, "y": 0}, {"x": 2, "y": 0}])");
  const std::vector<engine::Vector3> before = wall.Mesh()->vertices;
  const std::vector<Vector2> collider = wall.ColliderPath();
  // The last two points coincide, so the second segment has no direction. Three points would also
  // need more vertices than two, so an unchanged count shows that no rebuild took place.
  wall.localPoints = {{0, 0}, {1, 0}, {1, 0}};
  wall.UpdateLine();
  EXPECT_EQ(wall.Mesh()->vertices.size(), before.size());
  EXPECT_EQ(wall.ColliderPath(), collider);
  wall.localPoints = {{0, 0}};
  wall.UpdateLine();
  EXPECT_FALSE(wall.Mesh()) << "too few points remove the mesh";
  EXPECT_TRUE(wall.ColliderPath().empty());
}

TEST_F(BarrierControllerTest, AMirroredPathIsSymmetricAboutTheVerticalAxis) {
  BarrierController& wall = Barrier(R"("points": [{"x": 0.5, "y": 1}, {"x": 1, "y": 0}], "mirrorHorizontally": true)");
  ASSERT_EQ(wall.GetPositionCount(), 4);
  // The mirrored points follow in reverse order: index 2 mirrors point 1 and index 3 mirrors point
  // 0.
  EXPECT_EQ(wall.GetPosition(2), (Vector2{-1, 0}));
  EXPECT_EQ(wall.GetPosition(3), (Vector2{-0.5f, 1}));
}

TEST_F(BarrierControllerTest, ItemsDroppedFastDoNotPassThroughAThinWall) {
  ItemTemplate coin;
  coin.itemType = ItemType::Coin;
  coin.radius = 0.05f;
  coin.states = {{}};
  itemTemplates["Coin"] = coin;
  Build(R"({"pieces": [{"kind": "Barrier", "points": [{"x": -3, "y": 0}, {"x": 3, "y": 0}], "lineWidth": 0.1,
                        "colliderLeftWidth": 0.05, "colliderRightWidth": 0.05},
                       {"kind": "Item", "name": "Coin", "template": "Coin", "position": {"x": 0, "y": 3}}]})");
  RunSteps(1);
  physics::Body& body = *engine::GameObject::Find("Coin")->GetComponentInChildren<ItemController>()->body->Body();
  body.SetVelocity({0.0f, -80.0f});  // 2 units a step, twenty times the wall
  // From y = 3 the coin would be near 1 after one step and near -1 after two, so testing only the
  // positions at the end of a step would miss the wall.
  RunSteps(40);
  EXPECT_GT(body.Position().y, 0.0f);
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
