/*
 * Fills the family's thirteen emitter pointers from the injector, after which the accessors in the
 * header can hand them out.
 */
#include "analytics/LiveOpsEventEmitter.h"

#include "analytics/NLEventEmitter.h"
#include "analytics/SeasonPassEventEmitter.h"
#include "analytics/RewardPassEventEmitter.h"
#include "analytics/ChainOfferEventEmitter.h"
#include "analytics/CatEventEmitter.h"
#include "analytics/ProgressiveDiscountEventEmitter.h"
#include "analytics/LuckyBetEventEmitter.h"
#include "analytics/MissionsEventEmitter.h"
#include "analytics/RocketCannonEventEmitter.h"
#include "analytics/ParrotEventEmitter.h"
#include "analytics/SquidGameEventEmitter.h"
#include "analytics/NewSquidGameEventEmitter.h"
#include "analytics/MedalRaceEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void LiveOpsEventEmitter::Inject(di::Injector& in) {
  // A new live event needs its pointer added to this chain as well as to the header; a member left
  // out stays null, and its accessor would dereference that null pointer.
  in(_nLEventEmitter)(_seasonPassEventEmitter)(_rewardPassEventEmitter)(_chainOfferEventEmitter)(_catEventEmitter)(_progressiveDiscountEventEmitter)(_luckyBetEventEmitter)(_missionsEventEmitter)(_rocketCannonEventEmitter)(_parrotEventEmitter)(_squidGameEventEmitter)(_newSquidGameEventEmitter)(_medalRaceEventEmitter);
}

}  // namespace tilvane::analytics
