// The cat event's screen: the cat's house with the path's step and its bar, a description, the cat (a
// skeletal graphic whose picture follows the animation it plays, one pose per animation), the flower counter
// that follows the player's flowers, and the close button. When its entrance is over it asks the scene whether
// the cat's tutorial is due and, if so, starts it with the cat and the counter; the cat only shows while the
// tutorial runs, and the description, where the cat's texts go, comes back after it. Closing the screen
// mid-way ends the tutorial, not done. Main thread only.
#pragma once
#include <string>

#include "app/config/LocalizationEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/PopupController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class RectTransform;
class Text;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class CatEventManager;
class ICatEventTutorialHost;

class CatProgressionEventController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<CatProgressionEventController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  anim::SkeletonAnimation* spine = nullptr;
  gui::Image* spineImage = nullptr;
  gui::RectTransform* flowers = nullptr;
  gui::Text* flowersText = nullptr;
  engine::GameObject* description = nullptr;
  gui::Text* stepText = nullptr;
  gui::Image* stepBarFill = nullptr;
  app::LocalizationEntry stepTextString;

  // Whether the cat's tutorial runs on this screen now.
  [[nodiscard]] bool IsInTutorial() const { return _isInTutorial; }

  void OnEnterComplete() override;
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ShowProgress();
  void ShowFlowers(int count);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  CatEventManager* _catEventManager = nullptr;
  ICatEventTutorialHost* _tutorialHost = nullptr;
  const app::StringDatabase* _strings = nullptr;
  rx::Subscription _flowersSubscription;
  std::string _shownPose;
  bool _isInTutorial = false;
  bool _tutorialAsked = false;
};

// Registers the screen's template at `path` (nothing when empty or already registered).
void RegisterCatProgressionEventTemplate(const std::string& path);

}  // namespace tilvane::live_events
