// The team chest main popup's scroll area: any touch, drag start, drag or scroll of its list raises the UI
// hub's pointer-down, on which the popup's open bubbles close. It listens to the scroll view of its object (or
// of a parent) only while enabled.
#pragma once
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::gui {
class ScrollRect;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class PopupInteractionHandler final : public engine::Component,
                                      public di::IInjectable,
                                      public engine::IPointerDownHandler,
                                      public engine::IBeginDragHandler,
                                      public engine::IDragHandler {
 public:
  void Inject(di::Injector& in) override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Raise();

  ui::UIEventManager* _uiEventManager = nullptr;
  gui::ScrollRect* _scrollRect = nullptr;
  core::Event<engine::Vector2>::Id _scrollSubscription = 0;
};

}  // namespace tilvane::teams
