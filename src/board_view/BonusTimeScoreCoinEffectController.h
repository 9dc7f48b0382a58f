// A bonus-time coin flying to its counter. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class BonusTimeScoreCoinEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<BonusTimeScoreCoinEffectController*, BonusTimeScoreCoinData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  BonusTimeScoreCoinData _data{};
};

}  // namespace tilvane::board_view
