// The comment bubble over a character: it fades in with the comment's text, stays `delay` seconds, fades out,
// hides and calls back. Showing a new comment cuts the previous one short without its callback.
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
class CanvasGroup;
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

  void ShowComment(const CharacterCommentData& commentData, float delay, std::function<void()> callback);
  [[nodiscard]] bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override { _sequence.Kill(); }

 private:
  tween::Tween _sequence;
};

}  // namespace tilvane::meta
