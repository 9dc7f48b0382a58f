/*
 * Every change of state is written before its event is raised, so a handler that asks IsGameOver
 * or IsItemCountingDone already sees the new value.
 */
#include "side_games/pin_puzzle/LevelData.h"

namespace tilvane::side_games::pin_puzzle {

void LevelData::CountItemType(ItemType itemType, int count) {
  if (_isItemCountingDone) return;
  _itemTypeToCount[itemType] += count;
}

void LevelData::ReportItemCountingDone() {
  if (_isItemCountingDone) return;
  _isItemCountingDone = true;
  OnItemCountingDone();
}

// Clearing the flag as well as the counts is what lets CountItemType work again.
void LevelData::ResetItemCounts() {
  _itemTypeToCount.clear();
  _isItemCountingDone = false;
}

std::vector<ItemType> LevelData::GetItemTypes() const {
  std::vector<ItemType> types;
  for (const auto& [type, count] : _itemTypeToCount) types.push_back(type);
  return types;
}

int LevelData::GetItemTypeCount(ItemType itemType) const {
  auto it = _itemTypeToCount.find(itemType);
  return it == _itemTypeToCount.end() ? 0 : it->second;
}

void LevelData::ReportRestart() {
  if (_gameOver && !_won) _gameOver = false;
  OnRestart();
}

void LevelData::ReportPinInteraction() {
  OnPinInteraction();
  OnUserInteraction();
}

// The first outcome stands: a Lose called from inside an OnGameOver handler returns at once, since
// the flag is already set.
void LevelData::GameOver(bool won) {
  if (_gameOver) return;
  _gameOver = true;
  _won = won;
  OnGameOver();
}

}  // namespace tilvane::side_games::pin_puzzle
