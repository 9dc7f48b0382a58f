// The device's unique identifier: a random UUID made on the first request and kept in the data folder
// ("device-id"), so it is stable for the installation and gone with it. A file that cannot be read or
// written leaves an identifier for this run only (logged).
#pragma once
#include <string>

namespace tilvane::app {

class DeviceIdHelper {
 public:
  static constexpr const char* FileName = "device-id";

  const std::string& GetDeviceUniqueIdentifier();

 private:
  std::string _deviceId;
};

}  // namespace tilvane::app
