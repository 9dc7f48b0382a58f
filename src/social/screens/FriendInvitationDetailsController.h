// One team invitation a friend sent the player, with accept and reject buttons. The sender's display name is
// fetched first; until it comes (or when it fails) the text stays unset and the buttons do nothing. Every
// answer removes the row (it shrinks away over 0.5 s).
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "social/ChatMessageManager.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ServerData;
}
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendManager;

class FriendInvitationDetailsController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FriendInvitationDetailsController*> {};

  gui::Button* acceptBtn = nullptr;
  gui::Button* rejectBtn = nullptr;
  // Its localized text has one placeholder, "{0}", for the sender's name.
  gui::Text* invitationText = nullptr;

  void Inject(di::Injector& in) override;
  void Setup(ApiChannelMessageAndDeserializedContent groupInvitationMsg);
  void DestroyRow();

 private:
  void OnNameFetched(const std::string& displayName);
  void Accept();
  void Reject();

  FriendManager* _friendManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  server::ServerData* _serverData = nullptr;
  ApiChannelMessageAndDeserializedContent _message;
  bool _removing = false;
};

}  // namespace tilvane::social
