/*
 * Shows one donated-life record and passes a press, with that record, to the accept action given
 * at creation. The action answers through a callback, which stores the remainder and either
 * redraws or destroys the row.
 */
#include "social/screens/LifeDonatedRecordController.h"

#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Text.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social {

void LifeDonatedRecordController::Inject(di::Injector& in) {
  // The arguments are read in the order the Factory lists them: action, then record.
  in.Arg(_accept).Arg(_record);
  in.Optional(_uiEventManager);
  Show();
  const engine::Ref<LifeDonatedRecordController> self(this);
  BindPress(_uiEventManager, acceptButton, [self] {
    LifeDonatedRecordController* me = self.Get();
    if (me == nullptr || !me->_accept) return;
    me->_accept(me->_record, [self](const teams::DonatedLifeRecordData& left) {
      LifeDonatedRecordController* row = self.Get();
      if (row == nullptr) return;
      // Stored before Show, which draws from it; the next press then offers only the remainder.
      row->_record = left;
      if (left.donatedCount <= 0) engine::Destroy(&row->gameObject());
      else row->Show();
    });
  });
}

void LifeDonatedRecordController::Show() {
  if (countText != nullptr) countText->SetText("x" + std::to_string(_record.donatedCount));
  if (donatorsText != nullptr) donatorsText->SetText(std::to_string(_record.donators.size()));
}

}  // namespace tilvane::social
