// Lamp chunks: hubs in a line, an L, a T or a cross, with a row of lamps lit one at a time. An accepted hit on
// any hub of a chunk puts the lit lamp out (it flies to the lamp goal) and lights the next; after the last lamp
// every hub is hit away. Matches and rainbows are accepted only in the lit lamp's colour, any other hit in any
// colour, and after an accepted hit the chunk ignores hits for a second. A chunk is lit when its region begins.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/presentation/BoardViews.h"

namespace tilvane::board {

class ILampPresentationHandler;

class HitData;
class Item;
class LevelModel;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;

class LampSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::LampHub});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  void Update(float dt) override;

  void LightUpLamp(board::LampHubChunkData& chunk, std::int32_t index);
  // The chunk a hub belongs to; none once the chunk is gone.
  board::LampHubChunkData* ChunkOf(const Item& hub) const;

  static constexpr float GuardSeconds = 1.0f;

 private:
  void HitChunk(board::LampHubChunkData& chunk);

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  ILampPresentationHandler* _lampPresentationHandler = nullptr;
  LampViewFactory* _lampFactory = nullptr;
  LevelModel* _levelModel = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;

  std::vector<std::unique_ptr<board::LampHubChunkData>> _owned;
  std::vector<board::LampHubChunkData*> _chunks;
  std::map<const Item*, board::LampHubChunkData*> _hubToChunk;
  std::map<board::LampHubChunkData*, float> _lockedChunks;
};

}  // namespace tilvane::board
