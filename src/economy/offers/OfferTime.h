// The moment the offers count from: the server's time once it is known, else the device clock (UTC), as
// Unix seconds. Every time stamp the offers store in OfferData is in Unix seconds.
#pragma once
#include <cstdint>

namespace tilvane::app {
class ServerTimeManager;
}

namespace tilvane::economy {

std::int64_t OfferNowUnixSeconds(app::ServerTimeManager* serverTime);

}  // namespace tilvane::economy
