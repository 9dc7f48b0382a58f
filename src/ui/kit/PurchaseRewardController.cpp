/*
 * Builds the reward rows and wires the claim button, with Claim as the single gate in front of the
 * caller's callback.
 */
#include "ui/kit/PurchaseRewardController.h"

#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

namespace {
// Rows of the reward list, top to bottom.
constexpr float RowHeight = 110.0f;
}  // namespace

void PurchaseRewardController::Inject(di::Injector& in) { in.Arg(_data)(_uiEventManager); }

void PurchaseRewardController::Start() {
  if (itemsParent != nullptr) {
    // Centres the column on the parent: three items give a top of (3 - 1) * 110 / 2 = 110, so rows
    // sit at 110, 0 and -110.
    const float top = (static_cast<float>(_data.ShopItems.size()) - 1.0f) * RowHeight / 2.0f;
    float y = top;
    for (const app::ShopItem& item : _data.ShopItems) {
      gui::Text& row = gui::widgets::Label(itemsParent->gameObject(), "Item", 64, {600, RowHeight}, {0, y});
      row.SetText("x" + std::to_string(item.Count));
      y -= RowHeight;
    }
  }
  _uiEventManager->SetButtonListener(claimButton, [this] {
    // Claiming first means the OnClose hook, which claims too, finds the flag set and does
    // nothing.
    Claim();
    ClosePopup();
  }, true, 0.5f);
}

void PurchaseRewardController::Claim() {
  if (_isClaimed) return;
  // Set before the callback runs, so a callback that closes this popup cannot claim again.
  _isClaimed = true;
  if (_data.OnRewardClaimed) _data.OnRewardClaimed();
}

}  // namespace tilvane::ui
