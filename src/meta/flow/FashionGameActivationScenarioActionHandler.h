// Plays the fashion game's activation scenario, which runs as a task of the map.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "meta/flow/FashionGameMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class FashionGameActivationScenarioActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_fashionGameMetaManager); }

  bool ShouldRun() override { return _fashionGameMetaManager->ShouldPlayActivationScenario(); }
  std::int32_t GetPriority() override { return 4; }

 protected:
  void OnRun() override {
    _fashionGameMetaManager->StartActivationScenario();
  }

 private:
  FashionGameMetaManager* _fashionGameMetaManager = nullptr;
};

}  // namespace tilvane::meta
