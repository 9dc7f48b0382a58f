/*
 * Writes the template's number into its text once, at start; later changes to num are not shown.
 */
#include "social/screens/ReferralProgressStepController.h"

#include <string>

#include "platform/gui/Text.h"

namespace tilvane::social {

void ReferralProgressStepController::Start() {
  if (number != nullptr) number->SetText(std::to_string(num));
}

}  // namespace tilvane::social
