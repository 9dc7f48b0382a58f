#include "economy/shop/VideoAdSponsoringManager.h"

namespace tilvane::economy {

void VideoAdSponsoringManager::Initialize() {}
void VideoAdSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
