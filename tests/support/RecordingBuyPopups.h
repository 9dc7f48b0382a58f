// The shop's buy popups as a test sees them: each popup asked for is recorded with its level context and
// none is shown; the purchase is completed by hand through `pending`. The container makes its own recipe,
// `RecordingBuyPopups::Forwarding`, which hands each request to the recorder alive at the time.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "app/config/ResourceType.h"
#include "app/config/CoreLevelContext.h"
#include "economy/screens/BuyItemPopupController.h"
#include "platform/di/Injector.h"

namespace tilvane::testing {

class RecordingBuyPopups final : public economy::BuyItemPopupController::Factory::Recipe {
 public:
  class Forwarding;

  RecordingBuyPopups() { _current = this; }
  ~RecordingBuyPopups() override {
    if (_current == this) _current = nullptr;
  }
  RecordingBuyPopups(const RecordingBuyPopups&) = delete;
  RecordingBuyPopups& operator=(const RecordingBuyPopups&) = delete;

  economy::BuyItemPopupController* Create(app::ResourceType type, app::CoreLevelContext context,
                                          std::function<void()> onComplete) override {
    asked.push_back(type);
    contexts.push_back(context);
    pending = std::move(onComplete);
    return nullptr;
  }

  std::vector<app::ResourceType> asked;
  std::vector<app::CoreLevelContext> contexts;
  std::function<void()> pending;

 private:
  static inline RecordingBuyPopups* _current = nullptr;
};

class RecordingBuyPopups::Forwarding final : public economy::BuyItemPopupController::Factory::Recipe {
 public:
  void Inject(di::Injector&) {}
  economy::BuyItemPopupController* Create(app::ResourceType type, app::CoreLevelContext context,
                                          std::function<void()> onComplete) override {
    return _current->Create(type, context, std::move(onComplete));
  }
};

}  // namespace tilvane::testing
