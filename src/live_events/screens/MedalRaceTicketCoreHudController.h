// The medal race's tickets in a level's heads-up display: outside an active medal-race level the view
// removes itself; in one it shows the tickets a win of the level's difficulty pays with the chosen booster
// (MedalRaceManager::CalculateMedalRaceTickets). The level scene tells it the level's difficulty once its
// level is built. Main thread only.
#pragma once
#include "app/config/LevelDifficulty.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::live_events {

class MedalRaceManager;

class MedalRaceTicketCoreHudController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* ticketText = nullptr;

  // False when the view removed itself (no active medal-race level).
  bool Setup(app::LevelDifficulty difficulty);

 private:
  MedalRaceManager* _medalRaceManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

}  // namespace tilvane::live_events
