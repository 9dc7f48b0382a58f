/*
 * Builds the chat row for a join request and passes the leader's answer to two handlers given at
 * creation. Inject stores the handlers and the message, then Awake draws the row and connects the
 * buttons, so Inject has to come first. The row decides nothing itself: each press hands the
 * stored message to its handler.
 */
#include "teams/screens/JoinRequestSpecialMessage.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

void BuildJoinRequest(GameObject& root) {
  Place(root, {900, 150});
  auto& row = root.AddComponent<JoinRequestSpecialMessage>();
  row.guestUserLocalizedString = ChatText("chat.guest", "Guest");
  row.youLocalizedString = ChatText("chat.you", "You");
  // {0} takes the applicant's name, so "Player7" gives "Player7 wants to join the team" with the
  // English text.
  row.titleLocalizedString = ChatText("chat.joinRequest", "{0} wants to join the team");
  Picture(root, "panel_light", Color{1, 0.95f, 0.85f, 1});
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {100, 100}, {-370, 0});
  row.avatarControllers.push_back(&Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1}));
  row.titleText = &Label(root, "Title", 30, {420, 120}, {-80, 0});
  row.titleText->alignment = gui::TextAnchor::MiddleLeft;
  row.acceptButton = &teamwidgets::CaptionButton(root, "AcceptButton", "button_green", "Accept", {160, 80}, {230, 0}, 30);
  row.denyButton = &teamwidgets::CaptionButton(root, "DenyButton", "button_red", "Deny", {130, 80}, {385, 0}, 30);
}

}  // namespace

void JoinRequestSpecialMessage::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildJoinRequest, "JoinRequestMessage");
}

void JoinRequestSpecialMessage::Inject(di::Injector& in) {
  // The order must match the Factory's parameters. Both handlers have the same type, so swapping
  // them would still compile and make Accept deny.
  in.Arg(_onJoinRequestAccepted).Arg(_onJoinRequestDenied).Arg(_messageData);
  Message::Inject(in);
}

void JoinRequestSpecialMessage::Awake() {
  UpdateController(_messageData);
  Listen(acceptButton, [this] {
    // Calling an empty std::function throws, so a row without a handler ignores the press.
    if (_onJoinRequestAccepted) _onJoinRequestAccepted(_messageData);
  });
  Listen(denyButton, [this] {
    if (_onJoinRequestDenied) _onJoinRequestDenied(_messageData);
  });
}

void JoinRequestSpecialMessage::UpdateController(const ChatMessage& chatMessage) {
  // The button handlers read _messageData when pressed, so after an update they report the new
  // message.
  _messageData = chatMessage;
  Message::UpdateController(chatMessage);
  if (titleText != nullptr) titleText->SetPlainText(Localized(titleLocalizedString, GetPlayerName(chatMessage, false)));
}

}  // namespace tilvane::teams
