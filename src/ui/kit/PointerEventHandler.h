// Tells the interface's event hub of every new touch of the screen: in each frame in which the primary
// pointer (the first mouse button or the first touch) goes down, the hub raises its pointer-down event, so
// views can close their bubbles and tips on any touch. One lives on the application's own object, so every
// scene has it; initialising it is what makes it.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class UIEventManager;

class PointerEventHandler final : public engine::Component, public di::IInjectable, public di::IInitializable {
 public:
  void Inject(di::Injector& in) override;
  void Initialize() override {}
  void Update() override;

 private:
  UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::ui
