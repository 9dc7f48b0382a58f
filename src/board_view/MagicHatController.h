// The counter on a magic hat: the icon of the piece it asks for and how many it still needs, on a canvas drawn
// just above the hat. Drawn by the board's view from these fields.
#pragma once
#include <cstdint>
#include <string>

#include "board/model/data/ItemType.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Items;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class MagicHatController : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Shows the counter fully opaque with `amount` and the catalogue's icon of `itemType`, over the hat.
  void Setup(board::ItemType itemType, std::int32_t amount);
  void SetAmountText(std::int32_t amount);

  std::string Text;
  std::string Icon;
  float Alpha = 1.0f;
  std::int32_t CanvasSortingOrder = 0;

 private:
  board::Items* _items = nullptr;
};

}  // namespace tilvane::board_view
