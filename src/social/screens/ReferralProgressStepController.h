// A numbered mark of the referral popup ("1", "2", "3" of how an invitation works): shows its number, set with
// the template, when the view starts.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::social {

class ReferralProgressStepController final : public engine::Component {
 public:
  // Set with the template.
  int num = 0;
  gui::Text* number = nullptr;

 protected:
  void Start() override;
};

}  // namespace tilvane::social
