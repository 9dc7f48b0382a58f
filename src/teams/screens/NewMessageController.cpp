/*
 * Builds the template of a typed chat message, lays it out for its writer and runs its report
 * bubble. Inject takes the message and the report handler, Awake shows the message through
 * UpdateController and hooks up the buttons and the pointer signal. UpdateController mirrors the
 * whole layout on one flag, whether the player wrote the message. The stored message is also what
 * a report hands on, so the text shown and the message reported stay the same.
 */
#include "teams/screens/NewMessageController.h"

#include "app/services/DateTime.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

void BuildNormalMessage(GameObject& root) {
  Place(root, {900, 170});
  auto& row = root.AddComponent<NewMessageController>();
  row.guestUserLocalizedString = ChatText("chat.guest", "Guest");
  row.youLocalizedString = ChatText("chat.you", "You");
  row.rightNowLocalizedString = ChatText("chat.rightNow", "Just now");
  // The "{0}" is where Localized puts the number that GetFormattedCreatedDate works out.
  row.minutesAgoLocalizedString = ChatText("chat.minutesAgo", "{0} min ago");
  row.hoursAgoLocalizedString = ChatText("chat.hoursAgo", "{0} h ago");
  row.daysAgoLocalizedString = ChatText("chat.daysAgo", "{0} d ago");

  GameObject& content = Child(root, "Content");
  content.AddComponent<gui::RectTransform>().StretchToParent();
  auto& layout = content.AddComponent<gui::HorizontalLayoutGroup>();
  layout.childAlignment = gui::TextAnchor::MiddleLeft;
  row.horizontalLayoutGroup = &layout;
  GameObject& avatar = Child(content, "Avatar");
  Place(avatar, {100, 100});
  // The avatar goes into the list that the base class draws, and it is the first child of the
  // layout, which matters for the reversal in UpdateController.
  row.avatarControllers.push_back(&Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1}));

  GameObject& body = Child(content, "MainMessage");
  row.mainMessageRect = &Place(body, {740, 160});
  row.backGroundImage = &Picture(body, row.backGroundNormalSprite, Color::White(), true);
  row.selfButton = &body.AddComponent<gui::Button>();
  // Name and time get no position here because UpdateController moves them to the top corners.
  row.playerName = &Label(body, "PlayerName", 28, {400, 40}, {}, Color{0.35f, 0.3f, 0.5f, 1});
  row.nameRect = &gui::RectTransform::Of(row.playerName->gameObject());
  row.createdTime = &Label(body, "CreatedTime", 24, {220, 40}, {}, Color{0.5f, 0.47f, 0.42f, 1});
  row.timeRect = &gui::RectTransform::Of(row.createdTime->gameObject());
  row.message = &Label(body, "Message", 32, {700, 100}, {0, -22});
  row.message->alignment = gui::TextAnchor::MiddleLeft;

  GameObject& bubble = Child(root, "Bubble");
  Place(bubble, {240, 96}, {300, 0});
  Picture(bubble, "panel_light", Color::White(), true);
  row.reportButton = &teamwidgets::CaptionButton(bubble, "ReportButton", "button_red", "Report", {200, 76}, {}, 32);
  row.bubbleObject = &bubble;
}

// Puts a label in a top corner of the message: (1, 1) the top right, (0, 1) the top left.
void PlaceInTopCorner(gui::RectTransform* rect, float x) {
  if (rect == nullptr) return;
  // With both anchors and the pivot on one point, the label's own corner is tied to the message's
  // corner, whatever the sizes.
  rect->anchorMin = rect->anchorMax = rect->pivot = {x, 1};
  // The offset points inwards: 20 to the left from the right corner, 20 to the right from the left
  // one, and 8 down in both.
  rect->anchoredPosition = {x == 1 ? -20.0f : 20.0f, -8};
}

}  // namespace

void NewMessageController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildNormalMessage, "NormalMessage");
}

void NewMessageController::Inject(di::Injector& in) {
  // Taken in the order of the factory's parameters; the services come from the base afterwards.
  in.Arg(_messageData).Arg(_onReportButtonPressed);
  Message::Inject(in);
}

void NewMessageController::Awake() {
  // Comes first so that the row shows its message before any button can act on it.
  UpdateController(_messageData);
  Listen(selfButton, [this] { OnSelfButtonClicked(); });
  Listen(reportButton, [this] { OnReportClicked(); });
  HideBubble();
  if (_signalBus != nullptr) {
    _pointerDown = _signalBus->Subscribe<OnPointerDown>([this] { HideBubble(); });
    _subscribed = true;
  }
}

void NewMessageController::OnDestroy() {
  // The handler captures this row, so the subscription must not outlive it.
  if (_subscribed) _signalBus->Unsubscribe<OnPointerDown>(_pointerDown);
  _subscribed = false;
}

void NewMessageController::UpdateController(const ChatMessage& chatMessage) {
  // Kept for the tap and report handlers, which run later. Awake passes this very field, so the
  // assignment can be to itself.
  _messageData = chatMessage;
  Message::UpdateController(chatMessage);
  if (playerName != nullptr) playerName->SetPlainText(GetPlayerName(chatMessage, true));
  if (message != nullptr) message->SetPlainText(ChatMessage::Text(chatMessage.mainMessage));
  if (createdTime != nullptr) createdTime->SetPlainText(GetFormattedCreatedDate(chatMessage.createdTime));

  const bool self = chatMessage.isSelfMessage;
  if (backGroundImage != nullptr) backGroundImage->sprite = self ? backGroundSelfSprite : backGroundNormalSprite;
  if (mainMessageRect != nullptr) {
    // 1 is the right edge and 0 the left, used for pivot and anchors alike so that the message
    // keeps to its writer's side.
    const float x = self ? 1.0f : 0.0f;
    mainMessageRect->pivot = mainMessageRect->anchorMin = mainMessageRect->anchorMax = {x, 0.5f};
    mainMessageRect->anchoredPosition.x = self ? -20.0f : 20.0f;
  }
  // The name sits on the writer's side and the time in the opposite corner, so the two labels do
  // not share a corner. Their text alignments below follow the same rule.
  PlaceInTopCorner(nameRect, self ? 1.0f : 0.0f);
  PlaceInTopCorner(timeRect, self ? 0.0f : 1.0f);
  if (createdTime != nullptr) createdTime->alignment = self ? gui::TextAnchor::MiddleLeft : gui::TextAnchor::MiddleRight;
  if (playerName != nullptr) playerName->alignment = self ? gui::TextAnchor::MiddleRight : gui::TextAnchor::MiddleLeft;
  if (horizontalLayoutGroup != nullptr) {
    horizontalLayoutGroup->spacing = self ? 0.0f : 20.0f;
    // The avatar was built before the message body, so it normally stands on the left; reversing
    // the order puts it on the right of the player's own messages.
    horizontalLayoutGroup->reverseArrangement = self;
    horizontalLayoutGroup->childAlignment = self ? gui::TextAnchor::MiddleRight : gui::TextAnchor::MiddleLeft;
  }
}

// Shows just the largest whole unit, rounded down: 90,000 seconds give 1 day, 7,500 give 2 hours,
// 150 give 2 minutes.
std::string NewMessageController::GetFormattedCreatedDate(std::int64_t createdTime) const {
  const app::DateTime created = app::Utils::GetDateTimeFromUtc(createdTime);
  const std::int64_t ago = (app::DateTime::Now().Ticks - created.Ticks) / app::DateTime::TicksPerSecond;
  // A time ahead of the local clock, as when the clocks differ, also reads as just now instead of
  // a negative age.
  if (ago <= 0) return Localized(rightNowLocalizedString);
  const std::int64_t days = ago / 86'400;
  // Each remainder drops the larger units first: for 7,500 seconds, hours are 2 and minutes are
  // 300 / 60 = 5.
  const std::int64_t hours = ago % 86'400 / 3'600;
  const std::int64_t minutes = ago % 3'600 / 60;
  if (days >= 1) return Localized(daysAgoLocalizedString, std::to_string(days));
  if (hours < 1)
    return minutes < 2 ? Localized(rightNowLocalizedString) : Localized(minutesAgoLocalizedString, std::to_string(minutes));
  return Localized(hoursAgoLocalizedString, std::to_string(hours));
}

bool NewMessageController::IsBubbleShown() const { return bubbleObject != nullptr && bubbleObject->ActiveSelf(); }

void NewMessageController::OnSelfButtonClicked() {
  // The player cannot report their own message, so its tap opens nothing and fires no signal.
  if (_messageData.isSelfMessage) return;
  if (bubbleObject != nullptr) bubbleObject->SetActive(true);
  if (_signalBus != nullptr) _signalBus->Fire(ActivatePointerHandler{});
}

void NewMessageController::OnReportClicked() {
  // The handler may be empty, in which case the press just closes the bubble.
  if (_onReportButtonPressed) _onReportButtonPressed(_messageData);
  HideBubble();
  // Answers the activation that OnSelfButtonClicked fired when it opened the bubble.
  if (_signalBus != nullptr) _signalBus->Fire(DeActivatePointerHandler{});
}

void NewMessageController::HideBubble() {
  if (bubbleObject != nullptr) bubbleObject->SetActive(false);
}

}  // namespace tilvane::teams
