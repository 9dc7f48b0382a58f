/*
 * Turns the index of the next mini-game level into a set of content labels, in one version for
 * that level alone and one for the preload range. Both ask NextLevelIndex first and add to the
 * inherited _keys, of which each provider object has its own.
 */
#include "server/MiniGameRemoteContentProvider.h"

#include "app/config/RequiredRemoteContentConfig.h"
#include "platform/di/Injector.h"
#include "server/IMiniGameNextLevel.h"
#include "server/MiniGameRemoteContentPreloadProvider.h"

namespace tilvane::server {

// Both dependencies are optional, so every use below tests for null; without them the key set
// simply stops growing.
void MiniGameRemoteContentProvider::Inject(di::Injector& in) { in.Optional(_miniGame).Optional(_config); }

std::optional<int> MiniGameRemoteContentProvider::NextLevelIndex() {
  return _miniGame ? _miniGame->GetNextLevelIndex() : std::nullopt;
}

std::optional<std::string> MiniGameRemoteContentProvider::GetKeySetIdentifier() {
  const std::optional<int> next = NextLevelIndex();
  return next ? std::to_string(*next) : std::string("null");
}

std::set<std::string> MiniGameRemoteContentProvider::GetKeys() {
  const std::optional<int> next = NextLevelIndex();
  // With next level 7, each requirement whose index is 7 adds its labels; the set drops labels
  // shared between requirements.
  if (next && _config)
    for (const app::MiniGameContentRequirement& requirement : _config->miniGameContentRequirements)
      if (requirement.miniGameLevelIndex == *next) _keys.insert(requirement.contentLabels.begin(), requirement.contentLabels.end());
  return _keys;
}

std::set<std::string> MiniGameRemoteContentPreloadProvider::GetKeys() {
  const std::optional<int> next = NextLevelIndex();
  if (next && Config())
    for (const std::string& label : Config()->GetMiniGamePreloadLabels(*next)) _keys.insert(label);
  return _keys;
}

}  // namespace tilvane::server
