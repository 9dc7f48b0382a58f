// The discount badge of an offer card: "-30%" while there is a discount; with `activeIfDiscountNotZero` the
// badge hides itself at 0.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::economy {

class DiscountBadgeController : public engine::Component {
 public:
  void Setup(int discountAmount, bool activeIfDiscountNotZero = true);

  gui::Text* discountText = nullptr;
};

}  // namespace tilvane::economy
