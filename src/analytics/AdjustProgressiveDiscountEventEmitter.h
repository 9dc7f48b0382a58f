// Adjust's events of the progressive discount: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/IProgressiveDiscountEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaProgressiveDiscountEvent;

class AdjustProgressiveDiscountEventEmitter final : public IProgressiveDiscountEventEmitter {
 public:
  AdjustProgressiveDiscountEventEmitter() = default;
  AdjustProgressiveDiscountEventEmitter(AdjustEventHelper& helper, NuvelaProgressiveDiscountEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) override;
  void OnStart(int discountPercentage, int segmentNumber) override;
  void OnFinish(int currentEventStep, int discountPercentage, int segmentNumber) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaProgressiveDiscountEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
