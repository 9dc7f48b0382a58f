/*
 * Holds what the chat rows share: optional services, the sender's avatar and name, localized text
 * and button wiring. Every service may be absent, and each helper then falls back or does nothing,
 * so a derived row can call them without checks of its own.
 */
#include "teams/screens/Message.h"

#include <utility>

#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/di/SignalBus.h"
#include "platform/gui/Image.h"
#include "platform/text/Format.h"
#include "social/ProfileAvatarManager.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

app::LocalizationEntry ChatText(const char* key, const char* english) {
  app::LocalizationEntry entry;
  entry.tableEntryReference.key = key;
  entry.defaultValue = english;
  return entry;
}

void Message::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_signalBus).Optional(_profileAvatarManager).Optional(_strings).Optional(
      _badWordsFilterManager);
}

void Message::UpdateController(const ChatMessage& message) { SetPlayerAvatar(message); }

// A display name goes through the bad words filter, while the "you" and guest texts come from
// localization unfiltered. With `canBeYou` false the player's own messages show their display name
// too.
std::string Message::GetPlayerName(const ChatMessage& message, bool canBeYou) const {
  if (canBeYou && message.isSelfMessage) return Localized(youLocalizedString);
  const std::string& name = ChatMessage::Text(message.displayName);
  return name.empty() ? Localized(guestUserLocalizedString) : Filtered(name);
}

void Message::SetPlayerAvatar(const ChatMessage& message) {
  if (_profileAvatarManager == nullptr) return;
  // The address is looked up once and used for every avatar view of the row.
  const std::string url = _profileAvatarManager->GetAvatarUrl(message);
  for (gui::Image* view : avatarControllers)
    if (view != nullptr) _profileAvatarManager->SetupProfileAvatar(*view, url);
}

std::string Message::Localized(const app::LocalizationEntry& entry, const std::string& argument) const {
  // The English default stays unless there is a database, a key and a found entry. Format runs on
  // either text, so a default may hold a placeholder too.
  std::string pattern = entry.defaultValue;
  if (_strings != nullptr && !entry.tableEntryReference.IsEmpty())
    if (auto found = _strings->GetLocalizedString(StringTable, entry.tableEntryReference)) pattern = std::move(*found);
  return text::Format(pattern, argument);
}

std::string Message::Filtered(const std::string& text) const {
  return _badWordsFilterManager != nullptr ? _badWordsFilterManager->FindBadWordAndReplaceWithStar(text) : text;
}

void Message::Listen(gui::Button* button, std::function<void()> onClick) {
  if (button == nullptr) return;
  // Without the event manager the click is not attached at all.
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, std::move(onClick), true, 0.5f);
}

}  // namespace tilvane::teams
