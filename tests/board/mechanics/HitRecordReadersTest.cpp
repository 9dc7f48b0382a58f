// The mechanics that act only on what the hit record lists sleep through the board steps that leave it empty, and
// any write of it wakes every one of them for the step that follows (or the rest of the step it is made in). The
// carpet system is woken as well by a carpet laid from outside, and the compass system reads only hits once no compass
// is left to turn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/mechanics/CarpetSystem.h"
#include "board/mechanics/CompassSystem.h"
#include "board/mechanics/CottonCandyConeSystem.h"
#include "board/mechanics/CrownBoxSystem.h"
#include "board/mechanics/FlowerPotSystem.h"
#include "board/mechanics/JamJarSystem.h"
#include "board/mechanics/WallSystem.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "level_scene/composition/LevelScope.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

class HitRecordReadersTest : public tilvane::testing::HarnessTest {};

TEST_F(HitRecordReadersTest, EachSleepsWhileTheRecordIsEmptyAndAnyWriteWakesIt) {
  level::LevelScope scope("CoreGame\\Levels\\Default\\Level1");
  scope.Play();
  GameplayManager& manager = *scope.manager;
  const std::vector<std::pair<const char*, GameplaySystem*>> readers = {
      {"flower pot", manager.GetSystem<FlowerPotSystem>()}, {"jam jar", manager.GetSystem<JamJarSystem>()},
      {"wall", manager.GetSystem<WallSystem>()},           {"crown box", manager.GetSystem<CrownBoxSystem>()},
      {"cone", manager.GetSystem<CottonCandyConeSystem>()}, {"carpet", manager.GetSystem<CarpetSystem>()},
      // The level has no compass: a move would turn none.
      {"compass", manager.GetSystem<CompassSystem>()},
  };
  for (const auto& [name, system] : readers) ASSERT_NE(system, nullptr) << name << " runs in every level";
  HitData& hits = scope.Get<FrameDataContainer>().GetData<HitData>();
  // Once the first fill has settled, a step writes nothing to the record.
  harness.RunFrames(240);
  for (const auto& [name, system] : readers) EXPECT_TRUE(system->IsAsleep()) << name;

  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"a piece starts being hit", [&] { hits.ItemsStartedBeingHit.push_back(
                                     std::make_shared<ItemHitData>(nullptr, HitCause::Match, HitType::Direct, nullptr)); }},
      {"a cell is asked to be hit", [&] { hits.SlotsToHit.push_back(nullptr); }},
      {"a filled list is cleared", [&] {
         hits.SlotsToHit.push_back(nullptr);
         hits.Clear();
       }},
  };
  for (const auto& [what, write] : writes) {
    write();
    for (const auto& [name, system] : readers) EXPECT_FALSE(system->IsAsleep()) << what << ": " << name;
    hits.Clear();
    harness.RunFrames(2);
    for (const auto& [name, system] : readers) EXPECT_TRUE(system->IsAsleep()) << what << ", then quiet: " << name;
  }

  // A carpet laid by another system, not through the record, wakes the carpet system for its outline.
  CarpetSystem& carpets = *manager.GetSystem<CarpetSystem>();
  Slot* bare = nullptr;
  for (Slot* slot : scope.Get<SlotContainer>().GetCurrentRegionSlots())
    if (!bare && !slot->GetTile(TileType::Carpet) && slot->CanAddCarpet()) bare = slot;
  ASSERT_NE(bare, nullptr);
  carpets.AddCarpet(*bare);
  EXPECT_NE(bare->GetTile(TileType::Carpet), nullptr);
  EXPECT_FALSE(carpets.IsAsleep());
  harness.RunFrames(3);
  EXPECT_TRUE(carpets.IsAsleep()) << "asleep again once the outline is drawn and forgotten";
}

}  // namespace
}  // namespace tilvane::board
