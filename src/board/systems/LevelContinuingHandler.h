// Puts a lost level back into play after extra moves were bought or earned from an advert: the moves are
// added, the offer's explosives are planted on free cells a moment later, and the board's systems and
// input come back. Lives for one board.
#pragma once
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/ExplosionType.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct ExtraMoveOffer;
}
namespace tilvane::analytics {
class AnalyticsEventEmitter;
class CoreLevelAnalyticsData;
}  // namespace tilvane::analytics

namespace tilvane::board {

struct AnimationsConfig;
class EntityCreationHandler;
class GameplayManager;
class Items;
class RandomSlotSelectionHandler;
class SessionDataContainer;
class Slot;

class LevelContinuingHandler {
 public:
  LevelContinuingHandler() = default;
  LevelContinuingHandler(const LevelContinuingHandler&) = delete;
  LevelContinuingHandler& operator=(const LevelContinuingHandler&) = delete;
  // Pieces still waiting for their delay are not planted on a board that is gone.
  ~LevelContinuingHandler();

  void Inject(di::Injector& in);

  // After an extra-move purchase: counts the purchase, adds the offer's moves, plants its pieces after the
  // item-generation delay and resumes play at once.
  void ContinueLevel(const app::ExtraMoveOffer& extraMoveOffer);
  // After an advert's reward: AddMoves, then this.
  void ContinueLevel();
  void AddMoves(int additionalMoves);
  // One piece per type, in order, each on a random proper cell; when no cell is left the remaining types
  // are dropped (an error is logged).
  void CreateItems(const std::vector<ExplosionType>& explosionTypes);
  // A fully free cell whose stack is not depleted and can give up a coloured piece.
  [[nodiscard]] static bool IsProperSlot(const Slot* slot);

 private:
  GameplayManager* _gameplayManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  AnimationsConfig* _animationsConfig = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  Items* _items = nullptr;
  std::vector<app::Coroutine> _pendingCreations;
};

}  // namespace tilvane::board
