// What the game asks of the device itself: its unique identifier, its model and system, and the
// advertising identifier, which the device answers asynchronously (or refuses when tracking is off).
// The composition binds the recorded stand-in below until a real device layer exists.
#pragma once
#include <functional>
#include <string>
#include <utility>

namespace tilvane::app {

class IDeviceInfo {
 public:
  // `advertisingId` is empty when tracking is refused; `error` is empty when the device answered.
  using AdvertisingIdCallback =
      std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

  virtual ~IDeviceInfo() = default;
  [[nodiscard]] virtual std::string DeviceUniqueIdentifier() const = 0;
  [[nodiscard]] virtual std::string DeviceModel() const = 0;
  [[nodiscard]] virtual std::string OperatingSystem() const = 0;
  // False when the request cannot be made at all; then `callback` is never called.
  virtual bool RequestAdvertisingIdentifier(AdvertisingIdCallback callback) = 0;
};

// The device of headless runs and tests: fixed answers that a test sets. The advertising identifier is
// answered at once unless `answerLater` holds it until `AnswerAdvertisingId`.
class RecordedDeviceInfo final : public IDeviceInfo {
 public:
  std::string deviceUniqueIdentifier = "headless-device";
  std::string deviceModel = "Desktop";
  std::string operatingSystem = "Linux";
  std::string advertisingId;
  std::string advertisingError;
  bool canRequestAdvertisingId = true;
  bool answerLater = false;

  std::string DeviceUniqueIdentifier() const override { return deviceUniqueIdentifier; }
  std::string DeviceModel() const override { return deviceModel; }
  std::string OperatingSystem() const override { return operatingSystem; }

  bool RequestAdvertisingIdentifier(AdvertisingIdCallback callback) override {
    if (!canRequestAdvertisingId) return false;
    _pending = std::move(callback);
    if (!answerLater) AnswerAdvertisingId();
    return true;
  }

  // Answers the pending request with the fields above.
  void AnswerAdvertisingId() {
    AdvertisingIdCallback callback = std::move(_pending);
    _pending = nullptr;
    if (callback) callback(advertisingId, !advertisingId.empty(), advertisingError);
  }

 private:
  AdvertisingIdCallback _pending;
};

}  // namespace tilvane::app
