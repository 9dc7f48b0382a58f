// Application-wide object of friends and referral.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::social {

class FriendHeartExchangeManager {
};

}  // namespace tilvane::social
