// One half of a rocket's line: it turns to face its way, flies to the last cell its line reached and, when a
// blocking piece ended the line, seems to stop there.
#pragma once
#include "platform/engine/Math.h"
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class RocketEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RocketEffectController*, RocketEffectData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

  // Degrees about z for a straight side (Right 0, Top 90, Left 180, Bottom 270), and its unit step; any other
  // side throws std::out_of_range.
  static float DirectionAngle(board::Side direction);
  static engine::Vector2 DirectionVector(board::Side direction);
  // Cells from the origin to the last cell (none when the line hit nothing and the half shows nothing).
  static int CellsTravelled(const RocketEffectData& data);

  const RocketEffectData& Data() const { return _data; }

 private:
  RocketEffectData _data{};
};

}  // namespace tilvane::board_view
