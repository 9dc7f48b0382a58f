// The hint rotation every splash screen runs over its own hint text: show the text, pick a hint uniformly
// (the same one may come twice in a row), and while the loop runs pick again every stayTimeInSeconds of game
// time. An empty list hides the text and ends the loop instead of failing at the first pick.
#pragma once

namespace tilvane::gui {
class Text;
}

namespace tilvane::app {

struct SplashHintConfig;

class SplashHintLoop {
 public:
  // Both must outlive the loop or its Stop.
  void Start(gui::Text& text, const SplashHintConfig& config);
  // Ends the loop at its next pick; the hint shown stays.
  void Stop() { _running = false; }
  void Tick(float deltaTime);
  bool IsRunning() const { return _running; }

 private:
  void Pick();

  gui::Text* _text = nullptr;
  const SplashHintConfig* _config = nullptr;
  float _timeLeft = 0.0f;
  bool _running = false;
};

}  // namespace tilvane::app
