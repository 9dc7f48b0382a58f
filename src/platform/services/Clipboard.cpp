/*
 * Keeps one process-wide string in a function-local static, built on first use; each copy replaces
 * the text before it.
 */
#include "platform/services/Clipboard.h"

namespace tilvane::services {
namespace {

std::string& Stored() {
  static std::string text;
  return text;
}

}  // namespace

void Clipboard::SetText(std::string_view text) { Stored().assign(text); }
const std::string& Clipboard::Text() { return Stored(); }
void Clipboard::Clear() { Stored().clear(); }

}  // namespace tilvane::services
