// The instant showdown's duel message in a level: both avatars (the rival's from its bot record, the
// player's from the duel's player record; the rival's address is never fetched, it names a built-in
// avatar or the default), the duel bar at the scores, and the panel sliding down into view for 1.5 s and
// back out; then it tells the level's message queue it is done and goes. Made by its factory when the
// message runs; its tweens end with it. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Sequence.h"

namespace tilvane::gui {
class Image;
class RectTransform;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class DualProgressionViewController;
class InstantShowDownManager;
}  // namespace tilvane::live_events
namespace tilvane::social {
class IProfileAvatars;
}

namespace tilvane::level {

class CoreMessageExhibitionsManager;

class InstantShowDownMessageController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<InstantShowDownMessageController*> {};
  static constexpr float SlideDuration = 0.5f;
  static constexpr float ShownSeconds = 1.5f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::RectTransform* panel = nullptr;
  gui::Image* opponentAvatar = nullptr;
  gui::Image* playerAvatar = nullptr;
  live_events::DualProgressionViewController* dualProgressionViewController = nullptr;

  bool IsDone() const { return _done; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Slide();
  void Finish();

  live_events::InstantShowDownManager* _manager = nullptr;
  CoreMessageExhibitionsManager* _messages = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  engine::Vector2 _startPosition;
  tween::Sequence _slide;
  bool _done = false;
};

}  // namespace tilvane::level
