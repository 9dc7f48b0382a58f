/*
 * Checks that tile and item strategies drive the animation players through their facades and run
 * their completion callbacks at the right time. Fake players record what is played or faded, and
 * FinishAll stands for the end of the running animations. A strategy with an explosion clip waits
 * for it, while one without a clip or player has to complete immediately. Layered tiles are also
 * checked for swapping their model as they are hit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeViews.h"
#include "TestModels.h"
#include "board/model/entities/CarpetTileStrategy.h"
#include "board/model/entities/CeramicTileStrategy.h"
#include "board/model/entities/DefaultItemStrategy.h"
#include "board/model/entities/DefaultTileStrategy.h"
#include "board/model/entities/ExplosiveItemStrategy.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/WaterTileStrategy.h"

namespace tilvane::board {
namespace {

class TileStrategyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TileType type : {TileType::Ceramic, TileType::Water})
      for (int layer = 1; layer <= 3; ++layer) {
        // The catalogue gets raw pointers into tileModels. Each model has its own allocation, so
        // those pointers stay valid while the vector grows.
        tileModels.push_back(std::make_unique<TileModel>(test::TileOf(type, layer)));
        items.allTiles.push_back(tileModels.back().get());
      }
    facade.entitySpineAnimationController = &player;
    facade.entityAnimationController = &sprites;
  }
  const TileModel* Model(TileType type, int layer) { return items.GetTileModelByType(type, layer, BeadColor::None); }

  std::vector<std::unique_ptr<TileModel>> tileModels;
  Items items;
  test::FakeSpinePlayer player;
  test::FakeSprites sprites;
  TileFacade facade;
  TileStrategyHelper helper;
};

TEST_F(TileStrategyTest, CeramicAndWaterSwapTheirModelPerLayer) {
  for (TileType type : {TileType::Ceramic, TileType::Water}) {
    Slot slot({0, 0});
    auto tile = slot.AddTile(*Model(type, 3));
    std::unique_ptr<ITileStrategy> strategy;
    if (type == TileType::Ceramic)
      strategy = std::make_unique<CeramicTileStrategy>(facade, helper, items);
    else
      strategy = std::make_unique<WaterTileStrategy>(items);
    // This connects the strategy to the tile, so that later hits swap the model: 3 to 2 on the
    // first hit, 2 to 1 on the second.
    strategy->OnTileCreated(*tile);
    tile->Hit(HitType::Direct, HitCause::Match);
    EXPECT_EQ(tile->Model(), Model(type, 2));
    tile->Hit(HitType::Side, HitCause::Match);
    EXPECT_EQ(tile->Model(), Model(type, 1));
    strategy.reset();  // the view goes first: the tile keeps working
    tile->SetModel(*Model(type, 3));
    tile->Hit(HitType::Direct, HitCause::Match);
    // The model stays at the one set by hand, because no strategy is left to swap it; the hit must
    // not reach the destroyed one either.
    EXPECT_EQ(tile->Model(), Model(type, 3));
  }
  // Water has no explosion to show: the destruction goes on at once.
  WaterTileStrategy water(items);
  int exploded = 0;
  water.PlayExplosionEffect([&] { ++exploded; });
  EXPECT_EQ(exploded, 1);
}

TEST_F(TileStrategyTest, DefaultExplosionPlaysAndFades) {
  // The fade to 0 has to last as long as the clip, so its expected duration is this same 0.8.
  // Completion waits for the clip to end.
  player.durations["explosion"] = 0.8f;
  DefaultTileStrategy strategy(facade, helper);
  int completed = 0;
  strategy.PlayExplosionEffect([&] { ++completed; });
  EXPECT_EQ(player.played, std::vector<std::string>{"explosion@0"});
  ASSERT_EQ(sprites.fades.size(), 1u);
  EXPECT_FLOAT_EQ(sprites.fades[0].first, 0.0f);
  EXPECT_FLOAT_EQ(sprites.fades[0].second, 0.8f);
  EXPECT_EQ(completed, 0);
  player.FinishAll();
  EXPECT_EQ(completed, 1);
}

// Strategies always call their completion callbacks, so no slot stays locked behind a presentation.
TEST_F(TileStrategyTest, CompletionAlwaysRuns) {
  CarpetTileStrategy carpet(facade, helper, 0.4f);
  CeramicTileStrategy ceramic(facade, helper, items);
  WaterTileStrategy water(items);
  DefaultTileStrategy plain(facade, helper);
  TileFacade bare;  // a view without players
  DefaultTileStrategy viewless(bare, helper);
  for (ITileStrategy* strategy : std::vector<ITileStrategy*>{&carpet, &ceramic, &water, &plain, &viewless}) {
    int hit = 0, exploded = 0;
    strategy->PlayHitEffect([&] { ++hit; });
    // The count must be exactly one: zero would leave a caller waiting, and two would continue the
    // destruction twice.
    strategy->PlayExplosionEffect([&] { ++exploded; });  // no "explosion" animation in this view
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(strategy->GetPaperPlaneCustomPoint(), 0);
  }
  // The callback is optional, so passing none must not fail.
  plain.PlayHitEffect(nullptr);
}

TEST_F(TileStrategyTest, CarpetFadesInWhenLaid) {
  CarpetTileStrategy carpet(facade, helper, 0.4f);
  carpet.OnSpawn();
  // Two fades are expected in this order: first to 0, so the carpet starts out invisible, then to
  // 1 over the 0.4 given to the constructor.
  ASSERT_EQ(sprites.fades.size(), 2u);
  EXPECT_EQ(sprites.fades[0], std::make_pair(0.0f, -1.0f));
  EXPECT_EQ(sprites.fades[1], std::make_pair(1.0f, 0.4f));
}

TEST(ItemStrategyTest, DefaultExplosionWaitsForTheAnimation) {
  test::FakeSpinePlayer player;
  ItemFacade facade;
  facade.entitySpineAnimationController = &player;
  ItemStrategyHelper helper;
  DefaultItemStrategy plain(facade, helper);
  ExplosiveItemStrategy explosive(facade, helper);

  int completed = 0;
  // With no explosion clip registered yet, the callback has to run within the call itself.
  plain.PlayExplosionEffect([&] { ++completed; });  // the view has no explosion
  EXPECT_EQ(completed, 1);

  player.durations["explosion"] = 0.5f;
  explosive.PlayExplosionEffect([&] { ++completed; });
  // The clip now exists and is still playing, so the count stays at the 1 from the earlier call
  // until FinishAll.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(player.played, std::vector<std::string>{"explosion@0"});
  player.FinishAll();
  EXPECT_EQ(completed, 2);

  int hit = 0;
  plain.PlayHitEffect([&] { ++hit; });
  explosive.PlayHitEffect([&] { ++hit; });
  EXPECT_EQ(hit, 2);
}

TEST(ItemStrategyTest, DisposingGoesThroughThePooledSpawnerFirst) {
  struct Spawner : IItemSpawner {
    int disposed = 0;
    void Dispose() override { ++disposed; }
  } pooled, plain;
  ItemFacade facade;
  facade.nonPoolableItemSpawner = &plain;
  // With only this spawner set, it handles the first disposal. Once the pooled one is set too, it
  // takes the second alone, which leaves both counts at 1.
  facade.DisposeItem();
  facade.poolableItemSpawner = &pooled;
  facade.DisposeItem();
  EXPECT_EQ(plain.disposed, 1);
  EXPECT_EQ(pooled.disposed, 1);
}

}  // namespace
}  // namespace tilvane::board
