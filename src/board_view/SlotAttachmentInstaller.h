// The installer component on attachment view templates: makes the small injection scope of one view, with
// the kind's strategy, the view's own spawner, facade and controller, and its animation players.
#pragma once
#include "board/model/data/SlotEnums.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::board_view {

class SlotAttachmentInstaller final : public engine::Component {
 public:
  // Set on the template.
  board::SlotAttachmentType attachmentType = board::SlotAttachmentType::None;

  // Binds into the view's own container; a kind other than the four installs no strategy.
  void InstallBindings(di::DiContainer& container);
};

}  // namespace tilvane::board_view
