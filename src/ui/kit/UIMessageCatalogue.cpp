/*
 * Turns one catalogue row and the parameters of one call into what a popup needs: the key of its
 * content, the texts for the placeholders and the callback behind each button. An entry is found
 * by operation or by name, and Accepts tells whether a call fits it; the methods that read the
 * call do not repeat that check and answer missing values or callbacks with empty ones. The table
 * is constant, so entries and the keys cut from them stay valid for the whole run.
 */
#include "ui/kit/UIMessageCatalogue.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "app/config/Messages.h"

namespace tilvane::ui {
namespace {

// Get depends on these rows being in the enum's order; #name keeps the operation's name as text
// for Find and Signature.
constexpr UIMessageEntry Entries[] = {
#define TILVANE_UI_MESSAGE_ENTRY(name, popup, content, parameters, arguments, buttons, returnsPopup) \
  {UIMessage::name, #name, MessagePopup::popup, content, parameters, arguments, buttons, returnsPopup},
    TILVANE_UI_MESSAGE_CATALOGUE(TILVANE_UI_MESSAGE_ENTRY)
#undef TILVANE_UI_MESSAGE_ENTRY
};

// Splits "a|b|c" without copying.
std::vector<std::string_view> Alternatives(std::string_view content) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // With <= an empty content, or one ending in a bar, still yields its last, empty part. The
  // result therefore has at least one element, and ContentKey may call front().
  while (start <= content.size()) {
    const std::size_t bar = content.find('|', start);
    const std::size_t end = bar == std::string_view::npos ? content.size() : bar;
    parts.push_back(content.substr(start, end - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parts;
}

bool UnderADay(const MessageCall& call) { return call.remainedTime < std::chrono::hours(24); }

// Two-digit hours, minutes and seconds: 23:59:59.
std::string TimeText(std::chrono::seconds time) {
  // A time already past shows as zero. 3661 seconds give 01:01:01: one full hour, 61 minutes of
  // which 1 is over the hour, and 1 second.
  const long long total = time.count() < 0 ? 0 : time.count();
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

}  // namespace

std::string_view UIMessageEntry::ContentKey(const MessageCall& call) const {
  const std::vector<std::string_view> parts = Alternatives(content);
  if (parts.size() == 1) return parts.front();
  if (parts[1].find(':') == std::string_view::npos) {
    // A choice of two: by the flag, or by the remaining time.
    const bool first = parameters.find('f') != std::string_view::npos ? call.flag : UnderADay(call);
    return first ? parts[0] : parts[1];
  }
  const std::string_view value = call.values.empty() ? std::string_view{} : std::string_view(call.values.front());
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::size_t colon = parts[i].find(':');
    if (parts[i].substr(0, colon) == value) return parts[i].substr(colon + 1);
  }
  return parts.front();
}

std::vector<std::string_view> UIMessageEntry::ContentKeys() const {
  std::vector<std::string_view> keys;
  // Without this test an empty content would be reported as one empty key.
  if (content.empty()) return keys;
  for (std::string_view part : Alternatives(content)) {
    // Drops the value in front of a key: "10:giftCodeWrongCodeError" gives giftCodeWrongCodeError,
    // while the default part is kept whole.
    const std::size_t colon = part.find(':');
    keys.push_back(colon == std::string_view::npos ? part : part.substr(colon + 1));
  }
  return keys;
}

std::vector<std::string> UIMessageEntry::Arguments(const MessageCall& call, const MessageLevels& levels) const {
  std::vector<std::string> result;
  for (char argument : arguments) {
    switch (argument) {
      case 's': result.push_back(std::to_string(levels.seasonPassUnlockLevel)); break;
      case 'r': result.push_back(std::to_string(levels.rewardPassUnlockLevel)); break;
      case 'w': result.push_back(std::to_string(levels.wardrobeActivationLevel)); break;
      case 'T':
        result.push_back(UnderADay(call) ? TimeText(call.remainedTime)
                                         : std::to_string(std::chrono::floor<std::chrono::days>(call.remainedTime).count()));
        break;
      default: {
        const auto index = static_cast<std::size_t>(argument - '0');
        // A value the call lacks becomes empty text and is not skipped, so the arguments after it
        // keep their placeholders.
        result.push_back(index < call.values.size() ? call.values[index] : std::string());
      }
    }
  }
  return result;
}

std::function<void()> UIMessageEntry::ButtonCallback(const MessageCall& call, int button) const {
  // The button is 0 for the first and 1 for the second.
  const char slot = buttons[static_cast<std::size_t>(button)];
  if (slot == '-') return {};
  const auto index = static_cast<std::size_t>(slot - '0');
  return index < call.callbacks.size() ? call.callbacks[index] : std::function<void()>{};
}

bool UIMessageEntry::Accepts(const MessageCall& call) const {
  if (call.kinds.size() != parameters.size()) return false;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const char expected = parameters[i] == 'i' ? 'v' : parameters[i];  // an icon is passed as a value
    if (call.kinds[i] != expected) return false;
  }
  return true;
}

std::string UIMessageEntry::Signature() const {
  std::string text = std::string(name) + "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) text += ", ";
    switch (parameters[i]) {
      case 'v': text += "value"; break;
      case 'i': text += "icon"; break;
      case 'c': text += "callback"; break;
      case 'f': text += "flag"; break;
      default: text += "remaining time";
    }
  }
  return text + ")";
}

// Makes a call that Accepts takes for this same entry: "ic" gives the kinds "vc", one empty value
// and one empty callback.
MessageCall UIMessageEntry::EmptyCall() const {
  MessageCall call;
  for (char parameter : parameters) {
    const char kind = parameter == 'i' ? 'v' : parameter;
    call.kinds += kind;
    if (kind == 'v') call.values.emplace_back();
    if (kind == 'c') call.callbacks.emplace_back();
  }
  return call;
}

std::span<const UIMessageEntry> UIMessageCatalogue::All() { return Entries; }

const UIMessageEntry& UIMessageCatalogue::Get(UIMessage operation) {
  const auto index = static_cast<std::size_t>(operation);
  // Catches a number cast to UIMessage; a negative one turns into a huge index and is refused too.
  if (index >= std::size(Entries)) throw std::out_of_range("[UIMessageManager]: no such message operation");
  return Entries[index];
}

// Compares the key with the name of each message field in turn, so a key in the catalogue has to
// be spelled exactly like its field. The result points into the given messages and is valid only
// as long as they are.
const app::UIMessageContent* UIMessageCatalogue::FindContent(const app::Messages& messages, std::string_view key) {
#define TILVANE_FIND_MESSAGE(name) \
  if (key == #name) return &messages.name;
#define TILVANE_NOT_A_MESSAGE(name)
  TILVANE_MESSAGES_FIELDS(TILVANE_FIND_MESSAGE, TILVANE_NOT_A_MESSAGE)
#undef TILVANE_FIND_MESSAGE
#undef TILVANE_NOT_A_MESSAGE
  return nullptr;
}

const UIMessageEntry* UIMessageCatalogue::Find(std::string_view name) {
  for (const UIMessageEntry& entry : Entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace tilvane::ui
