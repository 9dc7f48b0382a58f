// The counter on a magic hat: the icon of the piece it asks for and how many it still needs, drawn over the hat
// by its `badge`. The number is written right-to-left aware, as every number shown to the player.
#pragma once
#include <cstdint>
#include <string>

#include "board/model/data/ItemType.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class Items;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class BoardBadge;

class MagicHatController : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Shows the counter fully opaque with `amount` and the catalogue's icon of `itemType`, over the hat.
  void Setup(board::ItemType itemType, std::int32_t amount);
  void SetAmountText(std::int32_t amount);

  // Set by the template; without it the counter is only kept here.
  BoardBadge* badge = nullptr;

  std::string Text;
  std::string Icon;
  float Alpha = 1.0f;
  std::int32_t CanvasSortingOrder = 0;

 private:
  board::Items* _items = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
