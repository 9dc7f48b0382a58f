/*
 * Writes the discount as text and, when asked, ties the badge's visibility to it.
 */
#include "economy/screens/DiscountBadgeController.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::economy {

void DiscountBadgeController::Setup(int discountAmount, bool activeIfDiscountNotZero) {
  if (discountText) discountText->SetPlainText("-" + std::to_string(discountAmount) + "%");
  // With the flag off, visibility is left untouched and 0 reads "-0%".
  if (activeIfDiscountNotZero) gameObject().SetActive(discountAmount != 0);
}

}  // namespace tilvane::economy
