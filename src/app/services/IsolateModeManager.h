// Isolate mode turns paid features off for players in some regions. It is decided at start-up from the
// device's time zone and again when the country of the device's public IP address is known; once on, it
// stays on for the run. The foreign edition blocks the primary purchase channel, the domestic edition
// switches the whole shop off (through IIsolateModeTargets, which the shop implements).
#pragma once
#include <optional>

#include "app/services/IPInfo.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {

struct BuildConfigs;
class IIsolateModeTargets;
class LocationHelper;

class IsolateModeManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);

  // Once: the time-zone decision, then the IP lookup.
  void Initialize() override;
  // False on this platform (a test plays an iOS build through an override); initialises the manager when
  // asked before the container did.
  virtual bool IsIOSIsolateModeActive();
  // Switches isolate mode on (also the cheat panel's way in): the foreign edition blocks the primary store
  // purchase, the domestic one marks general isolate mode and switches the shop off.
  void ActiveIsolateMode();

  // The time-zone decision for a build, also asked by the start-up screen before any context exists.
  static bool IsGeneralIsolateModeConditionsMet(const BuildConfigs& config);
  // GooglePlay in either edition, Dev in the foreign one.
  static bool IsIsolateModeActiveInMarket(const BuildConfigs& config);
  static bool IsIsolatedRegion(const BuildConfigs& config);
  bool IsIsolatedIp(const std::optional<IPInfo>& info) const;
  void GetIpInfo();
  void OnIpInfoReceived(const std::optional<IPInfo>& info);

  bool IsGeneralIsolateModeActive = false;
  bool IsIsolateModeActive = false;

 private:
  BuildConfigs* _buildConfigs = nullptr;
  LocationHelper* _locationHelper = nullptr;
  IIsolateModeTargets* _targets = nullptr;
  bool _isInitialized = false;
  bool _isIOSIsolateModeActive = false;
};

}  // namespace tilvane::app
