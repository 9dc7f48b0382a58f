// A portal: an item, box or bomb entering its trigger is drawn in, shrunk, and sent out of `nextPortal`
// near its centre. A body that came out stays ignored by its exit portal through the first physics step
// after its release, so it is not sent straight back.
#pragma once
#include <set>
#include <vector>

#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::physics {
class Body;
}

namespace tilvane::side_games::pin_puzzle {

class PortalController final : public LevelPiece, public ITriggerListener {
 public:
  float spawnRadius = 0.1f;
  PortalController* nextPortal = nullptr;
  physics::Collider* trigger = nullptr;

  void Spawn(physics::Body& body, engine::Vector3 scale);
  bool IsSpawning(const physics::Body& body) const { return _spawningObjects.count(const_cast<physics::Body*>(&body)) > 0; }
  void OnTriggerEnter2D(physics::Collider& trigger, physics::Collider& other) override;

 protected:
  void FixedUpdate() override;

 private:
  void Release(physics::Body& body);

  std::set<physics::Body*> _spawningObjects;
  std::vector<physics::Body*> _spawnedObjects;
  std::vector<physics::Body*> _spawnedObjectsToForget;
};

}  // namespace tilvane::side_games::pin_puzzle
