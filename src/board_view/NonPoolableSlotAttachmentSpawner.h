// The spawner component of a wall's, portal's or generator's view: sets the view up for its attachment.
#pragma once
#include <string>

#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class SlotAttachment;
}

namespace tilvane::board_view {

class SlotAttachmentController;

class NonPoolableSlotAttachmentSpawner final : public engine::Component {
 public:
  // Makes the view from a template resource path.
  class Factory : public di::PlaceholderFactory<NonPoolableSlotAttachmentSpawner*, std::string> {};

  void Inject(di::Injector& in);

  // The view controller takes the attachment, then the kind's strategy hears of it.
  void Setup(board::SlotAttachment& attachment);
  void Dispose() {}

 private:
  SlotAttachmentController* _attachmentController = nullptr;
};

}  // namespace tilvane::board_view
