/*
 * Keeps the map's play button in step with the current level and opens the level status state on a
 * click. `Setup` redraws the whole button and is run again by mini game, remote content and level
 * changes, while a new locale rewrites just the number. Level changes are followed from `Awake` to
 * `OnDestroy`, the other events only while the button is enabled.
 */
#include "meta/flow/PlayButtonController.h"

#include <stdexcept>

#include "app/config/CoreLevelContext.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "app/services/Utils.h"
#include "app/text/StringDatabase.h"
#include "board/model/data/LevelDataContainer.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/selection/LevelModelManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "server/RemoteContentManager.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// The first two services are used without a null check and must be bound; the optional ones are
// tested before each use.
void PlayButtonController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_levelModelManager)
      .Optional(_metaGameStateManager)
      .Optional(_uiEventManager)
      .Optional(_miniGameManager)
      .Optional(_remoteContentManager)
      .Optional(_coroutineHandler)
      .Optional(_strings);
}

void PlayButtonController::Awake() {
  // Saved before the first `Setup`, which may put the gray or a hard level's sprite in its place;
  // normal levels restore this one.
  if (buttonBackground != nullptr) _defaultSprite = buttonBackground->sprite;
  Setup(true);
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(button, [this] { OnClick(); });
  } else if (button != nullptr) {
    button->onClick.Add([this] { OnClick(); });
  }
}

void PlayButtonController::OnEnable() {
  // Passes false, so these events redraw the button without adding another level subscription.
  const auto again = [this] { Setup(false); };
  if (_miniGameManager != nullptr) {
    _onWin = _miniGameManager->OnWin.Add(again);
    _onSkip = _miniGameManager->OnSkip.Add(again);
    _onContentDownload = _miniGameManager->OnContentDownload.Add(again);
  }
  if (_remoteContentManager != nullptr) _onRemoteInitialized = _remoteContentManager->OnInitialized.Add(again);
  if (_strings != nullptr) _onLocale = _strings->OnLocaleSelected.Add([this] { WriteLevelNumber(); });
}

void PlayButtonController::OnDisable() {
  if (_miniGameManager != nullptr) {
    _miniGameManager->OnWin.Remove(_onWin);
    _miniGameManager->OnSkip.Remove(_onSkip);
    _miniGameManager->OnContentDownload.Remove(_onContentDownload);
  }
  if (_remoteContentManager != nullptr) _remoteContentManager->OnInitialized.Remove(_onRemoteInitialized);
  if (_strings != nullptr) _strings->OnLocaleSelected.Remove(_onLocale);
  // The ids are cleared together, so none from this enabled period is left for the next one.
  _onWin = _onSkip = _onContentDownload = _onRemoteInitialized = _onLocale = 0;
}

void PlayButtonController::OnDestroy() { _subscriptions.Dispose(); }

// A difficulty out of range is logged here and goes no further, so the first call still reaches
// the subscription below and a later level can correct the button. Pass true once, from `Awake`:
// each such call adds a subscription.
void PlayButtonController::Setup(bool isFirstTime) {
  try {
    ApplySetup();
  } catch (const std::out_of_range& e) {
    app::LogHelper::WriteError(std::string("[PlayButtonController]: ") + e.what());
  }
  if (!isFirstTime) return;
  _subscriptions.Add(_playerPrefsManager->CoreGameData->CurrentLevelRx.SubscribeToChanges([this](const int&) {
    Setup(false);
    // `ApplySetup` writes the number only for a playable level, so this call keeps the text
    // current while it is hidden as well.
    WriteLevelNumber();
  }));
}

// The cases are tried in order: a mini game level wins over everything, then a missing level shows
// the gray "coming soon" face, and otherwise the difficulty picks the sprite. Each case sets all
// three of icon, number and notice, because any other case may have been shown before.
void PlayButtonController::ApplySetup() {
  if (_miniGameManager != nullptr && _miniGameManager->HasMiniGameLevel()) {
    Show(miniGameIcon, true);
    if (levelNumberText != nullptr) levelNumberText->gameObject().SetActive(false);
    Show(comingSoonText, false);
    return;
  }
  const std::optional<board::LevelModelData> data = _levelModelManager->GetCurrentLevelData(app::CoreLevelContext::Main);
  if (!data) {
    if (buttonBackground != nullptr) buttonBackground->sprite = graySprite;
    Show(comingSoonText, true);
    if (levelNumberText != nullptr) levelNumberText->gameObject().SetActive(false);
    Show(miniGameIcon, false);
    return;
  }
  // Read before anything changes, so a record out of range leaves the button as it was.
  const std::string* sprite = nullptr;
  switch (data->difficulty) {
    case board::LevelDifficulty::Normal: sprite = &_defaultSprite; break;
    case board::LevelDifficulty::Hard: sprite = &hardLevelSprite; break;
    case board::LevelDifficulty::SuperHard: sprite = &superHardLevelSprite; break;
    default:
      throw std::out_of_range("difficulty " + std::to_string(static_cast<int>(data->difficulty)) +
                              " is not a level difficulty");
  }
  if (levelNumberText != nullptr) levelNumberText->gameObject().SetActive(true);
  Show(comingSoonText, false);
  Show(miniGameIcon, false);
  if (buttonBackground != nullptr) buttonBackground->sprite = *sprite;
  WriteLevelNumber();
}

// Level 12 becomes the text "12". With a coroutine handler the write goes through the helper and
// its delay; without one the text is set directly.
void PlayButtonController::WriteLevelNumber() {
  if (levelNumberText == nullptr) return;
  std::string number = std::to_string(_playerPrefsManager->CoreGameData->CurrentLevel());
  if (_coroutineHandler == nullptr) {
    levelNumberText->SetText(std::move(number));
    return;
  }
  app::Utils::SetRTLMPText(*_coroutineHandler, *levelNumberText, std::move(number), LevelNumberDelayMilliseconds);
}

// The request is the same whichever face the button shows.
void PlayButtonController::OnClick() {
  if (_metaGameStateManager != nullptr) _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus);
}

}  // namespace tilvane::meta
