// The friends page of the team panel. With no accepted friend it shows the empty state, which invites the
// player to share the code or enter one; with friends, the normal state with the add-friend and share buttons
// and one row per team invitation a friend sent, then the accepted friends' details (each with its invite
// button) in a list of their own. The page is rebuilt from scratch each time it is shown.
#pragma once
#include <cstddef>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "social/screens/AddFriendPopup.h"
#include "social/screens/FriendDetailsController.h"
#include "social/screens/FriendInvitationDetailsController.h"

namespace tilvane::app {
struct Messages;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::social {

class ConfigTexts;
class AddFriendCodeController;
class FriendManager;
class ReferralManager;
class ShareReferralCodeBtnController;

class ClanFriendsStateController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* friendListParent = nullptr;
  engine::GameObject* noFriendStateParent = nullptr;
  engine::GameObject* normalState = nullptr;
  ShareReferralCodeBtnController* noFriendShareCodeController = nullptr;
  ShareReferralCodeBtnController* shareCodeCodeBtnController = nullptr;
  AddFriendCodeController* addFriendCodeController = nullptr;
  gui::Button* addFriendBtn = nullptr;
  gui::Text* addFriendBtnText = nullptr;
  gui::Button* lifeExchangeBtn = nullptr;
  // The accepted friends' details; may be absent.
  engine::GameObject* friendDetailsParent = nullptr;

  void Inject(di::Injector& in) override;
  void Setup();

 protected:
  void OnEnable() override { Setup(); }

 private:
  void ShowStates(const std::vector<backend::User>& acceptedFriends);
  // The level a friend's public record carries; 0 when it carries none.
  static int LevelOf(const backend::User& user);

  FriendManager* _friendManager = nullptr;
  ReferralManager* _referralManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  AddFriendPopup::Factory* _addFriendPopupFactory = nullptr;
  FriendInvitationDetailsController::Factory* _invitationRowFactory = nullptr;
  FriendDetailsController::Factory* _detailsFactory = nullptr;
  const app::Messages* _messages = nullptr;
  const ConfigTexts* _texts = nullptr;
  bool _bound = false;
  // Each Setup counts up; an older reading that completes late builds nothing.
  int _generation = 0;
};

}  // namespace tilvane::social
