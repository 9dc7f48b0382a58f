// The contents of the game's short messages: for each message key, its text (an entry of a string table,
// which may take arguments), an optional icon and the two button labels of a question.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::app {

// An entry of a string table. An empty entry is no text at all.
struct LocalizedString {
  std::string table = "Messages";
  std::string entry;

  bool IsEmpty() const { return entry.empty(); }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("table", self.table);
    field("entry", self.entry);
  }
};

struct UIMessageContent {
  std::string key;
  LocalizedString localizedMessage;
  std::string Icon;  // sprite name; empty for none
  LocalizedString localizedConfirmButtonText;
  LocalizedString localizedCancelButtonText;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("key", self.key);
    field("localizedMessage", self.localizedMessage);
    field("Icon", self.Icon);
    field("localizedConfirmButtonText", self.localizedConfirmButtonText);
    field("localizedCancelButtonText", self.localizedCancelButtonText);
  }
};

struct Messages {
  std::vector<UIMessageContent> messages;

  // The content of that key, or null.
  const UIMessageContent* Find(std::string_view key) const {
    for (const auto& content : messages)
      if (content.key == key) return &content;
    return nullptr;
  }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("messages", self.messages);
  }
};

}  // namespace tilvane::app
