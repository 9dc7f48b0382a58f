// Dynamic difficulty adjustment: per level context it turns the statistics of the level being attempted into
// a level point with the cohort's model, blends it with the points of the last won levels, and hands the
// actions of the segment the value falls in to the level's creation (extra moves). It also serves the
// board's item-generation limit: the local configuration, replaced by the server's public document once
// that has been read.
//
// Errors: a context without a difficulty model throws std::runtime_error; the models themselves are
// checked when they are read (DDAConfigsProvider). Main thread only; the remote read resumes there.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/DifficultyAdjustmentConfigs.h"
#include "board/systems/LevelSceneManagers.h"
#include "level_scene/DDAConfigs.h"
#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::storage {
class IPlayerCohort;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class DDADataManager;
}

namespace tilvane::level {

class DDAConfigsProvider;
class IPublicDataReader;
class ParameterHandler;

class DDAManager : public di::IInitializable, public board::IDDAManager {
 public:
  using Interfaces = di::Interfaces<board::IDDAManager>;

  static constexpr std::string_view RemoteConfigCollection = "match3Configs";
  static constexpr std::string_view RemoteConfigKey = "difficultyAdjustment";
  // Won levels whose points are kept for the blend.
  static constexpr std::size_t MaxHistoryPoints = 10;

  DDAManager();
  ~DDAManager() override;

  // The public-data reader is optional: without it only the local item-generation configuration is used.
  void Inject(di::Injector& in);

  // Starts reading the remote item-generation configuration and returns at once.
  void Initialize() override;

  // The remote configuration when it has been read, else the local one.
  const app::DifficultyAdjustmentConfigs& GetDifficultyAdjustmentConfigs() const;
  // The player's cohort row of the generation limits; read by the board's item generation when it starts.
  const app::ItemGeneratorConfig& GetItemGeneratorConfig() override;

  // The actions of the segment chosen for the context now.
  virtual std::vector<DDAAction> GetDDAActions(app::CoreLevelContext context);
  const DDASegment& GetDDASegment(app::CoreLevelContext context);
  const DDAModel& GetCurrentCohortDDAModel(app::CoreLevelContext context);
  // The sum of the model's weighted parameter points, unblended.
  float GetCurrentLevelPoint(app::CoreLevelContext context);
  // The point blended with the context's history of won levels (later wins weigh more).
  float GetAugmentedValueWithHistory(float point, app::CoreLevelContext context);
  // The handler of a parameter type; None or any other value throws std::out_of_range naming "type".
  ParameterHandler& GetParameterStrategy(DDAParameterType type);

  // After a lost attempt: stamps the first loss and adds the attempt's minutes.
  void OnLoseLevel(float elapsedMinutes, app::CoreLevelContext context) override;
  // After a won level's rewards and progression: records the level point and resets the statistics that
  // start afresh with the next level (the lose count is reset by progression itself).
  virtual void OnWinLevel(app::CoreLevelContext context);

  bool HasRemoteConfigs() const { return _remoteConfigs != nullptr; }

 private:
  async::Task<> GetRemoteItemGenerationConfig();
  const DDAConfigs& Configs(app::CoreLevelContext context);

  server::DDADataManager* _ddaDataManager = nullptr;
  DDAConfigsProvider* _ddaConfigsProvider = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  IPublicDataReader* _publicDataReader = nullptr;
  const app::DifficultyAdjustmentConfigs* _localConfigs = nullptr;
  std::vector<ParameterHandler*> _handlers;
  std::unique_ptr<app::DifficultyAdjustmentConfigs> _remoteConfigs;
  std::optional<async::Task<>> _remoteFetch;
};

}  // namespace tilvane::level
