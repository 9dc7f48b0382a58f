// Makes one kind of map character from its model: the character object with its facade and components, a
// visual model (its figure's sprite, its props and its clip player) and the comment bubble above it. The Chef
// of the foreign edition (ChefEn) is made from the Chef's model with its own type. A new character stands off
// the map, out of the world, until it is placed.
//
// Characters without a factory (the fashion model, the goats, the village extras) never appear on the map.
#pragma once
#include <map>
#include <string>

#include "app/config/CharacterType.h"

namespace tilvane::app {
class LocalizationHelper;
struct CharacterModel;
struct MetaGamePrefabs;
}  // namespace tilvane::app
namespace tilvane::core {
class RandomGenerator;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::meta {

class CameraMotionController;
class CharacterFacade;
struct MetaGameConfigs;

// What every character's components receive.
struct CharacterServices {
  const app::MetaGamePrefabs* prefabs = nullptr;
  CameraMotionController* cameraMotionController = nullptr;
  const MetaGameConfigs* metaGameConfigs = nullptr;
  const app::LocalizationHelper* localizationHelper = nullptr;
  engine::Transform* parent = nullptr;  // where characters are made; the scene root when null
  core::RandomGenerator* random = nullptr;  // the map's own draws; the shared generator when null
  float movementSpeed = 2.0f;
  float rotationSpeed = 180.0f;
};

class CharacterFactory {
 public:
  CharacterFactory(app::CharacterType type, app::CharacterType templateType) : _type(type), _template(templateType) {}

  [[nodiscard]] app::CharacterType Type() const { return _type; }
  // Throws std::invalid_argument when the prefabs have no model for the template's type.
  CharacterFacade& Create(const CharacterServices& services) const;

 private:
  app::CharacterType _type;
  app::CharacterType _template;
};

using CharacterFactories = std::map<app::CharacterType, CharacterFactory>;

// The 26 characters that live on the map, each with its factory.
CharacterFactories MapCharacterFactories();

}  // namespace tilvane::meta
