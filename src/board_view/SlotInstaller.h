// The installer component on the slot view template: makes the small injection scope of one cell's view, with
// the cell itself and the view's parts found on the template (the facade, its highlight, fade, selection frame
// and landing arrow). A template without one of the parts simply lacks it; the facade takes each as optional.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
}
namespace tilvane::di {
class DiContainer;
}

namespace tilvane::board_view {

class SlotInstaller final : public engine::Component {
 public:
  // The cell the view is made for; set by the slot view factory before the scope is built.
  void Setup(board::Slot& slot) { _slot = &slot; }
  void InstallBindings(di::DiContainer& container);

 private:
  board::Slot* _slot = nullptr;
};

}  // namespace tilvane::board_view
