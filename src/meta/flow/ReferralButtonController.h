// The HUD's referral button. The HUD shows it from level 4 on, decided when the HUD is built; its tap comes
// with the referral feature.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::meta {

class ReferralButtonController final : public engine::Component {};

}  // namespace tilvane::meta
