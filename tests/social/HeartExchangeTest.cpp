// Hearts between two friends over the embedded backend: the daily limits on the universal date, claims and
// their failures, and what a reading of the channels caches and prunes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "social/FriendHeartExchangeManager.h"
#include "SocialPlayers.h"

namespace tilvane::social {
namespace {

using testing::SocialPlayer;

// What a call reported, by callback name.
struct Outcome {
  // Callbacks append in the order they fire, so comparing the whole vector also catches a call
  // that reports twice or reports two outcomes.
  std::vector<std::string> calls;
  // The returned callback keeps a pointer to this Outcome, so the object must stay in place and
  // alive until the call it was handed to has reported.
  FriendHeartExchangeManager::Callback Note(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
  bool Has(const std::string& name) const { return std::find(calls.begin(), calls.end(), name) != calls.end(); }
};

class HeartExchangeTest : public testing::SocialPlayersTest {
 protected:
  // Each player gets a container of their own with a single manager in it, so the caches and daily
  // limits of ann and bob stay apart even though both run in one process.
  SocialPlayer& Player(const std::string& id, const std::string& name) {
    return SignIn(id, name, [](SocialPlayer&, di::DiContainer& c) {
      c.BindInterfacesAndSelfTo<FriendHeartExchangeManager>().AsSingle();
    });
  }
  static FriendHeartExchangeManager& Hearts(SocialPlayer& p) { return p.Get<FriendHeartExchangeManager>(); }
  // Runs one whole reading and waits for its completion callback. It returns void because
  // ASSERT_TRUE needs that, and a failed assertion leaves only this helper, not the calling test.
  void Read(SocialPlayer& p) {
    bool done = false;
    Hearts(p).CacheClaimableHeartsAndHeartRequests([&] { done = true; });
    Settle([&] { return done; });
    ASSERT_TRUE(done);
  }
  // Runs a fire-and-forget call until one of its callbacks reported.
  void Settled(Outcome& outcome) { Settle([&] { return !outcome.calls.empty(); }); }
  // Counts messages of one type in the channel as the reader sees it. The comparison yields a
  // bool, which adds 1 for a match and 0 otherwise.
  int CountOf(SocialPlayer& reader, const std::string& with, DirectMessageType type) {
    int count = 0;
    for (const auto& pair : Channel(reader, with)) count += pair.deserializedContent.type == type;
    return count;
  }
  void SetUtc(int year, int month, int day, int hour, int minute) {
    using namespace std::chrono;
    // The date and time are taken as UTC; a local offset set on the clock is not applied here, so
    // tests must work out the local time themselves.
    harness.Clock().Set(sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute});
  }
};

TEST_F(HeartExchangeTest, OneRequestAndOneHeartPerFriendPerUniversalDate) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  Befriend(ann, bob);
  // A device at UTC+03:30: 01:00 local on the next local date is still the same universal date.
  harness.Clock().SetLocalOffset(std::chrono::minutes(210), "Asia/Tehran");
  // With the offset of 210 minutes, 20:00 UTC is 23:30 local time on January 1.
  SetUtc(2026, 1, 1, 20, 0);
  Outcome first;
  Hearts(ann).SendHeartRequestToFriend(bob.Id(), first.Note("sent"), first.Note("today"), first.Note("failure"));
  Settled(first);
  EXPECT_EQ(first.calls, std::vector<std::string>{"sent"});

  // Local time is now 01:00 on January 2. A limit kept on the local date would let this second
  // request through, while the universal date is still January 1.
  SetUtc(2026, 1, 1, 21, 30);
  Outcome second;
  Hearts(ann).SendHeartRequestToFriend(bob.Id(), second.Note("sent"), second.Note("today"), second.Note("failure"));
  EXPECT_EQ(second.calls, std::vector<std::string>{"today"}) << "answered at once";
  // Gives a request that was wrongly sent time to reach the channel; counting at once could pass
  // merely because it had not arrived yet.
  Pump(20);
  EXPECT_EQ(CountOf(bob, ann.Id(), DirectMessageType::HeartRequest), 1) << "the second request is not sent";

  Outcome heart;
  // The callback order differs from SendHeartRequestToFriend: here "today" comes before "sent".
  // The empty second argument means that the heart answers no request.
  Hearts(ann).TrySendHeartToFriend(bob.Id(), "", heart.Note("today"), heart.Note("sent"), heart.Note("failure"));
  Settled(heart);
  EXPECT_EQ(heart.calls, std::vector<std::string>{"sent"}) << "the heart limit is its own";

  // Only four hours and one minute after the first request, but the universal date has changed.
  // The limit follows the date and not a span of 24 hours.
  SetUtc(2026, 1, 2, 0, 1);
  Outcome next;
  Hearts(ann).SendHeartRequestToFriend(bob.Id(), next.Note("sent"), next.Note("today"), next.Note("failure"));
  Settled(next);
  EXPECT_EQ(next.calls, std::vector<std::string>{"sent"});
  EXPECT_EQ(CountOf(bob, ann.Id(), DirectMessageType::HeartRequest), 2);

  // The unasked heart answers neither request: both stay open for bob.
  Read(bob);
  // One request from January 1 and one from January 2; the refused one in between left nothing to
  // read.
  EXPECT_EQ(Hearts(bob).CachedHeartRequests().size(), 2u);
  ASSERT_EQ(Hearts(bob).CachedClaimableHearts().size(), 1u);
  EXPECT_EQ(Hearts(bob).CachedClaimableHearts()[0].deserializedContent.content.value_or(""), "");
}

TEST_F(HeartExchangeTest, AnsweredRequestsAndClaimedHeartsArePrunedUntilTheChannelIsEmpty) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  Befriend(ann, bob);
  // Starts at -1 so that an event that was not raised can be told from one raised with a count of
  // 0.
  int available = -1;
  Hearts(ann).OnClaimableHeartAvailable.Add([&](int count) { available = count; });
  int claimedEvents = 0;
  Hearts(ann).OnHeartClaimed.Add([&] { ++claimedEvents; });

  Outcome asked;
  // No callback is given for the daily limit, so that answer would record nothing. The assertion
  // on bob's cached requests is what would reveal it.
  Hearts(ann).SendHeartRequestToFriend(bob.Id(), asked.Note("sent"), {}, asked.Note("failure"));
  Settled(asked);
  Read(bob);
  ASSERT_EQ(Hearts(bob).CachedHeartRequests().size(), 1u);
  // Copied into a string of its own, since a later reading may rebuild the cache this element
  // lives in.
  const std::string requestId = Hearts(bob).CachedHeartRequests()[0].channelMessage->MessageId;
  Outcome given;
  // Passing the request's id ties the heart to it, which lets ann's next reading recognise her
  // request as answered.
  Hearts(bob).TrySendHeartToFriend(ann.Id(), requestId, {}, given.Note("sent"), given.Note("failure"));
  Settled(given);
  ASSERT_TRUE(given.Has("sent"));

  // The messages disappear in a chain, one per reading by the player who sent them: ann's request
  // now, bob's heart at his next reading, ann's claim at her next one. Swapping the last two
  // readings would leave the claim behind, because bob's heart would still be there.
  Read(ann);
  EXPECT_EQ(available, 1);
  EXPECT_EQ(CountOf(ann, bob.Id(), DirectMessageType::HeartRequest), 0) << "the answered request goes";
  ASSERT_EQ(Hearts(ann).CachedClaimableHearts().size(), 1u);
  const std::string heartId = Hearts(ann).CachedClaimableHearts()[0].channelMessage->MessageId;

  Outcome claim;
  Hearts(ann).TryClaimHeartWithMessageId(heartId, claim.Note("null"), claim.Note("full"), claim.Note("success"),
                                         claim.Note("failure"));
  Settled(claim);
  EXPECT_EQ(claim.calls, std::vector<std::string>{"success"});
  // The player starts with 3 lives and the claimed heart adds one.
  EXPECT_EQ(ann.prefs.ResourcesData->Lives(), 4);
  EXPECT_EQ(claimedEvents, 1);
  // The heart leaves the cache with the claim itself, before another reading, so the same id
  // cannot be claimed twice in between.
  EXPECT_TRUE(Hearts(ann).CachedClaimableHearts().empty());

  Read(bob);  // bob's heart was claimed: it goes
  EXPECT_EQ(CountOf(bob, ann.Id(), DirectMessageType::SendHeart), 0);
  Read(ann);  // the heart is gone: ann's claim goes
  EXPECT_TRUE(Channel(ann, bob.Id()).empty());
  EXPECT_TRUE(Hearts(ann).CachedClaimableHearts().empty());
}

TEST_F(HeartExchangeTest, AClaimThatCannotBeSentLeavesLivesAndHeart) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  Befriend(ann, bob);
  Outcome given;
  Hearts(bob).TrySendHeartToFriend(ann.Id(), "", {}, given.Note("sent"), given.Note("failure"));
  Settled(given);
  Read(ann);
  ASSERT_EQ(Hearts(ann).CachedClaimableHearts().size(), 1u);
  const std::string heartId = Hearts(ann).CachedClaimableHearts()[0].channelMessage->MessageId;

  // The claim goes into a channel the socket never joined: the backend refuses it.
  ASSERT_EQ(ann.data.DirectChatChannels.size(), 1u);
  // Bob's channel is the only one, so index 0 is his. The id is saved because the message sent at
  // the end of the test needs the real channel again.
  const std::string channelId = ann.data.DirectChatChannels[0].Id;
  ann.data.DirectChatChannels[0].Id = "2.not-joined";
  Outcome refused;
  Hearts(ann).TryClaimHeartWithMessageId(heartId, refused.Note("null"), refused.Note("full"), refused.Note("success"),
                                         refused.Note("failure"));
  Settled(refused);
  EXPECT_EQ(refused.calls, std::vector<std::string>{"failure"});
  EXPECT_EQ(ann.prefs.ResourcesData->Lives(), 3) << "no life without the claim";
  // A refused claim keeps the heart cached, and the cases below rely on that when they use heartId
  // again.
  EXPECT_EQ(Hearts(ann).CachedClaimableHearts().size(), 1u);
  ann.data.DirectChatChannels[0].Id = channelId;

  struct Case {
    const char* name;
    int lives;
    std::string id;
    const char* expected;
  };
  // Each row breaks one condition only: the first has a cached id but no room for a life, the
  // second has room but an unknown id.
  const Case cases[] = {
      {"full lives", 5, heartId, "full"},
      {"an id the reading did not cache", 3, "no-such-message", "null"},
  };
  // There is no wait in this loop: both refusals must be reported before the call returns. Lives
  // are set anew for every row so that the result does not depend on the order.
  for (const Case& c : cases) {
    ann.prefs.ResourcesData->SetLives(c.lives);
    Outcome outcome;
    Hearts(ann).TryClaimHeartWithMessageId(c.id, outcome.Note("null"), outcome.Note("full"), outcome.Note("success"),
                                           outcome.Note("failure"));
    EXPECT_EQ(outcome.calls, std::vector<std::string>{c.expected}) << c.name;
    EXPECT_EQ(ann.prefs.ResourcesData->Lives(), c.lives) << c.name;
    EXPECT_EQ(Hearts(ann).CachedClaimableHearts().size(), 1u) << c.name;
  }

  // A heart that a claim in the channel already names is not claimable again.
  ann.prefs.ResourcesData->SetLives(3);
  // The claim is written through the chat and not through the manager, so the heart can only drop
  // out by way of the reading that follows.
  Await(ann.Chat().SendDirectMsgToUser(bob.Id(), {DirectMessageType::HeartClaimed, heartId}));
  Read(ann);
  EXPECT_TRUE(Hearts(ann).CachedClaimableHearts().empty());
}

TEST_F(HeartExchangeTest, OnlyAcceptedFriendsAreReadAndTwoReadingsTogetherCacheEachHeartOnce) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  SocialPlayer& cid = Player("Guest-cccccccccccccccc", "cid");

  // Without a session there is no friend list: the reading still completes.
  const auto session = ann.data.Session;
  ann.data.Session.reset();
  Read(ann);
  // The list is unset, not merely empty: the reading finished without having loaded any friends.
  EXPECT_FALSE(ann.Friends().CachedFriendList);
  ann.data.Session = session;

  Befriend(ann, bob);
  Await(cid.Friends().AddUserToFriendListWithUserId(ann.Id()));  // cid is only a pending request for ann
  // Sent through the chat directly, which puts the messages in place without the manager's own
  // sending rules.
  Await(bob.Chat().SendDirectMsgToUser(ann.Id(), {DirectMessageType::SendHeart, ""}));
  Await(cid.Chat().SendDirectMsgToUser(ann.Id(), {DirectMessageType::SendHeart, ""}));
  Await(cid.Chat().SendDirectMsgToUser(ann.Id(), {DirectMessageType::HeartRequest, std::nullopt}));

  int completions = 0;
  // The second reading starts before the first has been waited for. If both simply appended to the
  // cache, bob's one heart would appear twice.
  Hearts(ann).CacheClaimableHeartsAndHeartRequests([&] { ++completions; });
  Hearts(ann).CacheClaimableHeartsAndHeartRequests([&] { ++completions; });
  Settle([&] { return completions == 2; });
  EXPECT_EQ(completions, 2);
  ASSERT_EQ(Hearts(ann).CachedClaimableHearts().size(), 1u);
  // The size alone could also be met by cid's heart, so the sender is checked as well.
  EXPECT_EQ(Hearts(ann).CachedClaimableHearts()[0].channelMessage->SenderId, bob.Id());
  EXPECT_TRUE(Hearts(ann).CachedHeartRequests().empty());
}

}  // namespace
}  // namespace tilvane::social
