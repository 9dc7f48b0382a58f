/*
 * Carries a lost or abandoned level from the player's last chances to the applied loss. HandleLose
 * is re-entrant by design of its flags: a call may end at the warnings or at the advert, and a
 * later call gets past that stop. Once neither stops it, HandleLoseResult charges the loss through
 * the context's handler, changes the scene state and reports the defeat. The warning flag lives in
 * the session's ending data, the advert and analytics flags in this object.
 */
#include "board/systems/GeneralLoseHandler.h"

#include <string>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/LevelAnalyticsSystem.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/ContextLoseHandler.h"
#include "board/systems/LevelSceneManagers.h"
#include "economy/shop/AdNetworkManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board {

void GeneralLoseHandler::Inject(di::Injector& in) {
  in(_loseHandlers)(_sessionDataContainer)(_shopPackages)(_adNetworkManager)(_ddaManager)(_coreSceneStateManager)(
      _warningSystemManager)(_playerPrefsManager)(_coreLevelAnalyticsData)(_levelAnalyticsSystem)(_coreMetaData)(
      _levelModel)(_analyticsEventEmitter);
}

void GeneralLoseHandler::Initialize() { _contextLoseHandler = GetContextLoseHandler(Context()); }

app::CoreLevelContext GeneralLoseHandler::Context() const { return _coreMetaData->CoreLevelContext; }

ContextLoseHandler* GeneralLoseHandler::GetContextLoseHandler(app::CoreLevelContext context) const {
  // The first handler with the context wins, so list order matters if two share one.
  for (ContextLoseHandler* handler : _loseHandlers) {
    if (handler->GetContext() == context) return handler;
  }
  return nullptr;
}

// With both stops due, the first call shows warnings, the second the advert, and the third applies
// the loss. Quitting passes both stops, so the loss is applied within that one call.
void GeneralLoseHandler::HandleLose(bool ignoreWarning, bool isExitFromLevel, bool isApplicationQuit,
                                    const std::function<void()>& callback) {
  auto& ending = _sessionDataContainer->GetData<LevelEndingData>();
  const app::CoreLevelContext context = Context();
  const bool warningsAllowed = !ignoreWarning && !isApplicationQuit;
  const bool isFirstWarning = warningsAllowed && !ending.IsExitWarningShown;
  // Asked even when the warnings were shown once: the warning system itself knows whether one is running.
  const bool warningsShown = warningsAllowed && _warningSystemManager->FindAndDisplayWarnings(context, ending);

  if (!ignoreWarning && !isExitFromLevel) {
    // A given-up level counts as a loss for the offers that wait for losses, whether or not it stops here.
    _playerPrefsManager->OfferData->UpdateOfferConditionData([context](storage::OfferConditionData data) {
      // The counts are edited in a dictionary copy, so they must be written back before the data
      // is returned.
      auto counts = data.lastLevelLoseCounts.ToDictionary();
      ++counts[context];
      data.lastLevelLoseCounts.FromDictionary(counts);
      return data;
    });
  }

  if (!_isExtraMoveAdShown && isFirstWarning && warningsShown) {
    // The popup calls again once the warnings are closed.
    ending.IsExitWarningShown = true;
    return;
  }
  if (!_isExtraMoveAdShown && !isApplicationQuit &&
      _adNetworkManager->HasAdCondition(storage::AdZone::ExtraMove, std::nullopt, context) && !isExitFromLevel) {
    // Set before the popup opens and not cleared here, so the next call skips both the warning and
    // the advert stops.
    _isExtraMoveAdShown = true;
    _coreSceneStateManager->ChangeState(board::CoreSceneState::ExtraMoveAdPopup);
    return;
  }

  // Cleared as the loss goes through, so that the flag is not carried into later handling on the
  // same ending data.
  ending.IsExitWarningShown = false;
  HandleLoseResult(isExitFromLevel);
  if (callback) callback();
}

void GeneralLoseHandler::HandleLoseResult(bool isLevelAbort) {
  _coreLevelAnalyticsData->IsInTheMiddleOfLevel = false;
  board::CoreSceneState next = board::CoreSceneState::Exit;
  if (_contextLoseHandler != nullptr) {
    // The loss is taken before the handler is asked for the next popup, so its answer can depend
    // on the result.
    _contextLoseHandler->HandleContextLoseResult();
    next = _contextLoseHandler->GetNextPopup();
  } else {
    // Nothing to take for a context without a lose handler; the level is still left.
    core::Log::Error("No lose handler for level context " + std::to_string(static_cast<int>(Context())) +
                     "; the loss is not applied");
  }
  _coreSceneStateManager->ChangeState(next);
  SendAnalyticEvents(isLevelAbort);

  Stopwatch& timer = _sessionDataContainer->GetData<LevelData>().LevelTimer;
  // The statistics take minutes: 90 seconds on the timer are passed as 1.5. The time is read
  // before the timer stops.
  _ddaManager->OnLoseLevel(static_cast<float>(timer.ElapsedSeconds() / 60.0), Context());
  timer.Stop();
}

void GeneralLoseHandler::SendAnalyticEvents(bool isExitFromLevel) {
  if (_isEventSent) return;
  // Whichever call comes first fixes the exit flag that is reported; later ones also skip the
  // analytics system's Operate.
  _isEventSent = true;
  _levelAnalyticsSystem->Operate();
  _analyticsEventEmitter->CoreGame().Defeat(*_levelModel, isExitFromLevel, Context());
}

const app::ExtraMoveOffer& GeneralLoseHandler::GetExtraMoveOffer() const {
  return _shopPackages->GetExtraMove(_sessionDataContainer->GetData<LevelEndingData>().LastBoughtExtraMove + 1);
}

}  // namespace tilvane::board
