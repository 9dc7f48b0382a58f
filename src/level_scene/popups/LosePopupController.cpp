/*
 * Runs the lose popup from its goals and offer to its outcome. Inject fills in the services and
 * takes a snapshot of the missing goals; Start draws them, wires the buttons and follows the
 * booster count, with Refresh redrawing the offer. A tap ends in Continue, which resumes the
 * board, or in Lose, which asks the lose handler to settle the loss. Both share _isSimpleClose:
 * while it is set, taps are ignored and OnCloseComplete leaves the loss alone.
 */
#include "level_scene/popups/LosePopupController.h"

#include <algorithm>
#include <memory>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/config/LocalizationConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/StringDatabase.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/GeneralLoseHandler.h"
#include "board/systems/LevelContinuingHandler.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/WarningSystemManager.h"
#include "level_scene/popups/LosePopupView.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {
void LosePopupController::Inject(di::Injector& in) {
  in(_loseHandler)(_continuingHandler)(_sessionDataContainer)(_targetManager)(_levelModel)(_resourceManager)(
      _playerPrefsManager)(_analyticsEventEmitter)(_coreSceneStateManager)(_warningSystemManager)(_uiEventManager)
      .Optional(_shopStateManager)
      .Optional(_uiHelper)
      .Optional(_localization)
      .Optional(_strings)
      .Optional(_localizationHelper);
  RemainedTargetItemController::InjectFactories(in, _remainedTargetFactories);
  // Without a helper the value set by the template stays.
  if (_localizationHelper != nullptr) isRightToLeft = _localizationHelper->IsCurrentLocaleRtl();
  _remainedTargets = FindRemainedTargets(*_targetManager, *_levelModel);
}

std::vector<RemainedTargetData> LosePopupController::FindRemainedTargets(board::TargetManager& targets,
                                                                         const board::LevelModel& level) {
  std::vector<RemainedTargetData> remained;
  for (board::TargetTracker* tracker : targets.GetRemainedTargets()) {
    RemainedTargetData data{.TargetItem = tracker->Type, .Remained = tracker->TotalRemainingAmount()};
    for (const board::TargetData& target : level.targets) {
      if (target.type == tracker->Type) {
        // The first target of the same type gives the total. A goal of 12 with 5 still to collect
        // becomes Remained 5, Total 12; a type the level does not list keeps the default total.
        data.Total = target.amount;
        break;
      }
    }
    remained.push_back(data);
  }
  return remained;
}

std::vector<std::pair<board::ExplosionType, int>> LosePopupController::CountPieces(
    const std::vector<board::ExplosionType>& pieces) {
  std::vector<std::pair<board::ExplosionType, int>> counts;
  for (board::ExplosionType type : pieces) {
    // A linear search over a short list keeps the order of first appearance, which a map would
    // lose: A, B, A gives A with 2, then B with 1.
    auto it = std::find_if(counts.begin(), counts.end(), [type](const auto& c) { return c.first == type; });
    if (it == counts.end()) {
      counts.emplace_back(type, 1);
    } else {
      ++it->second;
    }
  }
  return counts;
}

void LosePopupController::Start() {
  if (view != nullptr) {
    view->BuildRemainedTargets(_remainedTargets, _remainedTargetFactories, _uiHelper);
    _uiEventManager->SetButtonListener(view->buyMovesButton, [this] { OnBuyMovesClick(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(view->giveUpButton, [this] { OnGiveUpClick(); }, true, 0.5f);
  }
  // A booster gained or spent while the popup is open switches the buy button at once. The
  // callback uses this popup, so the subscription is held as its member.
  _boosterSubscription =
      _playerPrefsManager->ResourcesData->ExtraMoveBoosterCountRx.Subscribe([this](const int&) { Refresh(); });
  Refresh();
}

void LosePopupController::Refresh() {
  if (view == nullptr) return;
  const app::ExtraMoveOffer& offer = _loseHandler->GetExtraMoveOffer();
  const auto pieces = CountPieces(offer.explosiveItemTypes);
  // Badges and names are made on the first pass only. NamePieces appends to the suffix, so running
  // it on each refresh would repeat the pieces in the text.
  if (!view->AreBadgesBuilt()) {
    view->BuildBadges(pieces, _uiHelper);
    NamePieces(pieces);
  }
  const bool hasBooster = _playerPrefsManager->ResourcesData->ExtraMoveBoosterCount() > 0;
  view->ShowOffer(std::to_string(offer.Moves) + " " + view->movesWord + _extraItemsSuffix, offer.Price, hasBooster);
}

// The pieces' part of the offer's text, in the order of the badges' types.
void LosePopupController::NamePieces(const std::vector<std::pair<board::ExplosionType, int>>& pieces) {
  for (const auto& [type, count] : pieces) {
    const std::string name = ExplosiveName(type);
    // With 2 pieces named Bomb the part added is " + 2 Bomb", or " 2 + Bomb" for a right-to-left
    // language. After 5 moves, the first gives "5 moves + 2 Bomb".
    _extraItemsSuffix += isRightToLeft ? " " + std::to_string(count) + " + " + name
                                       : " + " + std::to_string(count) + " " + name;
  }
}

// The name in the player's language; without a text in any language, the entry's own value, then its key.
std::string LosePopupController::ExplosiveName(board::ExplosionType type) const {
  if (_localization == nullptr) return {};
  const app::LocalizationEntry& entry = _localization->GetExplosiveItemName(type);
  if (_strings != nullptr) {
    if (auto text = _strings->GetLocalizedString(ExplosiveNamesTable, entry.tableEntryReference)) return *text;
  }
  if (!entry.defaultValue.empty()) return entry.defaultValue;
  return entry.tableEntryReference.key;
}

void LosePopupController::OnBuyMovesClick() {
  if (_isSimpleClose) return;
  const app::ExtraMoveOffer& offer = _loseHandler->GetExtraMoveOffer();
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  // A booster is used before coins, even when the player could pay the price.
  if (resources.ExtraMoveBoosterCount() > 0) {
    _resourceManager->ConsumeExtraMoveBooster();
    Continue(offer);
    return;
  }
  // An exact amount is enough: 900 coins buy an offer of 900.
  if (resources.Coins() >= offer.Price) {
    // The continue reports the coins as the extra move's price.
    _resourceManager->TakeCoins(offer.Price);
    Continue(offer);
    return;
  }
  const int lastBought = _sessionDataContainer->GetData<board::LevelEndingData>().LastBoughtExtraMove;
  // Reports the shortfall, not the price: with 650 coins against 900 it is 250. _isSimpleClose
  // stays unset, so the player can tap again after the shop.
  _analyticsEventEmitter->Resource().InventoryFailed(ExtraMoveOrigin, offer.Price - resources.Coins(), lastBought);
  if (_shopStateManager != nullptr) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::PostMatch);
}

void LosePopupController::Continue(const app::ExtraMoveOffer& offer) {
  // Copied: the count moves on, and with it the offer the reference names.
  const app::ExtraMoveOffer bought = offer;
  _continuingHandler->ContinueLevel(bought);
  // Set before the popup closes; otherwise OnCloseComplete would settle a loss for a level that
  // goes on.
  _isSimpleClose = true;
  _sessionDataContainer->GetData<board::LevelEndingData>().IsExitWarningShown = false;
  _coreSceneStateManager->ChangeState(board::CoreSceneState::Board);
  _warningSystemManager->ResetWarningSystem();
  ClosePopup();
}

void LosePopupController::OnGiveUpClick() {
  if (_isSimpleClose) return;
  // Set before Lose, which clears it again if the loss was not settled during the call.
  _isSimpleClose = true;
  Lose([this] { ClosePopup(); });
}

void LosePopupController::Lose(std::function<void()> onLost) {
  // The first attempt passes false, so warnings may stop it; each later one passes true.
  const bool ignoreWarnings = _warningsShown;
  _warningsShown = true;
  // Shared with the callback, so the flag stays valid even if the handler calls back after this
  // method has returned.
  auto lost = std::make_shared<bool>(false);
  _loseHandler->HandleLose(ignoreWarnings, false, false, [lost, onLost = std::move(onLost)] {
    *lost = true;
    if (onLost) onLost();
  });
  // Stopped for the warnings or the advert: the player may give up again.
  if (!*lost) _isSimpleClose = false;
}

void LosePopupController::CloseWithoutLosing() {
  _isSimpleClose = true;
  ClosePopup();
}

void LosePopupController::OnCloseComplete() {
  // The popup is already gone, so there is nothing left to do after the loss.
  if (!_isSimpleClose) Lose({});
}

}  // namespace tilvane::level
