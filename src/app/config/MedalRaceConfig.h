// The medal race: leagues, tickets per won level, the first-try slider, rank prizes, boosters by day and the
// tutorial.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/JobSpec.h"
#include "app/config/LeaderboardReward.h"
#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/TournamentSpecs.h"
#include "app/config/TutorialStepConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the settings of the medal race and the few rules that interpret them. A level and a
// purchase total select a league through GetLeague, which asks each league's Holds; a race day
// selects a booster coefficient; and a medal count is turned into extra medals under a cap. The
// visitors read the nested records and check single numbers, while CheckRecord compares the two
// rank bounds of each prize. The methods are const and work only on the loaded lists, so the order
// of those lists matters.
struct MedalRaceLeagueCoin {
  int minLevel = 0;
  int maxLevel = 0;
  int requiredCoinNumber = 0;
};

TILVANE_JSON_RECORD(MedalRaceLeagueCoin) {
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("requiredCoinNumber", r.requiredCoinNumber, json::Check::NonNegative);
}

// Applies when the level lies strictly between the level bounds and the purchase total strictly between the
// purchase bounds.
struct MedalRaceLeague {
  // None of the four bounds has a range check, which lets the data use -1 to include 0 under the
  // strict comparison. The maximum purchase is declared before the minimum, so initialising by
  // position must follow that order.
  int minLevel = 0;
  int maxLevel = 0;
  int maxPurchase = 0;
  int minPurchase = 0;
  std::vector<MedalRaceLeagueCoin> medalRaceLeagueRequiredCoinNumbers;

  bool Holds(int level, int purchaseTotal) const {
    // Both ends are excluded: bounds of 10 and 20 hold levels 11 to 19. A purchase total of 0
    // fails against a minPurchase of 0, and a league left at its defaults holds nobody.
    return level > minLevel && level < maxLevel && purchaseTotal > minPurchase && purchaseTotal < maxPurchase;
  }
};

TILVANE_JSON_RECORD(MedalRaceLeague) {
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("maxPurchase", r.maxPurchase);
  f("minPurchase", r.minPurchase);
  f("medalRaceLeagueRequiredCoinNumbers", r.medalRaceLeagueRequiredCoinNumbers);
}

// Tickets for a win after 0, 1, 2 and 3 or more losses of the level.
struct MedalRaceRewardWinLevel {
  int firstTryTickets = 0;
  int secondTryTickets = 0;
  int thirdTryTickets = 0;
  int forthOrSoTryTickets = 0;
  // Medals have a value for the first try only; the record has no medal count for later tries.
  int firstTryMedals = 0;
};

TILVANE_JSON_RECORD(MedalRaceRewardWinLevel) {
  f("firstTryTickets", r.firstTryTickets, json::Check::NonNegative);
  f("secondTryTickets", r.secondTryTickets, json::Check::NonNegative);
  f("thirdTryTickets", r.thirdTryTickets, json::Check::NonNegative);
  f("forthOrSoTryTickets", r.forthOrSoTryTickets, json::Check::NonNegative);
  f("firstTryMedals", r.firstTryMedals, json::Check::NonNegative);
}

struct MedalRaceSliderPrizeStep {
  int firstTryMedalsPoint = 0;
  std::vector<ShopItem> prize;
};

TILVANE_JSON_RECORD(MedalRaceSliderPrizeStep) {
  f("firstTryMedalsPoint", r.firstTryMedalsPoint, json::Check::NonNegative);
  f("prize", r.prize);
}

struct MedalRaceSliderPrizes {
  int totalFirstTryMedals = 0;
  std::vector<MedalRaceSliderPrizeStep> medalRaceSliderPrizeSteps;
};

TILVANE_JSON_RECORD(MedalRaceSliderPrizes) {
  f("totalFirstTryMedals", r.totalFirstTryMedals, json::Check::NonNegative);
  f("medalRaceSliderPrizeSteps", r.medalRaceSliderPrizeSteps);
}

// Third level of the reward chain: the rank range and items come from LeaderboardReward, the
// lottery and definite prize flags from LeaderboardTournamentReward, and the popup and loading
// images are added here.
struct MedalRaceLeaderboardReward : LeaderboardTournamentReward {
  std::string mainPopupPrizeImage;
  std::string infoPopupPrizeImage;
  LocalizationEntry infoPopupPrizeText;
  std::string startPopupPrizeImage;
  LocalizationEntry startPopupPrizeText;
  std::string loadingPrizeImage;
  std::string rewardId;
  bool hasDefinitePrizeSubTitle = false;
};

TILVANE_JSON_RECORD(MedalRaceLeaderboardReward) {
  // The base visitor has to be called explicitly, and it in turn calls the one for
  // LeaderboardReward. Without this line the rank range, the items and the prize flags would keep
  // their defaults.
  VisitLeaderboardTournamentReward(f, r);
  f("mainPopupPrizeImage", r.mainPopupPrizeImage);
  f("infoPopupPrizeImage", r.infoPopupPrizeImage);
  f("infoPopupPrizeText", r.infoPopupPrizeText);
  f("startPopupPrizeImage", r.startPopupPrizeImage);
  f("startPopupPrizeText", r.startPopupPrizeText);
  f("loadingPrizeImage", r.loadingPrizeImage);
  f("rewardId", r.rewardId);
  f("hasDefinitePrizeSubTitle", r.hasDefinitePrizeSubTitle);
}

struct MedalRaceBooster {
  // Starts at 1, which is neutral as a multiplier, but the check also accepts 0.
  int baseCoefficient = 1;
  int coinPrice = 0;
};

TILVANE_JSON_RECORD(MedalRaceBooster) {
  f("baseCoefficient", r.baseCoefficient, json::Check::NonNegative);
  f("coinPrice", r.coinPrice, json::Check::NonNegative);
}

struct MedalRaceBoosterDay {
  int coefficient = 1;
};

TILVANE_JSON_RECORD(MedalRaceBoosterDay) {
  f("coefficient", r.coefficient, json::Check::NonNegative);
}

// An arrow of a tutorial step: its place on the target and its angle in degrees.
struct TutorialArrowConfig {
  engine::Vector2 position;
  float angle = 0.0f;
};

TILVANE_JSON_RECORD(TutorialArrowConfig) {
  f("position", r.position);
  f("angle", r.angle);
}

struct MedalRaceTutorialConfig {
  TutorialStepConfig step1;
  TutorialStepConfig step2;
  TutorialStepConfig step3;
  // Step 4 points at the play button three times: with the step's own arrow and these two.
  TutorialStepConfig step4;
  TutorialArrowConfig step4SecondArrow;
  TutorialArrowConfig step4ThirdArrow;
  TutorialStepConfig step5;
};

TILVANE_JSON_RECORD(MedalRaceTutorialConfig) {
  f("step1", r.step1);
  f("step2", r.step2);
  f("step3", r.step3);
  f("step4", r.step4);
  f("step4SecondArrow", r.step4SecondArrow);
  f("step4ThirdArrow", r.step4ThirdArrow);
  f("step5", r.step5);
}

struct MedalRaceConfig {
  int preActivationMinLevel = 0;
  int activationMinLevel = 0;
  // The order carries meaning for GetLeague: the first entry is the fallback, and where leagues
  // overlap the later entry wins.
  std::vector<MedalRaceLeague> medalRaceLeagues;
  std::vector<LocalizationEntry> hintTexts;
  JobSpec hintJobSpec;
  int medalRaceTotalLevels = 0;
  int restartPrice = 0;
  int restartMinLevel = 0;
  TournamentSpecs tournamentSpecs;
  MedalRaceRewardWinLevel normalLevelReward;
  MedalRaceRewardWinLevel hardLevelReward;
  MedalRaceRewardWinLevel superHardLevelReward;
  MedalRaceSliderPrizes medalRaceSliderPrizes;
  std::vector<MedalRaceLeaderboardReward> medalRaceLeaderboardPrizes;
  std::string defaultRewardId;
  float extraMoveMedalCoefficient = 0.0f;
  // Starts at 0, so GetExtraMoveMedals cannot return more than 0 until a limit is set.
  int extraMoveMedalLimit = 0;
  int definitePrizeGettingPeopleCount = 0;
  // One entry per race day in order, with day 1 at index 0.
  std::vector<MedalRaceBoosterDay> boosterCoefficients;
  MedalRaceBooster firstBooster;
  MedalRaceBooster secondBooster;
  MedalRaceBooster thirdBooster;
  MedalRaceTutorialConfig tutorialConfig;

  // The coefficient of race day `day` (from 1); an index error outside the authored days, day 0 included.
  int GetCurrentDayBoosterCoefficient(int day) const {
    // For day 0 the index -1 becomes the largest std::size_t, which at() rejects with
    // std::out_of_range just as it does a day past the end.
    return boosterCoefficients.at(static_cast<std::size_t>(day - 1)).coefficient;
  }

  // Medals for extra moves: the coefficient times the medals, rounded to the nearest integer with halves to
  // even, capped at extraMoveMedalLimit.
  int GetExtraMoveMedals(int medals) const {
    // nearbyint rounds halves to even in the default rounding mode: 0.5 * 5 = 2.5 gives 2 and 0.5
    // * 7 = 3.5 gives 4. The float is widened before multiplying, so a coefficient of 0.1 is
    // really slightly more than that, and 5 medals give just over 0.5, which rounds to 1.
    const int rounded = static_cast<int>(std::nearbyint(static_cast<double>(extraMoveMedalCoefficient) * medals));
    return std::min(rounded, extraMoveMedalLimit);
  }

  // The last league that holds the player, else the first league.
  const MedalRaceLeague* GetLeague(int level, int purchaseTotal) const {
    // The result points into medalRaceLeagues, so it is valid only while this configuration lives
    // and the list is unchanged. The loop does not stop at a match, which is what makes the last
    // one win.
    const MedalRaceLeague* found = nullptr;
    for (const MedalRaceLeague& league : medalRaceLeagues)
      if (league.Holds(level, purchaseTotal)) found = &league;
    // The result is null only when there are no leagues at all; callers must allow for that.
    if (!found && !medalRaceLeagues.empty()) found = &medalRaceLeagues.front();
    return found;
  }

  template <class Reader>
  friend void CheckRecord(Reader& reader, const MedalRaceConfig& config) {
    // Equal bounds pass, since they describe a prize for a single rank. The rows are not compared
    // with each other, so gaps and overlaps between rank ranges are not reported.
    for (std::size_t i = 0; i < config.medalRaceLeaderboardPrizes.size(); ++i)
      if (config.medalRaceLeaderboardPrizes[i].minPosition > config.medalRaceLeaderboardPrizes[i].maxPosition)
        reader.FailAt("medalRaceLeaderboardPrizes[" + std::to_string(i) + "]", "minPosition is above maxPosition");
  }
};

TILVANE_JSON_RECORD(MedalRaceConfig) {
  f("preActivationMinLevel", r.preActivationMinLevel, json::Check::NonNegative);
  f("activationMinLevel", r.activationMinLevel, json::Check::NonNegative);
  f("medalRaceLeagues", r.medalRaceLeagues);
  f("hintTexts", r.hintTexts);
  f("hintJobSpec", r.hintJobSpec);
  f("medalRaceTotalLevels", r.medalRaceTotalLevels, json::Check::NonNegative);
  f("restartPrice", r.restartPrice, json::Check::NonNegative);
  f("restartMinLevel", r.restartMinLevel, json::Check::NonNegative);
  f("tournamentSpecs", r.tournamentSpecs);
  f("normalLevelReward", r.normalLevelReward);
  f("hardLevelReward", r.hardLevelReward);
  f("superHardLevelReward", r.superHardLevelReward);
  f("medalRaceSliderPrizes", r.medalRaceSliderPrizes);
  f("medalRaceLeaderboardPrizes", r.medalRaceLeaderboardPrizes);
  f("defaultRewardId", r.defaultRewardId);
  f("extraMoveMedalCoefficient", r.extraMoveMedalCoefficient, json::Check::NonNegative);
  f("extraMoveMedalLimit", r.extraMoveMedalLimit, json::Check::NonNegative);
  f("definitePrizeGettingPeopleCount", r.definitePrizeGettingPeopleCount, json::Check::NonNegative);
  f("boosterCoefficients", r.boosterCoefficients);
  f("firstBooster", r.firstBooster);
  f("secondBooster", r.secondBooster);
  f("thirdBooster", r.thirdBooster);
  f("tutorialConfig", r.tutorialConfig);
}

}  // namespace tilvane::app
