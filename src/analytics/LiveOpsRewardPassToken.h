// The attribution service's live-ops event token of the reward pass. It is a setting (sdk.json
// "liveOpsRewardPassToken", or the environment variable TILVANE_LIVEOPS_REWARD_PASS_TOKEN), never a value in
// code, and it is never logged.
#pragma once
#include <string>

#include "app/config/Settings.h"

namespace tilvane::analytics {

inline std::string LiveOpsRewardPassToken() {
  return app::Settings::GetString("sdk", "liveOpsRewardPassToken", "TILVANE_LIVEOPS_REWARD_PASS_TOKEN").value_or("");
}

}  // namespace tilvane::analytics
