/*
 * Runs the level-complete banner as a chain of delayed actions and then hands over to the skip
 * button. HandleGamePreWin stores the skip action and starts the timing; Finish reports completion
 * and offers the button; OnSkipButtonClicked consumes the stored action. The two flags are kept
 * even when there is no image or button to show.
 */
#include "board_view/LevelPreWinPresentationHandler.h"

#include "app/audio/UiSfxManager.h"
#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board_view/BonusTimeHeadsUp.h"
#include "platform/gui/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {
namespace {

// The banner's opening pause before it fades in.
constexpr float BannerDelay = 0.1f;

}  // namespace

void LevelPreWinPresentationHandler::Inject(di::Injector& in) {
  in(_match3PresentationParameters)(_coroutineHandler);
  in.Optional(_uiSfxManager).Optional(_headsUp);
  // An image set before injection takes precedence over the heads-up display's banner.
  if (levelCompleteImage == nullptr && _headsUp != nullptr) levelCompleteImage = _headsUp->levelCompleteBanner.Get();
  if (_headsUp != nullptr && _headsUp->skipButton) {
    _headsUp->skipButton->onClick.Add([this] { OnSkipButtonClicked(); });
    ShowSkipButton(false);
  }
}

void LevelPreWinPresentationHandler::ShowSkipButton(bool shown) {
  _isSkipButtonShown = shown;
  if (_headsUp != nullptr && _headsUp->skipButton) _headsUp->skipButton->gameObject().SetActive(shown);
}

void LevelPreWinPresentationHandler::HandleGamePreWin(board::Action skipAction, board::Action onComplete) {
  _skipAction = std::move(skipAction);
  _isBannerShown = true;
  if (levelCompleteImage) levelCompleteImage->gameObject().SetActive(true);
  if (_uiSfxManager) _uiSfxManager->PlayYouAreDoneSfx();
  const board::AnimationConfig& animation = _match3PresentationParameters->levelCompleteAnimation;
  const float stay = _match3PresentationParameters->levelCompleteDuration;
  // The animation settings are captured by copy, so the delayed step uses the values read here.
  _coroutineHandler->ActionAfterDelay(BannerDelay, [this, animation, stay, onComplete = std::move(onComplete)] {
    if (levelCompleteImage) {
      gui::DOFade(*levelCompleteImage, animation.Degree, animation.Duration);
      // Both fades are created together, so the second waits out the first and the stay. With a
      // Duration of 0.3 and a stay of 1.5, the fade-out begins 1.8 s after the fade-in begins and
      // ends at 2.1 s, exactly when Finish runs.
      gui::DOFade(*levelCompleteImage, 0.0f, animation.Duration).SetDelay(animation.Duration + stay);
    }
    _coroutineHandler->ActionAfterDelay(stay + 2.0f * animation.Duration,
                                        [this, onComplete] { Finish(onComplete); });
  });
}

void LevelPreWinPresentationHandler::Finish(board::Action onComplete) {
  // Completion is reported first, while the banner still counts as shown; the skip button is
  // offered only afterwards.
  if (onComplete) onComplete();
  _isBannerShown = false;
  if (levelCompleteImage) levelCompleteImage->gameObject().SetActive(false);
  ShowSkipButton(true);
}

void LevelPreWinPresentationHandler::OnSkipButtonClicked() {
  if (!_isSkipButtonShown) return;
  ShowSkipButton(false);
  // The action is taken out before it runs, so a second press finds nothing, and an action stored
  // during the call is not wiped.
  auto skip = std::move(_skipAction);
  _skipAction = nullptr;
  if (skip) skip();
}

}  // namespace tilvane::board_view
