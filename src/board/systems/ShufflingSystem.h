// Rearranges a board on which the player has no move. Once the board has been still for the shuffle delay and the
// hint search reports no move, the current region's coloured swappable pieces move one place along a single random
// cycle (each stack locked with Shuffle while the animation plays), and the hint search then starts again. After
// four shuffles in a row that still left no move, every further attempt plants a bomb on a random coloured piece
// instead, until a move is found. Input stays locked with Shuffle for the whole operation. Nothing starts while a
// booster is selected, a tutorial runs, or any input lock is held.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/ShuffleData.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class IBoardShufflingPresentationHandler;

class BoardOperationsValidator;
class BoardStabilityHandler;
class EntityCreationHandler;
class FrameStabilityData;
class HintData;
class Items;
class RandomSlotSelectionHandler;
class SessionBoosterData;
class SessionInputData;
class TutorialData;

class ShufflingSystem : public GameplaySystem {
 public:
  // Shuffles in a row without a move found in between before bombs take over.
  static constexpr std::int32_t MaxShuffleCount = 4;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  std::int32_t CurrentShufflesCount() const { return _currentShufflesCount; }

 private:
  bool CanCheckShuffleState() const;
  void TryFixBoard();
  void StartShufflingBoard();
  void ApplyShuffles();
  void PlaceExplosiveItem();
  void OnShuffleOperationFinished();
  bool IsValidSlotForShuffle(Slot* slot) const;

  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  IBoardShufflingPresentationHandler* _presentationHandler = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  const app::Match3PresentationParameters* _parameters = nullptr;
  Items* _items = nullptr;
  HintData* _hintData = nullptr;
  FrameStabilityData* _frameStabilityData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  SessionBoosterData* _sessionBoosterData = nullptr;
  TutorialData* _tutorialData = nullptr;
  std::int32_t _currentShufflesCount = 0;
  std::vector<Slot*> _slotsToShuffle;
  std::vector<ShuffleData> _shuffles;
};

}  // namespace tilvane::board
