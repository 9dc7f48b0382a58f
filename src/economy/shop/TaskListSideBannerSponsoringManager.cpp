#include "economy/shop/TaskListSideBannerSponsoringManager.h"

namespace tilvane::economy {

void TaskListSideBannerSponsoringManager::Initialize() {}
void TaskListSideBannerSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
