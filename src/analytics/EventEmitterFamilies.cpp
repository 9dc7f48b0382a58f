/*
 * Registers the emitters of both analytics families in the dependency injection container.
 * AnalyticsEventEmitter heads the first with ten members, LiveOpsEventEmitter the second with
 * thirteen. The two heads are bound without a condition, while every member is bound under the
 * condition that it is injected into its own head. The function only registers, so it has to run
 * on a container before the emitters are requested from it.
 */
#include "analytics/EventEmitterFamilies.h"

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/BusinessEventEmitter.h"
#include "analytics/CatEventEmitter.h"
#include "analytics/ChainOfferEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/DesignEventEmitter.h"
#include "analytics/LiveOpsEventEmitter.h"
#include "analytics/LuckyBetEventEmitter.h"
#include "analytics/MedalRaceEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "analytics/MiniGameEventEmitter.h"
#include "analytics/MissionsEventEmitter.h"
#include "analytics/NLEventEmitter.h"
#include "analytics/NewSquidGameEventEmitter.h"
#include "analytics/ParrotEventEmitter.h"
#include "analytics/ProgressiveDiscountEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "analytics/RewardPassEventEmitter.h"
#include "analytics/RocketCannonEventEmitter.h"
#include "analytics/SeasonPassEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"
#include "analytics/SquidGameEventEmitter.h"
#include "analytics/TechnicalEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "platform/di/DiContainer.h"

namespace tilvane::analytics {

void BindEventEmitterFamilies(di::DiContainer& container) {
  // The head is bound under its interfaces as well as its own class, so callers can ask for
  // either. The members below have just their concrete class as a key.
  container.BindInterfacesAndSelfTo<AnalyticsEventEmitter>().AsSingle();
  // A class other than AnalyticsEventEmitter that asks for one of these members does not match the
  // condition. Giving it access takes a change to the binding, not just a new field.
  container.Bind<TutorialEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<MetaProgressEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<CoreGameEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<BusinessEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<ResourceEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<TechnicalEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  // DesignEventEmitter does not derive from IDesignEventEmitter, so it cannot turn up in the list
  // of services that it injects into itself.
  container.Bind<DesignEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<AdNetworkEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<SponsoringEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  container.Bind<MiniGameEventEmitter>().AsSingle().WhenInjectedInto<AnalyticsEventEmitter>();
  // The second family starts here. A new live event needs a binding below with LiveOpsEventEmitter
  // as its target; naming the other head would leave this one without it.
  container.BindInterfacesAndSelfTo<LiveOpsEventEmitter>().AsSingle();
  container.Bind<NLEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<SeasonPassEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<RewardPassEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<ChainOfferEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<CatEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<ProgressiveDiscountEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<LuckyBetEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<MissionsEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<RocketCannonEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<ParrotEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  // This class and NewSquidGameEventEmitter on the next line are separate types, so each needs a
  // binding of its own.
  container.Bind<SquidGameEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<NewSquidGameEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
  container.Bind<MedalRaceEventEmitter>().AsSingle().WhenInjectedInto<LiveOpsEventEmitter>();
}

}  // namespace tilvane::analytics
