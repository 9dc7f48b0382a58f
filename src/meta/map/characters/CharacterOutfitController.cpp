/*
 * Swaps a character's figure for another template: checks the request, remembers where the old
 * figure hung, destroys it, builds the new one there and hands it to the facade. A refused request
 * returns false before anything is touched.
 */
#include "meta/map/characters/CharacterOutfitController.h"

#include "meta/map/characters/CharacterModelContainerController.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

bool CharacterOutfitController::ChangeOutfit(const CharacterOutfit& outfit) {
  if (!characterFacade || outfit.character != characterFacade->characterType) return false;
  CharacterModelContainerController* old = characterFacade->ModelContainer();
  if (!old || outfit.model.empty() || !engine::Resources::HasTemplate(outfit.model)) return false;
  // Parent and rotation are read before the old figure is destroyed, as the new one needs both.
  engine::Transform* parent = old->transform().Parent();
  const float rotation = old->transform().LocalRotation();
  engine::Destroy(old->gameObject());
  engine::GameObject& dressed = engine::Resources::Instantiate(outfit.model, parent);
  dressed.transform().SetLocalRotation(rotation);
  // A template may lack either component; a missing one is added, so the facade gets a container
  // and a player in every case.
  auto* container = dressed.GetComponent<CharacterModelContainerController>();
  if (!container) container = &dressed.AddComponent<CharacterModelContainerController>();
  auto* player = dressed.GetComponent<anim::ClipPlayer>();
  if (!player) player = &dressed.AddComponent<anim::ClipPlayer>();
  player->playAutomatically = false;
  characterFacade->SetModelContainer(container, player);
  return true;
}

}  // namespace tilvane::meta
