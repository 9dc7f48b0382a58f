// The level-complete banner of a won level: it shows with the level-done sound, fades in 0.1 s later, stays
// levelCompleteDuration, fades out, and then reports the banner done (the bonus time starts) and offers the skip
// button. A press on the button runs the skip action once and hides the button. Without a banner image (a board
// without views) the timing is the same. The skip button is the heads-up display's (BonusTimeHeadsUp), when
// the level has one: hidden until offered, and its press is the skip.
#pragma once
#include <functional>

#include "board/model/entities/IEntityStrategy.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::gui {
class Graphic;
}

namespace tilvane::board_view {

struct BonusTimeHeadsUp;

class LevelPreWinPresentationHandler : public board::ILevelPreWinPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ILevelPreWinPresentationHandler>;

  // Set by the level's view; either may be missing.
  gui::Graphic* levelCompleteImage = nullptr;

  void Inject(di::Injector& in);

  // skipAction: the player tapped to skip the win sequence.
  void HandleGamePreWin(board::Action skipAction, board::Action onComplete) override;
  // What the skip button's press does.
  void OnSkipButtonClicked();

  bool IsBannerShown() const { return _isBannerShown; }
  bool IsSkipButtonShown() const { return _isSkipButtonShown; }

 private:
  void Finish(board::Action onComplete);
  void ShowSkipButton(bool shown);

  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  BonusTimeHeadsUp* _headsUp = nullptr;
  board::Action _skipAction;
  bool _isBannerShown = false;
  bool _isSkipButtonShown = false;
};

}  // namespace tilvane::board_view
