// The map scene's side of opening the NL event (live_events::INLMapScreens): the event's messages, the
// player's name prompt (forced, outside a task), whether the live-event popup is the one on screen, the NL
// main popup through the map's queue, the scene's flag that it was shown, the loading overlay and the
// camera's glide and zoom to the NL stage. It attaches itself to the event's meta manager for the scene's
// lifetime; with no map attached nothing of the map is shown.
#pragma once
#include "live_events/ticket_leaderboard/INLMapScreens.h"
#include "meta/flow/NameInputPopupController.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class NLMetaManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class CameraMotionController;
class MetaSceneData;
class PopupManager;

class NLMapScreens final : public live_events::INLMapScreens, public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  void ShowNLPreActive() override;
  void ShowNLError(std::function<void()> retry) override;
  // Without a prompt to show, it counts as closed at once.
  void ShowNameInput(std::function<void()> onClose) override;
  bool IsLiveEventPopupOnScreen() const override;
  void ShowNLMainPopup() override;
  bool IsNLPopupShown() const override;
  void ShowLoading() override;
  void HideLoading() override;
  // Glides and zooms at once, each over `duration` seconds (the camera makes any glide last a second at least).
  void MoveCamera(engine::Vector2 position, float zoom, float duration) override;

 private:
  live_events::NLMetaManager* _nlMetaManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  PopupManager* _popupManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  CameraMotionController* _camera = nullptr;
  NameInputPopupController::Factory* _nameInputFactory = nullptr;
};

}  // namespace tilvane::meta
