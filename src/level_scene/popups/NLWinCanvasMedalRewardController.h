// The medals a won NL level earned. Moves left over count as extra medals when the player bought no extra
// moves in the level: the extra group fades in, the medal text counts up from the level's medals without them
// to the whole reward, and the group fades out again; then the lucky bet's doubling runs, and a score that could
// not be sent is reported.
#pragma once
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class NLManager;
}
namespace tilvane::ui {
class UIMessageManager;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::level {

class NLWinCanvasLuckyBetController;

class NLWinCanvasMedalRewardController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* ScoreSubmissionFailedMessage = "nlScoreSubmitFailed";

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* rewardText = nullptr;
  gui::Text* extraText = nullptr;
  gui::CanvasGroup* extraMoveGroup = nullptr;
  engine::GameObject* extraMoveReward = nullptr;
  NLWinCanvasLuckyBetController* luckyBet = nullptr;
  board::AnimationConfig extraRewardFadeAnimation{.Duration = 0.3f, .Delay = 0.2f};

  int ExtraMoves() const { return _moves; }

 protected:
  void Start() override;

 private:
  void AfterCount();
  void ReportFailedSubmission();

  live_events::NLManager* _nlManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  int _reward = 0;
  int _moves = 0;
};

}  // namespace tilvane::level
