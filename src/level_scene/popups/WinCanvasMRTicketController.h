// The medal-race tickets a won level earned: the base tickets, the extra-move tickets ("+ n") or else the
// booster's multiplier ("xn"), and the medal the race stands at (gold, silver, bronze by losses, else the
// fourth). With a multiplier the continue tap counts the tickets up to their multiple.
#pragma once
#include <array>
#include <string>

#include "level_scene/popups/WinCanvasRewardController.h"
#include "platform/di/IInjectable.h"

namespace tilvane::app {
struct CoreMetaData;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class WinCanvasMRTicketController : public WinCanvasRewardController, public di::IInjectable {
 public:
  static constexpr float CountDuration = 1.0f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* ticketText = nullptr;
  gui::Text* extraText = nullptr;
  gui::Image* medalImage = nullptr;
  // Gold, silver, bronze and the fourth medal.
  std::array<std::string, 4> medalSprites;

  // No exit animation, and no completion: this canvas is never the main reward.
  void PlayAnimationOnExit(std::function<void()>) override {}
  void OnContinueButtonClick() override;

 protected:
  void Start() override;

 private:
  int _baseTickets = 0;
  int _extraMoveTickets = 0;
  int _loseCount = 0;
  int _coefficient = 1;
};

}  // namespace tilvane::level
