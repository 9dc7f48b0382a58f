// The templates of the friends, inbox, referral and avatar views, registered under their paths: the popups
// under the paths UIPrefabs names, the pages and rows under SocialViewPaths. Registering again does nothing.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::social {

void RegisterSocialScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::social
