// Marks the referral code field of the enter-code popup, for whatever looks for it in the view (a tutorial's
// pointer, a test). It has no behaviour of its own.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::social {

class ReferralCodeInputController final : public engine::Component {};

}  // namespace tilvane::social
