/*
 * Drives the bonus-time display by turning simulation calls into delayed trails, flying coins and
 * counter text. Placing explosives staggers one trail per target, and a score addition launches a
 * coin whose landing callback adds its amount and pulses the icon. The shown total is recomputed
 * from the level's ending data plus the landed coins on each update. The panel and skip button
 * flags and the coin text are kept even without heads-up parts, so the state can be read on a
 * board that has no display.
 */
#include "board_view/BonusTimePresentationHandler.h"

#include <memory>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "app/services/Utils.h"
#include "board_view/BonusTimeHeadsUp.h"
#include "board_view/BonusTimeScoreCoinEffectController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tween.h"
#include "board_view/TrailEffectsPresentationHandler.h"

namespace tilvane::board_view {

namespace {

// Where a heads-up widget stands in the board's world, through the main camera; `fallback` without a widget,
// a camera or a laid-out rectangle.
engine::Vector3 WorldPointOf(const engine::GameObject* widget, engine::Vector3 fallback) {
  // All three steps may fail: a null widget and a widget without a RectTransform both leave rect
  // null, and a scene may have no main camera. Each case gives the caller's fallback.
  const gui::RectTransform* rect = widget ? widget->GetComponent<gui::RectTransform>() : nullptr;
  const engine::Camera* camera = engine::Camera::Main();
  return rect && camera ? rect->CenterInWorld(*camera) : fallback;
}

}  // namespace

void BonusTimePresentationHandler::Inject(di::Injector& in) {
  in(_match3PresentationParameters)(_coroutineHandler)(_sessionDataContainer)(_trailEffectsPresentationHandler);
  in.Optional(_coinEffectFactory).Optional(_headsUp);
}

namespace {

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void HideSkipButton(BonusTimeHeadsUp* headsUp) {
  if (headsUp != nullptr && headsUp->skipButton) headsUp->skipButton->gameObject().SetActive(false);
}

}  // namespace

void BonusTimePresentationHandler::HandleActivation() {
  _isGoalPanelShown = false;
  _isBonusCoinPanelShown = true;
  if (_headsUp != nullptr) {
    Show(_headsUp->targetItems, false);
    Show(_headsUp->bonusCoins, true);
  }
  // Fills the counter on activation, so it shows a total before the first coin lands.
  UpdateCoins(false);
}

void BonusTimePresentationHandler::PlaceExplosives(const std::vector<board::Slot*>& targets,
                                                   std::function<void()> onEffectStart,
                                                   std::function<void(std::size_t)> onPlaced,
                                                   std::function<void()> onCompleted) {
  const float spawnDelay = _match3PresentationParameters->bonusTimeSpawnDelay;
  // The callback is moved once into shared storage, and each timer and trail keeps a share of it.
  // It therefore outlives this call, which returns before the later trails start.
  auto placed = std::make_shared<std::function<void(std::size_t)>>(std::move(onPlaced));
  for (std::size_t i = 0; i < targets.size(); ++i) {
    board::Slot* target = targets[i];
    _coroutineHandler->ActionAfterDelay(spawnDelay * static_cast<float>(i), [this, target, i, onEffectStart, placed] {
      if (onEffectStart) onEffectStart();
      PlaceExplosive(*target, [placed, i] {
        if (*placed) (*placed)(i);
      });
    });
  }
  // With a spawn delay of 0.2 and three targets, trails start at 0, 0.2 and 0.4 seconds and this
  // runs at 0.6. It is timed from the number of targets and does not wait for trails to land, so
  // onPlaced may still come afterwards. With no targets the delay is 0.
  _coroutineHandler->ActionAfterDelay(spawnDelay * static_cast<float>(targets.size()), std::move(onCompleted));
}

void BonusTimePresentationHandler::PlaceExplosive(const board::Slot& target, std::function<void()> onPlaced) {
  const engine::GameObject* counter =
      _headsUp && _headsUp->movesCountTransform ? &_headsUp->movesCountTransform->gameObject() : nullptr;
  _trailEffectsPresentationHandler->ShowItemGenerationTrailEffect(
      WorldPointOf(counter, MovesCountPosition), {target.Position.x, target.Position.y, 0.0f}, std::move(onPlaced),
      _match3PresentationParameters->bonusTimeTrailEffectDuration, 1);
}

// An item that has no stack, or whose stack has no slot, starts its coin at the panel itself,
// which makes the flight distance zero while the score is still added through the same landing
// callback.
void BonusTimePresentationHandler::HandleScoreAddition(std::int32_t scoreAmount, const board::Item& item) {
  const engine::Vector3 panel = WorldPointOf(_headsUp ? _headsUp->bonusCoins.Get() : nullptr, BonusCoinsPosition);
  engine::Vector3 start = panel;
  if (const board::ItemStack* stack = item.Parent())
    if (const board::Slot* slot = stack->ParentSlot()) start = {slot->Position.x, slot->Position.y, 0.0f};
  // Shared by both paths below, so the amount is added only on landing, whether or not a coin is
  // drawn.
  auto land = [this, scoreAmount] {
    AddCoin(scoreAmount);
    ScaleCoinIcon();
  };
  if (_coinEffectFactory) {
    _coinEffectFactory->Create(BonusTimeScoreCoinData{start, panel, std::move(land)});
    return;
  }
  // No coin view on this board: the coin still lands after its flight time.
  const float flight = CoinMoveSpeed > 0.0f ? engine::Vector3::Distance(start, panel) / CoinMoveSpeed : 0.0f;
  // A distance of 5 units at speed 10 lands after 0.5 seconds; a speed of zero or less gives a
  // delay of 0 instead of a division by zero.
  _coroutineHandler->ActionAfterDelay(flight, std::move(land));
}

void BonusTimePresentationHandler::AddCoin(std::int32_t amount) {
  // Once an update has been marked final, later coins leave the total and the text unchanged.
  if (_isCurrentCoinAmountFinalized) return;
  _currentCoinAmount += amount;
  UpdateCoins(false);
}

void BonusTimePresentationHandler::UpdateCoins(bool isFinal) {
  const auto& ending = _sessionDataContainer->GetData<board::LevelEndingData>();
  // With a base score of 1200 and 50 landed so far, the text is "1250". The base is read again
  // each time and is never added into _currentCoinAmount, so repeated updates do not count it
  // twice.
  _coinText = std::to_string(ending.BaseLevelScore + _currentCoinAmount);
  _isCurrentCoinAmountFinalized = isFinal;
  if (_headsUp != nullptr && _headsUp->bonusCoinsText)
    app::Utils::SetRTLMPText(*_coroutineHandler, *_headsUp->bonusCoinsText, _coinText);
}

void BonusTimePresentationHandler::ScaleCoinIcon() {
  if (_headsUp == nullptr || !_headsUp->bonusCoinsIcon) return;
  // The Ref is copied into the completion callback because the icon may be destroyed during the
  // swell; the shrink is then skipped.
  engine::Ref<engine::Transform> icon = _headsUp->bonusCoinsIcon;
  gui::DOScale(*icon, 1.4f, 0.05f).SetEase(tween::Ease::OutQuad).OnComplete([icon] {
    if (icon) gui::DOScale(*icon, 1.0f, 0.1f).SetEase(tween::Ease::OutQuad);
  });
}

void BonusTimePresentationHandler::HandleSkipping() {
  _isSkipButtonShown = false;
  HideSkipButton(_headsUp);
  // Passing false keeps the total open, so AddCoin still accepts coins that are in flight at the
  // skip.
  UpdateCoins(false);
}

void BonusTimePresentationHandler::HandleFinishing() {
  _isSkipButtonShown = false;
  HideSkipButton(_headsUp);
}

}  // namespace tilvane::board_view
