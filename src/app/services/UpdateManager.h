// Compares the installed build's version code with the versions the server announces, and shows the
// update prompt: forced below the last supported version, optional below the newest one.
#pragma once
#include <functional>
#include <string>

#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::storage {
struct UpdateData;
}

namespace tilvane::app {

struct BuildConfigs;
class IStorePages;
class IUpdateDataStore;
class IUpdatePrompt;
class ProjectData;

class UpdateManager : public di::IInitializable {
 public:
  virtual ~UpdateManager() = default;

  void Inject(di::Injector& in);
  // Checks the saved version state (CheckUpdateState).
  void Initialize() override;

  // Marks a newer announced version as available (every call is heard), offers the update reward in the
  // first run of the newest announced build after an older one ran, and records this build as the last
  // installed one.
  void CheckUpdateState();
  // Stores the server's record, then checks the state again.
  void SaveUpdateData(const storage::UpdateData& data);

  bool CanOpenUpdatePopup() const;
  // Forced below the last supported version; optional below the newest only while the map shows its splash.
  virtual bool IsSplashUpdatePromptAvailable(int newestVersion, int lastSupportedVersion) const;
  bool IsForceUpdate(int lastSupportedVersion) const;
  bool IsUnForceUpdate(int newestVersion, int lastSupportedVersion) const;
  // Forced below the stored last supported version: updating opens the store page and quits. Optional
  // otherwise: updating opens the store page, then runs `onClickForceAction` when set. Without a prompt
  // view bound nothing is shown and `onComplete` runs at once, so the splash never waits for it.
  virtual void ShowUpdatePrompt(std::function<void()> onComplete, std::function<void()> onClickForceAction);
  // Opens the game's page in the build's store through its store-page helper (IStorePages); without one
  // bound (tools, tests) it opens AppPageInMarket. A market without a store does nothing.
  void OpenAppPageInMarket() const;
  // The store page by market alone; empty for a market without a store.
  std::string AppPageInMarket() const;
  // The store's name in Persian.
  std::string GetMarketName() const;

  // Whether the map's state machine is in its splash state; the map splash sets it while it is up.
  bool IsMapInSplashState = false;

 private:
  ProjectData* _projectData = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
  IUpdateDataStore* _updateDataStore = nullptr;
  IUpdatePrompt* _updatePrompt = nullptr;
  const IStorePages* _storePages = nullptr;
};

}  // namespace tilvane::app
