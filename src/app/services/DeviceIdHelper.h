// A stable identifier of the device: the advertising identifier when the device gives one, else
// "DEVICE_ID_" followed by the device's unique identifier (tracking refused, an error, or no way to ask).
#pragma once
#include <functional>
#include <string>

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class IDeviceInfo;

class DeviceIdHelper {
 public:
  static constexpr const char* DeviceIdPrefix = "DEVICE_ID_";

  DeviceIdHelper() = default;
  explicit DeviceIdHelper(IDeviceInfo& device) : _device(&device) {}
  void Inject(di::Injector& in);

  // Calls `callback` (when set) once the answer is known: at once when the device cannot be asked.
  void GetGlobalUniqueId(std::function<void(std::string)> callback) const;
  std::string GetDeviceID() const;

  // The shared rule, for LogicUtility too.
  static void GetGlobalUniqueId(IDeviceInfo& device, std::function<void(std::string)> callback);

 private:
  IDeviceInfo* _device = nullptr;
};

}  // namespace tilvane::app
