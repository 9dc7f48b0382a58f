// The facade through which features reach the analytics event families; the family emitters are bound
// for it alone.
// The families' events arrive with analytics.
#pragma once

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class TutorialEventEmitter;
class MetaProgressEventEmitter;
class CoreGameEventEmitter;
class BusinessEventEmitter;
class ResourceEventEmitter;
class TechnicalEventEmitter;
class DesignEventEmitter;
class AdNetworkEventEmitter;
class SponsoringEventEmitter;
class MiniGameEventEmitter;
class LiveOpsEventEmitter;

// Groups the event families behind one injected object, so a feature needs a single dependency to
// report anything. It adds no logic of its own: an accessor hands out the family, and the family
// does the sending. The families are only declared here, so a caller must include the header of
// the family it uses.
class AnalyticsEventEmitter {
 public:
  // Must run before the first accessor call, because it is what fills the pointers below.
  void Inject(di::Injector& in);

  // This and the accessors below dereference their pointer without a check. They are const yet
  // return a mutable family, since the constness covers the pointer and not the object behind it.
  TutorialEventEmitter& Tutorial() const { return *_tutorialEventEmitter; }
  MetaProgressEventEmitter& MetaProgress() const { return *_metaProgressEventEmitter; }
  CoreGameEventEmitter& CoreGame() const { return *_coreGameEventEmitter; }
  BusinessEventEmitter& Business() const { return *_businessEventEmitter; }
  ResourceEventEmitter& Resource() const { return *_resourceEventEmitter; }
  TechnicalEventEmitter& Technical() const { return *_technicalEventEmitter; }
  DesignEventEmitter& Design() const { return *_designEventEmitter; }
  AdNetworkEventEmitter& AdNetwork() const { return *_adNetworkEventEmitter; }
  SponsoringEventEmitter& Sponsoring() const { return *_sponsoringEventEmitter; }
  MiniGameEventEmitter& MiniGame() const { return *_miniGameEventEmitter; }
  LiveOpsEventEmitter& LiveOps() const { return *_liveOpsEventEmitter; }

 private:
  // Borrowed, as are the other families: nothing here deletes them.
  TutorialEventEmitter* _tutorialEventEmitter = nullptr;
  MetaProgressEventEmitter* _metaProgressEventEmitter = nullptr;
  CoreGameEventEmitter* _coreGameEventEmitter = nullptr;
  BusinessEventEmitter* _businessEventEmitter = nullptr;
  ResourceEventEmitter* _resourceEventEmitter = nullptr;
  TechnicalEventEmitter* _technicalEventEmitter = nullptr;
  DesignEventEmitter* _designEventEmitter = nullptr;
  AdNetworkEventEmitter* _adNetworkEventEmitter = nullptr;
  SponsoringEventEmitter* _sponsoringEventEmitter = nullptr;
  MiniGameEventEmitter* _miniGameEventEmitter = nullptr;
  LiveOpsEventEmitter* _liveOpsEventEmitter = nullptr;
};

}  // namespace tilvane::analytics
