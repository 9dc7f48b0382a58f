// Moves the board on to the next region once its goals are met. The level's creation and its region intro
// call its two entries; moving on between regions in play arrives with that feature.
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class LevelModel;
class SessionDataContainer;

class RegionChangerSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  // Makes the level's region with this index the session's current one and takes its cells as the board's.
  // An index the level has no region for leaves no region current.
  virtual void UpdateRegionData(std::int32_t regionIndex);
  // The region intro has ended: announces the current region to everything that plays in it.
  virtual void OnRegionChanged();

 private:
  LevelModel* _levelModel = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::board
