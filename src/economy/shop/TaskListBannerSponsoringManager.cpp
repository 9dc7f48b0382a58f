#include "economy/shop/TaskListBannerSponsoringManager.h"

namespace tilvane::economy {

void TaskListBannerSponsoringManager::Initialize() {}
void TaskListBannerSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
