/*
 * Checks how config records are loaded, refused and bound. The shipped records are loaded, written
 * back to JSON and compared with their authored text, and a few are checked for the entries that
 * lookups index. The reader tests pass small JSON texts through ParseError, which turns a
 * ConfigLoadError into its message, and look in it for the field path and the reason. Those texts
 * are otherwise valid where a check could be masked, and several tests end with an accepted text
 * to show that the rule does not refuse good data. The last test resolves records from a container
 * filled by the installers.
 */
#include <gtest/gtest.h>

#include "app/config/LuckyWheelConfigs.h"
#include "app/config/PrizeInBoxConfig.h"

#include <functional>
#include <set>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigInstallers.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "app/config/OtherGamesConfig.h"
#include "app/config/ConfigRecords.h"
#include "app/config/TeamsTournamentConfig.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {
namespace {

// Returns the message of the ConfigLoadError that parsing text as T raises, or an empty string
// when the parse succeeds. The path is just a label that the messages repeat. Another exception
// type is not caught here and fails the calling test.
template <class T>
std::string ParseError(const std::string& text) {
  try {
    ConfigAssets::Parse<T>(text, "config/app/Test.json");
  } catch (const ConfigLoadError& e) {
    return e.what();
  }
  return "";
}

// Every key of `authored` (recursively) must reach `written`: a key the field list lacks would be dropped.
void ExpectCovered(const json::Json& authored, const json::Json& written, const std::string& path) {
  // Only structure is compared: keys and array lengths. Values that are neither object nor array
  // end the recursion unchecked, so a changed number is not noticed here. Keys found only in the
  // written text are accepted, since a record also writes fields the author left at their
  // defaults.
  if (authored.is_object()) {
    // A failed ASSERT leaves this call only; the callers up the recursion carry on with their
    // remaining keys, so one run can report several gaps.
    ASSERT_TRUE(written.is_object()) << path;
    for (auto it = authored.begin(); it != authored.end(); ++it) {
      ASSERT_TRUE(written.contains(it.key())) << path << "." << it.key() << " is not a field of the record";
      ExpectCovered(it.value(), written[it.key()], path + "." + it.key());
    }
  } else if (authored.is_array()) {
    // The lengths must match before the loop, which uses the same index on both arrays.
    ASSERT_EQ(authored.size(), written.size()) << path;
    for (std::size_t i = 0; i < authored.size(); ++i) ExpectCovered(authored[i], written[i], path + "[" + std::to_string(i) + "]");
  }
}

TEST(ShippedRecords, EachIsReadWrittenAndReadBackUnchangedWithEveryAuthoredField) {
// For one record type: load the shipped file, write it, parse what was written and write again.
// The two written texts must be equal, so a field that is read but not written, or written in a
// form that reads differently, shows up. That alone would miss a key the reader ignores, because
// it is absent from both texts; ExpectCovered closes that gap by comparing with the shipped file.
// The braces let the local names repeat in each expansion, and SCOPED_TRACE adds the type's name
// to failures.
#define TILVANE_CHECK_RECORD(T)                                                             \
  {                                                                                         \
    SCOPED_TRACE(#T);                                                                       \
    const auto path = ConfigAssets::PathOf<T>();                                            \
    const T record = ConfigAssets::Load<T>();                                               \
    const std::string written = ConfigAssets::ToJson(record);                               \
    EXPECT_EQ(ConfigAssets::ToJson(ConfigAssets::Parse<T>(written, path)), written);        \
    ExpectCovered(*json::Parse(*engine::Resources::LoadText(path)), *json::Parse(written), #T); \
  }
  // The list macro applies the check to its record types, so a type added to that list is tested
  // without a change here.
  TILVANE_SHIPPED_CONFIG_RECORDS(TILVANE_CHECK_RECORD)
#undef TILVANE_CHECK_RECORD
}

TEST(ShippedRecords, AreCompleteForTheLookupsThatIndexThem) {
  const auto packages = ConfigAssets::Load<ShopPackages>();
  // The reward list must have exactly seven entries; the reader refuses a shorter one, as a later
  // test shows with an empty list.
  EXPECT_EQ(packages.DailyRewards.size(), 7u);
  EXPECT_FALSE(packages.ExtraMoveOffers.empty());
  const auto medalRace = ConfigAssets::Load<MedalRaceConfig>();
  // The day counts from 1. A list too short for day 7 would fail this test, through the value or
  // through the exception the lookup throws.
  for (int day = 1; day <= 7; ++day) EXPECT_GE(medalRace.GetCurrentDayBoosterCoefficient(day), 1) << "day " << day;

  // A name for every explosive the lose popup may offer and every kind the buy-item popup sells.
  const auto names = ConfigAssets::Load<LocalizationConfigs>();
  for (const auto& offer : packages.ExtraMoveOffers)
    for (auto type : offer.explosiveItemTypes) EXPECT_FALSE(names.GetExplosiveItemName(type).tableEntryReference.IsEmpty());
  for (auto type : {ResourceType::HammerBooster, ResourceType::HandBooster, ResourceType::LineBlastBooster,
                    ResourceType::BombBlasterPowerUp, ResourceType::RainbowPowerUp, ResourceType::DoubleRocketPowerUp,
                    ResourceType::Coin, ResourceType::Life}) {
    // The names and the descriptions are looked up separately, so a kind added to this list needs
    // an entry in both. The number printed is the enum value, which is what the JSON holds.
    EXPECT_FALSE(names.GetResourceName(type).tableEntryReference.IsEmpty()) << static_cast<int>(type);
    EXPECT_FALSE(names.GetResourceDescription(type).tableEntryReference.IsEmpty()) << static_cast<int>(type);
  }

  const auto design = ConfigAssets::Load<DesignConfigs>();
  // These are the shipped values themselves. Changing the life limit, the recharge time or the
  // number of containers in the config files means changing them here too.
  EXPECT_EQ(design.MaxLife, 5);
  EXPECT_EQ(TimeStruct::GetTimeSpan(design.LifeChargeCooldownTime), std::chrono::minutes(30));
  EXPECT_EQ(ConfigAssets::Load<ConfigsContainer>().configs.size(), 3u);
}

TEST(RecordReader, MissingFieldsKeepTheirDefaults) {
  // Only the field present in the text is overwritten, and the whole number 6 is accepted for a
  // float field. The other two keep the defaults the type gives them.
  const auto parameters = ConfigAssets::Parse<Match3PresentationParameters>(R"({"fallInitialSpeed": 6})", "p");
  EXPECT_EQ(parameters.fallAcceleration, 50.0f);
  EXPECT_EQ(parameters.paperPlaneHitDelay, 0.05f);
  EXPECT_EQ(parameters.fallInitialSpeed, 6.0f);
  // An empty object passes this type's checks, although a maxKeysNeeded of 0 is refused in a later
  // test. The defaults must therefore satisfy the same rules as authored values.
  EXPECT_EQ(ConfigAssets::Parse<TeamChestConfig>("{}", "t").resourceItemsScale, 0.6f);
  EXPECT_EQ(ConfigAssets::Parse<OffersConfig>("{}", "o").key, "remote_offers");
}

TEST(RecordReader, BadValuesNameTheFileAndTheFieldPath) {
  struct Case {
    std::string error;
    const char* expected;
  };
  // Paths join field names with dots and give list positions from 0, so the second offer is
  // ExtraMoveOffers[1]. Enum numbers are checked against the known values, and the message names
  // the enum. In the unlock level cases the levels must differ: 9, 9, 12 blames the second field
  // for repeating the first, while 9, 15, 15 passes that check and blames the third.
  const Case cases[] = {
      {ParseError<DesignConfigs>(R"({"MaxLife": "five"})"), "config/app/Test.json: MaxLife: expected a number"},
      {ParseError<DesignConfigs>(R"({"winCoinRewardCohorts": [{"levelDifficultyRewards": [{"difficulty": 7}]}]})"),
       "winCoinRewardCohorts[0].levelDifficultyRewards[0].difficulty: 7 is not a LevelDifficulty"},
      {ParseError<ShopPackages>(R"({"ExtraMoveOffers": [{}, {"explosiveItemTypes": [25]}]})"),
       "[ConfigAssets]: config/app/Test.json: ExtraMoveOffers[1].explosiveItemTypes[0]: 25 is not an ExplosionType"},
      {ParseError<ShopPackages>(R"({"ExtraMoveOffers": [{"Price": -4}]})"), "ExtraMoveOffers[0].Price: negative value -4"},
      {ParseError<NotificationsConfig>(R"({"hardLimitDay": [1]})"), "hardLimitDay: expected a number"},
      {ParseError<DesignConfigs>(R"({"HammerBossterUnlockLevel": 9, "SledgeHammerBossterUnlockLevel": 9, "HandBossterUnlockLevel": 12})"),
       "config/app/Test.json: SledgeHammerBossterUnlockLevel: equals HammerBossterUnlockLevel"},
      {ParseError<DesignConfigs>(R"({"HammerBossterUnlockLevel": 9, "SledgeHammerBossterUnlockLevel": 15, "HandBossterUnlockLevel": 15})"),
       "config/app/Test.json: HandBossterUnlockLevel: equals another booster's unlock level"},
      {ParseError<DesignConfigs>("[1]"), "not a JSON object"},
      {ParseError<DesignConfigs>("{ broken"), "not valid JSON"},
  };
  // The expected text may be any part of the message. A text that was wrongly accepted gives an
  // empty error, in which nothing is found, so it fails here as well.
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
}

TEST(RecordReader, ATeamsTournamentConfigThatCannotPayOrTeachIsRefusedNamingTheField) {
  // Builds the five steps "step1" to "step5", each with a text id; a comma goes before every step
  // but the first. The other cases include this complete tutorial so that a missing text cannot be
  // the reason they are refused.
  std::string steps;
  for (int i = 1; i <= 5; ++i)
    steps += std::string(i > 1 ? "," : "") + R"("step)" + std::to_string(i) + R"(": {"text": {"localizationId": "t"}})";
  const std::string tutorial = R"("tutorialConfig": {)" + steps + "}";
  struct Case {
    std::string error;
    const char* expected;
  };
  // The first reward range, 1 to 3, is valid, so the error must point at the second, where 9 is
  // above 4. In the last case only step1 is given, and the message names step2, the first one
  // lacking.
  const Case cases[] = {
      {ParseError<TeamsTournamentConfig>(R"({"teamRewards": [{"minPosition": 1, "maxPosition": 3}, {"minPosition": 9, "maxPosition": 4}], )" +
                                         tutorial + "}"),
       "config/app/Test.json: teamRewards[1].minPosition: above its maxPosition"},
      {ParseError<TeamsTournamentConfig>(R"({"teamRewardCoefficient": -1, )" + tutorial + "}"),
       "teamRewardCoefficient: negative value -1"},
      {ParseError<TeamsTournamentConfig>(R"({"minimumReminderHours": -6, )" + tutorial + "}"),
       "minimumReminderHours: negative value -6"},
      {ParseError<TeamsTournamentConfig>(R"({"tutorialConfig": {"step1": {"text": {"localizationId": "t"}}}})"),
       "config/app/Test.json: tutorialConfig.step2.text: the text is missing"},
  };
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
  EXPECT_EQ(ParseError<TeamsTournamentConfig>("{" + tutorial + "}"), "") << "a complete record loads";
}

TEST(RecordReader, ATeamChestWhoseBoxesDoNotStandAlongTheBarIsRefusedNamingTheField) {
  // Wraps a list of boxes in an otherwise valid record with a bar of 40 keys. The final chest sits
  // exactly at 40 unless rest replaces it, so a box with chestId 9 clashes with it.
  auto chest = [](const std::string& chests, const std::string& rest = R"("finalChest": {"chestId": 9, "scoreToReceivePrize": 40})") {
    return ParseError<TeamChestConfig>(R"({"maxKeysNeeded": 40, "activeContexts": [1, 3], "chests": [)" + chests + "], " + rest + "}");
  };
  struct Case {
    std::string error;
    const char* expected;
  };
  // Scores must rise strictly, so 20 after 20 is refused, and none may exceed maxKeysNeeded: 45
  // and 41 fail against 40, while the final chest at 40 is allowed. Ids must be unique across the
  // boxes and the final chest together. The last two cases check just that the right field is
  // named.
  const Case cases[] = {
      {chest(R"({"chestId": 1, "scoreToReceivePrize": 20}, {"chestId": 2, "scoreToReceivePrize": 20})"),
       "config/app/Test.json: chests[1].scoreToReceivePrize: not above the box before it"},
      {chest(R"({"chestId": 1, "scoreToReceivePrize": 45})"), "chests[0].scoreToReceivePrize: past maxKeysNeeded"},
      {chest("", R"("finalChest": {"chestId": 9, "scoreToReceivePrize": 41})"), "finalChest.scoreToReceivePrize: past maxKeysNeeded"},
      {chest(R"({"chestId": 1, "scoreToReceivePrize": 10}, {"chestId": 1, "scoreToReceivePrize": 20})"),
       "chests[1].chestId: the chestId 1 is used twice"},
      {chest(R"({"chestId": 9, "scoreToReceivePrize": 10})"), "finalChest.chestId: the chestId 9 is used twice"},
      {ParseError<TeamChestConfig>(R"({"maxKeysNeeded": 0})"), "maxKeysNeeded"},
      {ParseError<TeamChestConfig>(R"({"maxKeysNeeded": 40, "activeContexts": [7]})"), "activeContexts[0]"},
  };
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
  // The scores 10 and 25 rise towards the final chest at 40 and the ids 1, 2 and 9 differ, so the
  // record loads.
  EXPECT_EQ(chest(R"({"chestId": 1, "scoreToReceivePrize": 10}, {"chestId": 2, "scoreToReceivePrize": 25})"), "");
}

TEST(RecordReader, AListThatALookupIndexesMustBeCompleteAtLoad) {
  // Each text supplies one of the two lists and leaves out the other, so the message must name the
  // missing one. Seven empty objects are enough for DailyRewards, since this check counts entries.
  EXPECT_NE(ParseError<ShopPackages>(R"({"ExtraMoveOffers": [{}]})").find("DailyRewards: 0 entries"), std::string::npos);
  EXPECT_NE(ParseError<ShopPackages>(R"({"DailyRewards": [{},{},{},{},{},{},{}]})").find("ExtraMoveOffers: the list is empty"),
            std::string::npos);
  EXPECT_NE(ParseError<ChainOfferConfigs>("{}").find("chainOfferGroups"), std::string::npos);
  // The first cohort has one segment with default values and passes; the second has none, and the
  // path carries its index 1. The check therefore runs inside every cohort and not just on the
  // outer list.
  EXPECT_NE(ParseError<DesignConfigs>(R"({"hintUsePowerUpCohorts": [{"hintUsePowerUpSegments": [{}]}, {}]})")
                .find("hintUsePowerUpCohorts[1].hintUsePowerUpSegments: the list is empty"),
            std::string::npos);
}

TEST(RecordReader, AWheelOrPrizeBoxThatCouldNotBePlayedIsRefusedNamingTheField) {
  // Both cost lists, valid with one entry each. The cases about stages include them so that an
  // empty list elsewhere is not what gets reported; the last two cases leave out one list at a
  // time.
  const std::string lists = R"("jesterPenalties": [10], "anotherRoundCost": [100])";
  struct Case {
    std::string error;
    const char* expected;
  };
  // An entry written as {} is valid with its defaults, which lets the cases place the fault in the
  // second step or stage. The jester chance stops at 99, so 100 is refused; -5 is caught as a
  // negative value and gets that message instead of the one about percentages.
  const Case cases[] = {
      {ParseError<LuckyWheelConfigs>("{}"), "config/app/Test.json: steps: the list is empty"},
      {ParseError<LuckyWheelConfigs>(R"({"steps": [{"fields": [{}]}, {"fields": []}]})"), "steps[1].fields: the list is empty"},
      {ParseError<LuckyWheelConfigs>(R"({"steps": [{"fields": [{"probability": -1}]}]})"),
       "steps[0].fields[0].probability: negative value -1"},
      {ParseError<PrizeInBoxConfig>("{" + lists + "}"), "config/app/Test.json: stages: the list is empty"},
      {ParseError<PrizeInBoxConfig>(R"({"stages": [{"levels": [{}]}, {"levels": []}], )" + lists + "}"),
       "stages[1].levels: the list is empty"},
      {ParseError<PrizeInBoxConfig>(R"({"stages": [{"levels": [{"jesterChance": 100}]}], )" + lists + "}"),
       "stages[0].levels[0].jesterChance: a percentage from 0 to 99"},
      {ParseError<PrizeInBoxConfig>(R"({"stages": [{"levels": [{"jesterChance": -5}]}], )" + lists + "}"),
       "stages[0].levels[0].jesterChance: negative value -5"},
      {ParseError<PrizeInBoxConfig>(R"({"stages": [{"levels": [{}]}], "anotherRoundCost": [100]})"),
       "jesterPenalties: the list is empty"},
      {ParseError<PrizeInBoxConfig>(R"({"stages": [{"levels": [{}]}], "jesterPenalties": [10]})"),
       "anotherRoundCost: the list is empty"},
  };
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
}

// The settings' avatar grid and other-games list: a stored avatar id must name one avatar, and every address
// the settings open must be a web address.
TEST(RecordReader, AvatarsAndOtherGamesThatTheSettingsCouldNotShowAreRefusedNamingTheField) {
  // Two valid avatars without the enclosing brackets, so that a case can append a third, which
  // then has index 2.
  const std::string two = R"({"avatarId": 1, "avatarImage": "a"}, {"avatarId": 2, "avatarImage": "b"})";
  // The fields a game needs besides its url. The url is left to each case, as most of them are
  // about the address.
  const std::string game = R"("picture": "p", "otherGameText": "t")";
  struct Case {
    std::string error;
    const char* expected;
  };
  // The default is a position and not an id: with two avatars 2 is out of range, although an
  // avatar with the id 2 exists. A repeated id is reported at the later entry and names the
  // earlier one. The address rule covers a game's own url, the links nested in it and the shopping
  // button, and refuses the javascript, file and ftp schemes.
  const Case cases[] = {
      {ParseError<ProfileAvatarsConfig>(R"({"defaultAvatarIndex": 2, "profileAvatars": [)" + two + "]}"),
       "defaultAvatarIndex: is not one of the 2 avatars"},
      {ParseError<ProfileAvatarsConfig>(R"({"profileAvatars": [)" + two + R"(, {"avatarId": 1, "avatarImage": "c"}]})"),
       "profileAvatars[2].avatarId: the id of profileAvatars[0] again"},
      {ParseError<ProfileAvatarsConfig>(R"({"profileAvatars": [)" + two + R"(, {"avatarId": 3}]})"),
       "profileAvatars[2].avatarImage: no picture"},
      {ParseError<OtherGamesConfig>(R"({"otherGames": [{"url": "javascript:void", )" + game + "}]}"),
       "otherGames[0].url: not a web address"},
      {ParseError<OtherGamesConfig>(R"({"otherGames": [{"url": "https://a.example", )" + game +
                                    R"(, "otherGameLinks": [{"url": "file:///etc/passwd"}]}]})"),
       "otherGames[0].otherGameLinks[0].url: not a web address"},
      {ParseError<OtherGamesConfig>(R"({"otherGames": [{"url": "https://a.example", "otherGameText": "t"}]})"),
       "otherGames[0].picture: no picture"},
      {ParseError<OtherGamesConfig>(R"({"shoppingButtonUrl": "ftp://a.example"})"), "shoppingButtonUrl: not a web address"},
  };
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
  // Without a defaultAvatarIndex the two avatars load, so the field may be left out.
  EXPECT_EQ(ParseError<ProfileAvatarsConfig>(R"({"profileAvatars": [)" + two + "]}"), "");
  EXPECT_EQ(ParseError<OtherGamesConfig>(R"({"otherGames": [{"url": "https://a.example", )" + game + "}]}"), "");
}

TEST(RecordReader, TicketAndPrizeSettingsThatCannotWorkAreRefusedNamingTheField) {
  // The settings that must be present for the rewards case to get as far as its reward ranges;
  // alone they form a record that loads, as the last check shows.
  const std::string ticketsAndCooldown = R"("maxNLTicket": 5, "nLTicketChargeCooldownTime": {"Minute": 20})";
  struct Case {
    std::string error;
    const char* expected;
  };
  // A limit of 0 tickets is refused, the smallest allowed being 1. A recharge time of 20 minutes
  // passes while one of 2 days does not. Here a bad range is reported at the entry, as in
  // rewards[1], and not at its minPosition field. The line break inside the raw string becomes
  // part of the JSON, where it is plain white space.
  const Case cases[] = {
      {ParseError<NLConfigs>(R"({"maxNLTicket": 0, "nLTicketChargeCooldownTime": {"Minute": 20}})"),
       "config/app/Test.json: maxNLTicket: must be at least 1"},
      {ParseError<NLConfigs>(R"({"maxNLTicket": 5, "nLTicketChargeCooldownTime": {"Day": 2}})"),
       "nLTicketChargeCooldownTime: the recharge time"},
      {ParseError<NLConfigs>("{" + ticketsAndCooldown + R"(, "rewards": [{"minPosition": 1, "maxPosition": 3},
        {"minPosition": 9, "maxPosition": 4}]})"), "rewards[1]: minPosition is above maxPosition"},
      {ParseError<MedalRaceConfig>(R"({"medalRaceLeaderboardPrizes": [{"minPosition": 5, "maxPosition": 4}]})"),
       "medalRaceLeaderboardPrizes[0]: minPosition is above maxPosition"},
  };
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
  EXPECT_EQ(ParseError<NLConfigs>("{" + ticketsAndCooldown + "}"), "");
}

TEST(RecordReader, LeagueMissionsCarryNoneInTheKeyFieldsTheirTypeDoesNotUseAndLeaguesRise) {
  struct Case {
    std::string error;
    const char* expected;
  };
  // A key field may be set only if the mission's type uses it: beadColor 2 is accepted with type 5
  // and refused with type 4, so the first error is at missions[1]. Numbers such as powerUpType 0
  // and cardColor -1 do not count as unset. Leagues may not overlap: the second starts at 50,
  // inside the first, which ends at 99. A mission set may not hold 3 when there is one mission.
  const Case cases[] = {
      {ParseError<SquidGameConfig>(R"({"missions": [{"type": 5, "beadColor": 2}, {"type": 4, "beadColor": 2}]})"),
       "missions[1].beadColor"},
      {ParseError<SquidGameConfig>(R"({"missions": [{"type": 4, "powerUpType": 0}]})"), "missions[0].powerUpType"},
      {ParseError<NewSquidGameConfig>(R"({"missions": [{"type": 4, "explosionType": 2}]})"), "missions[0].explosionType"},
      {ParseError<NewSquidGameConfig>(R"({"missions": [{"type": 4, "targetNumber": 1}]})"), "missions[0].targetNumber"},
      {ParseError<SquidGameConfig>(R"({"missions": [{"type": 13}]})"), "missions[0].type"},
      {ParseError<NewSquidGameConfig>(R"({"leagues": [{"minScore": 0, "maxScore": 99}, {"minScore": 50, "maxScore": 200}]})"),
       "leagues: the leagues are not in rising order"},
      {ParseError<NewSquidGameConfig>(R"({"missions": [{"type": 4}], "missionSets": [{"missionSet": [0, 3]}]})"),
       "missionSets[0].missionSet"},
      {ParseError<NewSquidGameConfig>(R"({"leagues": [{"minScore": 300, "maxScore": 200}]})"),
       "leagues: a league's minScore is above its maxScore"},
      {ParseError<NewSquidGameConfig>(R"({"leagues": [{"leagueType": 4}]})"), "leagues[0].leagueType"},
      {ParseError<SquidGameConfig>(R"({"missions": [{"type": 4, "cardColor": 2}]})"), "missions[0].cardColor"},
      {ParseError<NewSquidGameConfig>(R"({"missions": [{"type": 4, "cardColor": -1}]})"), "missions[0].cardColor"},
  };
  for (const Case& c : cases) EXPECT_NE(c.error.find(c.expected), std::string::npos) << c.error;
  // Type 22 uses both an explosion and a power-up, so the same fields that were refused with type
  // 4 load here.
  EXPECT_EQ(ParseError<NewSquidGameConfig>(R"({"missions": [{"type": 22, "explosionType": 2, "powerUpType": 3}]})"), "");
}

TEST(ConfigInstallers, BindEveryRecordAsASingleOfItsOwnType) {
  // Declared before the installers, which take it by reference, so it is destroyed after them.
  di::DiContainer container;
  PackagesInstaller packages(container);
  packages.InstallBindings();
  // Comparing addresses shows that the container hands out the very record the installer holds and
  // not a second copy of it.
  EXPECT_EQ(&container.Resolve<ShopPackages>(), &packages.Get<ShopPackages>());
  UIConfigInstaller ui(container);
  ui.InstallBindings();
  // This value and botsCount below come from the records the installers bind, so a change to
  // either in the config data has to be repeated here.
  EXPECT_EQ(container.Resolve<WarningConfig>().maxWarningsAtOnce, 3);
  KnightRaceConfigInstaller races(container);
  races.InstallBindings();
  EXPECT_EQ(container.Resolve<SpaceRaceConfig>().botsCount, 4);
}

}  // namespace
}  // namespace tilvane::app
