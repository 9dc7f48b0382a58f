// The rule keeper at the root of every level: it counts the level's items (those still inside spawners and
// boxes too), tracks the zones still to fill, and alone decides the end: won when no zone is left to fill
// (a level without zones is won as it starts), lost when an item of a target kind is discarded. After the
// end it waits winDelay or loseDelay, opens the result popup and then tells the results. It also sends the
// tutorial hand's signal until the first pin interaction and the pins' glow after every idle pinsGlowDelay.
#pragma once
#include <set>

#include "side_games/pin_puzzle/ItemSpecs.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::side_games::pin_puzzle {

class ZoneController;
struct ILevelResults;

class LevelManager final : public LevelPiece {
 public:
  ILevelResults* results = nullptr;

  const std::set<ZoneController*>& RemainingZones() const { return _remainingZones; }
  bool ShouldShowTutorial() const { return _shouldShowTutorial; }
  // Whether the game-over sequence has told the results.
  bool ResultReported() const { return _resultReported; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGameOver();
  void RestartGlowTimer();

  std::set<ItemType> _targetItemTypes;
  std::set<ZoneController*> _remainingZones;
  bool _shouldShowTutorial = true;
  double _nextTutorial = 0.0;
  double _nextGlow = 0.0;
  double _resultTime = -1.0;
  bool _resultWon = false;
  bool _resultReported = false;
  std::uint64_t _zoneFill = 0, _itemDiscard = 0, _gameOver = 0, _userInteraction = 0;
};

}  // namespace tilvane::side_games::pin_puzzle
