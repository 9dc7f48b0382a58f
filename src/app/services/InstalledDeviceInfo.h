// The desktop's device: its unique identifier is a random UUID made on the first request and kept in the
// data folder ("device-id"), so it is stable for the installation and gone with it (two installations on
// one machine are two devices). A file that cannot be read or written leaves an identifier for this run
// only (logged). A desktop has no advertising identifier: the request cannot be made.
#pragma once
#include <string>

#include "app/services/IDeviceInfo.h"

namespace tilvane::app {

class InstalledDeviceInfo final : public IDeviceInfo {
 public:
  static constexpr const char* FileName = "device-id";

  std::string DeviceUniqueIdentifier() const override;
  std::string DeviceModel() const override { return "Desktop"; }
  std::string OperatingSystem() const override { return "Linux"; }
  bool RequestAdvertisingIdentifier(AdvertisingIdCallback) override { return false; }

 private:
  mutable std::string _deviceId;
};

}  // namespace tilvane::app
