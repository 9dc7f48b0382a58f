// Application-wide manager of the mini-game; it starts and ends with the application. A main level may be
// preceded by one level of the physics puzzle, played in its own game state: it is tied to the current main
// level number, costs no lives, can be skipped, and once won or skipped is not offered again for that main
// level. Its rewards come from the cohort's configuration and always include one star.
#pragma once
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "app/config/MiniGameConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "server/IMiniGameNextLevel.h"
#include "ui/kit/IMiniGameLevelPrompt.h"

namespace tilvane::economy {
class IMiniGameLevelRewards;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class IGameStateManager;
class IsolateModeManager;
}
namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::ui {
class UIMessageManager;
}
namespace tilvane::server {
class CohortManager;
class RemoteContentManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class MiniGameManager : public di::IInitializable,
                        public di::IDisposable,
                        public server::IMiniGameNextLevel,
                        public ui::IMiniGameLevelPrompt {
 public:
  using Interfaces = di::Interfaces<server::IMiniGameNextLevel, ui::IMiniGameLevelPrompt>;

  static constexpr float MiniGameFixedDeltaTime = 0.025f;
  static constexpr float DefaultFixedDeltaTime = 10.0f;

  // The physics puzzle steps at 0.025 s; everywhere else the game steps at 10 s (it uses no physics).
  static void SetFixedDeltaTime(bool isInMiniGame);

  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // The player's cohort's configuration; none without a mini-game configuration.
  const app::MiniGameConfigByCohort* CohortConfig() const;
  std::optional<int> GetCurrentLevelIndex() { return GetLevelIndex(false); }
  std::optional<int> GetNextLevelIndex() override { return GetLevelIndex(true); }
  // The current level's rewards; none without a current mini-game level.
  std::optional<std::vector<app::ShopItem>> GetCurrentLevelRewards(bool shouldGiveCash);
  // The same, with cash only while the fashion game is active.
  std::optional<std::vector<app::ShopItem>> GetCurrentLevelRewards() override;

  // The index into the cohort's levels of the mini-game level before main level `currentLevel`; with
  // includingNextLevel, of the next one at or after it. Each range (start, stop, k) places levels before
  // main levels start, start + k, ... up to stop, numbered on from the ranges before it. None when no
  // range places one, or the index has no level or the level no content.
  static std::optional<int> GetLevelIndex(const app::MiniGameConfigByCohort& config, int currentLevel,
                                          bool includingNextLevel);
  // A level's rewards: its own list (or the defaults when it has none) with the defaults of the other
  // resource types after it, stars replaced by exactly one, and cash only while the fashion game gives it.
  static std::vector<app::ShopItem> CombineRewards(const std::vector<app::ShopItem>& levelRewards,
                                                   const std::vector<app::ShopItem>& defaultRewards,
                                                   bool shouldGiveCash);

  // Whether a mini-game level waits before the current main level: not in the isolate mode, not once won
  // or skipped for this main level, and only when its content is downloaded (checked anew) and a level
  // is placed there.
  bool HasMiniGameLevel() const override;
  bool IsMiniGameLevelDone() const;
  // Counts as done for the current main level (when it has a mini-game level) and clears the counts;
  // true when a level existed.
  bool SkipCurrentLevel();
  void LoseCurrentLevel();
  // Enters the mini-game state for the current level; false when none waits. Clears the retry count.
  bool LoadCurrentLevel() override;
  // Marks the current main level's mini-game level won, pays its rewards and raises OnWin; without one it
  // only leaves the mini-game and returns false.
  bool WinCurrentLevel();
  // The skip confirmation: confirmed, the level is skipped and then onSkip runs; otherwise onCancel.
  void PromptSkip(std::function<void()> onSkip, std::function<void()> onCancel) override;
  // The exit confirmation: confirmed, the mini-game is left for the map and then onExit runs.
  void PromptExit(std::function<void()> onExit, std::function<void()> onCancel);
  // A developer hook of the puzzle's level picker; levels are chosen by the main level only.
  void ForceLoadLevel(int) {}

  core::Event<> OnWin;
  core::Event<> OnSkip;
  // The mini-game's content finished downloading.
  core::Event<> OnContentDownload;

 private:
  std::optional<int> GetLevelIndex(bool includingNextLevel) const;
  int CurrentMainLevel() const;
  // The number analytics report: the current index plus one.
  std::optional<int> LevelNumber() const;
  // Back to the map, only from the mini-game state.
  void ExitMiniGame();
  void OnDownloadFinished(std::type_index providerType);

  const app::MiniGameConfig* _miniGameConfig = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::RemoteContentManager* _remoteContentManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  analytics::AnalyticsEventEmitter* _analytics = nullptr;
  economy::IMiniGameLevelRewards* _rewards = nullptr;
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  core::Event<std::type_index>::Id _downloadFinished{};
  bool _subscribed = false;
};

}  // namespace tilvane::level
