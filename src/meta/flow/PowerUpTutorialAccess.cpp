/*
 * Forwards the popup's two tutorial calls to the map's TutorialManager, which is looked up anew on
 * each call and not kept, so no pointer to it outlives a map scene here.
 */
#include "meta/flow/PowerUpTutorialAccess.h"

#include "meta/flow/MetaGameDependencyResolver.h"
#include "meta/flow/TutorialManager.h"

namespace tilvane::meta {
namespace {

// Null when there is no resolver; both callers then do nothing.
TutorialManager* MapTutorials() {
  MetaGameDependencyResolver* resolver = MetaGameDependencyResolver::GetInstance();
  return resolver != nullptr ? resolver->GetTutorialManager() : nullptr;
}

}  // namespace

bool PowerUpTutorialAccess::HasPowerUpTutorial() const {
  TutorialManager* tutorials = MapTutorials();
  return tutorials != nullptr && tutorials->HasPowerUpTutorial();
}

void PowerUpTutorialAccess::StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) {
  if (TutorialManager* tutorials = MapTutorials()) tutorials->StartPowerUpTutorial(buttonsContainer, animation);
}

}  // namespace tilvane::meta
