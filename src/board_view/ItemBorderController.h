// One outline piece of a multi-cell item; made from the template path its factory is given. Its presentation arrives
// with its feature.
#pragma once
#include <string>

#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ItemBorderController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ItemBorderController*, std::string, BorderCreationData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  BorderCreationData _data{};
};

}  // namespace tilvane::board_view
