// A one-time repair of saved data that an earlier build damaged. It runs when the build's version code is
// in [MinVersionCode, MaxVersionCode], it has not run on this device yet, and the data needs it; a fix
// whose data is sound is not recorded and is tried again at the next start.
#pragma once

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

struct BuildConfigs;
class IHotFixPlayerData;

class HotFixAction {
 public:
  virtual ~HotFixAction() = default;

  void Inject(di::Injector& in);
  // Made directly (tests); both must outlive the fix.
  void Use(IHotFixPlayerData& playerData, const BuildConfigs& buildConfigs);

  [[nodiscard]] virtual int ActionId() const { return 0; }
  [[nodiscard]] virtual int MinVersionCode() const { return 0; }
  [[nodiscard]] virtual int MaxVersionCode() const { return 0; }

  // Performs the repair and records it when both conditions hold. A throwing repair is not recorded.
  void CheckConditionAndPerformAction();
  [[nodiscard]] bool HasGeneralCondition() const;
  void SaveActionId();

 protected:
  virtual void PerformAction() = 0;
  [[nodiscard]] virtual bool HasActionCondition() const = 0;

  IHotFixPlayerData* _playerPrefsManager = nullptr;
  const BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
