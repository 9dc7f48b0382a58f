/*
 * Converts credential kinds to and from their protocol names, and checks a session's expiry on the
 * game's clock.
 */
#include "platform/backend/BackendTypes.h"

#include "platform/core/Clock.h"

namespace tilvane::backend {

namespace {
// The order must match CredentialKind, whose value is the index here.
constexpr const char* kKindNames[] = {"custom", "device", "email", "google"};
}

const char* CredentialKindName(CredentialKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<CredentialKind> CredentialKindNamed(std::string_view name) {
  for (int i = 0; i < 4; ++i)
    if (name == kKindNames[i]) return static_cast<CredentialKind>(i);
  return std::nullopt;
}

bool Session::IsExpired() const { return HasExpired(core::Clock::Current().UnixSeconds()); }

}  // namespace tilvane::backend
