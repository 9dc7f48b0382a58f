/*
 * Checks popup template paths by their text first and by lookup last. Both public functions share
 * RefusalOf, which returns the first reason against a path, or null when it is accepted.
 */
#include "meta/flow/PopupTemplatePath.h"

#include <cctype>

#include "app/services/LogHelper.h"
#include "platform/engine/Resources.h"

namespace tilvane::meta {
namespace {

constexpr const char* NoTemplate = "names no built-in template";

const char* RefusalOf(std::string_view path) {
  if (path.empty()) return "is empty";
  if (path.front() == '/' || path.front() == '\\') return "is absolute";
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) return "names a drive";
  std::size_t start = 0;
  // Compares whole segments, split at either slash: "ui/../x" gives "ui", then "..", and is
  // refused, while "a..b" passes as one segment.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return "leaves the resource root";
    start = end + 1;
  }
  if (!engine::Resources::HasTemplate(path)) return NoTemplate;
  return nullptr;
}

}  // namespace

bool IsInsideResourceRoot(std::string_view path) {
  const char* refusal = RefusalOf(path);
  // A missing template is the last check, so getting that reason means the path passed all the
  // textual ones.
  return refusal == nullptr || std::string_view(refusal) == NoTemplate;
}

std::optional<std::string> ResolvePopupTemplatePath(std::string_view path, std::string_view owner) {
  if (const char* refusal = RefusalOf(path)) {
    app::LogHelper::WriteError("[" + std::string(owner) + "]: the popup template path \"" + std::string(path) + "\" " +
                               refusal + "; nothing is shown");
    return std::nullopt;
  }
  return std::string(path);
}

}  // namespace tilvane::meta
