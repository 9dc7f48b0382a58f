/*
 * Shows one text, waits, fades and removes its own object. The timer and the full-screen press
 * both lead to FadeOut, whose flag lets only the first of them through, and OnDestroy stops
 * whichever tween is left.
 */
#include "live_events/screens/MedalRaceHintController.h"

#include <algorithm>

#include "app/config/MedalRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

void MedalRaceHintController::Inject(di::Injector& in) { in.Optional(_config).Optional(_strings); }

void MedalRaceHintController::Start() {
  // Without a config, or with an empty list, there is nothing to index and the template's text
  // stays.
  if (_config && hintText && !_config->hintTexts.empty()) {
    const int pick = core::Random::Range(0, static_cast<int>(_config->hintTexts.size()));
    hintText->SetText(MissionLeagueText(_strings, _config->hintTexts[static_cast<std::size_t>(pick)]));
  }
  const engine::Ref<MedalRaceHintController> self(this);
  if (fullScreenButton)
    fullScreenButton->onClick.Add([self] {
      if (MedalRaceHintController* hint = self.Get()) hint->FadeOut();
    });
  // A job of 4 s with a fade of 0.3 s waits 3.7 s. A job shorter than the fade waits 0 s, as does
  // a missing config.
  const float shown = _config ? std::max(0.0f, _config->hintJobSpec.durationSeconds - fadeAnimationDuration) : 0.0f;
  _wait = tween::DelayedCall(shown, [self] {
    if (MedalRaceHintController* hint = self.Get()) hint->FadeOut();
  });
}

void MedalRaceHintController::FadeOut() {
  if (_fading) return;
  _fading = true;
  _wait.Kill();
  const engine::Ref<MedalRaceHintController> self(this);
  auto gone = [self] {
    if (MedalRaceHintController* hint = self.Get()) engine::Destroy(hint->gameObject());
  };
  // Without a canvas group there is nothing to fade, so the object goes at once.
  if (canvasGroup)
    _fade = gui::DOFade(*canvasGroup, 0.0f, fadeAnimationDuration).OnComplete(gone);
  else
    gone();
}

void MedalRaceHintController::OnDestroy() {
  _wait.Kill();
  _fade.Kill();
}

}  // namespace tilvane::live_events
