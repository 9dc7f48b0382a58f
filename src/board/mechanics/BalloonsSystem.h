// Balloons: balloons of one kind on straight-neighbouring cells are tied into a bunch, found once when the board
// is complete. When any balloon of a bunch is destroyed, every other balloon of it is given a full hit, later the
// farther it is from the popped one in straight steps (`balloonsHitDelay` per step). A bunch pops once: the
// balloons it hits are untied first, so their own destruction starts nothing more.
#pragma once
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class HitData;
class Item;
class MechanicHitActivationSystem;

// One bunch: each balloon with the straight sides on which it has a tied neighbour, in the order found.
struct BalloonChunk {
  std::vector<std::pair<std::shared_ptr<Item>, std::vector<Side>>> ItemToSides;
};

class BalloonsSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Balloon});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void OnBoardCreationComplete() override;
  void Update(float dt) override;

  // The bunch a balloon is still tied into; none once its bunch has popped.
  const BalloonChunk* ChunkOf(const Item& balloon) const;

 private:
  void AddBalloonsChunks();
  void SetupBalloonLines();
  void HitChunk(const BalloonChunk& chunk, const Item& destroyedBalloon);

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  HitData* _hitData = nullptr;
  std::vector<std::shared_ptr<Item>> _balloons;
  std::vector<std::unique_ptr<BalloonChunk>> _chunks;
  std::unordered_map<const Item*, BalloonChunk*> _balloonToChunk;
  // Where each balloon was tied; a destroyed balloon has already left its cell when it is reported.
  std::unordered_map<const Item*, Int2> _balloonCoords;
};

}  // namespace tilvane::board
