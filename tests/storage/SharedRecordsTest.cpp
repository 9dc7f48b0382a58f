// The records that the feature data objects keep nested in their models, as the live events, the teams
// and the map share them: their stored shape, and reading them from damaged or foreign text.
#include <gtest/gtest.h>

#include <string>

#include "storage/BotConfig.h"
#include "storage/DefinitePrizeServerData.h"
#include "storage/GeneralLiveEventLocalData.h"
#include "storage/LavaQuestBotData.h"
#include "storage/LavaQuestLiveEventServerData.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/NLLiveEventServerData.h"
#include "storage/TeamDataModel.h"
#include "storage/SuperBallLiveEventServerData.h"
#include "storage/RecordJson.h"
#include "storage/ChatMessage.h"

namespace tilvane::storage {
namespace {

using live_events::EventState;

// Each record is written straight after default construction and the whole text is compared, so a
// renamed, moved, added or dropped field shows up here. The texts also fix how emptiness is
// stored: a title is an empty string and a market list is [], while the unset texts and lists of a
// ChatMessage are null.
TEST(SharedRecordsTest, NewRecordsAreStoredWithEveryFieldInOrder) {
  struct Case {
    const char* record;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"LiveEventServerData", ToJsonText(live_events::LiveEventServerData{}),
       R"({"number":0,"isLive":false,"preStartTime":0,"startTime":0,"endTime":0,"duration":0,"deadline":0,)"
       R"("postActiveDuration":0,"minVersion":0})"},
      {"LiveEventClientData", ToJsonText(live_events::LiveEventClientData{}),
       R"({"lastEventNumber":0,"isActive":false,"isPreActive":false,"isPostActive":false,"startTime":0,)"
       R"("duration":0,"postActiveDuration":0})"},
      {"DefinitePrizeServerData", ToJsonText(live_events::DefinitePrizeServerData{}),
       R"({"id":"","name":"","localizedName":{"entries":[]}})"},
      {"BotConfig", ToJsonText(live_events::BotConfig{}),
       R"({"id":0,"userScoreCoefficient":0.0,"scorePerMinute":0.0,"resetChance":0.0})"},
      {"LavaQuestBotData", ToJsonText(live_events::LavaQuestBotData{}),
       R"({"avatarId":0,"hasGoldFrame":false,"lostLevel":0,"hasLost":false})"},
      // An event's own run record follows the general fields.
      {"NLLiveEventServerData", ToJsonText(live_events::NLLiveEventServerData{}),
       R"({"number":0,"eventTiming":{"preStart":0,"start":0,"end":0,"durationHours":0.0,"deadline":0,)"
       R"("postActiveDurationHours":0.0},"intervalDays":0,"minVersion":0,"allowedMarkets":[],"blockedMarkets":[],)"
       R"("size":0,"title":"","localizedTitle":{"entries":[]}})"},
      {"GeneralLiveEventLocalData",
       ToJsonText(live_events::GeneralLiveEventLocalData<live_events::LavaQuestLiveEventServerData>{}),
       R"({"lastActiveRemoteData":{"number":0,"eventTiming":{"preStart":0,"start":0,"end":0,"durationHours":0.0,)"
       R"("deadline":0,"postActiveDurationHours":0.0},"intervalDays":0,"minVersion":0,"allowedMarkets":[],)"
       R"("blockedMarkets":[]},"lastEventNumber":0,"lastEventIteration":0,"activationStartTime":0,)"
       R"("postActiveStartTime":0,"eventState":0,"lastLocalToServerTimeOffset":0.0,"modulesData":{"pairs":[]}})"},
      {"ChatMessage", ToJsonText(teams::ChatMessage{}),
       R"({"messageType":0,"displayName":null,"avatarUrl":null,"mainMessage":null,"reportedList":null,)"
       R"("isDeleted":false,"createdTime":0,"channelId":null,"messageId":null,"senderId":null,"isSelfMessage":false,)"
       R"("joinRequestedUserId":null,"userNames":null,"expirationDate":0})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.record;
}

// Schedule moments are plain counts of seconds since 1970: 1767225600 is 2026-01-01 00:00 UTC, and
// the deadline 1767484800 is 259200 seconds, or three days, later.
TEST(SharedRecordsTest, ScheduleMomentsReadOldFilesAndHoldDatesPast2038) {
  const auto old = FromJsonText<live_events::LiveEventServerData>(
      R"({"number":4,"isLive":true,"preStartTime":1767139200,"startTime":1767225600,"endTime":1767398400,)"
      R"("duration":24,"deadline":1767484800,"postActiveDuration":6,"minVersion":1})");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->startTime, 1'767'225'600);
  EXPECT_EQ(old->deadline, 1'767'484'800);

  live_events::LiveEventServerData late = *old;
  // The largest signed 32-bit count is 2147483647, in January 2038. Cut to that width, 4102444800
  // would come back as -192522496, so the field, the writer and the reader all have to keep 64
  // bits.
  late.endTime = 4'102'444'800;  // 2100-01-01, beyond a 32-bit second count
  const auto read = FromJsonText<live_events::LiveEventServerData>(ToJsonText(late));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->endTime, 4'102'444'800);
}

TEST(SharedRecordsTest, FilledRecordsReadBackUnchanged) {
  live_events::GeneralLiveEventLocalData<live_events::NLLiveEventServerData> local;
  local.lastActiveRemoteData.number = 7;
  local.lastActiveRemoteData.eventTiming.start = 1'767'225'600;
  // 72.5, like -12.25 below, has an exact binary form, so it can be compared after a round trip
  // without a tolerance.
  local.lastActiveRemoteData.eventTiming.durationHours = 72.5;
  local.lastActiveRemoteData.allowedMarkets = {app::Market::CafeBazaar, app::Market::Myket};
  local.lastActiveRemoteData.size = 50;
  local.lastActiveRemoteData.title = "Spring cup";
  // Persian text checks that characters outside ASCII survive writing and reading.
  local.lastActiveRemoteData.localizedTitle.entries = {{"جام بهار", 3}};
  local.lastEventIteration = 2;
  // The value lies near the lower end of a signed 64-bit number, about -9.22e18, so both its sign
  // and its full width have to survive.
  local.activationStartTime = -8'584'000'000'000'000'000;  // a local binary date has the top bit set
  local.eventState = EventState::PostActive;
  local.lastLocalToServerTimeOffset = -12.25;
  // The module's value is itself JSON, kept as a string. Its quotes have to be escaped on writing
  // and restored on reading, or the outer text would break; ToDictionary below has to return it
  // character for character.
  local.modulesData.pairs = {{"leaderboard", R"({"rank":3})"}};

  const auto read = FromJsonText<decltype(local)>(ToJsonText(local));
  ASSERT_TRUE(read);
  // Equal texts compare every field the writer puts out in one step. The lines after this look at
  // the read values themselves: the market list, the state and the nested module text.
  EXPECT_EQ(ToJsonText(*read), ToJsonText(local));
  EXPECT_EQ(read->lastActiveRemoteData.allowedMarkets, local.lastActiveRemoteData.allowedMarkets);
  EXPECT_EQ(read->eventState, EventState::PostActive);
  EXPECT_EQ(read->modulesData.ToDictionary().at("leaderboard"), R"({"rank":3})");

  teams::ChatMessage message;
  message.messageType = teams::MessageType::LifeDonateRequest;
  message.displayName = "Sara";
  message.userNames = std::vector<std::string>{"ali", "reza"};
  message.expirationDate = 1'767'312'000;
  // The texts and lists not set above are written as null, so equality also needs them to come
  // back absent rather than empty.
  const auto readMessage = FromJsonText<teams::ChatMessage>(ToJsonText(message));
  ASSERT_TRUE(readMessage);
  EXPECT_EQ(*readMessage, message);
}

TEST(SharedRecordsTest, DamagedFieldsKeepTheirDefaults) {
  // Wrong types, numbers out of range and unknown names, as an edited save or an old server copy has them.
  const auto server = FromJsonText<live_events::LiveEventServerData>(
      R"({"number":"3","isLive":1,"startTime":18446744073709551616,"endTime":1767225600.0,"deadline":null,"extra":[1]})");
  ASSERT_TRUE(server);
  // Only endTime departs from a new record: 1767225600.0 has no fraction and is taken as a whole
  // number. The string "3", the 1 given for a bool, 18446744073709551616 (2^64, too large for 64
  // bits), the null and the unknown name all leave the defaults in place.
  EXPECT_EQ(ToJsonText(*server), ToJsonText([] {
              live_events::LiveEventServerData expected;
              expected.endTime = 1'767'225'600;
              return expected;
            }()));

  // Here the nested record comes as an array, and eventTiming stands one level too high, where its
  // name is unknown. Neither stops the reader from taking lastEventNumber, which lies between
  // them.
  const auto local = FromJsonText<live_events::GeneralLiveEventLocalData<live_events::SuperBallLiveEventServerData>>(
      R"({"lastActiveRemoteData":[],"lastEventNumber":4,"eventTiming":5,"modulesData":{"pairs":[{"key":1,"value":"x"},)"
      R"({"key":"a","value":"b"}]}})");
  ASSERT_TRUE(local);
  EXPECT_EQ(local->lastActiveRemoteData, live_events::SuperBallLiveEventServerData{});
  EXPECT_EQ(local->lastEventNumber, 4);
  // A pair whose key is of the wrong type keeps the default key; the good pair is read as it is.
  ASSERT_EQ(local->modulesData.pairs.size(), 2u);
  EXPECT_EQ(local->modulesData.ToDictionary().at("a"), "b");

  // Text that is not an object at all reads as nothing.
  for (const char* text : {"", "[]", "{\"number\":", "null", "42"})
    EXPECT_FALSE(FromJsonText<live_events::LiveEventClientData>(text)) << text;
}

// The older shape has "" and [] where a new message writes null, so the reader has to accept both
// and keep them apart.
TEST(SharedRecordsTest, TeamDataSavedBeforeMessagesHadAbsentFieldsStillLoadsItsCachedGifts) {
  // As the device stored it when every text and list of a message was written, empty or not.
  const auto saved = FromJsonText<TeamDataModel>(
      R"({"cachedPlayerScore":3,"cachedChatMessages":[{"messageType":6,"displayName":"Sara","avatarUrl":"",)"
      R"("mainMessage":"","reportedList":[],"isDeleted":false,"createdTime":1767225600,"channelId":"",)"
      R"("messageId":"","senderId":"","isSelfMessage":false,"joinRequestedUserId":"","userNames":["sara"],)"
      R"("expirationDate":1767312000}],"isCaching":false})");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->cachedPlayerScore, 3);
  ASSERT_EQ(saved->cachedChatMessages.size(), 1u);
  const teams::ChatMessage& gift = saved->cachedChatMessages[0];
  EXPECT_EQ(gift.messageType, teams::MessageType::SeasonPassReward);
  EXPECT_EQ(gift.displayName, "Sara");
  EXPECT_EQ(gift.channelId, "") << "an empty id stays empty, not absent";
  // An absent list would not equal an empty one, so this shows that [] came back as a present list
  // with no entries.
  EXPECT_EQ(gift.reportedList, std::vector<std::string>{});
  EXPECT_EQ(gift.userNames, std::vector<std::string>{"sara"});
  EXPECT_EQ(gift.expirationDate, 1'767'312'000);

  // Absent fields are saved as null and read back absent.
  teams::ChatMessage typed;
  typed.messageType = teams::MessageType::Normal;
  typed.mainMessage = "hi";
  const auto again = FromJsonText<teams::ChatMessage>(ToJsonText(typed));
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, typed);
  EXPECT_FALSE(again->channelId);
  // Reading alone could not tell a null from a field left out, so the written text is searched as
  // well.
  EXPECT_NE(ToJsonText(typed).find(R"("channelId":null)"), std::string::npos);
}

TEST(SharedRecordsTest, ChatMessagesAreEqualOnlyWhenEveryFieldIs) {
  teams::ChatMessage message;
  message.messageType = teams::MessageType::SeasonPassReward;
  message.displayName = "Nima";
  message.userNames = std::vector<std::string>{"nima"};
  teams::ChatMessage copy = message;
  EXPECT_EQ(copy, message);
  // Only the copy's list grows, to two names, while the message keeps its one. Equality therefore
  // has to look inside the list, not just at whether there is one.
  copy.userNames->push_back("sara");
  EXPECT_NE(copy, message);
  // Starting again from the message leaves isSelfMessage as the sole difference; with the longer
  // list still in place, the next check would pass whatever the flag did.
  copy = message;
  copy.isSelfMessage = true;
  EXPECT_NE(copy, message);
}

}  // namespace
}  // namespace tilvane::storage
