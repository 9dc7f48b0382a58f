// The dress-up rooms game and the wardrobe data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/BinaryDate.h"
#include "storage/FashionData.h"
#include "storage/WardrobeData.h"

namespace tilvane::storage {
namespace {

using FashionAndWardrobeDataTest = DataObjectsTest;

TEST_F(FashionAndWardrobeDataTest, ANewFashionGameStartsAtTask30000WithItsOfferExpired) {
  EXPECT_EQ(manager->FashionData->LastDoneTaskNumber(), 30000);
  // The argument is taken off the current local time, so the deadline starts two days in the past.
  // Exact equality holds because the harness clock stands still between the making of the model
  // and this call.
  EXPECT_EQ(manager->FashionData->OfferDeadline(), BinaryDate::LocalNow(2 * BinaryDate::Day));
  EXPECT_FALSE(manager->FashionData->IsOfferActive());
}

TEST_F(FashionAndWardrobeDataTest, VariationsAreKeptByExactObjectName) {
  FashionData& fashion = *manager->FashionData;
  // Reading a name that has no record gives 0 and adds no record, as the next check shows.
  EXPECT_EQ(fashion.GetObjectVariation("x"), 0);
  EXPECT_FALSE(fashion.HasObjectVariation("x"));
  fashion.SetObjectVariation("x", 2);
  // The second call overwrites the record of "x", from 2 to 4, so the two names leave two records
  // and not three.
  fashion.SetObjectVariation("x", 4);
  EXPECT_EQ(fashion.GetObjectVariation("X"), 0) << "another object";
  fashion.SetObjectVariation("X", 1);

  RestartGame();
  FashionData& restarted = *manager->FashionData;
  ASSERT_EQ(restarted.FashionObjectVariations().size(), 2u);
  EXPECT_EQ(restarted.GetObjectVariation("x"), 4);
  EXPECT_EQ(restarted.GetObjectVariation("X"), 1);
  // The record comes as a pointer, and ASSERT ends the test before the next line could dereference
  // a null one.
  ASSERT_NE(restarted.GetObjectVariationData("x"), nullptr);
  EXPECT_EQ(restarted.GetObjectVariationData("x")->variation, 4);
  restarted.ClearObjectVariationsList();
  EXPECT_FALSE(restarted.HasObjectVariation("x"));
}

TEST_F(FashionAndWardrobeDataTest, TaskListsSaveOnEveryChangeButNotWhenReplaced) {
  FashionData& fashion = *manager->FashionData;
  fashion.AddOutOfOrderTask(30004);
  fashion.AddIncompleteTask(30007);
  // Counted after the two additions, so the difference below belongs to the removals alone.
  const std::size_t writes = WritesOf("FashionData");
  fashion.RemoveOutOfOrderDoneTask(31000);
  fashion.RemoveIncompleteTask(31000);
  EXPECT_EQ(WritesOf("FashionData"), writes + 2) << "a number that is not there still saves";

  const std::string stored = Stored("FashionData");
  // These two setters change only the object in memory, so the stored text is still that of the
  // last removal.
  fashion.SetOutOfOrderDoneTasks({1, 2});
  fashion.SetIncompleteDoublePartTasks({3});
  EXPECT_EQ(Stored("FashionData"), stored) << "replacing a list waits for the next save";
  // This setter saves the whole object, which carries both replaced lists into storage with it.
  fashion.SetLastDoneTaskNumber(30010);
  RestartGame();
  EXPECT_EQ(manager->FashionData->OutOfOrderDoneTasks(), (std::vector<int>{1, 2}));
  EXPECT_EQ(manager->FashionData->IncompleteDoublePartTasks(), (std::vector<int>{3}));
  // No other setter runs before the restart, so the empty lists after it show that the clears save
  // by themselves.
  manager->FashionData->ClearOutOfOrderDoneTasks();
  manager->FashionData->ClearIncompleteDoublePartTasks();
  RestartGame();
  EXPECT_TRUE(manager->FashionData->OutOfOrderDoneTasks().empty());
  EXPECT_TRUE(manager->FashionData->IncompleteDoublePartTasks().empty());
}

TEST_F(FashionAndWardrobeDataTest, EveryAssignmentOfTheOfferFlagCallsTheListeners) {
  FashionData& fashion = *manager->FashionData;
  std::vector<bool> seen;
  // The listener gets no argument and reads the flag back, so the recorded values also show that
  // the flag is assigned before the listeners run.
  fashion.OnOfferActivationStateChange.Add([&] { seen.push_back(fashion.IsOfferActive()); });
  fashion.SetIsOfferActive(false);
  fashion.SetIsOfferActive(true);
  fashion.SetIsOfferActive(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(WritesOf("FashionData"), 3u);
}

TEST_F(FashionAndWardrobeDataTest, AnOutfitUnlockedTwiceIsOwnedTwice) {
  WardrobeData& wardrobe = *manager->WardrobeData;
  wardrobe.UnlockOutfit("red-dress");
  wardrobe.UnlockOutfit("red-dress");
  // Owned and selected ids are separate lists: selecting the outfit once leaves its two owned
  // entries alone.
  wardrobe.SetSelectedOutfitIds({"red-dress"});
  RestartGame();
  EXPECT_EQ(manager->WardrobeData->OwnedOutfitIds(), (std::vector<std::string>{"red-dress", "red-dress"}));
  EXPECT_EQ(manager->WardrobeData->SelectedOutfitIds(), (std::vector<std::string>{"red-dress"}));
  manager->WardrobeData->ClearOwnedOutfits();
  EXPECT_TRUE(manager->WardrobeData->OwnedOutfitIds().empty());
}

}  // namespace
}  // namespace tilvane::storage
