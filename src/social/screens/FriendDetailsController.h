// One accepted friend on the friends page: name, level and team, and the button that invites the friend to
// the player's team. Which button shows follows the friend's invitation status; while the status is read all
// three are hidden.
#pragma once
#include <optional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "social/FriendManager.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::social {

class FriendDetailsController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FriendDetailsController*> {};

  // Shown for the friend's team until its details come.
  static constexpr const char* UnknownTeamName = "...";

  gui::Text* herName = nullptr;
  gui::Text* herLevel = nullptr;
  gui::Text* herClanName = nullptr;
  gui::Button* inviteBtn = nullptr;
  gui::Button* deactivatedInviteBtn = nullptr;
  gui::Button* waitingButton = nullptr;

  void Inject(di::Injector& in) override;
  void Setup(const std::string& name, int level, std::string herId);
  // The friend's team, when one is known.
  void OnGroupDetailsReady(const std::optional<std::string>& herGroupName);
  void ShowStatus(InvitationStatus status);
  const std::string& HerId() const { return _herId; }

 private:
  void Invite();

  FriendManager* _friendManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  std::string _herId;
  bool _bound = false;
};

}  // namespace tilvane::social
