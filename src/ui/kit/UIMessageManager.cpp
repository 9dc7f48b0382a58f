/*
 * Turns an operation and its collected parameters into one open popup. Show checks the call
 * against the operation's catalogue row and passes both to Open, which picks the factory by the
 * row's popup kind and the content by the row's key. Initialize walks the same rows once, so a
 * missing record or text stops the start and not a popup later on. Inject must have filled the
 * config and factory pointers before that, since the other methods dereference them directly.
 */
#include "ui/kit/UIMessageManager.h"

#include "app/config/ConfigAssets.h"
#include "app/config/Messages.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/WardrobeConfig.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIMessageCatalogue.h"

namespace tilvane::ui {

void UIMessageManager::Inject(di::Injector& in) {
  // Both error popup factories have the same type, so an id tells the small one from the large
  // one.
  in(_messages)(_seasonPassConfigs)(_rewardPassConfigs)(_wardrobeConfig)(_emailInputFactory)(_messagePanelFactory)(
        _simpleMessagePanelFactory)(_confirmationPopupFactory)(_catPopupFactory)
      .WithId(ErrorPopupController::SmallId, _smallErrorPopupFactory)
      .WithId(ErrorPopupController::LargeId, _largeErrorPopupFactory);
}

void UIMessageManager::Initialize() {
  for (const UIMessageEntry& entry : UIMessageCatalogue::All()) {
    for (std::string_view key : entry.ContentKeys()) {
      // A key the file leaves out reads as a content without a text.
      const app::UIMessageContent* content = UIMessageCatalogue::FindContent(*_messages, key);
      // Content tests only for a null record, so this is where an empty text entry is caught.
      if (content == nullptr || content->localizedMessage.tableEntryReference.IsEmpty()) {
        throw std::runtime_error("[UIMessageManager]: " + app::ConfigAssets::PathOf<app::Messages>() +
                                 ": no message \"" + std::string(key) + "\" for " + std::string(entry.name));
      }
    }
  }
}

const app::UIMessageContent& UIMessageManager::Content(std::string_view key) const {
  const app::UIMessageContent* content = UIMessageCatalogue::FindContent(*_messages, key);
  if (content == nullptr) throw std::out_of_range("[UIMessageManager]: no message \"" + std::string(key) + "\"");
  return *content;
}

PopupController* UIMessageManager::Show(UIMessage operation, const MessageCall& call) {
  const UIMessageEntry& entry = UIMessageCatalogue::Get(operation);
  // Checked before anything opens: Open reads the call by position, such as the first value for an
  // icon, and relies on the row's parameters being there.
  if (!entry.Accepts(call)) {
    throw std::invalid_argument("[UIMessageManager]: " + std::string(entry.name) + " takes " + entry.Signature());
  }
  return Open(entry, call);
}

PopupController* UIMessageManager::ShowWithoutArguments(UIMessage operation) {
  const UIMessageEntry& entry = UIMessageCatalogue::Get(operation);
  // The empty call is built from the row itself, so it goes to Open without the Accepts check.
  return Open(entry, entry.EmptyCall());
}

PopupController* UIMessageManager::Open(const UIMessageEntry& entry, const MessageCall& call) {
  // Filled by position in the order of the MessageLevels fields. The reward pass config names its
  // level seasonPassUnlockLevelNumber too.
  const MessageLevels levels{_seasonPassConfigs->seasonPassUnlockLevelNumber,
                             _rewardPassConfigs->seasonPassUnlockLevelNumber, _wardrobeConfig->activationLevel};
  PopupController* popup = nullptr;
  switch (entry.popup) {
    case MessagePopup::Error: {
      app::UIMessageContent content = Content(entry.ContentKey(call));
      // An icon given to the call serves that call only; the shared content is never written.
      if (entry.parameters.find('i') != std::string_view::npos) content.Icon = call.values.front();
      // The icon has to be in place by now, because ShowErrorPopup picks the template by whether
      // it is empty.
      popup = ShowErrorPopup(content, entry.Arguments(call, levels), entry.ButtonCallback(call, 0));
      break;
    }
    case MessagePopup::Message:
      popup = _messagePanelFactory->Create(Content(entry.ContentKey(call)), entry.Arguments(call, levels),
                                           entry.ButtonCallback(call, 0));
      break;
    case MessagePopup::Confirmation: {
      const std::vector<std::string> arguments = entry.Arguments(call, levels);
      // Only the first argument reaches the popup, with a true flag; without arguments the flag is
      // false and the text empty.
      popup = _confirmationPopupFactory->Create(!arguments.empty(), arguments.empty() ? "" : arguments.front(),
                                                Content(entry.ContentKey(call)), entry.ButtonCallback(call, 0),
                                                entry.ButtonCallback(call, 1));
      break;
    }
    case MessagePopup::EmailInput:
      popup = _emailInputFactory->Create(entry.ButtonCallback(call, 0));
      break;
    case MessagePopup::Cat:
      popup = _catPopupFactory->Create();
      break;
  }
  // The popup is open either way, so null here tells that the row keeps it to itself, not that
  // opening failed.
  return entry.returnsPopup ? popup : nullptr;
}

ErrorPopupController* UIMessageManager::ShowErrorPopup(const app::UIMessageContent& message,
                                                       std::vector<std::string> args, std::function<void()> callback) {
  ErrorPopupController::Factory& factory = message.Icon.empty() ? *_smallErrorPopupFactory : *_largeErrorPopupFactory;
  return factory.Create(message, std::move(args), std::move(callback));
}

SimpleMessagePopupController* UIMessageManager::ShowSimpleMessage(std::string message, std::function<void()> callback) {
  return _simpleMessagePanelFactory->Create(std::move(message), std::move(callback));
}

}  // namespace tilvane::ui
