// The analytics family of the progressive discount: every operation is passed, with its arguments as they are, to each
// service bound for IProgressiveDiscountEventEmitter in binding order. A service's error stops the pass and is logged; the
// caller never sees it.
#pragma once
#include <vector>
#include <string>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IProgressiveDiscountEventEmitter;

class ProgressiveDiscountEventEmitter {
 public:
  void Inject(di::Injector& in);

  void OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber);
  void OnStart(int discountPercentage, int segmentNumber);
  void OnFinish(int currentEventStep, int discountPercentage, int segmentNumber);

 private:
  std::vector<IProgressiveDiscountEventEmitter*> _eventEmitters;
};

}  // namespace tilvane::analytics
