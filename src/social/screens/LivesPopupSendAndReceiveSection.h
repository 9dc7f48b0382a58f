// The lives popup's part for friends: the player's accepted friends, each selectable, and two buttons that
// send a heart to, or ask a heart of, every selected friend.
//
// Each button first refreshes the friend list (the loading overlay shows while it runs; a failed refresh
// ends there and leaves the overlay to its own time-out), then sends through FriendHeartExchangeManager:
// one heart and one request per friend per day, so a friend already served today is faded out. With no
// friend selected a press only lists the friends again.
#pragma once
#include <memory>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "social/screens/SendOrReceiveLiveFriendPresenter.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendHeartExchangeManager;
class FriendManager;
class ProfileAvatarManager;

class LivesPopupSendAndReceiveSection final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* sendLifeBtn = nullptr;
  gui::Button* requestLifeBtn = nullptr;
  engine::GameObject* friendsParent = nullptr;
  engine::GameObject* noFriendsText = nullptr;

  void Inject(di::Injector& in) override;
  const std::vector<SendOrReceiveLiveFriendPresenter*>& Rows() const { return _rows; }

 protected:
  void Start() override;

 private:
  enum class Action { Send, Request };
  void OnButton(Action action);
  void AfterRefresh(Action action);
  void ShowFriends();
  void Serve(Action action, SendOrReceiveLiveFriendPresenter& row, const std::shared_ptr<bool>& toldSent);

  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  FriendManager* _friendManager = nullptr;
  FriendHeartExchangeManager* _heartExchangeManager = nullptr;
  SendOrReceiveLiveFriendPresenter::Factory* _rowFactory = nullptr;
  ProfileAvatarManager* _profileAvatarManager = nullptr;
  std::vector<SendOrReceiveLiveFriendPresenter*> _rows;
};

}  // namespace tilvane::social
