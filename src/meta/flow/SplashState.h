// The map's splash, on the first visit of the map in a run: the splash runs its actions and, once the
// player has pressed play and it has faded out, the waiting referral rewards are shown one by one, and then
// the map goes to Default. Leaving does nothing.
#pragma once
#include "app/services/IStateEntity.h"
#include "meta/flow/MapSplash.h"
#include "platform/di/Injector.h"
#include "social/ReferralRewardClaimManager.h"

namespace tilvane::meta {

class MetaGameStateManager;

class SplashState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in) { in(_splashFactory)(_metaGameStateManager).Optional(_referralRewardClaimManager); }
  void Initialize() override;
  void Dispose() override {}

 private:
  MapSplashFactory* _splashFactory = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  social::ReferralRewardClaimManager* _referralRewardClaimManager = nullptr;
};

}  // namespace tilvane::meta
