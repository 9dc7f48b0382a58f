/*
 * Lets a script type on the touch keyboard, press buttons in team chat rows and read the chat
 * page. The press command and the state section both find the page afresh through the map's team
 * panel, so no pointer to a page or row outlives a call. Rows come in several classes, and casts
 * to the concrete class decide which buttons and which extra state fields a row has.
 */
#include "driver/TeamChatDriver.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "driver/ScriptDriver.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/TouchScreenKeyboard.h"
#include "teams/screens/JoinRequestSpecialMessage.h"
#include "teams/screens/LifeRequestMessage.h"
#include "teams/screens/NewMessageController.h"
#include "teams/screens/SeasonPassRewardMessageController.h"
#include "teams/screens/TeamChatManager.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamPanelScope.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;
using teams::ChatMessage;
using teams::MessageType;

// Walks from the scene to the panel manager, the open panel and its chat tab, and gives null as
// soon as a step is missing: no map, no manager in the container, no open panel or no chat tab in
// it.
teams::TeamChatTabController* ChatPage(di::Context* scene) {
  auto* manager = scene != nullptr ? scene->Container().TryResolve<teams::TeamPanelManager>() : nullptr;
  teams::TeamPanelController* panel = manager != nullptr ? manager->OpenPanel() : nullptr;
  if (panel == nullptr) return nullptr;
  return panel->gameObject().GetComponentInChildren<teams::TeamChatTabController>(true);
}

// These names are what scripts compare against. A type without a case of its own is reported as
// "None".
const char* KindName(MessageType type) {
  switch (type) {
    case MessageType::Normal: return "Normal";
    case MessageType::JoinRequest: return "JoinRequest";
    case MessageType::Joined: return "Joined";
    case MessageType::Left: return "Left";
    case MessageType::Kick: return "Kick";
    case MessageType::SeasonPassReward: return "SeasonPassReward";
    case MessageType::LifeDonateRequest: return "LifeDonateRequest";
    case MessageType::RewardPassReward: return "RewardPassReward";
    default: return "None";
  }
}

// Takes null so that callers can pass on a button that was not found or is not set.
bool Shown(const gui::Button* button) { return button != nullptr && button->gameObject().ActiveInHierarchy(); }

// The button of a row that a name stands for; none when the row has no such button.
gui::Button* RowButton(teams::Message& row, const std::string& name) {
  // The class picks the branch and the name then picks the button. A name that belongs to another
  // class, such as "help" on a normal message, drops out of the chain to the null at the end.
  if (auto* normal = dynamic_cast<teams::NewMessageController*>(&row)) {
    if (name == "body") return normal->selfButton;
    if (name == "report") return normal->reportButton;
  } else if (auto* join = dynamic_cast<teams::JoinRequestSpecialMessage*>(&row)) {
    if (name == "accept") return join->acceptButton;
    if (name == "deny") return join->denyButton;
  } else if (auto* gift = dynamic_cast<teams::SeasonPassRewardMessageController*>(&row)) {
    if (name == "collect") return gift->collectButton;
  } else if (auto* life = dynamic_cast<teams::LifeRequestMessage*>(&row)) {
    if (name == "help") return life->helpButton;
    if (name == "info") return life->infoButton;
    if (name == "go") return life->goButton;
  }
  return nullptr;
}

// The first four fields are present for every row; the rest depend on the row's class. A join
// request has no branch here, so it shows just those four.
Json RowState(teams::Message& row) {
  const ChatMessage& message = row.MessageData();
  Json out = {{"id", ChatMessage::Text(message.messageId)},
              {"kind", KindName(message.messageType)},
              {"name", ChatMessage::Text(message.displayName)},
              {"self", message.isSelfMessage}};
  if (auto* normal = dynamic_cast<teams::NewMessageController*>(&row)) {
    out["text"] = normal->message != nullptr ? normal->message->GetText() : "";
    out["time"] = normal->createdTime != nullptr ? normal->createdTime->GetText() : "";
    out["bubble"] = normal->IsBubbleShown();
  } else if (auto* gift = dynamic_cast<teams::SeasonPassRewardMessageController*>(&row)) {
    out["collect"] = Shown(gift->collectButton);
  } else if (auto* life = dynamic_cast<teams::LifeRequestMessage*>(&row)) {
    // The emptiness test has to come before the index. Without a first text the field is an empty
    // string.
    out["donors"] = !life->livesCountTexts.empty() && life->livesCountTexts[0] != nullptr
                        ? life->livesCountTexts[0]->GetText() : "";
    // This tells whether the button is enabled, not whether it is shown; the chatRow command tests
    // the latter.
    out["help"] = life->helpButton != nullptr && life->helpButton->Enabled();
  }
  return out;
}

}  // namespace

void AddTeamChatCommands(ScriptDriver& driver, std::function<di::Context*()> mapScene) {
  // {"cmd":"keyboard","text":"hello"}: the player types on the open touch keyboard and presses done
  // ("done":false keeps it open, "cancel":true closes it without the text).
  driver.RegisterCommand("keyboard", [](const Json& command) -> std::optional<std::string> {
    if (!gui::TouchScreenKeyboard::Visible()) return "\"keyboard\": no touch keyboard is open";
    // Without "text" the keyboard keeps what it holds. The text is set before the keyboard is
    // closed below, so that Done works with the new text.
    if (const auto text = command.find("text"); text != command.end()) {
      if (!text->is_string()) return "\"keyboard\": \"text\" is not a text";
      gui::TouchScreenKeyboard::SetText(text->get<std::string>());
    }
    // Cancel wins over done, and done is the default: a command with just a text types it and
    // finishes, while one with "done" set to false leaves the keyboard open for the next command.
    if (command.value("cancel", false)) gui::TouchScreenKeyboard::Cancel();
    else if (command.value("done", true)) gui::TouchScreenKeyboard::Done();
    return std::nullopt;
  });
  // {"cmd":"chatRow","id":"MESSAGE-ID","button":"help"}: presses a button of the chat row of that message.
  driver.RegisterCommand("chatRow", [mapScene](const Json& command) -> std::optional<std::string> {
    teams::TeamChatTabController* page = ChatPage(mapScene());
    if (page == nullptr) return "\"chatRow\" needs the team panel";
    const std::string id = command.value("id", std::string());
    teams::Message* row = page->Row(id);
    if (row == nullptr) return "\"chatRow\": no row shows the message \"" + id + "\"";
    gui::Button* button = RowButton(*row, command.value("button", std::string()));
    // One answer covers an unknown name, a button of another kind of row, an unset button and a
    // hidden one, since RowButton gives null for the first three and Shown refuses null.
    if (!Shown(button))
      return "\"chatRow\": \"button\" is not a shown button of this row (body, report, accept, deny, collect, help, "
             "info, go)";
    // The press goes through the button's own pointer handler with a default event.
    button->OnPointerClick(engine::PointerEventData{});
    return std::nullopt;
  });
  driver.AddStateSection("teamChat", [mapScene]() -> Json {
    teams::TeamChatTabController* page = ChatPage(mapScene());
    // Built before the page is tested, because the keyboard is reported even without a chat page.
    Json keyboard = {{"visible", gui::TouchScreenKeyboard::Visible()}, {"text", gui::TouchScreenKeyboard::Text()}};
    if (page == nullptr) return Json{{"open", false}, {"keyboard", keyboard}};
    Json rows = Json::array();
    for (teams::Message* row : page->Rows()) rows.push_back(RowState(*row));
    // The page can exist under an inactive parent; then "open" is false although the rows are
    // still listed.
    return Json{{"open", page->parent != nullptr && page->parent->ActiveInHierarchy()},
                {"rows", rows},
                {"online", page->OnlineText()},
                {"waitingForLives", page->IsWaitingForLifeRequest()},
                {"timer", page->timerSendLifeRequestTimerText != nullptr && page->IsWaitingForLifeRequest()
                              ? Json(page->timerSendLifeRequestTimerText->GetText()) : Json(nullptr)},
                {"keyboard", keyboard}};
  });
}

}  // namespace tilvane::driver
