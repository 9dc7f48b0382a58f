// Opens a second-generation event's popup through the map's popup queue: by itself when an event's popup
// waits in the automatic list (at its priority, more than once a session), or when an event's button asks
// for it. It shows only while a popup is asked for or waiting; the lava quest's is its own view.
#pragma once
#include <cstdint>

#include "live_events/LiveEventPopupsManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/screens/LavaQuestInfoPopupController.h"
#include "live_events/screens/LavaQuestPopupController.h"
#include "live_events/screens/LiveEventInfoPopupController.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "live_events/screens/SuperBallPopupController.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

class LiveEventPopupHandler final
    : public PopupHandlerViaFactory<live_events::LiveEventPopupController, live_events::LiveEventPopupController::Factory> {
 public:
  void Inject(di::Injector& in) {
    PopupHandlerViaFactory::Inject(in);
    in(_popups).OptionalWithId(live_events::LavaQuestPopupController::FactoryId, _lavaQuestFactory);
    in.OptionalWithId(live_events::SuperBallPopupController::FactoryId, _superBallFactory);
  }

  // An event with a popup of its own (the lava quest, the super ball) opens that one; the others the shared
  // popup.
  live_events::LiveEventPopupController::Factory* GetPopupFactory() override {
    const auto* entry = _popups->PeekPopupToShow();
    if (entry && dynamic_cast<live_events::LavaQuestManager*>(entry->liveEvent) != nullptr && _lavaQuestFactory &&
        _lavaQuestFactory->CanCreate())
      return _lavaQuestFactory;
    if (entry && dynamic_cast<live_events::SuperBallManager*>(entry->liveEvent) != nullptr && _superBallFactory &&
        _superBallFactory->CanCreate())
      return _superBallFactory;
    return _popupFactory;
  }

  bool ShouldShowAutomatically() override { return _popups->GetAutomaticPopupToShow() != nullptr; }
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override {
    const auto* entry = _popups->GetAutomaticPopupToShow();
    return entry ? entry->priority : 0;
  }
  bool CanShow() override { return _popups->HasPopupToShow(); }
  void OnShow() override {}

 private:
  live_events::LiveEventPopupsManager* _popups = nullptr;
  live_events::LiveEventPopupController::Factory* _lavaQuestFactory = nullptr;
  live_events::LiveEventPopupController::Factory* _superBallFactory = nullptr;
};

// Opens an event's info popup when its popup or button asks; never by itself. Once it shows, the event's
// own popup is queued to follow it.
class LiveEventInfoPopupHandler final
    : public PopupHandlerViaFactory<live_events::LiveEventInfoPopupController,
                                    live_events::LiveEventInfoPopupController::Factory> {
 public:
  void Inject(di::Injector& in) {
    PopupHandlerViaFactory::Inject(in);
    in(_popups).OptionalWithId(live_events::LavaQuestInfoPopupController::FactoryId, _lavaQuestFactory);
  }

  live_events::LiveEventInfoPopupController::Factory* GetPopupFactory() override {
    if (dynamic_cast<live_events::LavaQuestManager*>(_popups->GetInfoPopupToShow()) != nullptr && _lavaQuestFactory &&
        _lavaQuestFactory->CanCreate())
      return _lavaQuestFactory;
    return _popupFactory;
  }

  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  bool CanShow() override { return _popups->GetInfoPopupToShow() != nullptr; }
  void OnShow() override {
    auto* popup = GetPopupController();
    if (popup && popup->Event()) _popups->QueuePopupNext(*popup->Event());
  }

 private:
  live_events::LiveEventPopupsManager* _popups = nullptr;
  live_events::LiveEventInfoPopupController::Factory* _lavaQuestFactory = nullptr;
};

}  // namespace tilvane::meta
