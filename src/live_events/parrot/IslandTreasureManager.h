// The island treasure: a chest on the level rope that fills over a range of levels and opens on the win
// screen of the range's last level with the range's rewards (ShopPackages.IslandTreasures). No rule raises
// its flags yet: Initialize and CheckTreasureActivation clear them, so the chest stays off the rope and the
// map never shows its popup; the screens and OpenTreasure work once a treasure is made current with a flag
// raised. Application-wide; main thread only.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct ShopPackages;
struct IslandTreasureData;
}  // namespace tilvane::app
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::economy {
class ResourceManager;
}

namespace tilvane::live_events {

class IslandTreasureManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void CheckTreasureActivation();

  // The current treasure is to be opened on this win screen; the chest hangs on the map's and the level's rope.
  bool ShouldUnlockCurrentTreasure = false;
  bool IsActiveAtMap = false;
  bool IsActiveAtLevel = false;
  bool IsIslandTreasureActiveAtMeta() const { return IsActiveAtMap; }
  bool IsIslandTreasureActiveAtCore() const { return IsActiveAtLevel; }

  // The treasure the screens show; null when there is none. Set whenever a flag is raised.
  const app::IslandTreasureData* CurrentTreasureData = nullptr;

  // The first treasure whose range StartLevelNumber ... StartLevelNumber + Steps holds the current level.
  const app::IslandTreasureData* GetCurrentTreasureData() const;
  // Grants the current treasure's rewards (the level's treasure when none is current) and records the level
  // it opened at.
  void OpenTreasure();
  // The three flags down and no current treasure.
  void ResetTreasureData();

 private:
  int CurrentLevel() const;

  const app::ShopPackages* _shopPackages = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
};

}  // namespace tilvane::live_events
