#include "board_view/MagicHatController.h"

#include <string>

#include "board/model/data/ItemModel.h"
#include "board/model/entities/Items.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void MagicHatController::Inject(di::Injector& in) { in(_items); }

void MagicHatController::Setup(board::ItemType itemType, std::int32_t amount) {
  Alpha = 1.0f;
  SetAmountText(amount);
  const board::ItemModel* wanted = _items ? _items->GetItemModelByType(itemType, 1, board::BeadColor::None) : nullptr;
  Icon = wanted ? wanted->editorSprite : std::string();
  const board::ItemModel* hat =
      _items ? _items->GetItemModelByType(board::ItemType::MagicHat, 1, board::BeadColor::None) : nullptr;
  CanvasSortingOrder = (hat ? hat->visualSortingOrder : 0) + 1;
}

void MagicHatController::SetAmountText(std::int32_t amount) { Text = std::to_string(amount); }

}  // namespace tilvane::board_view
