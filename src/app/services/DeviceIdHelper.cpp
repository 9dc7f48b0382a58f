/*
 * Asks the device for its advertising identifier and falls back to the prefixed unique one when
 * the answer is empty or carries an error, or when no request can be made.
 */
#include "app/services/DeviceIdHelper.h"

#include <utility>

#include "app/services/IDeviceInfo.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void DeviceIdHelper::Inject(di::Injector& in) { in(_device); }

void DeviceIdHelper::GetGlobalUniqueId(std::function<void(std::string)> callback) const {
  GetGlobalUniqueId(*_device, std::move(callback));
}

std::string DeviceIdHelper::GetDeviceID() const { return _device->DeviceUniqueIdentifier(); }

void DeviceIdHelper::GetGlobalUniqueId(IDeviceInfo& device, std::function<void(std::string)> callback) {
  IDeviceInfo* asked = &device;
  // Holds the device by pointer, so the device must outlive a late answer.
  const auto fallback = [asked] { return std::string(DeviceIdPrefix) + asked->DeviceUniqueIdentifier(); };
  const bool requested = device.RequestAdvertisingIdentifier(
      [callback, fallback](const std::string& advertisingId, bool, const std::string& error) {
        if (!callback) return;
        callback(advertisingId.empty() || !error.empty() ? fallback() : advertisingId);
      });
  // The request took a copy of the callback, which leaves this one usable here.
  if (!requested && callback) callback(fallback());
}

}  // namespace tilvane::app
