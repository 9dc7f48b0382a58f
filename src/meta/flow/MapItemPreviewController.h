// The overlay of the map item preview: the preview's title and description and a close button, shown while
// the map scene is in its MapItemPreview state. The close button waits until every previewed object has
// loaded. The objects of the blinking task flash: every sprite under the "View" children of each object whose
// material has a "_FillPhase" fill, once every 0.75 s. Closing the overlay ends the preview.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Object.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui::GameActions {
class MaterialProperties;
}

namespace tilvane::meta {

class CameraMotionController;
class MapItemPreviewManager;
class MetaGameStateManager;

class MapItemPreviewController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MapItemPreviewController*> {};

  // The fill property a blinking sprite's material must have.
  static constexpr const char* FillPhase = "_FillPhase";

  void Inject(di::Injector& in) override;
  void Start() override;
  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

  // Set by the template; the texts may be absent.
  gui::Button* closeButton = nullptr;
  gui::Text* titleText = nullptr;
  gui::Text* descriptionText = nullptr;

  bool IsListeningToLoading() const { return _listeningToLoading; }
  std::size_t BlinkRoutineCount() const { return _blinkRoutines.size(); }

 private:
  void OnLoad();
  void OnStateChanged();
  void StartBlinking();
  void StopListeningToLoading();
  static async::Task<> Blink(engine::Ref<ui::GameActions::MaterialProperties> material);

  MapItemPreviewManager* _mapItemPreviewManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  CameraMotionController* _cameraMotionController = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  bool _listeningToLoading = false;
  std::uint64_t _loadListener = 0;
  std::uint64_t _stateListener = 0;
  // Destroying a routine stops it; a fill tween it started runs to its end.
  std::vector<async::Task<>> _blinkRoutines;
};

}  // namespace tilvane::meta
