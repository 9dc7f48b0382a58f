/*
 * Continues a stopped level in two parts: the purchase count, moves, systems and input are handled
 * within the call, while the offer's pieces are planted later by a coroutine that calls back into
 * this object. The purchase path ends in the same resume step that can also be called alone; that
 * step adds no moves, so its caller adds them first.
 */
#include "board/systems/LevelContinuingHandler.h"

#include <string>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/GameplayManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

LevelContinuingHandler::~LevelContinuingHandler() {
  // The delayed action holds a bare this, so it must not outlive the handler. The pointer is still
  // null when Inject never ran.
  if (_coroutineHandler != nullptr) _coroutineHandler->DisposeCoroutines(_pendingCreations);
}

void LevelContinuingHandler::Inject(di::Injector& in) {
  in(_gameplayManager)(_coroutineHandler)(_sessionDataContainer)(_randomSlotSelectionHandler)(_entityCreationHandler)(
      _animationsConfig)(_coreLevelAnalyticsData)(_analyticsEventEmitter)(_items);
}

// The raised count is also what the win code reads to subtract the moves of offers 1 to n: a
// second purchase makes it 2. The piece list is copied into the delayed action, which runs after
// this call has returned.
void LevelContinuingHandler::ContinueLevel(const app::ExtraMoveOffer& extraMoveOffer) {
  auto& ending = _sessionDataContainer->GetData<LevelEndingData>();
  ++ending.LastBoughtExtraMove;
  _coreLevelAnalyticsData->PurchasedExtraMoves = ending.LastBoughtExtraMove;
  _analyticsEventEmitter->Resource().SinkGemForExtraMove(extraMoveOffer.Price);
  AddMoves(extraMoveOffer.Moves);
  // The pieces land once the board is back in play and the moves counter has moved.
  _pendingCreations.push_back(_coroutineHandler->ActionAfterDelay(
      _animationsConfig->ExtraMoveItemGenerationDelay,
      [this, types = extraMoveOffer.explosiveItemTypes] { CreateItems(types); }));
  ContinueLevel();
}

void LevelContinuingHandler::ContinueLevel() {
  _sessionDataContainer->GetData<LevelEndingData>().InvokeOnPlayAfterLose();
  _gameplayManager->ContinueGame();
  _sessionDataContainer->GetData<SessionInputData>().RemoveLockedBy(LockCause::LevelStop);
}

void LevelContinuingHandler::AddMoves(int additionalMoves) {
  auto& level = _sessionDataContainer->GetData<LevelData>();
  level.SetRemainingMoves(level.RemainingMoves() + additionalMoves);
}

// Each piece is placed before the next cell is chosen, so every choice sees the board with the
// earlier pieces on it. With three types and no cell left for the second, i is 1 and the log
// reports 2 pieces not placed.
void LevelContinuingHandler::CreateItems(const std::vector<ExplosionType>& explosionTypes) {
  for (std::size_t i = 0; i < explosionTypes.size(); ++i) {
    const ItemType type = Items::GetItemTypeFromExplosiveItemType(explosionTypes[i]);
    Slot* slot = _randomSlotSelectionHandler->ChooseOne([](Slot* candidate) { return IsProperSlot(candidate); });
    if (slot == nullptr) {
      core::Log::Error("No free cell for the extra moves' " + EnumToString(type) + "; " +
                       std::to_string(explosionTypes.size() - i) + " piece(s) not placed");
      return;
    }
    const ItemModel* model = _items->GetItemModelByType(type, 1, BeadColor::None);
    if (model == nullptr) continue;  // Logged by the catalogue.
    _entityCreationHandler->ReplaceWithItemInItemStack(*model, *slot->CurrentItemStack);
  }
}

// The order of the tests matters: the stack is dereferenced only once HasItemStack has held, and
// CreateItems relies on that when it dereferences the chosen slot's stack.
bool LevelContinuingHandler::IsProperSlot(const Slot* slot) {
  return slot != nullptr && slot->IsFullyFree() && slot->HasItemStack() && !slot->CurrentItemStack->IsDepleted() &&
         slot->CurrentItemStack->CanReplaceColoredItem();
}

}  // namespace tilvane::board
