/*
 * Creates the splash and, when it reports its end, moves the map to Default: through the referral
 * manager, which receives the state change as a callback, or directly when none is bound.
 */
#include "meta/flow/SplashState.h"

#include "meta/flow/MetaGameStateManager.h"
#include "social/ReferralRewardClaimManager.h"

namespace tilvane::meta {

void SplashState::Initialize() {
  IMapSplash* splash = _splashFactory->Create();
  // The splash raises this once, as it destroys itself.
  splash->AddOnSplashFinished([this] {
    // The callback copies this pointer and not `this`, so it does not need the state object later.
    MetaGameStateManager* states = _metaGameStateManager;
    auto toDefault = [states] { states->ChangeState(MetaSceneState::Default); };
    if (_referralRewardClaimManager)
      _referralRewardClaimManager->TryClaimOneReward(toDefault);
    else
      toDefault();
  });
}

}  // namespace tilvane::meta
