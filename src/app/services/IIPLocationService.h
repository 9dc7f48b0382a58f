// The two requests of the IP-geolocation lookup: the device's public address from an echo service, then the
// geolocation service's reply about it. Failures answer an empty body; the caller reads what it gets.
#pragma once
#include <string>

#include "platform/async/Task.h"

namespace tilvane::app {

class IIPLocationService {
 public:
  virtual ~IIPLocationService() = default;
  // The public address as plain text (HTTPS GET of the echo service).
  virtual async::Task<std::string> GetPublicAddress() = 0;
  // The geolocation service's reply body for `path` ("/json/" and the address; HTTP GET).
  virtual async::Task<std::string> GetGeolocation(std::string path) = 0;
};

// Headless runs and tests: no network, every request answers an empty body, so the lookup finds nothing.
class HeadlessIPLocationService final : public IIPLocationService {
 public:
  async::Task<std::string> GetPublicAddress() override;
  async::Task<std::string> GetGeolocation(std::string path) override;
};

}  // namespace tilvane::app
