// The popup states of the level scene, one per CoreSceneState. Each entry step opens one popup or decides
// where to go at once; the popups' close callbacks call back into CoreSceneStateManager. The variant names
// are the ids the popups are bound under. Each state keeps the factories of the popups it opens, one per
// variant where there are several; a scene without a popup's view (tools, tests) has its record alone.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/config/CoreLevelContext.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/IStateEntity.h"
#include "board/model/data/LevelEnums.h"
#include "level_scene/flow/LevelTargetPopup.h"
#include "level_scene/popups/CatEventLevelPopupController.h"
#include "level_scene/popups/CoreRainbowAdPopupController.h"
#include "level_scene/popups/ExitPopupController.h"
#include "level_scene/popups/ExtraGemAdPopupController.h"
#include "level_scene/popups/ExtraMoveAdPopupController.h"
#include "level_scene/popups/HintUsePowerUpPopupController.h"
#include "level_scene/popups/RocketCannonHelpPopupController.h"
#include "level_scene/popups/LivesPopupFactory.h"
#include "level_scene/popups/LosePopupController.h"
#include "level_scene/popups/PiggyBankRewardController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/SettingsPopupController.h"
#include "level_scene/popups/WinPopupController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class CoreMetaData;
class IGameStateManager;
}  // namespace tilvane::app
namespace tilvane::board {
class LevelModel;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::economy {
class AdNetworkManager;
class PiggyBankManager;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class MedalRaceManager;
class NLManager;
}  // namespace tilvane::live_events
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class PopupUIController;
}

namespace tilvane::level {

class CoreGameStateManager;
struct CoreSceneData;
class CoreSceneStateManager;
class HintUsePowerUpManager;
class LevelModelManager;
class LevelPopups;
enum class LevelPopup;

// Win popup: NL and medal race have their own; the others go by difficulty. A difficulty outside Normal,
// Hard and SuperHard raises std::out_of_range naming "difficulty".
std::string WinPopupVariant(app::CoreLevelContext context, board::LevelDifficulty difficulty);
// Lose popup: helping a team mate and cat-event levels have their own; NL levels have their own three.
std::string LosePopupVariant(app::CoreLevelContext context, board::LevelDifficulty difficulty);
// Pre-level popup of a retry: a difficulty other than Hard and SuperHard counts as Normal.
std::string PreLevelPopupVariant(app::CoreLevelContext context, board::LevelDifficulty difficulty);
std::string ExitPopupVariant(app::CoreLevelContext context);

// The factories of one popup's variants, found by the variant's name; a variant bound nowhere is absent.
template <class Factory>
class VariantFactories {
 public:
  template <std::size_t N>
  void Inject(di::Injector& in, const std::array<std::string_view, N>& variants) {
    _factories.clear();
    for (std::string_view variant : variants) {
      Factory* factory = nullptr;
      in.OptionalWithId(variant, factory);
      if (factory != nullptr) _factories.emplace(std::string(variant), factory);
    }
  }
  Factory* Find(std::string_view variant) const {
    const auto found = _factories.find(variant);
    return found == _factories.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, Factory*, std::less<>> _factories;
};

// What every popup state reaches: the popups, the machine, the level's context.
class CoreSceneStateBase : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override {}

 protected:
  CoreSceneStateBase(LevelPopup popup) : _popup(popup) {}
  app::CoreLevelContext Context() const;
  std::int32_t Open(std::string variant = {});
  // Opens the record and makes the popup's view, which leads the way on; without a view (tools, tests) the
  // record is alone. The record closes when the state is left.
  template <class Factory>
  void OpenWithView(Factory* factory) {
    _openId = Open();
    if (factory != nullptr) factory->Create();
  }
  void CloseRecord();

  LevelPopups* _popups = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  std::int32_t _openId = 0;  // the record CloseRecord closes

 private:
  LevelPopup _popup;
};

class LevelTargetState final : public CoreSceneStateBase {
 public:
  LevelTargetState();
  void Inject(di::Injector& in);
  // Opens the goal popup; its closing moves the popup state on to the board.
  void Initialize() override;
  // The goal popup has closed: the play starts.
  void Dispose() override;

 private:
  CoreGameStateManager* _coreGameStateManager = nullptr;
  LevelTargetPopup::Factory* _levelTargetFactory = nullptr;
};

class BoardState final : public app::IStateEntity {
 public:
  void Initialize() override {}
  void Dispose() override {}
};

// The settings popup's record stays open as long as the state; the view leads back to the board.
class SettingsState final : public CoreSceneStateBase {
 public:
  SettingsState();
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  SettingsPopupController::Factory* _settingsPopupFactory = nullptr;
  std::int32_t _popupId = 0;
};

class WinPopupState final : public CoreSceneStateBase {
 public:
  WinPopupState();
  void Inject(di::Injector& in);
  void Initialize() override;

 private:
  CoreGameStateManager* _coreGameStateManager = nullptr;
  board::LevelModel* _levelModel = nullptr;
  // The layouts by variant, which is known only on entry.
  VariantFactories<WinPopupController::Factory> _winPopupFactories;
};

class LosePopupState final : public CoreSceneStateBase {
 public:
  static constexpr float ShowDelaySeconds = 0.5f;

  LosePopupState();
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  board::LevelModel* _levelModel = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::Coroutine _delay{};
  std::int32_t _popupId = 0;
  bool _entered = false;
  VariantFactories<LosePopupController::Factory> _losePopupFactories;
  engine::Ref<LosePopupController> _view;
};

// The retry offer of PreRetryPopup and RetryLevelPopup: the rainbow advert, then the power-up hint, each at
// most once per level and never once the player chose to leave, then the pre-level popup again.
class RetryOfferState : public CoreSceneStateBase {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

 protected:
  explicit RetryOfferState(bool isPreRetry);

 private:
  bool _isPreRetry;
  // The pre-level popups by variant, which is known only on entry.
  VariantFactories<PreLevelPopupFactory> _preLevelPopupFactories;
  CatEventLevelPopupController::Factory* _catEventLevelPopupFactory = nullptr;
  CoreSceneData* _coreSceneData = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  HintUsePowerUpManager* _hintUsePowerUpManager = nullptr;
  LevelModelManager* _levelModelManager = nullptr;
  board::LevelModel* _levelModel = nullptr;
};

class PreRetryPopupState final : public RetryOfferState {
 public:
  PreRetryPopupState() : RetryOfferState(true) {}
};

class RetryLevelPopupState final : public RetryOfferState {
 public:
  RetryLevelPopupState() : RetryOfferState(false) {}
};

class ExitConfirmationPopupState final : public CoreSceneStateBase {
 public:
  ExitConfirmationPopupState();
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

 private:
  CoreSceneData* _coreSceneData = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::LevelModel* _levelModel = nullptr;
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  VariantFactories<ExitPopupController::Factory> _exitPopupFactories;
  std::int32_t _popupId = 0;
};

class ExitState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  // Back to the map, which unloads the level scene.
  void Initialize() override;
  void Dispose() override {}

 private:
  app::IGameStateManager* _gameStateManager = nullptr;
};

class CoreRainbowAdPopupState final : public CoreSceneStateBase {
 public:
  CoreRainbowAdPopupState();
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override { CloseRecord(); }

 private:
  CoreRainbowAdPopupController::Factory* _popupFactory = nullptr;
};

// The two advert popups report their zone as ready when they open.
class ExtraMoveAdPopupState final : public CoreSceneStateBase {
 public:
  ExtraMoveAdPopupState();
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override { CloseRecord(); }

 private:
  ExtraMoveAdPopupController::Factory* _popupFactory = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
};

class ExtraGemAdPopupState final : public CoreSceneStateBase {
 public:
  ExtraGemAdPopupState();
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override { CloseRecord(); }

 private:
  ExtraGemAdPopupController::Factory* _popupFactory = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
};

// The level's final score goes into the piggy bank before its reward view opens; the view moves on to the
// win popup when its animation ends.
class PiggyBankRewardState final : public CoreSceneStateBase {
 public:
  PiggyBankRewardState();
  void Inject(di::Injector& in);
  void Initialize() override;

 private:
  economy::PiggyBankManager* _piggyBankManager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  PiggyBankRewardController::Factory* _viewFactory = nullptr;
};

class RocketCannonHelpState final : public CoreSceneStateBase {
 public:
  RocketCannonHelpState();
  void Inject(di::Injector& in);
  // Opens the cannon's help popup; its closing returns to the board.
  void Initialize() override;

 private:
  RocketCannonHelpPopupController::Factory* _helpPopupFactory = nullptr;
};

// Opens the lives popup of the level ("Core"); once it has finished closing, the retry popup comes again.
class LivesPopupsState final : public CoreSceneStateBase {
 public:
  LivesPopupsState();
  ~LivesPopupsState() override { StopListening(); }
  void Inject(di::Injector& in);
  void Initialize() override;
  // Left another way (or the scene goes): the popup's close leads nowhere any more.
  void Dispose() override;

 private:
  void StopListening();

  LivesPopupFactory* _livesPopupFactory = nullptr;
  // The popup outlives the scene's objects (it is made under the application's), so its close is listened
  // to only while the state is current.
  engine::Ref<ui::PopupUIController> _popup;
  std::uint64_t _onCloseCompleted = 0;
};

class HintUsePowerUpState final : public CoreSceneStateBase {
 public:
  HintUsePowerUpState();
  void Inject(di::Injector& in);
  // Opens the hint popup for the player's segment's power-up; its closing moves on to the pre-retry popup.
  void Initialize() override;

 private:
  HintUsePowerUpManager* _hintUsePowerUpManager = nullptr;
  HintUsePowerUpPopupController::Factory* _hintPopupFactory = nullptr;
};

}  // namespace tilvane::level
