/*
 * Answers script requests about the interface kit by looking at the running game at the moment of
 * asking. The command and the state sections call the container function each time instead of
 * keeping a container, so they can be registered before the game starts; until then they answer
 * with an error text or null. Popups are found by searching the engine's objects, and nothing is
 * cached between answers.
 */
#include "driver/UIKitDriver.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/ScriptDriver.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/SimpleMessagePopupController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageCatalogue.h"
#include "ui/kit/UIMessageManager.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// The empty string covers a null popup, since dynamic_cast of null gives null, as well as a
// controller that is neither a notice nor a question.
std::string ContentKey(const ui::PopupController* popup) {
  if (auto* notice = dynamic_cast<const ui::MessagePopupController*>(popup)) return std::string(ui::UIMessageText::KeyOf(notice->Content()));
  if (auto* question = dynamic_cast<const ui::ConfirmationPopupController*>(popup)) return std::string(ui::UIMessageText::KeyOf(question->Content()));
  return "";
}

Json Popups() {
  std::vector<ui::PopupUIController*> open;
  // A popup already being destroyed can still turn up in the search, so it is left out; one that
  // is merely closing stays in and is marked by "isClosing".
  for (ui::PopupUIController* popup : engine::Engine::Current().FindObjectsOfType<ui::PopupUIController>())
    if (!popup->gameObject().IsDestroying()) open.push_back(popup);
  // The search order is not relied on: sorting by instance id keeps the list stable from one
  // answer to the next.
  std::sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->InstanceId() < b->InstanceId(); });
  Json list = Json::array();
  for (ui::PopupUIController* popup : open) {
    const ui::PopupController* controller = popup->PopupControllerInterface();
    // A popup may have no controller; its own type name then stands in and the content key is
    // empty.
    Json entry{{"type", controller ? controller->TypeName() : popup->TypeName()},
               {"content", ContentKey(controller)},
               {"canClose", popup->CanClose()},
               {"isClosing", popup->IsClosing()}};
    // Every button of the popup, so a script can press any of them with "click".
    Json buttons = Json::array();
    // Hidden buttons are listed too, which is why each entry carries "shown".
    for (gui::Button* button : popup->gameObject().GetComponentsInChildren<gui::Button>(true))
      buttons.push_back({{"path", button->gameObject().Path()},
                         {"shown", button->gameObject().ActiveInHierarchy()},
                         {"interactable", button->IsInteractable()}});
    entry["buttons"] = std::move(buttons);
    // A notice of the game's own words has no content key: its text is given.
    if (auto* simple = dynamic_cast<const ui::SimpleMessagePopupController*>(controller)) entry["text"] = simple->Message();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

void AddUIKitCommands(ScriptDriver& driver, std::function<di::DiContainer*()> container) {
  // The function is captured by value because the handler outlives this call.
  driver.RegisterCommand("message", [container](const Json& c) -> std::optional<std::string> {
    // The message is checked before the game's state, so a missing or unknown "op" is reported
    // even before the start. A returned text is the error; nullopt means the message was shown.
    auto op = c.find("op");
    if (op == c.end() || !op->is_string()) return "\"message\" needs an \"op\"";
    const ui::UIMessageEntry* entry = ui::UIMessageCatalogue::Find(op->get<std::string>());
    if (entry == nullptr) return "no message operation \"" + op->get<std::string>() + "\"";
    di::DiContainer* context = container();
    if (context == nullptr) return "the game has not started";
    context->Resolve<ui::UIMessageManager>().ShowWithoutArguments(entry->operation);
    return std::nullopt;
  });
  driver.AddStateSection("popups", [container]() -> Json {
    if (container() == nullptr) return nullptr;
    return Popups();
  });
  driver.AddStateSection("loading", [container]() -> Json {
    di::DiContainer* context = container();
    if (context == nullptr) return nullptr;
    const ui::UIEventManager& events = context->Resolve<ui::UIEventManager>();
    return {{"shown", events.IsLoading()}, {"forced", events.IsForceLoading()}, {"matchMake", events.IsMatchMakeLoading()}};
  });
}

}  // namespace tilvane::driver
