// The comment bubble over a character: it fades in with the comment's text, stays `delay` seconds, fades out,
// hides and calls back. Showing a new comment cuts the previous one short without its callback. The bubble
// is a small canvas of its own, kept over the character's head wherever the camera shows it.
#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

struct CharacterCommentData;
struct MetaGameConfigs;

class CharacterCommentController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  const MetaGameConfigs* metaGameConfigs = nullptr;
  const app::LocalizationHelper* localizationHelper = nullptr;
  gui::CanvasGroup* commentCanvasGroup = nullptr;
  gui::Text* commentText = nullptr;
  // The bubble's canvas and its box, placed each frame the bubble shows; `bubbleHeight` (world units) above
  // the character's feet.
  gui::Canvas* bubbleCanvas = nullptr;
  gui::RectTransform* bubble = nullptr;
  float bubbleHeight = 0.0f;

  void ShowComment(const CharacterCommentData& commentData, float delay, std::function<void()> callback);
  [[nodiscard]] bool IsShowing() const;

  void Awake() override;
  void LateUpdate() override { PlaceBubble(); }
  void OnDestroy() override { _sequence.Kill(); }

 private:
  void PlaceBubble();

  tween::Tween _sequence;
};

}  // namespace tilvane::meta
