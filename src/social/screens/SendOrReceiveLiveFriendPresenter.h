// One accepted friend in the lives popup's list for sending or asking lives: a press selects or deselects the
// friend (the tick), and a friend who was sent a heart or a request today is shown faded and takes no press.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::social {

class SendOrReceiveLiveFriendPresenter final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SendOrReceiveLiveFriendPresenter*> {};

  static constexpr float DeactivatedAlpha = 0.5f;
  static constexpr float DeactivateSeconds = 0.1f;

  engine::GameObject* tickObject = nullptr;
  gui::Text* friendName = nullptr;
  gui::Image* friendAvatar = nullptr;
  gui::Image* tickImage = nullptr;
  gui::Image* tickBoxImage = nullptr;
  gui::Image* backgroundImage = nullptr;
  gui::Button* selectFriendButton = nullptr;

  void Inject(di::Injector&) override {}
  void Select();
  void Deselect();
  bool IsSelected() const { return _selected; }
  // A peer's name: shown as plain text.
  void SetFriendName(const std::string& name);
  gui::Button* GetButton() const { return selectFriendButton; }
  void SetupAsDeActive();
  bool IsActive() const { return isActive; }

  // The friend's user id on the backend, kept for the section that sends.
  std::string friendUserId;

 protected:
  void Awake() override { Deselect(); }

 private:
  bool isActive = true;
  bool _selected = false;
};

}  // namespace tilvane::social
