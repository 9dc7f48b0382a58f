// The analytics facade with one recording service (named "Adjust") behind each family the level scene reports
// to, recording each call by its operation into a recorder the test holds.
#pragma once
#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/RecordedAdNetworkEventEmitter.h"
#include "analytics/RecordedCoreGameEventEmitter.h"
#include "analytics/RecordedMiniGameEventEmitter.h"
#include "analytics/RecordedResourceEventEmitter.h"
#include "analytics/RecordedSponsoringEventEmitter.h"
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
#include "platform/services/AnalyticsRecorder.h"

namespace tilvane::level::testing {

// The base class takes its service name as a constructor argument, while the
// To<RecordedCoreGame>() binding below names only a type. Fixing "Adjust" in a default constructor
// closes that gap, and the four wrappers that follow do the same for their families. Giving a
// wrapper a constructor parameter would leave its binding with nothing to pass.
struct RecordedCoreGame final : analytics::RecordedCoreGameEventEmitter {
  RecordedCoreGame() : RecordedCoreGameEventEmitter("Adjust") {}
};
struct RecordedAdNetwork final : analytics::RecordedAdNetworkEventEmitter {
  RecordedAdNetwork() : RecordedAdNetworkEventEmitter("Adjust") {}
};
struct RecordedMiniGame final : analytics::RecordedMiniGameEventEmitter {
  RecordedMiniGame() : RecordedMiniGameEventEmitter("Adjust") {}
};
struct RecordedResource final : analytics::RecordedResourceEventEmitter {
  RecordedResource() : RecordedResourceEventEmitter("Adjust") {}
};
struct RecordedSponsoring final : analytics::RecordedSponsoringEventEmitter {
  RecordedSponsoring() : RecordedSponsoringEventEmitter("Adjust") {}
};

// The recorder comes from the caller instead of being made by the container, so a test can hold it
// and read the recorded operations without resolving anything. Keep it alive for as long as the
// container and the emitters are in use.
inline void BindAnalytics(di::DiContainer& c, services::AnalyticsRecorder& recorder) {
  c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
  // The concrete emitters are bound as themselves, with no To<> redirecting them. A family without
  // a recording wrapper, such as TutorialEventEmitter, is still bound so that code asking for it
  // can be built.
  c.Bind<analytics::AnalyticsEventEmitter>().AsSingle();
  c.Bind<analytics::TutorialEventEmitter>().AsSingle();
  c.Bind<analytics::MetaProgressEventEmitter>().AsSingle();
  c.Bind<analytics::CoreGameEventEmitter>().AsSingle();
  c.Bind<analytics::BusinessEventEmitter>().AsSingle();
  c.Bind<analytics::ResourceEventEmitter>().AsSingle();
  c.Bind<analytics::TechnicalEventEmitter>().AsSingle();
  c.Bind<analytics::DesignEventEmitter>().AsSingle();
  c.Bind<analytics::AdNetworkEventEmitter>().AsSingle();
  c.Bind<analytics::SponsoringEventEmitter>().AsSingle();
  c.Bind<analytics::MiniGameEventEmitter>().AsSingle();
  c.Bind<analytics::LiveOpsEventEmitter>().AsSingle();
  c.Bind<analytics::NLEventEmitter>().AsSingle();
  c.Bind<analytics::SeasonPassEventEmitter>().AsSingle();
  c.Bind<analytics::RewardPassEventEmitter>().AsSingle();
  c.Bind<analytics::ChainOfferEventEmitter>().AsSingle();
  c.Bind<analytics::CatEventEmitter>().AsSingle();
  c.Bind<analytics::ProgressiveDiscountEventEmitter>().AsSingle();
  c.Bind<analytics::LuckyBetEventEmitter>().AsSingle();
  c.Bind<analytics::MissionsEventEmitter>().AsSingle();
  c.Bind<analytics::RocketCannonEventEmitter>().AsSingle();
  c.Bind<analytics::ParrotEventEmitter>().AsSingle();
  c.Bind<analytics::SquidGameEventEmitter>().AsSingle();
  c.Bind<analytics::NewSquidGameEventEmitter>().AsSingle();
  c.Bind<analytics::MedalRaceEventEmitter>().AsSingle();
  // These bindings supply the services, as opposed to the facades above: CoreGameEventEmitter is
  // bound as itself, while ICoreGameEventEmitter, one letter longer, leads to the recording
  // wrapper. Both bindings are needed for a report to go through the facade to a service. Just
  // these five families get a service here, so a test that expects calls recorded for another
  // family needs a new wrapper and a matching line here.
  c.Bind<analytics::ICoreGameEventEmitter>().To<RecordedCoreGame>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<RecordedAdNetwork>().AsSingle();
  c.Bind<analytics::IMiniGameEvenEmitter>().To<RecordedMiniGame>().AsSingle();
  c.Bind<analytics::IResourceEventEmitter>().To<RecordedResource>().AsSingle();
  c.Bind<analytics::ISponsoringEventEmitter>().To<RecordedSponsoring>().AsSingle();
}

}  // namespace tilvane::level::testing
