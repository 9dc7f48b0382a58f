// The facade component of a wall's, portal's or generator's view object.
#pragma once
#include "board/model/entities/ISlotAttachmentStrategy.h"
#include "board_view/EntityViewParts.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class SlotAttachmentFacadeView final : public engine::Component,
                                       public board::SlotAttachmentFacade,
                                       public EntityViewParts {
 public:
  void Inject(di::Injector& in);
};

}  // namespace tilvane::board_view
