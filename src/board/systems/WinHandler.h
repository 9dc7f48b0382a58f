// Grants what a won level gives in one level context: scores, rewards, the map advance and the live events'
// progress. The win system calls HandleWinScore, then HandleProgression, once per won level.
#pragma once
#include <cstdint>

#include "app/services/CoreLevelContext.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class CollectiveItemsData;
struct DesignParameters;
class LevelData;
class LevelModel;
class LevelEndingData;
class SessionDataContainer;

class WinHandler {
 public:
  virtual ~WinHandler() = default;

  void Inject(di::Injector& in);
  // Caches the per-level records.
  virtual void Initialize();
  virtual void HandleWinScore();
  virtual void HandleProgression();
  [[nodiscard]] virtual app::CoreLevelContext GetContext() const = 0;

 protected:
  virtual void HandleContextWinScore() = 0;
  virtual void HandleFashionGameCashReward() = 0;
  virtual void HandleContextProgression() = 0;

  // The remaining moves' coins; none once an extra move was bought in this level.
  [[nodiscard]] std::int32_t GetRemainedMovesScore() const;
  [[nodiscard]] bool HasBoughtExtraMove() const;

  board::LevelModel* LevelModel = nullptr;
  DesignParameters* _designParameters = nullptr;

  SessionDataContainer* _sessionDataContainer = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  LevelData* _levelData = nullptr;
  CollectiveItemsData* _collectiveItemsData = nullptr;
};

}  // namespace tilvane::board
