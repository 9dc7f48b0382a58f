// The parrot's speech bubble on the rope: a message for the jar just filled. Jar 1 says the first message, the
// last jar the last one, any other jar one of those in between, chosen at random; each takes the jar's
// number. The bubble fades in over 0.5 s (linearly: the tween facility has no flash ease) and out 3 s later
// (over 0.3 s), or at once when tapped. Each message is the live events' string-table text for its key in the
// selected language, the template's English text when there is none.
#pragma once
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class StringDatabase;
}

namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::live_events {

class ParrotMessageController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float FadeInDuration = 0.5f;
  static constexpr float ShownDuration = 3.0f;
  static constexpr float FadeOutDuration = 0.3f;

  // Set by the template: string-table keys and their English texts, each with one number argument ("{0}").
  std::vector<std::string> messageKeys;
  std::vector<std::string> messages;
  gui::Text* messageText = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* button = nullptr;

  // Nothing for step 0.
  void Inject(di::Injector& in) override;
  void ShowParrotMessage(int step, int totalSteps);
  // The index of `messages` that step `step` of `totalSteps` says; -1 for none.
  static int MessageIndex(int step, int totalSteps, int messageCount, int randomInBetween);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FadeOut();
  std::string Message(std::size_t index) const;

  const app::StringDatabase* _strings = nullptr;
};

}  // namespace tilvane::live_events
