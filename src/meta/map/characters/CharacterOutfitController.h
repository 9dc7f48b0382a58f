// Dresses a character: an outfit is a visual model of its own that replaces the character's current one,
// keeping its place and turn, so the current animation carries on in the new clothes. Outfits are chosen in
// the wardrobe; until it offers any, characters keep the figure they were made with.
#pragma once
#include <string>

#include "app/config/CharacterType.h"
#include "platform/engine/Component.h"

namespace tilvane::meta {

class CharacterFacade;

struct CharacterOutfit {
  app::CharacterType character = app::CharacterType::None;  // whose outfit it is
  std::string model;                                        // the template of the dressed figure
};

class CharacterOutfitController final : public engine::Component {
 public:
  CharacterFacade* characterFacade = nullptr;

  // Only an outfit of this character, on a character that has a figure, changes anything.
  bool ChangeOutfit(const CharacterOutfit& outfit);
};

}  // namespace tilvane::meta
