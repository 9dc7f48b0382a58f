// Opens the NL event by itself: first of all right after its activation scenario, else when it asks to.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "meta/flow/NLMetaManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class OpenNLActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_nLMetaManager)(_nLManager); }

  bool ShouldRun() override { return _nLMetaManager->ShouldOpenNL() || _nLManager->IsScenarioJustShown; }
  std::int32_t GetPriority() override { return _nLManager->IsScenarioJustShown ? 50 : 1; }

 protected:
  void OnRun() override {
    _nLMetaManager->OpenNL();
  }

 private:
  NLMetaManager* _nLMetaManager = nullptr;
  live_events::NLManager* _nLManager = nullptr;
};

}  // namespace tilvane::meta
