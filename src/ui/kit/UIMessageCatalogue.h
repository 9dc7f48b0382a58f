// The rows of the message catalogue (UIMessage.h) as data: looked up by operation or by name, and asked
// which content a call shows and what fills its placeholders.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/UIMessage.h"

namespace tilvane::app {
struct Messages;
struct UIMessageContent;
}  // namespace tilvane::app

namespace tilvane::ui {

enum class MessagePopup { Error, Message, Confirmation, EmailInput, Cat };

// What a text argument may name besides a value of the call.
struct MessageLevels {
  int seasonPassUnlockLevel = 0;
  int rewardPassUnlockLevel = 0;
  int wardrobeActivationLevel = 0;
};

struct UIMessageEntry {
  UIMessage operation;
  std::string_view name;
  MessagePopup popup;
  std::string_view content;
  std::string_view parameters;
  std::string_view arguments;
  std::string_view buttons;
  bool returnsPopup;

  // The Messages key this call shows (empty for the popups without content).
  std::string_view ContentKey(const MessageCall& call) const;
  // Every key the row may show.
  std::vector<std::string_view> ContentKeys() const;
  // The placeholders' values, in order.
  std::vector<std::string> Arguments(const MessageCall& call, const MessageLevels& levels) const;
  // The callback of a button (0 the first, 1 the second; a notice's close is its first), or none.
  std::function<void()> ButtonCallback(const MessageCall& call, int button) const;
  // Whether the call's parameters are the row's: "(value, callback)" spelled out when not.
  bool Accepts(const MessageCall& call) const;
  std::string Signature() const;
  // A call with every parameter empty (an empty text, no callback, a false flag, no time left).
  MessageCall EmptyCall() const;
};

class UIMessageCatalogue {
 public:
  static std::span<const UIMessageEntry> All();
  static const UIMessageEntry& Get(UIMessage operation);
  static const UIMessageEntry* Find(std::string_view name);
  // The record of a message key in Messages, or null.
  static const app::UIMessageContent* FindContent(const app::Messages& messages, std::string_view key);
};

}  // namespace tilvane::ui
