#include "platform/backend/BackendTypes.h"

#include "platform/core/Clock.h"

namespace tilvane::backend {

bool Session::IsExpired() const { return HasExpired(core::Clock::Current().UnixSeconds()); }

}  // namespace tilvane::backend
