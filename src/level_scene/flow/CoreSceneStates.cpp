/*
 * Runs the entry and exit steps of the level scene's popup states and picks the variant of each
 * popup. On entry a state opens a popup record, creates the view if its factory is bound, or
 * passes straight on through CoreSceneStateManager. Flags in CoreSceneData carry decisions between
 * states, such as which offers were already shown. A state that redirects returns right after
 * ChangeState, so the rest of its entry never runs for a state that is being left.
 */
#include "level_scene/flow/CoreSceneStates.h"

#include <optional>
#include <stdexcept>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "app/services/CoreMetaData.h"
#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/PiggyBankManager.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/HintUsePowerUpManager.h"

#include "app/config/DesignConfigs.h"
#include "level_scene/flow/LevelPopups.h"
#include "level_scene/popups/LevelMenuPopupTemplates.h"
#include "level_scene/popups/LosePopupTemplates.h"
#include "level_scene/popups/WinPopupTemplates.h"
#include "level_scene/popups/CoreRainbowAdPopupController.h"
#include "level_scene/popups/ExitPopupController.h"
#include "level_scene/popups/ExtraGemAdPopupController.h"
#include "level_scene/popups/ExtraMoveAdPopupController.h"
#include "level_scene/popups/HintUsePowerUpPopupController.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/SettingsPopupController.h"
#include "level_scene/popups/WinPopupController.h"
#include "level_scene/selection/LevelModelManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "storage/AdZone.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {

using app::CoreLevelContext;
using board::LevelDifficulty;

namespace {

// Joins prefix and difficulty into a binding id: "NL" with Hard gives "NLHard". The throw after
// the switch is reached only by a value outside the three cases, for example a number cast to the
// enum.
std::string ByDifficulty(LevelDifficulty difficulty, const std::string& prefix) {
  switch (difficulty) {
    case LevelDifficulty::Normal:
      return prefix + "Normal";
    case LevelDifficulty::Hard:
      return prefix + "Hard";
    case LevelDifficulty::SuperHard:
      return prefix + "SuperHard";
  }
  throw std::out_of_range("difficulty");
}

}  // namespace

// The context is tested before the difficulty, so an NL or medal race level gets its id even with
// a difficulty that would make ByDifficulty throw.
std::string WinPopupVariant(CoreLevelContext context, LevelDifficulty difficulty) {
  if (context == CoreLevelContext::NL) return "NL";
  if (context == CoreLevelContext::MedalRace) return "MedalRace";
  return ByDifficulty(difficulty, "");
}

// Helping a team mate and cat events ignore the difficulty. NL keeps it behind the prefix:
// SuperHard gives "NLSuperHard" there and "SuperHard" in a Main level. The text must equal a bound
// id exactly, since VariantFactories::Find compares whole strings and returns null otherwise.
std::string LosePopupVariant(CoreLevelContext context, LevelDifficulty difficulty) {
  if (context == CoreLevelContext::HelpTeamMate) return "ClanHelTeammate";
  if (context == CoreLevelContext::CatEvent) return "CatEvent";
  return ByDifficulty(difficulty, context == CoreLevelContext::NL ? "NL" : "");
}

std::string PreLevelPopupVariant(CoreLevelContext context, LevelDifficulty difficulty) {
  // Folding other values into Normal first means ByDifficulty cannot throw here; an unlisted
  // difficulty in an NL level gives "NLNormal".
  if (difficulty != LevelDifficulty::Hard && difficulty != LevelDifficulty::SuperHard) {
    difficulty = LevelDifficulty::Normal;
  }
  return ByDifficulty(difficulty, context == CoreLevelContext::NL ? "NL" : "");
}

std::string ExitPopupVariant(CoreLevelContext context) {
  switch (context) {
    case CoreLevelContext::HelpTeamMate:
      return "ClanHelTeammate";
    case CoreLevelContext::NL:
      return "NL";
    case CoreLevelContext::CatEvent:
      return "CatEvent";
    default:
      return "Normal";
  }
}

// Not virtual: a derived state's Inject hides this one and has to call it itself, or the popups,
// the state manager and the meta data stay null.
void CoreSceneStateBase::Inject(di::Injector& in) { in(_popups)(_coreSceneStateManager)(_coreMetaData); }
// An id of 0 means no record is held. The IsOpen test covers a popup that was already closed by
// other means, and clearing the id makes a second call do nothing.
void CoreSceneStateBase::CloseRecord() {
  if (_openId != 0 && _popups->IsOpen(_openId)) _popups->Close(_openId);
  _openId = 0;
}
// The default entry drops the id that Open returns, so CloseRecord has nothing to close for it.
// States that close their record on leaving store the id themselves or go through OpenWithView.
void CoreSceneStateBase::Initialize() { Open(); }
CoreLevelContext CoreSceneStateBase::Context() const { return _coreMetaData->CoreLevelContext; }
std::int32_t CoreSceneStateBase::Open(std::string variant) { return _popups->Open(_popup, std::move(variant)); }

LevelTargetState::LevelTargetState() : CoreSceneStateBase(LevelPopup::LevelTarget) {}
void LevelTargetState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_coreGameStateManager).Optional(_levelTargetFactory);
}
void LevelTargetState::Initialize() {
  // The way to the board hangs on the record's close callback rather than on the view, so it works
  // the same when no view factory is bound.
  _popups->Open(LevelPopup::LevelTarget, {}, [this] { _coreSceneStateManager->ChangeState(board::CoreSceneState::Board); });
  // The view follows the record it finds open; a scene without views (tools, tests) has the record alone.
  if (_levelTargetFactory != nullptr) _levelTargetFactory->Create();
}
// Leaving this popup state ends WaitForStart in the other state machine, the one that runs the
// gameplay.
void LevelTargetState::Dispose() { _coreGameStateManager->DisposeState(board::GameState::WaitForStart); }

SettingsState::SettingsState() : CoreSceneStateBase(LevelPopup::Settings) {}
void SettingsState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in.Optional(_settingsPopupFactory);
}
void SettingsState::Initialize() {
  // The id is kept for Dispose, which closes the record only if it is still open when the state is
  // left.
  _popupId = Open();
  if (_settingsPopupFactory != nullptr) _settingsPopupFactory->Create();
}
void SettingsState::Dispose() {
  if (_popupId != 0 && _popups->IsOpen(_popupId)) _popups->Close(_popupId);
  _popupId = 0;
}

WinPopupState::WinPopupState() : CoreSceneStateBase(LevelPopup::Win) {}
void WinPopupState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_coreGameStateManager)(_levelModel);
  _winPopupFactories.Inject(in, WinPopupIds);
}
void WinPopupState::Initialize() {
  // Comes before the cat event check, so gameplay is frozen on the direct way to Exit as well.
  _coreGameStateManager->FreezeGameplay();
  if (Context() == CoreLevelContext::CatEvent) {
    _coreSceneStateManager->ChangeState(board::CoreSceneState::Exit);
    return;
  }
  const std::string variant = WinPopupVariant(Context(), _levelModel->difficulty);
  Open(variant);
  // The view leads the way on from here.
  if (auto* factory = _winPopupFactories.Find(variant)) factory->Create();
}

LosePopupState::LosePopupState() : CoreSceneStateBase(LevelPopup::Lose) {}
void LosePopupState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_playerPrefsManager)(_levelModel)(_coroutineHandler);
  _losePopupFactories.Inject(in, LosePopupIds);
}
void LosePopupState::Initialize() {
  storage::CoreGameData& data = *_playerPrefsManager->CoreGameData;
  // Counted on entry, before the delay, so a loss counts even when the state is left before its
  // popup opens.
  data.SetLosePopupShownInCurrentLevelCount(data.LosePopupShownInCurrentLevelCount() + 1);
  // Chosen now, so an unknown difficulty fails on entry rather than inside the delayed action.
  std::string variant = LosePopupVariant(Context(), _levelModel->difficulty);
  // Dispose does not cancel the delayed action but clears this flag, which the action tests first.
  // It is set before scheduling so that the action finds it true whenever it runs.
  _entered = true;
  _delay = _coroutineHandler->ActionAfterDelay(ShowDelaySeconds, [this, variant = std::move(variant)] {
    if (!_entered) return;
    _popupId = Open(variant);
    if (auto* factory = _losePopupFactories.Find(variant)) _view = factory->Create();
  });
}
void LosePopupState::Dispose() {
  // Left before the delay ran out: the popup never opens.
  _entered = false;
  if (_popupId != 0 && _popups->IsOpen(_popupId)) _popups->Close(_popupId);
  _popupId = 0;
  // Left for the board, the advert or the next popup: the view goes without settling the loss again.
  if (LosePopupController* view = _view.Get()) view->CloseWithoutLosing();
  _view = {};
}

RetryOfferState::RetryOfferState(bool isPreRetry) : CoreSceneStateBase(LevelPopup::CatEventLevel), _isPreRetry(isPreRetry) {}
void RetryOfferState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_coreSceneData)(_adNetworkManager)(_hintUsePowerUpManager)(_levelModel)
      .Optional(_levelModelManager)
      .Optional(_catEventLevelPopupFactory);
  _preLevelPopupFactories.Inject(in, PreLevelPopupFactory::Ids);
}
// Works as a chain that is entered again after each offer. If both offers qualify, the first entry
// goes to the rainbow advert, the next to the power-up hint and the one after that reaches the
// pre-level popup. Each shown flag is set before ChangeState, so coming back here falls through to
// the next step instead of repeating the offer.
void RetryOfferState::Initialize() {
  const CoreLevelContext context = Context();
  CoreSceneData& data = *_coreSceneData;
  if (!data.IsRainbowAdPopupShown && !data.IsExitFromLevel &&
      _adNetworkManager->HasAdCondition(storage::AdZone::FreeRainbow, std::nullopt, context)) {
    data.IsRainbowAdPopupShown = true;
    _coreSceneStateManager->ChangeState(board::CoreSceneState::RainbowAdPopup);
    return;
  }
  // Before a retry the hint may follow a used rainbow advert; in RetryLevelPopup a used advert
  // rules the hint out.
  const bool hintAllowed = _isPreRetry || !data.IsRainbowAdPopupUsed;
  if (hintAllowed && !data.IsHintUsePowerUpPopupShown && !data.IsExitFromLevel &&
      _hintUsePowerUpManager->HasHintUsePowerUpCondition(context)) {
    data.IsHintUsePowerUpPopupShown = true;
    _coreSceneStateManager->ChangeState(board::CoreSceneState::HintUsePowerUpPopup);
    return;
  }
  if (context == CoreLevelContext::CatEvent) {
    _popups->Open(LevelPopup::CatEventLevel, {}, [this] { _coreSceneStateManager->ChangeState(board::CoreSceneState::Exit); });
    // The view leaves the level when it closes.
    if (_catEventLevelPopupFactory != nullptr) _catEventLevelPopupFactory->Create();
    return;
  }
  // The level model's difficulty is the fallback. A summary from the level model manager for this
  // context replaces it, so the popup matches the level that manager currently names; without a
  // manager or a summary the fallback stands.
  LevelDifficulty difficulty = _levelModel->difficulty;
  if (_levelModelManager != nullptr) {
    if (const auto summary = _levelModelManager->GetCurrentLevelData(context)) difficulty = summary->difficulty;
  }
  const std::string variant = PreLevelPopupVariant(context, difficulty);
  PreLevelPopupFactory* factory = _preLevelPopupFactories.Find(variant);
  // Unlike the other states, which go on without a view, this one cannot continue: no record is
  // opened here, and the way to Exit is the callback handed to the factory. A missing binding
  // therefore fails loudly with the variant's name.
  if (factory == nullptr) {
    throw std::out_of_range("[RetryOfferState]: no pre-level popup is bound as \"" + variant + "\"");
  }
  ui::PopupController* popup =
      factory->Create(context, [this] { _coreSceneStateManager->ChangeState(board::CoreSceneState::Exit); });
  // Only the pre-retry form plays the lost heart. The cast gives null for a popup of another type
  // or for no popup, and the step is then skipped.
  if (!_isPreRetry) return;
  if (auto* preLevel = dynamic_cast<PreLevelPopupController*>(popup)) preLevel->ShowSadCharacterLoseHeart();
}

ExitConfirmationPopupState::ExitConfirmationPopupState() : CoreSceneStateBase(LevelPopup::Exit) {}
void ExitConfirmationPopupState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_coreSceneData)(_sessionDataContainer)(_levelModel)(_medalRaceManager)(_nlManager);
  _exitPopupFactories.Inject(in, ExitPopupIds);
}
void ExitConfirmationPopupState::Dispose() {
  if (_popupId != 0 && _popups->IsOpen(_popupId)) _popups->Close(_popupId);
  _popupId = 0;
}
// Asks for confirmation only when something would be lost, that is after a move or a used booster.
// An untouched level skips the popup and goes on at once, to Exit or, for the first Main level,
// back to the board.
void ExitConfirmationPopupState::Initialize() {
  // Set on entry, before the player has answered. RetryOfferState reads it and then skips both the
  // advert and the hint.
  _coreSceneData->IsExitFromLevel = true;
  const auto& level = _sessionDataContainer->GetData<board::LevelData>();
  const CoreLevelContext context = Context();
  if (level.HasAnyMoveDone || level.HasUsedBooster) {
    const std::string variant = ExitPopupVariant(context);
    _popupId = Open(variant);
    if (auto* factory = _exitPopupFactories.Find(variant)) factory->Create();
    return;
  }
  // Reached only when leaving without a popup; the event that the level belongs to gets its data
  // initialized before the scene changes.
  if (context == CoreLevelContext::MedalRace) _medalRaceManager->InitializeData();
  if (context == CoreLevelContext::NL) _nlManager->InitializeData();
  // An untouched level 1 of Main cannot be left this way: the back key leads to this state and
  // straight back to the board.
  if (context == CoreLevelContext::Main && _levelModel->LevelNumber == 1) {
    _coreSceneStateManager->ChangeState(board::CoreSceneState::Board);
    return;
  }
  // Noted in the meta data before the change to Exit, because ExitState passes on nothing but the
  // map and the Main context.
  if (_medalRaceManager->ShouldGoStraightToMedalRacePopup()) _coreMetaData->GoStraightToMedalRacePopup = true;
  _coreSceneStateManager->ChangeState(board::CoreSceneState::Exit);
}

void ExitState::Inject(di::Injector& in) { in(_gameStateManager); }
// The context becomes Main whichever kind of level was played, so an NL or medal race level does
// not carry its context to the map.
void ExitState::Initialize() { _gameStateManager->ChangeState(app::GameState::Map, CoreLevelContext::Main); }

CoreRainbowAdPopupState::CoreRainbowAdPopupState() : CoreSceneStateBase(LevelPopup::RainbowAd) {}
void CoreRainbowAdPopupState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in.Optional(_popupFactory);
}
void CoreRainbowAdPopupState::Initialize() { OpenWithView(_popupFactory); }

ExtraMoveAdPopupState::ExtraMoveAdPopupState() : CoreSceneStateBase(LevelPopup::ExtraMoveAd) {}
void ExtraMoveAdPopupState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_analyticsEventEmitter).Optional(_popupFactory);
}
// The zone is reported on each entry, after the record is open, whether or not a view factory is
// bound.
void ExtraMoveAdPopupState::Initialize() {
  OpenWithView(_popupFactory);
  _analyticsEventEmitter->AdNetwork().OnAdReady(storage::AdZone::ExtraMove);
}

ExtraGemAdPopupState::ExtraGemAdPopupState() : CoreSceneStateBase(LevelPopup::ExtraGemAd) {}
void ExtraGemAdPopupState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_analyticsEventEmitter).Optional(_popupFactory);
}
void ExtraGemAdPopupState::Initialize() {
  OpenWithView(_popupFactory);
  _analyticsEventEmitter->AdNetwork().OnAdReady(storage::AdZone::ExtraGem);
}

PiggyBankRewardState::PiggyBankRewardState() : CoreSceneStateBase(LevelPopup::PiggyBankReward) {}
void PiggyBankRewardState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_piggyBankManager)(_sessionDataContainer).Optional(_viewFactory);
}
// The score is credited here and not by the view, so the piggy bank grows even in a scene that has
// no reward view.
void PiggyBankRewardState::Initialize() {
  _piggyBankManager->IncreasePiggyBankCoin(_sessionDataContainer->GetData<board::LevelEndingData>().FinalScore);
  Open();
  if (_viewFactory != nullptr) _viewFactory->Create();
}

RocketCannonHelpState::RocketCannonHelpState() : CoreSceneStateBase(LevelPopup::RocketCannonHelp) {}
void RocketCannonHelpState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in.Optional(_helpPopupFactory);
}
// Differs from OpenWithView: the record is opened here only when no factory is bound. With a
// factory, Create is the only call.
void RocketCannonHelpState::Initialize() {
  // A scene without views (tools, tests) keeps the popup's record alone.
  if (_helpPopupFactory == nullptr) {
    Open();
    return;
  }
  _helpPopupFactory->Create();
}

LivesPopupsState::LivesPopupsState() : CoreSceneStateBase(LevelPopup::Lives) {}
void LivesPopupsState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in.OptionalWithId(LivesPopupFactory::CoreId, _livesPopupFactory);
}
// The record is opened first, so it exists even when the popup cannot be created. In that case, or
// when the popup has no shared controller, nothing is listened to and this state starts no move to
// PreRetryPopup.
void LivesPopupsState::Initialize() {
  _openId = Open(LivesPopupFactory::CoreId);
  if (_livesPopupFactory == nullptr || !_livesPopupFactory->CanCreate()) return;
  ui::PopupController* popup = _livesPopupFactory->Create();
  ui::PopupUIController* shared = popup != nullptr ? popup->GetPopupUIController() : nullptr;
  if (shared == nullptr) return;
  // This _popup is the class's own reference to the open controller. It hides the private _popup
  // of CoreSceneStateBase, which names the popup that Open uses.
  _popup = engine::Ref<ui::PopupUIController>(shared);
  // The handler drops its subscription before changing state, so one close leads to PreRetryPopup
  // once.
  _onCloseCompleted = shared->CloseCompleted.Add([this] {
    StopListening();
    _coreSceneStateManager->ChangeState(board::CoreSceneState::PreRetryPopup);
  });
}
void LivesPopupsState::Dispose() {
  StopListening();
  CloseRecord();
}
// Can run several times for one popup: from the close handler, from Dispose and from the
// destructor. Clearing the reference and the handle makes the later calls do nothing, and a popup
// that is already gone is skipped because Get returns null.
void LivesPopupsState::StopListening() {
  if (ui::PopupUIController* popup = _popup.Get(); popup != nullptr && _onCloseCompleted != 0) {
    popup->CloseCompleted.Remove(_onCloseCompleted);
  }
  _popup = {};
  _onCloseCompleted = 0;
}

HintUsePowerUpState::HintUsePowerUpState() : CoreSceneStateBase(LevelPopup::HintUsePowerUp) {}
void HintUsePowerUpState::Inject(di::Injector& in) {
  CoreSceneStateBase::Inject(in);
  in(_hintUsePowerUpManager)(_hintPopupFactory);
}
// The factory is a required binding here, so it is used without a null check, and no record is
// opened by this state itself.
void HintUsePowerUpState::Initialize() {
  _hintPopupFactory->Create(_hintUsePowerUpManager->GetSegmentConfig().powerUpType);
}

}  // namespace tilvane::level
