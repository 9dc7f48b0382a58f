// The tutorial overlay's template, registered under the path the UI templates name for it.
#pragma once
#include <string>

namespace tilvane::meta::flow::tutorials {

// Registers the overlay's template at `path` once; an empty path registers nothing.
void RegisterTutorialCanvasTemplate(const std::string& path);

}  // namespace tilvane::meta::flow::tutorials
