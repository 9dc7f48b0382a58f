// Finds the country of the device's public IP address. The lookup runs as a routine of the coroutine
// handler and answers on the main thread.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "app/services/IIPLocationService.h"
#include "app/services/IPInfo.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

class CoroutineHandler;

class LocationHelper {
 public:
  static constexpr const char* GeolocationPath = "/json/";

  // The lookup service is the platform's when one is bound; headless runs use the stand-in without network.
  void Inject(di::Injector& in);

  // Starts the lookup and returns at once; the callback receives nothing when the lookup failed.
  void GetLocationInfo(std::function<void(std::optional<IPInfo>)> onLocationInfoReceived);

 private:
  async::Task<> LookUp(std::function<void(std::optional<IPInfo>)> onLocationInfoReceived);

  CoroutineHandler* _coroutineHandler = nullptr;
  IIPLocationService* _service = nullptr;
  HeadlessIPLocationService _headless;
};

}  // namespace tilvane::app
