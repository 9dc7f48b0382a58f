// The offer to play a lost level again: its number and a play-again button. Play again leads to the retry,
// which opens the pre-level popup once more; closing it otherwise goes back to the map.
#pragma once
#include "level_scene/popups/LevelStatePopupController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::level {

class PreRetryPopupController : public LevelStatePopupController {
 public:
  class Factory : public di::PlaceholderFactory<PreRetryPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* levelNumberText = nullptr;
  gui::Button* playAgainButton = nullptr;

  int LevelNumber() const { return _levelNumber; }
  void OnPlayAgainClick();

 protected:
  void Start() override;
  board::CoreSceneState StateAfterClose() const override {
    return _playAgain ? board::CoreSceneState::RetryLevelPopup : board::CoreSceneState::Exit;
  }

 private:
  int _levelNumber = 0;
  bool _playAgain = false;
};

}  // namespace tilvane::level
