// The base of the team chat's rows: every row shows one chat message, draws the sender's avatar in each of
// its avatar views, and names the sender. Rows hold no chat logic: they show their message and pass their
// buttons' presses to the handlers their factory gave them. Names and texts are player-written: shown as
// plain text, with bad words starred.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "storage/ChatMessage.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::di {
class SignalBus;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::social {
class ProfileAvatarManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;

class Message : public engine::Component, public di::IInjectable {
 public:
  // The string table of the chat's texts.
  static constexpr const char* StringTable = "Teams";

  void Inject(di::Injector& in) override;

  // Set with the template.
  app::LocalizationEntry guestUserLocalizedString;
  app::LocalizationEntry youLocalizedString;
  std::vector<gui::Image*> avatarControllers;

  // Shows the message; the base draws the avatars.
  virtual void UpdateController(const ChatMessage& message);
  const ChatMessage& MessageData() const { return _messageData; }

  // The "you" text for the player's own message when `canBeYou`; otherwise the sender's name, or the guest
  // text when it has none.
  std::string GetPlayerName(const ChatMessage& message, bool canBeYou) const;
  void SetPlayerAvatar(const ChatMessage& message);
  // The entry's text in the selected language (its default text without a string table), argument 0 in place.
  std::string Localized(const app::LocalizationEntry& entry, const std::string& argument = {}) const;
  // A player-written text as shown: bad words starred.
  std::string Filtered(const std::string& text) const;

 protected:
  void Listen(gui::Button* button, std::function<void()> onClick);

  ChatMessage _messageData;
  ui::UIEventManager* _uiEventManager = nullptr;
  di::SignalBus* _signalBus = nullptr;

 private:
  social::ProfileAvatarManager* _profileAvatarManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
};

// An entry of the chat's string table with its English text.
app::LocalizationEntry ChatText(const char* key, const char* english);

}  // namespace tilvane::teams
