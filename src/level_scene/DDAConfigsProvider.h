// The difficulty models of the build: the asset named by the configuration container's `medalRaceDdaConfig`
// for medal-race levels, the one named by `ddaConfig` for every other context. Each is read once, on first
// use, and checked: a model without segments, a parameter of no known type or with fewer sub-parameters
// than its rule reads, or an extra-move action without its count throws board::AssetLoadError naming the
// asset and the field.
#pragma once
#include <memory>
#include <string>

#include "app/config/CoreLevelContext.h"

namespace tilvane::app {
struct ConfigsContainer;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

struct DDAConfigs;

class DDAConfigsProvider {
 public:
  DDAConfigsProvider();
  ~DDAConfigsProvider();

  void Inject(di::Injector& in);
  // Made directly (tools, tests).
  void SetConfigsContainer(const app::ConfigsContainer& configsContainer) { _configsContainer = &configsContainer; }
  // Tools and tests: these models serve the context (and every context that shares its asset) instead of
  // the asset; they are checked as an asset would be, under the source name "records".
  void SetDDAConfigs(app::CoreLevelContext context, DDAConfigs configs);

  // None when the context's reference is empty.
  const DDAConfigs* GetDDAConfigs(app::CoreLevelContext context);
  // The resource path the context's asset is read from; empty when there is none.
  const std::string& GetDDAConfigsPath(app::CoreLevelContext context) const;

  // Throws board::AssetLoadError naming `source` and the faulty field.
  static void Validate(const DDAConfigs& configs, const std::string& source);

 private:
  struct Entry;
  const DDAConfigs* Get(Entry& entry, const std::string& path);

  const app::ConfigsContainer* _configsContainer = nullptr;
  std::unique_ptr<Entry> _main;
  std::unique_ptr<Entry> _medalRace;
};

}  // namespace tilvane::level
