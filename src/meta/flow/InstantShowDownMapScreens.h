// The map scene's side of what the instant showdown asks (live_events::IInstantShowDownMap): closing the
// event's popup when the event ends. It attaches itself to the manager for the scene's lifetime.
#pragma once
#include "live_events/instant_showdown/IInstantShowDownScenes.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class InstantShowDownManager;
}

namespace tilvane::meta {

class PopupManager;

class InstantShowDownMapScreens final : public live_events::IInstantShowDownMap,
                                        public di::IInitializable,
                                        public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;
  void CloseInstantShowDownPopup() override;

 private:
  live_events::InstantShowDownManager* _manager = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
