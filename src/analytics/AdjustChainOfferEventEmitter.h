// Adjust's events of the chain offer: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/IChainOfferEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaChainOfferEvent;

class AdjustChainOfferEventEmitter final : public IChainOfferEventEmitter {
 public:
  AdjustChainOfferEventEmitter() = default;
  AdjustChainOfferEventEmitter(AdjustEventHelper& helper, NuvelaChainOfferEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnPurchase(const std::string& sku, int bundleIndex) override;
  void OnMapItemClaimed(const std::string& itemName) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaChainOfferEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
