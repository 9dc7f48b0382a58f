// Timings of the interface kit's shared animations: popup entrance and exit, the backdrop's fade, button
// clicks and blinks, the counting number and a popup's temporary fade.
#pragma once
#include "board/model/data/AnimationConfig.h"

namespace tilvane::app {

struct UIAnimationsConfig {
  board::AnimationConfig OnButtonClickAnimation;
  board::AnimationConfig ButtonBlinkAnimation;
  board::AnimationConfig PopupEnter;
  board::AnimationConfig PopupExit;
  board::AnimationConfig LoadingEntranceAnimation;
  board::AnimationConfig BlurFadeAnimation;
  // Duration of the count; Degree is how many times the text shakes, Delay the shake's relative size.
  board::AnimationConfig textNumberAnimation;
  board::AnimationConfig popupFadingConfig;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("OnButtonClickAnimation", self.OnButtonClickAnimation);
    field("ButtonBlinkAnimation", self.ButtonBlinkAnimation);
    field("PopupEnter", self.PopupEnter);
    field("PopupExit", self.PopupExit);
    field("LoadingEntranceAnimation", self.LoadingEntranceAnimation);
    field("BlurFadeAnimation", self.BlurFadeAnimation);
    field("textNumberAnimation", self.textNumberAnimation);
    field("popupFadingConfig", self.popupFadingConfig);
  }
};

}  // namespace tilvane::app
