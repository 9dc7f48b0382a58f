// Popup template paths that come from remote configuration (an offer's templates, a live event's popup)
// may name built-in templates only: a path is taken relative to the resource root, so an empty path, an
// absolute one ("/x", "\\x"), a drive path ("C:...") or one with a ".." segment is refused with one error
// line naming `owner`, and the caller then has nothing to show; so is a path that names no registered template.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tilvane::meta {

// Whether `path` stays inside the resource root (not empty, not absolute, no drive, no ".." segment).
bool IsInsideResourceRoot(std::string_view path);

std::optional<std::string> ResolvePopupTemplatePath(std::string_view path, std::string_view owner);

}  // namespace tilvane::meta
