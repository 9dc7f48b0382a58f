// Answers whether a level has a mechanic's pieces: on the board, as a goal, inside a surprise box, or (for
// items) from a generator. Mechanic systems ask it once, when the board has been created.
#pragma once
#include <initializer_list>
#include <span>

#include "board/model/data/ItemType.h"
#include "board/model/data/TileType.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

class Items;
class LevelModel;
class SessionDataContainer;
class SessionEntityData;
class TargetManager;

class SystemActivationHelper : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  bool DoesLevelContainsItemSystem(std::span<const ItemType> itemTypes);
  bool DoesLevelContainsItemSystem(std::initializer_list<ItemType> itemTypes) {
    return DoesLevelContainsItemSystem(std::span<const ItemType>(itemTypes.begin(), itemTypes.size()));
  }
  // Generators are not consulted for tiles.
  bool DoesLevelContainsTileSystem(std::span<const TileType> tileTypes);
  bool DoesLevelContainsTileSystem(std::initializer_list<TileType> tileTypes) {
    return DoesLevelContainsTileSystem(std::span<const TileType>(tileTypes.begin(), tileTypes.size()));
  }

 private:
  void FillTypesToBeCreated();
  bool IsItemOnBoard(std::span<const ItemType> itemTypes) const;
  bool IsItemTarget(std::span<const ItemType> itemTypes) const;
  bool IsItemFromSurpriseBox(std::span<const ItemType> itemTypes);
  bool IsItemFromGenerator(std::span<const ItemType> itemTypes) const;

  SessionDataContainer* _sessionDataContainer = nullptr;
  TargetManager* _targetManager = nullptr;
  LevelModel* _levelModel = nullptr;
  Items* _items = nullptr;
  SessionEntityData* _sessionEntityData = nullptr;
};

}  // namespace tilvane::board
