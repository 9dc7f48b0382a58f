// The common record of the season pass and the reward pass: packs, steps, rewards and how a won level scores.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/LevelDifficulty.h"
#include "app/config/MonetizationFormula.h"
#include "app/config/OfferPlacementInfo.h"
#include "app/config/PurchasablePackage.h"
#include "app/config/RewardContent.h"
#include "app/config/ScenarioDetail.h"
#include "app/config/ShopItem.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/CoreLevelContext.h"
#include "app/config/ShippedShopCatalogue.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Selects what GetScore counts for a won level. A new kind needs a case there and a wider range in
// the enum line at the end of the file.
enum class StepProgressionType { LevelCompletion = 0, CollectiveItems = 1, NumberOfTry = 2 };

struct SeasonPassStepList {
  StepProgressionType stepProgressionType = StepProgressionType::LevelCompletion;
  // Points each step takes, in step order. CheckRecord wants at least one entry and every entry
  // above 0.
  std::vector<int> stepsToReceiveReward;
};

TILVANE_JSON_RECORD(SeasonPassStepList) {
  f("stepProgressionType", r.stepProgressionType);
  f("stepsToReceiveReward", r.stepsToReceiveReward);
}

// Entry s holds the cards of step s: one normal reward, and golden rewards indexed by pack.
struct RewardList {
  std::vector<StepReward> reward;
};

TILVANE_JSON_RECORD(RewardList) {
  f("reward", r.reward);
}

struct RewardPassScoreForNumberOfTry {
  int scoreForFirstTryWin = 0;
  int scoreForSecondTryWin = 0;
  int scoreForThirdOrMoreTryWin = 0;

  // The try that won is lossesBefore + 1: 0 losses score as a first try, 1 as a second, 2 or more
  // as a third or later. A negative count scores as a first try.
  int ForLosses(int lossesBefore) const {
    if (lossesBefore <= 0) return scoreForFirstTryWin;
    return lossesBefore == 1 ? scoreForSecondTryWin : scoreForThirdOrMoreTryWin;
  }
};

TILVANE_JSON_RECORD(RewardPassScoreForNumberOfTry) {
  f("scoreForFirstTryWin", r.scoreForFirstTryWin, json::Check::NonNegative);
  f("scoreForSecondTryWin", r.scoreForSecondTryWin, json::Check::NonNegative);
  f("scoreForThirdOrMoreTryWin", r.scoreForThirdOrMoreTryWin, json::Check::NonNegative);
}

// Inherits the factor and value ranges with packageId, so a vector of packs can go straight to
// GetSegmentPackage, which returns the pack whose range holds the formula's result.
struct SeasonPassPack : PurchasablePackage {
  int minLevel = 0;
  int maxLevel = 0;
  std::string sku;
  std::string discountedPackageId;
  bool hasSecondPackage = false;
  std::string discountedSecondPackageId;
  std::string secondPackageId;
  int steps = 0;
  int maxStep = 0;
  std::vector<ShopItem> finalChestItems;
};

TILVANE_JSON_RECORD(SeasonPassPack) {
  // Visits the inherited fields with the same visitor, so the ranges and packageId sit beside the
  // pack's own keys and not in a nested object.
  VisitPurchasablePackage(f, r);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("sku", r.sku);
  f("discountedPackageId", r.discountedPackageId);
  f("hasSecondPackage", r.hasSecondPackage);
  f("discountedSecondPackageId", r.discountedSecondPackageId);
  f("secondPackageId", r.secondPackageId);
  f("steps", r.steps, json::Check::NonNegative);
  f("maxStep", r.maxStep, json::Check::NonNegative);
  f("finalChestItems", r.finalChestItems);
}

struct SeasonPassBaseConfigs {
  std::vector<CoreLevelContext> activeContexts;
  // The position of a pack also selects its entry in the goldenRewards of every step. Inserting,
  // removing or reordering packs means changing those lists in the same way.
  std::vector<SeasonPassPack> packs;
  MonetizationFormula monetizationFormula;
  MonetizationFormula foreignMonetizationFormula;
  ScenarioDetail seasonPassInitialScenario;
  float previewZoom = 2.7f;
  // Scenario rewards point here by position, not by the scenarioNumber stored inside an entry, so
  // reordering this list changes what they grant.
  std::vector<ScenarioDetail> scenarioDetails;
  int seasonPassUnlockLevelNumber = 0;
  int seasonPassUnlockPreStartLevelNumber = 0;
  int seasonPassMaximumCollectiveItems = 0;
  int seasonPassMaxLifeLimit = 0;
  int readyRewardsPopupMinLevel = 0;
  std::vector<OfferPlacementInfo> goldenTicketOfferPlacements;
  // A step list may be paired with any reward list, so lengthening one step list can require more
  // rewards in all of listOfRewardLists.
  std::vector<SeasonPassStepList> listOfStepLists;
  std::vector<RewardList> listOfRewardLists;
  // GetScore reads these three plain scores for LevelCompletion, and the three per-try records
  // after them for NumberOfTry.
  int scoreForNormalLevel = 0;
  int scoreForHardLevel = 0;
  int scoreForSuperHardLevel = 0;
  RewardPassScoreForNumberOfTry normalLevelReward;
  RewardPassScoreForNumberOfTry hardLevelReward;
  RewardPassScoreForNumberOfTry superHardLevelReward;

  // The pass indexes these lists by step, pack and cohort choice: a list it cannot use fails the load.
  // A scenario reward names its entry of scenarioDetails.
  template <class Reader>
  static void CheckScenario(Reader& reader, const SeasonPassBaseConfigs& configs, const RewardContent& reward,
                            const std::string& field) {
    // The reward's scenarioNumber is used as an index: with 3 entries, 0 to 2 pass, while -1 and 3
    // fail. Other reward types skip the test, so their scenarioNumber may hold any value.
    if (reward.rewardType == RewardType::Scenario &&
        (reward.scenarioNumber < 0 || reward.scenarioNumber >= static_cast<int>(configs.scenarioDetails.size())))
      reader.FailAt(field, "no entry of scenarioDetails has this index");
  }

  // A resource reward is one of the kinds a card can show and the analytics can name (Star 0 to
  // ExtraMoveBooster 13).
  template <class Reader>
  static void CheckResource(Reader& reader, const RewardContent& reward, const std::string& field) {
    // None is -1, so a resource reward whose type was never set fails here. The golden tickets,
    // Cash and MapItemScenario lie above 13 and are refused too.
    const int type = static_cast<int>(reward.resourceType);
    if (reward.rewardType == RewardType::Resource && (type < 0 || type > 13))
      reader.FailAt(field, "a resource reward takes a resource type from 0 to 13");
  }

  // As a friend defined in the class, this is found by argument-dependent lookup, also for a
  // record derived from this one. It holds the rules that tie lists to each other, which the
  // checks on single fields cannot express.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const SeasonPassBaseConfigs& configs) {
    if (configs.packs.empty()) reader.FailAt("packs", "the list is empty");
    if (configs.listOfStepLists.empty()) reader.FailAt("listOfStepLists", "the list is empty");
    if (configs.listOfRewardLists.empty()) reader.FailAt("listOfRewardLists", "the list is empty");
    for (std::size_t i = 0; i < configs.listOfStepLists.size(); ++i) {
      const auto& steps = configs.listOfStepLists[i].stepsToReceiveReward;
      // The path counts from 0, so a bad fourth step in the second list is reported as
      // listOfStepLists[1].stepsToReceiveReward[3].
      const std::string field = "listOfStepLists[" + std::to_string(i) + "].stepsToReceiveReward";
      if (steps.empty()) reader.FailAt(field, "the list is empty");
      for (std::size_t s = 0; s < steps.size(); ++s)
        if (steps[s] <= 0) reader.FailAt(field + "[" + std::to_string(s) + "]", "a step must take more than 0 points");
    }
    // Sizes are lower bounds, and surplus entries are allowed. With 3 packs and step lists of 5
    // and 8 steps, each reward list needs at least 8 rewards, each with at least 3 golden entries.
    for (std::size_t i = 0; i < configs.listOfRewardLists.size(); ++i) {
      const auto& rewards = configs.listOfRewardLists[i].reward;
      const std::string field = "listOfRewardLists[" + std::to_string(i) + "].reward";
      if (rewards.empty()) reader.FailAt(field, "the list is empty");
      for (std::size_t s = 0; s < rewards.size(); ++s)
        if (rewards[s].goldenRewards.size() < configs.packs.size())
          reader.FailAt(field + "[" + std::to_string(s) + "].goldenRewards", "fewer entries than packs");
      // Every step of every step list has its card on both tracks, whichever pair a cohort is given.
      for (const auto& steps : configs.listOfStepLists)
        if (rewards.size() < steps.stepsToReceiveReward.size())
          reader.FailAt(field, "fewer rewards than the steps of a step list");
      for (std::size_t s = 0; s < rewards.size(); ++s) {
        const std::string step = field + "[" + std::to_string(s) + "]";
        CheckScenario(reader, configs, rewards[s].normalReward, step + ".normalReward.scenarioNumber");
        CheckResource(reader, rewards[s].normalReward, step + ".normalReward.resourceType");
        // Runs over the whole golden list and not just the pack count, so surplus entries must be
        // valid as well.
        for (std::size_t g = 0; g < rewards[s].goldenRewards.size(); ++g) {
          const std::string golden = step + ".goldenRewards[" + std::to_string(g) + "]";
          CheckScenario(reader, configs, rewards[s].goldenRewards[g], golden + ".scenarioNumber");
          CheckResource(reader, rewards[s].goldenRewards[g], golden + ".resourceType");
        }
      }
    }
  }

  // Every package a pack sells is a package of the shop: an id the shop does not know fails the load with
  // the pass file (source) and the field, e.g. "packs[1].discountedPackageId". The buttons sell the
  // discounted ids inside the discount window, so those are needed too; the second package's ids are
  // needed when the pack has one, and checked whenever they are named.
  void CheckPackageIds(const std::string& source, const ShippedShopCatalogue& shop) const {
    // Needs the shop catalogue, which CheckRecord does not receive, so it is a separate call. The
    // first bad id throws, and later packs are then not examined.
    for (std::size_t i = 0; i < packs.size(); ++i) {
      const SeasonPassPack& pack = packs[i];
      const std::string at = "packs[" + std::to_string(i) + "].";
      // The order matters: an empty optional id leaves first, an empty required id gets its own
      // message, and only a named id is looked up in the shop.
      const auto check = [&](const char* field, const std::string& id, bool required) {
        if (id.empty() && !required) return;
        if (id.empty()) throw ConfigLoadError(source, at + field, "the pack names no package");
        if (!shop.HasPackage(id))
          throw ConfigLoadError(source, at + field,
                                "\"" + id + "\" is not a package of the shop (" + std::string(ShippedShopCatalogue::Path) + ")");
      };
      check("packageId", pack.packageId, true);
      check("discountedPackageId", pack.discountedPackageId, true);
      check("secondPackageId", pack.secondPackageId, pack.hasSecondPackage);
      check("discountedSecondPackageId", pack.discountedSecondPackageId, pack.hasSecondPackage);
    }
  }

  // Entry i of packs; an index error outside the list.
  const SeasonPassPack& GetPack(int i) const { return packs.at(static_cast<std::size_t>(i)); }

  // Points of a won level. Throws std::out_of_range naming "StepProgressionType" or "difficulty" for a value
  // the progression does not know.
  int GetScore(StepProgressionType type, LevelDifficulty difficulty, int collectedItems, int lossesBefore) const {
    // The type decides which arguments count. For example, NumberOfTry on a Hard level with
    // lossesBefore 1 returns hardLevelReward.scoreForSecondTryWin and ignores collectedItems.
    switch (type) {
      case StepProgressionType::LevelCompletion:
        switch (difficulty) {
          case LevelDifficulty::Normal: return scoreForNormalLevel;
          case LevelDifficulty::Hard: return scoreForHardLevel;
          case LevelDifficulty::SuperHard: return scoreForSuperHardLevel;
        }
        break;
      case StepProgressionType::CollectiveItems:
        // The count is returned as given; difficulty, losses and seasonPassMaximumCollectiveItems
        // play no part here.
        return collectedItems;
      case StepProgressionType::NumberOfTry:
        switch (difficulty) {
          case LevelDifficulty::Normal: return normalLevelReward.ForLosses(lossesBefore);
          case LevelDifficulty::Hard: return hardLevelReward.ForLosses(lossesBefore);
          case LevelDifficulty::SuperHard: return superHardLevelReward.ForLosses(lossesBefore);
        }
        throw std::out_of_range("difficulty: " + std::to_string(static_cast<int>(difficulty)));
      default:
        throw std::out_of_range("StepProgressionType: " + std::to_string(static_cast<int>(type)));
    }
    return 0;
  }
};

// RewardPassConfigs visits its fields through this list, so a key added here reaches that record
// as well. A member without a line here is not read from the data.
TILVANE_JSON_RECORD(SeasonPassBaseConfigs) {
  f("activeContexts", r.activeContexts);
  f("packs", r.packs);
  f("monetizationFormula", r.monetizationFormula);
  f("foreignMonetizationFormula", r.foreignMonetizationFormula);
  f("seasonPassInitialScenario", r.seasonPassInitialScenario);
  // Must be above 0; the member starts at 2.7.
  f("previewZoom", r.previewZoom, json::Check::Positive);
  f("scenarioDetails", r.scenarioDetails);
  f("seasonPassUnlockLevelNumber", r.seasonPassUnlockLevelNumber, json::Check::NonNegative);
  f("seasonPassUnlockPreStartLevelNumber", r.seasonPassUnlockPreStartLevelNumber, json::Check::NonNegative);
  f("seasonPassMaximumCollectiveItems", r.seasonPassMaximumCollectiveItems, json::Check::NonNegative);
  f("seasonPassMaxLifeLimit", r.seasonPassMaxLifeLimit, json::Check::NonNegative);
  f("readyRewardsPopupMinLevel", r.readyRewardsPopupMinLevel, json::Check::NonNegative);
  f("goldenTicketOfferPlacements", r.goldenTicketOfferPlacements);
  f("listOfStepLists", r.listOfStepLists);
  f("listOfRewardLists", r.listOfRewardLists);
  f("scoreForNormalLevel", r.scoreForNormalLevel, json::Check::NonNegative);
  f("scoreForHardLevel", r.scoreForHardLevel, json::Check::NonNegative);
  f("scoreForSuperHardLevel", r.scoreForSuperHardLevel, json::Check::NonNegative);
  f("normalLevelReward", r.normalLevelReward);
  f("hardLevelReward", r.hardLevelReward);
  f("superHardLevelReward", r.superHardLevelReward);
}

}  // namespace tilvane::app

// The bounds are the first and last enumerators, LevelCompletion 0 and NumberOfTry 2.
TILVANE_JSON_ENUM_RANGE(tilvane::app::StepProgressionType, 0, 2)
