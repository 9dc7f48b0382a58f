// A piece of a wool ball's path joining the given sides. Its presentation arrives with its feature.
#pragma once
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class WoolPathObjectController : public engine::Component {
 public:
  class Factory
      : public di::PlaceholderFactory<WoolPathObjectController*, board::Int2, board::Item*, std::vector<board::Side>> {
  };

  void Inject(di::Injector& in) { in.Arg(_coord).Arg(_item).Arg(_sides); }

 private:
  board::Int2 _coord{};
  board::Item* _item = nullptr;
  std::vector<board::Side> _sides{};
};

}  // namespace tilvane::board_view
