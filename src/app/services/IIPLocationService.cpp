/*
 * Answers both lookup requests with an empty string, in coroutines that finish without waiting for
 * anything.
 */
#include "app/services/IIPLocationService.h"

namespace tilvane::app {

async::Task<std::string> HeadlessIPLocationService::GetPublicAddress() { co_return std::string(); }

async::Task<std::string> HeadlessIPLocationService::GetGeolocation(std::string) { co_return std::string(); }

}  // namespace tilvane::app
