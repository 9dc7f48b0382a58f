// The progressive discount: while its event runs, the stars won levels bring move the player through a
// bundle's discounted packages (ProgressiveDiscountedPackagesConfigs), and each package reached lets the
// event's popup show again in the session. The collected stars and the stars last presented are saved
// (LiveOpsData); a package reached and not yet presented lets the map show the popup again in the session.
// The bundle is the one of the player's spending segment (ShopManager::GetSegmentPackage over the
// configuration's formulas), chosen the first time the running event needs it and kept (saved) for that
// event, so that a purchase during the event does not move the player to another bundle. Without the shop
// manager it is the first bundle.
// Application-wide; it starts with the application and runs every frame. Main thread only.
#pragma once
#include <map>
#include <string>

#include "platform/di/Lifecycle.h"
#include "storage/LiveEventServerData.h"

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
class ShopManager;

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
  // The index of the bundle the player moves through in the running event; -1 without bundles.
  int CurrentBundleIndex() const;
  bool IsActive = false;
  // The number of the last run the player's record holds (0 without a record).
  int LastEventNumber() const;
  // The cheat panel's way in: stores a run's schedule in the player's record (a record whose start or end is
  // not positive is ignored); the event keeps no progress parameters.
  void ActiveEventByDebugger(const live_events::LiveEventServerData& record,
                             const std::map<std::string, std::string>& parameters);

  // The index of the bundle's package the stars have reached: the last whose StarCount they reach; -1 before
  // the first.
  static int PackageIndexFor(const app::ProgressiveDiscountedPackagesBundle& bundle, int stars);

 private:
  // The bundle the player moves through (see above); null without bundles.
  const app::ProgressiveDiscountedPackagesBundle* CurrentBundle() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ProgressiveDiscountedPackagesConfigs* _configs = nullptr;
  ISquidGameMissions* _squidGameMissions = nullptr;
  ShopManager* _shopManager = nullptr;
};

}  // namespace tilvane::economy
