/*
 * Takes the bundle adapter from injection; the templates using it are in the header.
 */
#include "server/RemoteContentLoadingManager.h"

#include "platform/di/Injector.h"

namespace tilvane::server {

void RemoteContentLoadingManager::Inject(di::Injector& in) { in(_bundleContentAdapter); }

}  // namespace tilvane::server
