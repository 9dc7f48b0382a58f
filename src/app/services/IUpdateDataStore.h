// Where the update prompt's figures persist: the server's update record and the version code of the build
// that ran last, both in the saved network data. The data store sits above this library, so the
// composition hands in this front; the record itself passes through it unopened.
#pragma once
#include <functional>

namespace tilvane::storage {
struct UpdateData;
}

namespace tilvane::app {

class IUpdateDataStore {
 public:
  virtual ~IUpdateDataStore() = default;
  [[nodiscard]] virtual int NewestVersionCode() const = 0;
  [[nodiscard]] virtual int PromptLastSupportedVersionCode() const = 0;
  [[nodiscard]] virtual int LastInstalledVersionCode() const = 0;
  virtual void SetLastInstalledVersionCode(int versionCode) = 0;
  virtual void StoreUpdateData(const storage::UpdateData& data) = 0;
};

// The update prompt's popup: `updateAction` runs when the player taps update, `onComplete` when the popup
// is left. A forced prompt cannot be dismissed.
class IUpdatePrompt {
 public:
  virtual ~IUpdatePrompt() = default;
  virtual void Show(std::function<void()> updateAction, std::function<void()> onComplete, bool isForced) = 0;
};

}  // namespace tilvane::app
