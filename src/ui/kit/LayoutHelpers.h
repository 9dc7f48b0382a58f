// Small components that screen templates carry to fix up layout, ordering and drawing after the engine has
// laid a screen out. Each runs by itself when its object is made or starts and takes its settings from the
// template; none holds game data.
//
// The canvases of this engine are always drawn in screen space over the main camera, so the two camera
// helpers have no camera to hand over: CameraSetter keeps only its sorting order.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class IsolateModeManager;
}
namespace tilvane::gui {
class Canvas;
class Image;
}  // namespace tilvane::gui

namespace tilvane::ui {

// Widens backgrounds on screens narrower than the art: below the base ratio an image grows uniformly to
// (its width / its height) / the screen's aspect. An image's own size in the template is its sprite's size.
class BackgroundSizeController final : public engine::Component {
 public:
  std::vector<gui::Image*> backgroundImages;
  float backgroundBaseRatio_x = 18.0f;
  float backgroundBaseRatio_y = 9.0f;

 protected:
  void Start() override;
};

// Sets the canvas's sorting order when it starts, with alsoSetOrder.
class CameraSetter final : public engine::Component {
 public:
  gui::Canvas* canvas = nullptr;
  int order = 0;
  bool alsoSetOrder = false;

 protected:
  void Start() override;
};

// Kept for the templates that carry it: its canvas is already drawn over the main camera.
class CanvasCameraSetup final : public engine::Component {};

// When it starts, its object's depth becomes 0 (x and y kept).
class RectTransformZPositionSetup final : public engine::Component {
 protected:
  void Start() override;
};

// When it starts, its object moves to sibling index siblingIndex.
class SiblingSortingController final : public engine::Component {
 public:
  int siblingIndex = 0;

 protected:
  void Start() override;
};

// Destroys its object when it is made while isolate mode is on.
class IsolateModeObjectDestroyer final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

 protected:
  void Awake() override;

 private:
  app::IsolateModeManager* _isolateModeManager = nullptr;
};

// Keeps the frame busy in isolate mode (and is destroyed when it starts otherwise): every fixed step its
// image turns opaque white, then black, and so on.
class ThreadBusyMaker final : public engine::Component, public di::IInjectable {
 public:
  gui::Image* image = nullptr;

  void Inject(di::Injector& in) override;

 protected:
  void Start() override;

 private:
  void FixedUpdate() override;

  app::IsolateModeManager* _isolateModeManager = nullptr;
  bool _white = true;
};

}  // namespace tilvane::ui
