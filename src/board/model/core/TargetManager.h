// Builds the level's goal trackers from the level asset, one per goal kind, and hands them out to whoever
// counts or asks.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/core/ITargetCounter.h"
#include "board/model/data/TargetData.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

namespace session {
class TargetData;
}
class Entity;
class EntityModel;
class LevelData;
class LevelModel;
class SessionDataContainer;
class TargetTracker;

class TargetManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);

  // Takes the per-level records; runs in the container's start and again at the start of GenerateTargets.
  void Initialize() override;
  // Builds every tracker and its goal view; called once by the level's creation state, before the cells.
  void GenerateTargets();
  TargetTracker* GetTargetTracker(const EntityModel& entityModel) const;
  TargetTracker* GetTargetTracker(TargetItem targetItem) const;
  TargetTracker* GetPaperPlaneRelatedTargetTracker(const Entity& entity) const;
  // The unreached trackers, in creation order.
  std::vector<TargetTracker*> GetRemainedTargets() const;

 private:
  void AddTarget(const TargetData& target, std::int32_t regionIndex);

  SessionDataContainer* _sessionDataContainer = nullptr;
  LevelModel* _levelModel = nullptr;
  ITargetCounter::Factory* _targetItemFactory = nullptr;
  session::TargetData* _targetData = nullptr;
  LevelData* _levelData = nullptr;
};

}  // namespace tilvane::board
