/*
 * Builds the row for a gift posted in the team chat and keeps it in step with its message. Two
 * registration functions hand one shared builder to the resource system with a different text and
 * tint. After that the order is Inject, which takes the message and the click handler, then Awake,
 * which draws the row and connects the button. UpdateController can run again with a newer message
 * and redraws from it.
 */
#include "teams/screens/SeasonPassRewardMessageController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/NakamaUtils.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Fills the component's public fields while it creates the widgets, since UpdateController and
// Awake later reach the widgets only through those fields.
void BuildRewardMessage(GameObject& root, const char* key, const char* title, Color tint) {
  Place(root, {900, 150});
  auto& row = root.AddComponent<SeasonPassRewardMessageController>();
  row.guestUserLocalizedString = ChatText("chat.guest", "Guest");
  row.youLocalizedString = ChatText("chat.you", "You");
  row.titleLocalizedString = ChatText(key, title);
  Picture(root, "panel_light", tint);
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {100, 100}, {-370, 0});
  row.avatarControllers.push_back(&Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1}));
  GameObject& gift = Child(root, "Gift");
  Place(gift, {80, 80}, {-250, 0});
  Picture(gift, "letter_gift");
  row.titleText = &Label(root, "Title", 28, {400, 120}, {0, 0});
  row.titleText->alignment = gui::TextAnchor::MiddleLeft;
  row.collectButton = &teamwidgets::CaptionButton(root, "CollectButton", "button_green", "Collect", {200, 84}, {330, 0}, 32);
  GameObject& ticket = Child(root, "GoldenTicket");
  // The ticket sits at the same offset as the collect button, {330, 0}, so UpdateController must
  // keep exactly one of them visible.
  Place(ticket, {90, 90}, {330, 0});
  row.goldenTicketImage = &Picture(ticket, "icon_star", Color{1, 0.8f, 0.2f, 1});
}

}  // namespace

void SeasonPassRewardMessageController::RegisterSeasonPassTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(
      path,
      [](GameObject& root) {
        BuildRewardMessage(root, "chat.seasonPassGift", "{0} bought the golden ticket: a gift for the team!",
                           Color{1, 0.93f, 0.75f, 1});
      },
      "SeasonPassRewardMessage");
}

void SeasonPassRewardMessageController::RegisterRewardPassTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(
      path,
      [](GameObject& root) {
        BuildRewardMessage(root, "chat.rewardPassGift", "{0} bought the reward pass ticket: a gift for the team!",
                           Color{0.85f, 0.93f, 1, 1});
      },
      "RewardPassRewardMessage");
}

// Arguments are taken in the order the factory declares them: message, then handler. The user-name
// source is optional and may stay null.
void SeasonPassRewardMessageController::Inject(di::Injector& in) {
  in.Arg(_messageData).Arg(_onButtonClicked);
  in.Optional(_nakamaUtils);
  Message::Inject(in);
}

void SeasonPassRewardMessageController::Awake() {
  UpdateController(_messageData);
  // The handler gets _messageData as it is at the moment of the press, so a row updated since
  // Awake passes its latest message.
  Listen(collectButton, [this] {
    if (_onButtonClicked) _onButtonClicked(*this, _messageData);
  });
}

void SeasonPassRewardMessageController::UpdateController(const ChatMessage& chatMessage) {
  _messageData = chatMessage;
  Message::UpdateController(chatMessage);
  // The sender's name as stored: a gift names its giver even when the giver wrote no name.
  if (titleText != nullptr)
    titleText->SetPlainText(Localized(titleLocalizedString, Filtered(ChatMessage::Text(chatMessage.displayName))));
  // userNames lists those who have collected the gift. Without the optional user-name source the
  // player counts as not having collected.
  const bool collected =
      _nakamaUtils != nullptr && ChatMessage::Contains(chatMessage.userNames, _nakamaUtils->GetNakamaUserName());
  // For example, the player's own gift with an empty userNames gives collected = false but
  // ticketShown = true, so the sender is never offered the button.
  const bool ticketShown = collected || chatMessage.isSelfMessage;
  if (collectButton != nullptr) collectButton->gameObject().SetActive(!ticketShown);
  if (goldenTicketImage != nullptr) goldenTicketImage->gameObject().SetActive(ticketShown);
}

}  // namespace tilvane::teams
