// The progressive discount: while its event runs, the stars won levels bring move the player through a
// bundle's discounted packages (ProgressiveDiscountedPackagesConfigs), and each package reached lets the
// event's popup show again in the session. The collected stars and the stars last presented are saved
// (LiveOpsData); a package reached and not yet presented lets the map show the popup again in the session.
// Application-wide; it starts with the application and runs every frame. Main thread only.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct ProgressiveDiscountedPackagesConfigs;
struct ProgressiveDiscountedPackagesBundle;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class ISquidGameMissions;

class ProgressiveDiscountManager : public di::IInitializable, public di::ITickable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;

  // While the event runs: adds the stars to the saved total; a new package reached counts a squid-game mission
  // step. The stars added in this run are also counted in CollectedStars.
  void IncreaseCollectedStars(int count);
  int CollectedStars = 0;

  // Whether the event runs now: its saved client record is active (or a test or tool set IsActive).
  bool CheckEventActivation();
  // The package for the saved stars differs from the one for the stars last presented.
  bool IsNewProgressivePackageReached() const;
  // The stars now presented to the player: the popup has shown the current package.
  void MarkPresented();
  bool IsActive = false;

  // The index of the bundle's package the stars have reached: the last whose StarCount they reach; -1 before
  // the first.
  static int PackageIndexFor(const app::ProgressiveDiscountedPackagesBundle& bundle, int stars);

 private:
  // The bundle the player moves through; the first until the shop chooses bundles by segment.
  const app::ProgressiveDiscountedPackagesBundle* CurrentBundle() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ProgressiveDiscountedPackagesConfigs* _configs = nullptr;
  ISquidGameMissions* _squidGameMissions = nullptr;
};

}  // namespace tilvane::economy
