// The hammer and the sledgehammer on obstacles in shipped levels, through the whole level with its views: the
// player's booster input, the strike's view, the hit and the obstacle's own system.
#include <gtest/gtest.h>

#include <string>

#include "board/model/core/Command.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/InputSystem.h"
#include "level_scene/composition/LevelScope.h"
#include "platform/core/Log.h"
#include "support/Harness.h"

namespace tilvane::board {
namespace {

struct Strike {
  const char* obstacle;
  const char* level;
  InputCommandType booster;
  Int2 target;  // the cell the player taps
  Int2 piece;   // where the obstacle's layers are kept
  std::int32_t layersBefore;
  std::int32_t layersAfter;  // 0: gone
};

// The layers of the obstacle named `name` on `coord`; 0 when it is not there.
std::int32_t LayersOf(const SlotContainer& slots, Int2 coord, const std::string& name) {
  const Slot* slot = slots[coord];
  if (!slot || !slot->CurrentItemStack) return 0;
  for (const auto& item : slot->CurrentItemStack->Items())
    if (item->Model()->name.starts_with(name) && !item->IsDestroyed()) return item->Layer();
  return 0;
}

TEST(BoostersOnObstaclesTest, AHammerTakesALayerFromTheObstacleOfAnyCellItCovers) {
  const Strike strikes[] = {
      {"BreadBasket", "CoreGame\\Levels\\Default\\Level50", InputCommandType::Hammer, {1, 1}, {1, 1}, 3, 2},
      {"BreadBasket", "CoreGame\\Levels\\Default\\Level50", InputCommandType::Hammer, {2, 0}, {1, 1}, 3, 2},
      {"BreadBasket", "CoreGame\\Levels\\Default\\Level50", InputCommandType::Sledgehammer, {2, 1}, {1, 1}, 3, 2},
      {"Bookshelf", "CoreGame\\Levels\\Default\\Level49", InputCommandType::Hammer, {1, 1}, {1, 1}, 1, 0},
      {"CannedPineapple", "CoreGame\\Levels\\Default\\Level51", InputCommandType::Hammer, {1, 1}, {1, 1}, 6, 5},
      {"CannedPineapple", "CoreGame\\Levels\\Default\\Level51", InputCommandType::Hammer, {2, 0}, {1, 1}, 6, 5},
  };
  for (const Strike& strike : strikes) {
    SCOPED_TRACE(std::string(strike.obstacle) + " struck on " + strike.target.ToString());
    core::LogCapture log;
    // One level per engine: a level's objects go with its engine.
    tilvane::testing::Harness harness;
    level::LevelScope scope(strike.level);
    scope.AddViews();
    scope.Play();
    harness.RunFor(2.0);
    const SlotContainer& slots = scope.Get<SlotContainer>();
    ASSERT_EQ(LayersOf(slots, strike.piece, strike.obstacle), strike.layersBefore);

    scope.Get<InputSystem>().Apply(
        scope.Get<CommandFactory>().CreateCommand(strike.booster, {{Keys::Slot, slots[strike.target]}}));
    harness.RunFor(3.0);
    EXPECT_EQ(LayersOf(slots, strike.piece, strike.obstacle), strike.layersAfter);
    EXPECT_FALSE(scope.Session<SessionInputData>().IsLocked()) << "the strike lands and the board is played on";
    EXPECT_EQ(log.Count(core::LogLevel::Error), 0u);
  }
}

}  // namespace
}  // namespace tilvane::board
