// A lost level, or one left from the exit button. Before the loss is applied it may stop once to show the
// warnings of what the player is about to lose, and once per level to offer an advert for extra moves; then
// the current context's lose handler takes what a loss costs and names the next popup, and the defeat
// analytics (once per level) and the difficulty statistics are updated. Lives for one board.
#pragma once
#include <functional>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class CoreMetaData;
struct ExtraMoveOffer;
class ShopPackages;
}  // namespace tilvane::app
namespace tilvane::analytics {
class AnalyticsEventEmitter;
class CoreLevelAnalyticsData;
class LevelAnalyticsSystem;
}  // namespace tilvane::analytics
namespace tilvane::economy {
class AdNetworkManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::board {

class ICoreSceneStateManager;
class IDDAManager;
class IWarningSystemManager;

class ContextLoseHandler;
class LevelModel;
class SessionDataContainer;

class GeneralLoseHandler : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  // Chooses the lose handler of the current level context (none when no handler has it).
  void Initialize() override;

  // `ignoreWarning`: the caller has shown the warnings already (or must not); `isExitFromLevel`: the exit
  // confirmation; `isApplicationQuit`: the application is closing mid-level. The callback runs only when
  // the loss has been applied, not when the handling stops for warnings or the advert.
  void HandleLose(bool ignoreWarning, bool isExitFromLevel, bool isApplicationQuit,
                  const std::function<void()>& callback = {});
  // Applies the loss. Without a lose handler for the context nothing is taken (an error is logged) and the
  // level is left.
  void HandleLoseResult(bool isLevelAbort);
  // The defeat analytics, once per level.
  void SendAnalyticEvents(bool isExitFromLevel);
  // The offer the next extra-move purchase in this level would buy.
  [[nodiscard]] const app::ExtraMoveOffer& GetExtraMoveOffer() const;
  [[nodiscard]] ContextLoseHandler* GetContextLoseHandler(app::CoreLevelContext context) const;

 private:
  [[nodiscard]] app::CoreLevelContext Context() const;

  std::vector<ContextLoseHandler*> _loseHandlers;
  SessionDataContainer* _sessionDataContainer = nullptr;
  app::ShopPackages* _shopPackages = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  IDDAManager* _ddaManager = nullptr;
  ICoreSceneStateManager* _coreSceneStateManager = nullptr;
  IWarningSystemManager* _warningSystemManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  analytics::LevelAnalyticsSystem* _levelAnalyticsSystem = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  LevelModel* _levelModel = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;

  ContextLoseHandler* _contextLoseHandler = nullptr;
  bool _isExtraMoveAdShown = false;
  bool _isEventSent = false;
};

}  // namespace tilvane::board
