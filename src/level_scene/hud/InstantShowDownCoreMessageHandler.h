// The instant showdown's message at the level's goal stage: priority 1; it applies while the event is
// active, the level is played in a context the event counts (IsEventActiveInContext) and a duel is running
// (InCompetition); it shows the duel message, which tells the queue when it is done. Scene-scoped.
#pragma once
#include "level_scene/CoreMessageHandler.h"
#include "level_scene/hud/InstantShowDownMessageController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreMessageExhibitionsManager;

class InstantShowDownCoreMessageHandler final : public CoreMessageHandler {
 public:
  using Interfaces = di::Interfaces<CoreMessageHandler>;
  void Inject(di::Injector& in);

  std::int32_t GetPriority() const override { return 1; }
  CoreMessageStage GetStage() const override { return CoreMessageStage::LevelTarget; }
  bool CheckCondition() const override;
  void Execute() override;

 private:
  live_events::InstantShowDownManager* _manager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  InstantShowDownMessageController::Factory* _factory = nullptr;
  CoreMessageExhibitionsManager* _messages = nullptr;
};

}  // namespace tilvane::level
