// The view side of the bonus time: the goal panel gives way to a bonus-coin counter, one trail flies from the move
// counter to each cell that receives an explosive, and a coin flies from each destroyed bonus-time explosive to
// the counter. The counter shows the level's base score plus the coins that have landed; coins in flight count
// only when they land, also after a skip. With the level's heads-up parts (BonusTimeHeadsUp) the panels, the
// skip button, the coin text (set right-to-left aware) and the coin icon's pulse are shown on them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/presentation/BoardPresentation.h"
#include "board_view/BonusTimeScoreCoinEffectController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app
namespace tilvane::board {
class Item;
class SessionDataContainer;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

class TrailEffectsPresentationHandler;
struct BonusTimeHeadsUp;

class BonusTimePresentationHandler : public board::IBonusTimePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBonusTimePresentationHandler>;

  void Inject(di::Injector& in);

  void HandleActivation() override;
  // Explosive i's trail starts after bonusTimeSpawnDelay x i seconds: onEffectStart runs, and onPlaced(i) runs when
  // the trail reaches its cell. onCompleted runs once, after bonusTimeSpawnDelay x (number of targets) seconds.
  void PlaceExplosives(const std::vector<board::Slot*>& targets, std::function<void()> onEffectStart,
                       std::function<void(std::size_t)> onPlaced, std::function<void()> onCompleted) override;
  void PlaceExplosive(const board::Slot& target, std::function<void()> onPlaced);
  // A coin from the item's cell to the counter, adding scoreAmount when it lands.
  void HandleScoreAddition(std::int32_t scoreAmount, const board::Item& item) override;
  void AddCoin(std::int32_t amount);
  void UpdateCoins(bool isFinal);
  void HandleSkipping() override;
  void HandleFinishing() override;
  // Swells the coin icon to 1.4 over 0.05 s and back over 0.1 s.
  void ScaleCoinIcon();

  // What the heads-up display shows.
  bool IsGoalPanelShown() const { return _isGoalPanelShown; }
  bool IsBonusCoinPanelShown() const { return _isBonusCoinPanelShown; }
  bool IsSkipButtonShown() const { return _isSkipButtonShown; }
  const std::string& CoinText() const { return _coinText; }
  std::int32_t CurrentCoinAmount() const { return _currentCoinAmount; }
  // Where trails start and coins land, in the board's world, when the heads-up display has no move counter or
  // bonus-coin panel to aim at.
  engine::Vector3 MovesCountPosition{};
  engine::Vector3 BonusCoinsPosition{};
  // World units per second of a coin's flight when the board has no coin view.
  float CoinMoveSpeed = 10.0f;

 private:
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  TrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  BonusTimeScoreCoinEffectController::Factory* _coinEffectFactory = nullptr;
  BonusTimeHeadsUp* _headsUp = nullptr;
  std::int32_t _currentCoinAmount = 0;
  bool _isCurrentCoinAmountFinalized = false;
  bool _isGoalPanelShown = true;
  bool _isBonusCoinPanelShown = false;
  bool _isSkipButtonShown = true;
  std::string _coinText;
};

}  // namespace tilvane::board_view
