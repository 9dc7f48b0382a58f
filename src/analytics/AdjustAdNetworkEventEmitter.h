// Adjust's rewarded-advert events (a completed advert with its reward): each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/IAdNetworkEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaAdNetworkEvent;

// OnAdClicked, OnAdFailedFailedToShow and OnAdShow have no override here, so those calls reach the
// interface's own versions and send nothing through this class's helper.
class AdjustAdNetworkEventEmitter final : public IAdNetworkEventEmitter {
 public:
  // Leaves the three pointers null; Inject must fill them before an event arrives, as the
  // operations dereference them unchecked.
  AdjustAdNetworkEventEmitter() = default;
  AdjustAdNetworkEventEmitter(AdjustEventHelper& helper, NuvelaAdNetworkEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnAdReady(storage::AdZone adZone) override;
  void OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  void OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) override;
  void OnAdNotAvailable(storage::AdZone adZone) override;
  void OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward, storage::AdNetwork adNetwork) override;

 private:
  // Borrowed, not owned: the class never deletes these, so their targets must outlive it.
  AdjustEventHelper* _helper = nullptr;
  NuvelaAdNetworkEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
