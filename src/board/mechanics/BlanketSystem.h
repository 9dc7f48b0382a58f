// Blankets: a blanket lies over straight-connected cells, one piece per cell, held down by stitches on the
// sides of some pieces, each with layers (the level's blanket records). A match beside a piece unpicks a layer
// of the stitch on the side where the matched piece lay; explosives, boosters and full hits unpick the piece's
// first stitch whatever its side. Once a blanket's last stitch is gone it comes off piece by piece, lowest row
// first and left to right, `blanketBorderDestructionDelay` apart, each piece leaving its stack without a hit
// after `blanketBorderDestructionDuration`. Blankets and stitches are found once, over the whole board.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/MechanicRecords.h"
#include "board/presentation/BoardPresentation.h"
#include "board/presentation/BoardViews.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {

class IBlanketPresentationHandler;

class HitData;
class Item;
class LevelModel;
struct CoreGamePrefabs;
struct ItemHitData;

// One stitch: its piece, its own copy of the record (whose layer this system lowers) and its view, if any.
struct BlanketStitch {
  std::shared_ptr<board::Item> Item;
  BlanketStitchesData Data;
  IStitchView* StitchController = nullptr;
};

// One blanket: its pieces and the stitches still holding it.
struct BlanketChunk {
  std::vector<std::shared_ptr<Item>> Pieces;
  std::vector<std::shared_ptr<BlanketStitch>> Stitches;
};

class BlanketSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Blanket});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void Update(float dt) override;

  IItemBorderPresentationHandler* GetItemBorderPresentationHandler() const {
    return _itemBorderPresentationHandler;
  }
  // The blankets still lying on the board.
  const std::vector<std::unique_ptr<BlanketChunk>>& Chunks() const { return _allChunks; }

 private:
  void SetupDataPerRegion();
  void SetupBlanketVisuals();
  void AddBlanketChunks();
  void TryHitStitches(const ItemHitData& hit);
  void HitStitch(const std::shared_ptr<BlanketStitch>& stitch, BlanketChunk& chunk);
  void CheckBlanketDestruction(const std::shared_ptr<BlanketStitch>& stitch, BlanketChunk& chunk);
  void DestroyBlanketChunk(BlanketChunk& chunk);
  const BlanketData* StitchedDataAt(Int2 coord) const;

  IItemBorderPresentationHandler* _itemBorderPresentationHandler = nullptr;
  IBlanketPresentationHandler* _presentationHandler = nullptr;
  StitchViewFactory* _stitchFactory = nullptr;
  const CoreGamePrefabs* _prefabs = nullptr;
  LevelModel* _levelModel = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  HitData* _hitData = nullptr;

  std::vector<BlanketData> _stitchedBlanketData;
  std::vector<std::shared_ptr<Item>> _unvisitedPieces;
  std::vector<std::unique_ptr<BlanketChunk>> _allChunks;
  std::vector<std::pair<std::shared_ptr<BlanketStitch>, BlanketChunk*>> _stitchToChunk;
};

}  // namespace tilvane::board
