// The puzzle scene's one state record: item counts, whether the level is over and how it ended, and the
// events through which a level's pieces talk to each other. It outlives level reloads (the scene binds it
// once). Playing -> Won or Lost on the first Win or Lose (later calls change nothing); Lost -> Playing on
// ReportRestart; Won is final. Events run synchronously, in subscription order. Main thread only.
#pragma once
#include <map>
#include <vector>

#include "platform/core/Event.h"
#include "side_games/pin_puzzle/ItemSpecs.h"

namespace tilvane::side_games::pin_puzzle {

class ZoneController;

class LevelData {
 public:
  // Ignored once counting is done.
  void CountItemType(ItemType itemType, int count);
  // Only the first call after a reset acts.
  void ReportItemCountingDone();
  void ResetItemCounts();
  std::vector<ItemType> GetItemTypes() const;
  int GetItemTypeCount(ItemType itemType) const;

  void Win() { GameOver(true); }
  void Lose() { GameOver(false); }
  // Reopens play after a loss (a win stays final); raises OnRestart in every case.
  void ReportRestart();
  void ReportPinInteraction();
  void ShowTutorial() { OnTutorial(); }
  void ShowPinGlow() { OnPinGlow(); }
  void ReportBombExplosion() { OnBombExplosion(); }
  void ReportItemDiscard(ItemType itemType) { OnItemDiscard(itemType); }
  void ReportItemCollision(ItemType itemType, float impactVelocity) { OnItemCollision(itemType, impactVelocity); }
  void ReportZoneFill(ZoneController& zone) { OnZoneFill(zone); }
  void ReportZoneFillCompleted(ZoneController& zone) { OnZoneFillCompleted(zone); }

  bool IsItemCountingDone() const { return _isItemCountingDone; }
  bool IsGameOver() const { return _gameOver; }
  bool Won() const { return _won; }

  core::Event<> OnItemCountingDone;
  core::Event<> OnGameOver;
  core::Event<> OnRestart;
  core::Event<ItemType> OnItemDiscard;
  core::Event<ZoneController&> OnZoneFill;
  core::Event<ZoneController&> OnZoneFillCompleted;
  core::Event<> OnUserInteraction;
  core::Event<> OnTutorial;
  core::Event<> OnPinGlow;
  core::Event<ItemType, float> OnItemCollision;
  core::Event<> OnBombExplosion;
  core::Event<> OnPinInteraction;

 private:
  void GameOver(bool won);

  std::map<ItemType, int> _itemTypeToCount;
  bool _isItemCountingDone = false;
  bool _gameOver = false;
  bool _won = false;
};

}  // namespace tilvane::side_games::pin_puzzle
