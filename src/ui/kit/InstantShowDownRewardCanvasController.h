// The instant showdown's chest canvas, made when a won duel is collected: the chest drops in (the animator's
// "DropChest"), and the first tap on it fades the chest out and removes the canvas. Its removal after that
// tap runs the action its factory gave (the rewards screen of the chest's items); later taps do nothing. A
// canvas removed without the tap (its scene unloading) runs nothing. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::anim {
class ClipPlayer;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::app {
class UiSfxManager;
}

namespace tilvane::ui {

class UIEventManager;

class InstantShowDownRewardCanvasController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<InstantShowDownRewardCanvasController*, std::function<void()>> {};
  static constexpr float ChestFadeDuration = 0.25f;
  static constexpr const char* DropChestTrigger = "DropChest";

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Button* continueButton = nullptr;
  gui::Image* chestImage = nullptr;
  anim::ClipPlayer* animator = nullptr;

  const std::function<void()>& OnClose() const { return _onClose; }
  bool IsOpening() const { return _opening; }
  void OpenChest();

  // The canvas under `path`, unless a template is registered there already.
  static void RegisterTemplate(const std::string& path);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::function<void()> _onClose;
  UIEventManager* _uiEventManager = nullptr;
  app::UiSfxManager* _sfx = nullptr;
  tween::Tween _fade;
  bool _opening = false;
  bool _wired = false;
};

}  // namespace tilvane::ui
