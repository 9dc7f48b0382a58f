/*
 * Runs the mini-game levels that are tied to certain main levels: it works out whether one is due,
 * starts it, and records its win, loss or skip. The main level number selects an entry in the
 * cohort's config, and the saved done and skipped levels keep that entry from being offered again.
 * Loading, winning and skipping all go through HasMiniGameLevel, so those saved marks must be
 * written at the right moment. Services are injected as optional, and missing ones are stepped
 * around.
 */
#include "level_scene/MiniGameManager.h"

#include <algorithm>
#include <typeinfo>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/MiniGameEventEmitter.h"
#include "app/services/IGameStateManager.h"
#include "live_events/FashionGameManager.h"
#include "ui/kit/UIMessageManager.h"

#include "app/config/CohortEntities.h"
#include "app/services/IsolateModeManager.h"
#include "economy/shop/IMiniGameLevelRewards.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"
#include "server/MiniGameRemoteContentProvider.h"
#include "server/RemoteContentManager.h"
#include "storage/CoreGameData.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

void MiniGameManager::SetFixedDeltaTime(bool isInMiniGame) {
  core::Time::SetFixedDeltaTime(isInMiniGame ? MiniGameFixedDeltaTime : DefaultFixedDeltaTime);
}

// Finds which mini-game level belongs to a main level, with `index` counting the levels of the
// ranges already passed. Take ranges 10-20 every 5 and 30-50 every 10: the first holds 3 levels,
// so main level 40 gives 3 + 10 / 10 = 4. Main level 35 gives nothing, or 4 when the next level is
// included. Ranges must be listed in ascending order, since the walk stops at the first one that
// reaches the level.
std::optional<int> MiniGameManager::GetLevelIndex(const app::MiniGameConfigByCohort& config, int currentLevel,
                                                  bool includingNextLevel) {
  if (config.levels.empty()) return std::nullopt;
  std::optional<int> result;
  int index = 0;
  for (const app::MiniGameLevelRangeConfig& range : config.ranges) {
    const int start = range.coreGameLevelStart;
    const int stop = range.coreGameLevelStop;
    const int k = range.levelInterval;
    if (currentLevel < start) {
      // A reversed range holds no levels, so it is passed over and a later range can supply the
      // next one.
      if (stop < start) continue;
      if (includingNextLevel && k >= 1) result = index;
      break;
    }
    if (currentLevel <= stop) {
      if (k >= 1) {
        const int offset = currentLevel - start;
        if (offset % k == 0) {
          result = index + offset / k;
        } else if (includingNextLevel) {
          // This may step past the range's last level and still be right. For 10-20 every 4 (10,
          // 14, 18), main level 19 gives 9 / 4 + 1 = 3, the first index of the following range.
          result = index + offset / k + 1;
        }
      }
      break;
    }
    // The guard avoids dividing by zero and lets a range without levels add nothing to the count.
    if (k > 0 && stop >= start) index += (stop - start) / k + 1;
  }
  // The ranges can promise more levels than the list holds; an index beyond it means no level.
  if (!result || *result < 0 || *result >= static_cast<int>(config.levels.size())) return std::nullopt;
  if (config.levels[static_cast<std::size_t>(*result)].levelPrefab.empty()) return std::nullopt;
  return result;
}

// The level's own rewards win over defaults of the same type, and defaults of other types are
// added. Own Cash 50 with defaults Cash 10 and Star 5 gives Cash 50 and Star 1, or just Star 1
// when cash is not to be given.
std::vector<app::ShopItem> MiniGameManager::CombineRewards(const std::vector<app::ShopItem>& levelRewards,
                                                           const std::vector<app::ShopItem>& defaultRewards,
                                                           bool shouldGiveCash) {
  std::vector<app::ShopItem> rewards = levelRewards.empty() ? defaultRewards : levelRewards;
  if (!levelRewards.empty()) {
    for (const app::ShopItem& item : defaultRewards) {
      const bool listed = std::any_of(levelRewards.begin(), levelRewards.end(),
                                      [&](const app::ShopItem& own) { return own.ResourceType == item.ResourceType; });
      if (!listed) rewards.push_back(item);
    }
  }
  // Configured stars are dropped before one is added, so the result holds exactly one Star entry,
  // of amount 1.
  std::erase_if(rewards, [](const app::ShopItem& item) { return item.ResourceType == app::ResourceType::Star; });
  rewards.push_back({app::ResourceType::Star, 1});
  if (!shouldGiveCash)
    std::erase_if(rewards, [](const app::ShopItem& item) { return item.ResourceType == app::ResourceType::Cash; });
  return rewards;
}

void MiniGameManager::Inject(di::Injector& in) {
  in.Optional(_miniGameConfig).Optional(_cohortManager).Optional(_playerPrefsManager).Optional(_remoteContentManager)
      .Optional(_isolateModeManager).Optional(_gameStateManager).Optional(_analytics).Optional(_rewards)
      .Optional(_fashionGameManager).Optional(_messages);
}

const app::MiniGameConfigByCohort* MiniGameManager::CohortConfig() const {
  if (!_miniGameConfig || _miniGameConfig->configs.empty()) return nullptr;
  const std::string cohort = _cohortManager ? _cohortManager->GetCohort() : std::string();
  return &app::GetCohortEntity(_miniGameConfig->configs, cohort, "MiniGameConfig.configs");
}

// Callers must have checked _playerPrefsManager first.
int MiniGameManager::CurrentMainLevel() const { return _playerPrefsManager->CoreGameData->CurrentLevel(); }

std::optional<int> MiniGameManager::GetLevelIndex(bool includingNextLevel) const {
  const app::MiniGameConfigByCohort* config = CohortConfig();
  if (!config || !_playerPrefsManager) return std::nullopt;
  return GetLevelIndex(*config, CurrentMainLevel(), includingNextLevel);
}

bool MiniGameManager::HasMiniGameLevel() const {
  if (!_playerPrefsManager || !_remoteContentManager) return false;
  if (_isolateModeManager && _isolateModeManager->IsIOSIsolateModeActive()) return false;
  const int level = CurrentMainLevel();
  const storage::MiniGameData& data = *_playerPrefsManager->MiniGameData;
  // A main level offers its mini-game until it is won or skipped; the offer returns once the main
  // level changes.
  if (level == data.LastDoneMiniGameCoreGameLevel() || level == data.LastSkippedMiniGameCoreGameLevel()) return false;
  return _remoteContentManager->IsDownloaded<server::MiniGameRemoteContentProvider>(true) &&
         GetLevelIndex(false).has_value();
}

bool MiniGameManager::IsMiniGameLevelDone() const {
  return _playerPrefsManager && CurrentMainLevel() == _playerPrefsManager->MiniGameData->LastDoneMiniGameCoreGameLevel();
}

bool MiniGameManager::SkipCurrentLevel() {
  if (!_playerPrefsManager) return false;
  storage::MiniGameData& data = *_playerPrefsManager->MiniGameData;
  // Sent before the counters are cleared, so that the event carries the real retry count.
  if (_analytics) _analytics->MiniGame().OnWinLevel(true, data.RetryCountInLevel(), LevelNumber());
  data.SetLoseCountInLevel(0);
  data.SetRetryCountInLevel(0);
  // Must be read before the skip is recorded, because HasMiniGameLevel is false from then on.
  const bool exists = HasMiniGameLevel();
  if (exists) {
    data.SetLastSkippedMiniGameCoreGameLevel(CurrentMainLevel());
    OnSkip.Invoke();
  }
  // The mini-game state is left even when there was no level to skip; the return value tells the
  // two cases apart.
  ExitMiniGame();
  return exists;
}

void MiniGameManager::LoseCurrentLevel() {
  if (!_playerPrefsManager) return;
  storage::MiniGameData& data = *_playerPrefsManager->MiniGameData;
  // Losses add up until a win or a skip clears them. Losing neither leaves the mini-game nor marks
  // the level.
  data.SetLoseCountInLevel(data.LoseCountInLevel() + 1);
  if (_analytics) _analytics->MiniGame().OnLoseLevel(data.RetryCountInLevel(), LevelNumber());
}

std::optional<std::vector<app::ShopItem>> MiniGameManager::GetCurrentLevelRewards(bool shouldGiveCash) {
  const std::optional<int> index = GetCurrentLevelIndex();
  const app::MiniGameConfigByCohort* config = CohortConfig();
  if (!index || !config) return std::nullopt;
  return CombineRewards(config->levels[static_cast<std::size_t>(*index)].rewards, config->defaultRewards, shouldGiveCash);
}

std::optional<std::vector<app::ShopItem>> MiniGameManager::GetCurrentLevelRewards() {
  return GetCurrentLevelRewards(_fashionGameManager && _fashionGameManager->ShouldGiveCash());
}

std::optional<int> MiniGameManager::LevelNumber() const {
  const std::optional<int> index = GetLevelIndex(false);
  if (!index) return std::nullopt;
  // Numbers start at 1 while indices start at 0, so index 4 is reported as 5.
  return *index + 1;
}

bool MiniGameManager::LoadCurrentLevel() {
  if (!HasMiniGameLevel()) return false;
  storage::MiniGameData& data = *_playerPrefsManager->MiniGameData;
  // Only the retries start afresh on loading; the loss count is kept and reported with the event.
  data.SetRetryCountInLevel(0);
  if (_analytics) _analytics->MiniGame().OnLoadMatch(data.LoseCountInLevel(), LevelNumber());
  if (_gameStateManager) _gameStateManager->ChangeState(app::GameState::MiniGame, app::CoreLevelContext::Main);
  return true;
}

bool MiniGameManager::WinCurrentLevel() {
  // This also catches a repeated win: the first one marked the level as done, so a second call
  // leaves the mini-game and grants nothing.
  if (!HasMiniGameLevel()) {
    ExitMiniGame();
    return false;
  }
  storage::MiniGameData& data = *_playerPrefsManager->MiniGameData;
  // Marked before rewards and listeners run, so code called from there already sees the level as
  // done. LevelNumber still works because it ignores that mark.
  data.SetLastDoneMiniGameCoreGameLevel(CurrentMainLevel());
  if (_analytics) _analytics->MiniGame().OnWinLevel(false, data.RetryCountInLevel(), LevelNumber());
  data.SetLoseCountInLevel(0);
  data.SetRetryCountInLevel(0);
  if (const std::optional<std::vector<app::ShopItem>> rewards = GetCurrentLevelRewards(); rewards && _rewards)
    _rewards->GrantMiniGameLevelRewards(*rewards);
  OnWin.Invoke();
  return true;
}

void MiniGameManager::ExitMiniGame() {
  // Without this check, a call made from another state would throw the player back to the map.
  if (_gameStateManager && _gameStateManager->CurrentState().Value() == app::GameState::MiniGame)
    _gameStateManager->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
}

void MiniGameManager::PromptSkip(std::function<void()> onSkip, std::function<void()> onCancel) {
  if (!_messages) return;
  // The skip is carried out before the caller's callback runs. The lambda holds this manager by
  // raw pointer, so the manager must still exist when the player confirms.
  std::function<void()> confirm = [this, onSkip = std::move(onSkip)] {
    SkipCurrentLevel();
    if (onSkip) onSkip();
  };
  _messages->Show(ui::UIMessage::ShowMiniGameSkipConfirmation, std::move(confirm), std::move(onCancel));
}

void MiniGameManager::PromptExit(std::function<void()> onExit, std::function<void()> onCancel) {
  if (!_messages) return;
  std::function<void()> confirm = [this, onExit = std::move(onExit)] {
    ExitMiniGame();
    if (onExit) onExit();
  };
  _messages->Show(ui::UIMessage::ShowMiniGameExitConfirmation, std::move(confirm), std::move(onCancel));
}

void MiniGameManager::OnDownloadFinished(std::type_index providerType) {
  // Other providers' downloads are announced through the same event and are ignored here.
  if (providerType == std::type_index(typeid(server::MiniGameRemoteContentProvider))) OnContentDownload.Invoke();
}

void MiniGameManager::Initialize() {
  SetFixedDeltaTime(false);
  // The flag keeps a second Initialize from adding the handler twice, which would leave the first
  // handle lost and impossible to remove.
  if (_remoteContentManager && !_subscribed) {
    _downloadFinished = _remoteContentManager->OnDownloadFinished.Add(
        [this](std::type_index providerType) { OnDownloadFinished(providerType); });
    _subscribed = true;
  }
}

void MiniGameManager::Dispose() {
  // The handler captures this object, so it has to be removed before the object goes away.
  // Clearing the flag lets Initialize subscribe again.
  if (_remoteContentManager && _subscribed) _remoteContentManager->OnDownloadFinished.Remove(_downloadFinished);
  _subscribed = false;
}

}  // namespace tilvane::level
