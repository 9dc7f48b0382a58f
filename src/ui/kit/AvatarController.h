// One avatar of the player's profile: its picture ("Avatar/<id>"), the new-avatar badge, a lock while it is
// not earned, and a frame while it is the chosen one. A tap runs the action with the avatar's id and this view.
#pragma once
#include <functional>

#include "app/config/ProfileAvatarsConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/AvatarControlData.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class AvatarController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<AvatarController*, AvatarControlData, std::function<void(int, AvatarController*)>, app::Avatar> {};

  // Set by the template; each may be missing.
  gui::Image* image = nullptr;
  gui::Button* button = nullptr;
  engine::GameObject* selectedFrame = nullptr;
  engine::GameObject* lockIcon = nullptr;
  engine::GameObject* notifBadge = nullptr;

  void Inject(di::Injector& in) override;

  const AvatarControlData& ControlData() const { return _controlData; }
  const std::function<void(int, AvatarController*)>& OnClick() const { return _onClick; }
  const app::Avatar& Avatar() const { return _avatar; }

  void SetAsSelectedAvatar(bool performAnimation);
  void SetAsUnselectAvatar();
  bool IsSelected() const { return _selected; }
  // Shows the lock of a view made with one (AvatarControlData::hasLock) while `locked`.
  void SetLocked(bool locked);

 private:
  AvatarControlData _controlData;
  std::function<void(int, AvatarController*)> _onClick;
  app::Avatar _avatar;
  UIEventManager* _uiEventManager = nullptr;
  bool _selected = false;
};

}  // namespace tilvane::ui
