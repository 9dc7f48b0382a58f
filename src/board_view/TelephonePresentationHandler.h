// Shows whether a telephone rings by switching the looping animation of its view: "idle_2" while it starts
// ringing, "idle_3" when it rings more urgently, "idle_1" when it falls silent. Keeps no state.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"
#include <string_view>

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class TelephonePresentationHandler : public board::ITelephonePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ITelephonePresentationHandler>;

  virtual ~TelephonePresentationHandler() = default;

  void PlayRingingAnimation1(const board::Item& telephone) override;
  void PlayRingingAnimation2(const board::Item& telephone) override;
  void StopRingingAnimation(const board::Item& telephone) override;
  virtual void PlayAnimation(const board::Item& telephone, std::string_view animation);
};

}  // namespace tilvane::board_view
