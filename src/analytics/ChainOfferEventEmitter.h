// The analytics family of the chain offer: every operation is passed, with its arguments as they are, to each
// service bound for IChainOfferEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>
#include <string>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IChainOfferEventEmitter;

class ChainOfferEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnStart();
  void OnFinish();
  void OnPurchase(const std::string& sku, int bundleIndex);
  void OnMapItemClaimed(const std::string& itemName);

 private:
  std::vector<IChainOfferEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
