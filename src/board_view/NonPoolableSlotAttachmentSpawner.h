// The spawner component of a wall's, portal's or generator's view: sets the view up for its attachment.
#pragma once
#include <string>

#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class SlotAttachment;
}

namespace tilvane::board_view {

class SlotAttachmentController;

class NonPoolableSlotAttachmentSpawner final : public engine::Component, public board::ISlotAttachmentView {
 public:
  void Inject(di::Injector& in);

  // The view controller takes the attachment, then the kind's strategy hears of it.
  void Setup(board::SlotAttachment& attachment) override;
  void Dispose() {}

 private:
  SlotAttachmentController* _attachmentController = nullptr;
};

}  // namespace tilvane::board_view
