// The access point to the player data store for code that the container does not build.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

class ProjectDependencyResolver : public engine::Component {
 public:
  ~ProjectDependencyResolver() override;
  void Inject(di::Injector& in);

  storage::PlayerPrefsManager* PlayerPrefsManager() const { return _playerPrefsManager; }

  // The one live resolver among the loaded objects (found again when the cached one is gone); null when
  // there is none.
  static ProjectDependencyResolver* Instance();

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::app
