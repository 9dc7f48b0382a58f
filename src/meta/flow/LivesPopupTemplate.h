// The lives popup's templates: the map's layout and the level's, registered under their paths unless
// something is registered there already.
#pragma once
#include <string>

namespace tilvane::meta {

void RegisterLivesPopupTemplate(const std::string& mapPath, const std::string& levelPath);

}  // namespace tilvane::meta
