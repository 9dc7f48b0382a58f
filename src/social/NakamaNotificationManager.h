// Application-wide object of friends and referral.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::social {

class NakamaNotificationManager {
};

}  // namespace tilvane::social
