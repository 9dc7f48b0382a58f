// The letter popup's template, registered under `path` unless something is registered there already.
#pragma once
#include <string>

namespace tilvane::meta {

void RegisterLetterPopupTemplate(const std::string& path);

}  // namespace tilvane::meta
