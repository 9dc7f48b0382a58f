// The backdrop of a popup drawn by a camera: a canvas of its own that, given the popup's canvas, sorts on
// its own order under it. It always fades in when it starts and fades out before it goes.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/BlurBackdrop.h"

namespace tilvane::gui {
class Canvas;
}

namespace tilvane::ui {

class BlurBackgroundCameraOverlayController : public BlurBackdrop {
 public:
  class Factory : public di::PlaceholderFactory<BlurBackgroundCameraOverlayController*> {};
  // Where the backdrop's own template is registered.
  static constexpr const char* TemplatePath = "UI/BlurBackgroundCameraOverlay";

  // Set by the template.
  gui::Canvas* _parentCanvas = nullptr;
  gui::Canvas* _canvas = nullptr;
  int _sortingOrder = 0;

 protected:
  void Start() override;
};

}  // namespace tilvane::ui
