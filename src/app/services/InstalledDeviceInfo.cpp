/*
 * Answers from memory first, then from the stored file, and only then makes a new identifier, so
 * one object gives the same value for the whole run.
 */
#include "app/services/InstalledDeviceInfo.h"

#include <fstream>

#include "app/services/LogHelper.h"
#include "platform/crypto/Uuid.h"
#include "platform/device/Application.h"

namespace tilvane::app {

std::string InstalledDeviceInfo::DeviceUniqueIdentifier() const {
  if (!_deviceId.empty()) return _deviceId;
  const auto path = device::Application::PersistentDataPath() / FileName;
  std::string stored;
  // getline drops the newline written below, so a stored UUID measures exactly 36 characters: 32
  // lower-case hex digits and 4 dashes.
  if (std::ifstream in(path); in) std::getline(in, stored);
  // Only a well-formed identifier is reused; anything else is replaced.
  if (stored.size() == 36 && stored.find_first_not_of("0123456789abcdef-") == std::string::npos) {
    _deviceId = stored;
    return _deviceId;
  }
  _deviceId = crypto::Uuid::NewUuid();
  // Written beside the real file, so the rename stays within one folder and a failed write leaves
  // the old file untouched.
  const auto temporary = path.string() + ".new";
  std::error_code error;
  if (std::ofstream out(temporary, std::ios::trunc); out << _deviceId << '\n' && out.flush()) {
    out.close();
    std::filesystem::rename(temporary, path, error);  // whole or not at all
  } else {
    error = std::make_error_code(std::errc::io_error);
  }
  if (error) LogHelper::WriteWarning("[InstalledDeviceInfo]: The device id could not be stored; it lasts for this run.");
  return _deviceId;
}

}  // namespace tilvane::app
