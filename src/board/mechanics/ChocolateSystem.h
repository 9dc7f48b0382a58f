// Chocolate boxes stand in 4-connected chunks. Every destroyed coloured chocolate flies into one still empty box
// of the chunk being filled; once the last chocolate of a chunk has landed the whole chunk is hit away. Chunks of
// the current region are filled one at a time, lowest secondary layer first, ties in random order. A box's cell
// stays fully locked while its chocolate flies.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/Side.h"
#include "board/model/entities/ChocolateStrategy.h"

namespace tilvane::engine {
class Component;
}
namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class IChocolatePresentationHandler;

class HitData;
class Item;
class MechanicHitActivationSystem;

class ChocolateSystem : public GameplaySystem, public IChocolateBoxCounter {
 public:
  struct Box {
    Item* item = nullptr;
    Slot* slot = nullptr;
    bool operator==(const Box& other) const { return item == other.item; }
  };
  struct Chunk {
    std::vector<Box> Boxes;
  };

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Chocolate, ItemType::ChocolateBox});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // Boxes of the whole board that no chocolate has been sent to yet.
  std::int32_t GetNumberOfRegionRemainedChocolateBoxes() override { return static_cast<std::int32_t>(_boxes.size()); }

  const std::vector<Chunk>& AllChunks() const { return _allChunks; }
  // The current region's chunks still to fill, in filling order.
  std::vector<const Chunk*> RegionChunks() const;

 private:
  void HandleChocolateHit(const Item& chocolate);
  // The next box to send a chocolate to, taken out of `_boxes`; none when every chunk is filled or in flight.
  Box* GetEmptyChocolateBoxToHit(Box& out);
  void OnChocolateArrived(const Box& box);

  IChocolatePresentationHandler* _chocolatePresentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  HitData* _hitData = nullptr;

  std::array<ItemType, 6> _chocolateItemTypes{};
  std::vector<Chunk> _allChunks;
  std::vector<std::size_t> _regionChunks;
  std::vector<Box> _boxes;
  std::vector<Box> _boxesBackup;
  std::map<const Item*, std::size_t> _boxToChunk;
  std::map<const Item*, std::map<Side, engine::Component*>> _boxToBorders;
  std::int64_t _currentChunk = -1;
};

}  // namespace tilvane::board
