/*
 * Makes two requests in turn within one routine, the public address and then the location for it,
 * and hands the parsed result to the callback.
 */
#include "app/services/LocationHelper.h"

#include <stdexcept>
#include <utility>

#include "app/services/CoroutineHandler.h"

namespace tilvane::app {

void LocationHelper::Inject(di::Injector& in) { in(_coroutineHandler).Optional(_service); }

void LocationHelper::GetLocationInfo(std::function<void(std::optional<IPInfo>)> onLocationInfoReceived) {
  if (_coroutineHandler == nullptr) throw std::logic_error("[LocationHelper]: used before it was injected");
  _coroutineHandler->FireCoroutine(LookUp(std::move(onLocationInfoReceived)));
}

// The callback is taken by value, so it lives in the routine after GetLocationInfo has returned.
// The helper must live as long, since the service may be its own member _headless.
async::Task<> LocationHelper::LookUp(std::function<void(std::optional<IPInfo>)> onLocationInfoReceived) {
  IIPLocationService& service = _service != nullptr ? *_service : _headless;
  // Transport results are not inspected: a failed request gives a body that does not parse.
  const std::string address = co_await service.GetPublicAddress();
  const std::string body = co_await service.GetGeolocation(std::string(GeolocationPath) + address);
  std::optional<IPInfo> info = IPInfo::Parse(body);
  if (onLocationInfoReceived) onLocationInfoReceived(std::move(info));
}

}  // namespace tilvane::app
