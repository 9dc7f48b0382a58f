// Turns this step's special-shaped matches into explosives on their key slots: a paper plane, a rocket of
// the match's direction, a bomb, or a rainbow (the super rainbow ball while the super-ball event runs in the
// level's context). The piece takes the place of the key stack's coloured item, with the creation sound. A key
// stack still locked (usually by the match's own hits) keeps the placement pending; it is tried again later in
// the same step and once in every later step, and dropped once the slot has no stack any more.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/data/PatternType.h"

namespace tilvane::app {
class CoreMetaData;
class CoreSfxManager;
}  // namespace tilvane::app
namespace tilvane::live_events {
class SuperBallManager;
}

namespace tilvane::board {

class EntityCreationHandler;
class ItemModel;
class Items;
class MatchData;
class Pattern;

// An explosive waiting for its key stack to be free.
struct ExplosivePlacementData {
  board::Slot* Slot = nullptr;
  const board::ItemModel* ItemModel = nullptr;
};

class ExplosiveCreationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  const std::vector<ExplosivePlacementData>& PendingExplosives() const { return _pendingExplosives; }

 private:
  void TryCreatePatternExplosiveItem(const Pattern& pattern);
  void TryPlaceExplosiveItem(Slot& slot, PatternType patternType);
  void TryPlaceExplosiveItem(Slot& slot, const ItemModel& itemModel);

  EntityCreationHandler* _entityCreationHandler = nullptr;
  app::CoreSfxManager* _coreSfxManager = nullptr;
  Items* _items = nullptr;
  live_events::SuperBallManager* _superBallManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  MatchData* _matchData = nullptr;
  app::CoreLevelContext _context = app::CoreLevelContext::None;
  std::vector<ExplosivePlacementData> _pendingExplosives;
  // Scratch space of one step.
  std::vector<ExplosivePlacementData> _temporaryPendingExplosives;
};

}  // namespace tilvane::board
