/*
 * Checks how extra variations are unlocked, chosen and removed for an object. The manager works on
 * the same saved data that the test reads through Saved(), so both its answers and what reaches
 * storage can be compared. An id has to be unlocked before it can be chosen.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "level_scene/testing/PlayerDataTest.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "storage/MetaGameData.h"

namespace tilvane::meta {
namespace {

class MapObjectsManagerTest : public level::testing::PlayerDataTest {
 protected:
  storage::MetaGameData& Saved() { return *prefs->MetaGameData; }
  MapObjectsManager manager{prefs->MetaGameData};
};

TEST_F(MapObjectsManagerTest, UnlockedIdsAreStoredOnceAndOnlyThoseCanBeChosen) {
  EXPECT_FALSE(manager.IsAnyExtraVariationsUnlocked("Sofa"));
  manager.AddUnlockedExtraVariation("Sofa", "Velvet");
  manager.AddUnlockedExtraVariation("Sofa", "Velvet");
  manager.AddUnlockedExtraVariation("Sofa", "Leather");
  // Velvet was added twice and Leather once, which makes two ids.
  EXPECT_EQ(manager.GetUnlockedExtraVariationsCount("Sofa"), 2);
  EXPECT_TRUE(manager.IsExtraVariationUnlocked("Sofa", "Leather"));
  EXPECT_FALSE(manager.IsExtraVariationUnlocked("Lamp", "Leather"));

  try {
    manager.ChooseExtraVariation("Sofa", "Gold");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Chosen Id is not unlocked yet!");
  }
  // The refused choice must leave storage untouched, so the check has to come before the write.
  EXPECT_TRUE(Saved().ChosenExtraVariations().empty()) << "nothing saved";
  EXPECT_FALSE(manager.IsObjectInExtraVariationMode("Sofa"));

  manager.ChooseExtraVariation("Sofa", "Velvet");
  manager.ChooseExtraVariation("Sofa", "Leather");
  // A later choice replaces the earlier one: one entry per object, now Leather.
  ASSERT_EQ(Saved().ChosenExtraVariations().size(), 1u);
  EXPECT_EQ(manager.GetObjectExtraVariationId("Sofa"), "Leather");
  manager.RemoveExtraVariation("Sofa");
  EXPECT_FALSE(manager.IsAnyExtraVariationChosen("Sofa"));
  EXPECT_EQ(manager.GetObjectExtraVariationId("Sofa"), std::nullopt);
  EXPECT_EQ(manager.GetUnlockedExtraVariationsCount("Sofa"), 2) << "unlocks stay";
}

}  // namespace
}  // namespace tilvane::meta
