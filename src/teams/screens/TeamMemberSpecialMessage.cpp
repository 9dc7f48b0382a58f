/*
 * Builds and fills the chat row that tells of a member joining, leaving or being removed.
 * RegisterTemplate ties BuildMemberMessage to a path; a row made from it takes its ChatMessage in
 * Inject, and Awake hands that to UpdateController, which can also be called with later messages.
 * The row holds three text groups over one shared background, and UpdateController shows the group
 * that fits the message type.
 */
#include "teams/screens/TeamMemberSpecialMessage.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Returns the group's label and hands the group object back through `group`, so one call fills
// both fields of a message type.
gui::Text& Group(GameObject& root, const char* name, GameObject*& group) {
  GameObject& object = Child(root, name);
  Place(object, {700, 90}, {40, 0});
  group = &object;
  gui::Text& text = Label(object, "Text", 30, {700, 90}, {}, Color{0.3f, 0.28f, 0.25f, 1});
  text.alignment = gui::TextAnchor::MiddleLeft;
  return text;
}

void BuildMemberMessage(GameObject& root) {
  Place(root, {900, 110});
  auto& row = root.AddComponent<TeamMemberSpecialMessage>();
  row.guestUserLocalizedString = ChatText("chat.guest", "Guest");
  row.youLocalizedString = ChatText("chat.you", "You");
  row.joinLocalizedString = ChatText("chat.joined", "{0} joined the team");
  row.leaveLocalizedString = ChatText("chat.left", "{0} left the team");
  row.kickLocalizedString = ChatText("chat.kicked", "{0} was removed from the team");
  // These replace the header's defaults panel_green and panel_red, so changing the defaults does
  // not alter rows built here.
  row.joinBgSprite = "panel_light";
  row.leaveBgSprite = "panel_blue";
  row.bGImage = &Picture(root, "panel_light");
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {80, 80}, {-380, 0});
  row.avatarControllers.push_back(&Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1}));
  row.joinText = &Group(root, "JoinTexts", row.joinTextsObject);
  row.leaveText = &Group(root, "LeaveTexts", row.leaveTextsObject);
  row.kickText = &Group(root, "KickTexts", row.kickTextsObject);
}

}  // namespace

void TeamMemberSpecialMessage::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildMemberMessage, "TeamMemberSpecialMessage");
}

void TeamMemberSpecialMessage::Inject(di::Injector& in) {
  in.Arg(_messageData);
  Message::Inject(in);
}

void TeamMemberSpecialMessage::Awake() { UpdateController(_messageData); }

void TeamMemberSpecialMessage::UpdateController(const ChatMessage& chatMessage) {
  _messageData = chatMessage;
  Message::UpdateController(chatMessage);
  // All groups are hidden first, because a row filled again with another type would otherwise show
  // two texts at once.
  for (engine::GameObject* group : {joinTextsObject, leaveTextsObject, kickTextsObject})
    if (group != nullptr) group->SetActive(false);
  const std::string name = GetPlayerName(chatMessage, false);
  auto show = [&](const std::string& sprite, engine::GameObject* group, gui::Text* text,
                  const app::LocalizationEntry& entry) {
    if (bGImage != nullptr) bGImage->sprite = sprite;
    if (group != nullptr) group->SetActive(true);
    // The name takes the place of {0}: "Ada" with "{0} left the team" reads "Ada left the team".
    // It is player-written, hence plain text.
    if (text != nullptr) text->SetPlainText(Localized(entry, name));
  };
  switch (chatMessage.messageType) {
    case MessageType::Joined: show(joinBgSprite, joinTextsObject, joinText, joinLocalizedString); break;
    case MessageType::Left: show(leaveBgSprite, leaveTextsObject, leaveText, leaveLocalizedString); break;
    // A removal shares the background of a leave; only its text differs.
    case MessageType::Kick: show(leaveBgSprite, kickTextsObject, kickText, kickLocalizedString); break;
    // Other types leave the three groups hidden and the background as it was.
    default: break;
  }
}

}  // namespace tilvane::teams
