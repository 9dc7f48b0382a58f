/*
 * Fills a magic hat's counter from the item catalogue and passes it on to the badge. Setup writes
 * everything, while SetAmountText alone serves later changes of the number; the public fields are
 * updated even without a badge.
 */
#include "board_view/MagicHatController.h"

#include <string>

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Items.h"
#include "board_view/BoardBadge.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"

namespace tilvane::board_view {

void MagicHatController::Inject(di::Injector& in) { in(_items).Optional(_coroutineHandler); }

void MagicHatController::Setup(board::ItemType itemType, std::int32_t amount) {
  Alpha = 1.0f;
  SetAmountText(amount);
  const board::ItemModel* wanted = _items ? _items->GetItemModelByType(itemType, 1, board::BeadColor::None) : nullptr;
  // Without a catalogue or a matching model the icon name is empty.
  Icon = wanted ? wanted->editorSprite : std::string();
  const board::ItemModel* hat =
      _items ? _items->GetItemModelByType(board::ItemType::MagicHat, 1, board::BeadColor::None) : nullptr;
  // One above the hat's own order: a hat at 5 puts the counter at 6.
  CanvasSortingOrder = (hat ? hat->visualSortingOrder : 0) + 1;
  if (badge) {
    badge->SetAlpha(Alpha);
    badge->SetIcon(Icon);
  }
}

void MagicHatController::SetAmountText(std::int32_t amount) {
  Text = std::to_string(amount);
  if (!badge) return;
  // The coroutine handler is optional; without it the badge gets the plain number.
  if (_coroutineHandler)
    app::Utils::SetRTLMPText(*_coroutineHandler, badge->Label(), Text);
  else
    badge->SetText(Text);
}

}  // namespace tilvane::board_view
