// One statistic of the difficulty model: its value for a level context, and its weighted point. Each
// parameter type has its own handler (DDAInstaller binds the eight of them).
#pragma once
#include <cstddef>

#include "app/config/CoreLevelContext.h"
#include "level_scene/DDAConfigs.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class DDADataManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
struct DDAContextData;
}  // namespace tilvane::storage

namespace tilvane::level {

class ParameterHandler {
 public:
  virtual ~ParameterHandler() = default;

  void Inject(di::Injector& in);
  // Made directly (tools, tests).
  void SetServices(server::DDADataManager& ddaDataManager, storage::PlayerPrefsManager& playerPrefsManager) {
    _ddaDataManager = &ddaDataManager;
    _playerPrefsManager = &playerPrefsManager;
  }

  virtual DDAParameterType Type() const = 0;
  // Reads the context's statistics; a rule that reads a sub-parameter the list lacks throws
  // std::out_of_range naming it.
  virtual float GetParameterValue(const DDAParameter& specs, app::CoreLevelContext context) = 0;
  float GetParameterPoint(const DDAParameter& specs, app::CoreLevelContext context) {
    return GetParameterValue(specs, context) * specs.coefficient;
  }

 protected:
  const storage::DDAContextData& Statistics(app::CoreLevelContext context);
  storage::PlayerPrefsManager& PlayerPrefs() { return *_playerPrefsManager; }
  static float SubParameter(const DDAParameter& specs, std::size_t index);
  // Throws std::out_of_range when the rule's list is shorter than `count`.
  static void RequireSubParameters(const DDAParameter& specs, std::size_t count);

 private:
  server::DDADataManager* _ddaDataManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::level
