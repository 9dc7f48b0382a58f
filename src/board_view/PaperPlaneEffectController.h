// The flight of a paper plane. The flight animation shows what the plane carries; the skeleton's speed makes
// the authored flight last the duration the board schedules the landing with.
#pragma once
#include <string_view>

#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board_view {

class PaperPlaneEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<PaperPlaneEffectController*, PaperPlaneEffectData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

  // "to_slot_with_bomb" for a bomb, "to_slot_with_rocket" for either rocket, otherwise "to_slot".
  static std::string_view FlightAnimationName(board::ExplosionType carried);
  // The authored flight's length over the wanted one.
  static float TimeScale(const app::Match3PresentationParameters& parameters);

  const PaperPlaneEffectData& Data() const { return _data; }

 private:
  PaperPlaneEffectData _data{};
};

}  // namespace tilvane::board_view
