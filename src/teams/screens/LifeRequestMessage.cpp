/*
 * Builds the life request row and keeps it in step with its chat message. Awake draws the message
 * without animation, wires the buttons and subscribes to pointer presses; later updates go through
 * the same UpdateController but animate the bars. The info button opens the bubble, whose own
 * button leads on through the info handler, and a pointer press signal closes it. The donors are
 * read from the message's `userNames`, which gives the count, the bar's progress and whether the
 * player has already helped.
 */
#include "teams/screens/LifeRequestMessage.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Makes a bar that only displays: the slider drives the Fill rectangle inside a stretched
// FillArea, and `interactable` is off so the player cannot drag it.
gui::Slider& Bar(GameObject& parent, engine::Vector2 size, engine::Vector2 at) {
  GameObject& bar = Child(parent, "Bar");
  Place(bar, size, at);
  Picture(bar, "bar_bg");
  GameObject& area = Child(bar, "FillArea");
  area.AddComponent<gui::RectTransform>().StretchToParent();
  GameObject& fill = Child(area, "Fill");
  auto& fillRect = fill.AddComponent<gui::RectTransform>();
  fillRect.StretchToParent();
  Picture(fill, "bar_fill", Color{0.95f, 0.3f, 0.35f, 1});
  auto& slider = bar.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;
  return slider;
}

void BuildLifeRequest(GameObject& root) {
  Place(root, {900, 170});
  auto& row = root.AddComponent<LifeRequestMessage>();
  row.guestUserLocalizedString = ChatText("chat.guest", "Guest");
  row.youLocalizedString = ChatText("chat.you", "You");
  // Together these make an update's bar movement end 0.2 + 0.5 = 0.7 after it was started.
  row.lifeDonatedAnimationConfig.Duration = 0.5f;
  row.lifeDonatedAnimationConfig.Delay = 0.2f;
  Picture(root, "panel_light", Color{1, 0.92f, 0.92f, 1});
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {100, 100}, {-370, 0});
  row.avatarControllers.push_back(&Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1}));
  gui::Text& name = Label(root, "PlayerName", 30, {360, 44}, {-110, 46});
  name.alignment = gui::TextAnchor::MiddleLeft;
  row.playerTexts.push_back(&name);

  // What the row says: "asks for lives" on a teammate's request, "you asked for lives" on the player's own.
  GameObject& others = Child(root, "Others");
  Place(others, {360, 40}, {-110, 4});
  Label(others, "Text", 26, {360, 40}, {}, Color{0.45f, 0.4f, 0.35f, 1}).SetText("needs lives!");
  row.othersObjects.push_back(&others);
  GameObject& self = Child(root, "Self");
  Place(self, {360, 40}, {-110, 4});
  Label(self, "Text", 26, {360, 40}, {}, Color{0.45f, 0.4f, 0.35f, 1}).SetText("Your team is helping you");
  row.selfObjects.push_back(&self);

  row.sliders.push_back(&Bar(root, {360, 34}, {-110, -46}));
  GameObject& count = Child(root, "LivesCount");
  // Same size and offset as the bar above, so the count is written across it.
  Place(count, {360, 34}, {-110, -46});
  row.livesCountTexts.push_back(&Label(count, "Text", 26, {360, 34}, {}, Color::White()));

  GameObject& heart = Child(root, "Heart");
  Place(heart, {60, 60}, {110, -40});
  Picture(heart, "icon_heart", Color{0.95f, 0.25f, 0.3f, 1});

  row.helpButton = &teamwidgets::CaptionButton(root, "HelpButton", "button_green", "Help", {180, 84}, {250, 0}, 32);
  // Active and Inactive fill the same place in the help button; UpdateController shows one and
  // hides the other.
  GameObject& active = Child(row.helpButton->gameObject(), "Active");
  Place(active, {180, 84});
  row.activeHelpButtonObject = &active;
  GameObject& inactive = Child(row.helpButton->gameObject(), "Inactive");
  Place(inactive, {180, 84});
  Picture(inactive, "button_grey");
  Label(inactive, "Text", 32, {180, 84}, {}, Color::White()).SetText("Helped");
  row.deActiveHelpButtonObject = &inactive;
  row.infoButton = &teamwidgets::CaptionButton(root, "InfoButton", "button_blue", "i", {70, 70}, {400, 0}, 36);

  GameObject& bubble = Child(root, "Bubble");
  // The bubble is centred where the help button is and is larger than it, 300 by 150 against 180
  // by 84, so it takes that spot while open.
  Place(bubble, {300, 150}, {250, 0});
  Picture(bubble, "panel_light", Color::White(), true);
  Label(bubble, "Text", 24, {280, 60}, {0, 36}).SetText("Donated lives wait in the inbox.");
  row.goButton = &teamwidgets::CaptionButton(bubble, "GoButton", "button_blue", "Inbox", {200, 64}, {0, -36}, 30);
  row.bubbleObject = &bubble;
}

}  // namespace

void LifeRequestMessage::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildLifeRequest, "LifeRequestMessage");
}

void LifeRequestMessage::Inject(di::Injector& in) {
  // The order follows the Factory's parameters: help handler, info handler, message.
  // Message::Inject then fills the shared members, among them the signal bus and the event manager
  // that Awake relies on.
  in.Arg(_onHelpButtonClicked).Arg(_onInfoButtonClicked).Arg(_messageData);
  in.Optional(_teamConfig).Optional(_nakamaUtils);
  Message::Inject(in);
}

void LifeRequestMessage::Awake() {
  UpdateController(_messageData, true);
  Listen(infoButton, [this] {
    if (bubbleObject != nullptr) bubbleObject->SetActive(true);
    if (_signalBus != nullptr) _signalBus->Fire(ActivatePointerHandler{});
  });
  Listen(goButton, [this] {
    if (_onInfoButtonClicked) _onInfoButtonClicked();
    if (_signalBus != nullptr) _signalBus->Fire(DeActivatePointerHandler{});
  });
  // The handler gets the row itself along with the message, so it can update this row. Nothing is
  // changed here: the button greys only when an update lists the player among the donors.
  Listen(helpButton, [this] {
    if (_onHelpButtonClicked) _onHelpButtonClicked(_messageData, *this);
  });
  HideBubble();
  if (_signalBus != nullptr) {
    _pointerDown = _signalBus->Subscribe<OnPointerDown>([this] { HideBubble(); });
    // Records that there is a subscription to undo. Without a signal bus it stays false, and
    // OnDestroy then leaves the null bus alone.
    _subscribed = true;
  }
}

void LifeRequestMessage::OnDestroy() {
  if (_subscribed) _signalBus->Unsubscribe<OnPointerDown>(_pointerDown);
  _subscribed = false;
}

void LifeRequestMessage::UpdateController(const ChatMessage& chatMessage, bool isOnStartup) {
  // The qualified call runs the base version. An unqualified one would pick this class's override,
  // which calls back into this function without end.
  Message::UpdateController(chatMessage);
  _messageData = chatMessage;

  const int donors = static_cast<int>(ChatMessage::List(chatMessage.userNames).size());
  // Without a configuration the most is 0: two donors then read "2/0", the bar stays empty and the
  // request never counts as complete.
  const int max = _teamConfig != nullptr ? _teamConfig->MaxLifeDonationCount() : 0;
  for (gui::Text* text : livesCountTexts)
    if (text != nullptr) text->SetText(std::to_string(donors) + "/" + std::to_string(max));
  // No most (a configuration of 0) is an empty bar.
  const float progress = max > 0 ? std::min(1.0f, static_cast<float>(donors) / static_cast<float>(max)) : 0.0f;
  const bool complete = max > 0 && donors >= max;
  for (gui::Slider* slider : sliders) {
    if (slider == nullptr) continue;
    // The first drawing sets the value directly and skips the tween, and with it the removal
    // below: a request that is already complete when its row is made stays until a later update.
    if (isOnStartup) {
      slider->SetValueWithoutNotify(progress);
      continue;
    }
    auto tween = gui::DOValue(*slider, progress, lifeDonatedAnimationConfig.Duration);
    tween.SetDelay(lifeDonatedAnimationConfig.Delay);
    // Only the last bar's tween carries the removal, so several bars do not each destroy the row.
    // The row may be gone by the time the tween ends, hence the Ref.
    if (complete && slider == sliders.back())
      tween.OnComplete([row = engine::Ref<engine::Component>(this)] {
        if (engine::Component* alive = row.Get()) engine::Destroy(alive->gameObject());
      });
  }
  const std::string name = GetPlayerName(chatMessage, true);
  for (gui::Text* text : playerTexts)
    if (text != nullptr) text->SetPlainText(name);
  for (engine::GameObject* object : selfObjects)
    if (object != nullptr) object->SetActive(chatMessage.isSelfMessage);
  for (engine::GameObject* object : othersObjects)
    if (object != nullptr) object->SetActive(!chatMessage.isSelfMessage);
  // The player has helped when their own user name is among the donors. Without NakamaUtils this
  // cannot be told, so the button stays active.
  const bool helped =
      _nakamaUtils != nullptr && ChatMessage::Contains(chatMessage.userNames, _nakamaUtils->GetNakamaUserName());
  if (activeHelpButtonObject != nullptr) activeHelpButtonObject->SetActive(!helped);
  if (deActiveHelpButtonObject != nullptr) deActiveHelpButtonObject->SetActive(helped);
  if (helpButton != nullptr) helpButton->SetEnabled(!helped);
}

bool LifeRequestMessage::IsBubbleShown() const { return bubbleObject != nullptr && bubbleObject->ActiveSelf(); }

void LifeRequestMessage::HideBubble() {
  if (bubbleObject != nullptr) bubbleObject->SetActive(false);
}

}  // namespace tilvane::teams
