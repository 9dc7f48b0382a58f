// A pressable widget: onClick runs when a press is released over the same button while it is interactable.
#pragma once
#include "platform/core/Event.h"
#include "platform/gui/Selectable.h"

namespace tilvane::gui {

class Button final : public Selectable, public engine::IPointerClickHandler {
 public:
  core::Event<> onClick;

  void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace tilvane::gui
