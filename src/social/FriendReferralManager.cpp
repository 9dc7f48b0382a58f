#include "social/FriendReferralManager.h"

namespace tilvane::social {

void FriendReferralManager::Initialize() {}

}  // namespace tilvane::social
