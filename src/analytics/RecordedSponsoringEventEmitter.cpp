/*
 * Turns each sponsoring event into an event name and a list of named parameters, and hands both to
 * the inherited Send, which adds the service name and passes the event to the recorder. Apart from
 * OnRemoteTaskSeen, the methods fill the list through RecordArgument in the order of their own
 * parameters, with the parameter names as keys and the method name as the event name. Nothing is
 * kept here between calls.
 */
#include "analytics/RecordedSponsoringEventEmitter.h"

#include <cstdint>
#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

void RecordedSponsoringEventEmitter::OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) {
  // The id is widened to 64 bits before it becomes a parameter value; the braces accept only a
  // conversion that cannot lose digits. Task 7 is therefore recorded as a 64-bit 7.
  Send("remote_task_seen", {{"taskId", std::int64_t{taskId}}, {"hasLink", hasLink}});
}

void RecordedSponsoringEventEmitter::OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) {
  Parameters p;
  RecordArgument(p, "rewards", rewards);
  RecordArgument(p, "hasLink", hasLink);
  RecordArgument(p, "hasReward", hasReward);
  // Send takes the list by value, so the move hands it over without copying the entries; p must
  // not be read after this line.
  Send("OnHudButtonClicked", std::move(p));
}

void RecordedSponsoringEventEmitter::OnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t letterId) {
  Parameters p;
  RecordArgument(p, "reward", reward);
  RecordArgument(p, "hasLink", hasLink);
  RecordArgument(p, "hasReward", hasReward);
  RecordArgument(p, "letterId", letterId);
  Send("OnLetterLinkClick", std::move(p));
}

void RecordedSponsoringEventEmitter::OnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward, std::int32_t mapObjectId) {
  Parameters p;
  RecordArgument(p, "reward", reward);
  RecordArgument(p, "hasLink", hasLink);
  RecordArgument(p, "hasReward", hasReward);
  RecordArgument(p, "mapObjectId", mapObjectId);
  Send("OnMapObjectClick", std::move(p));
}

void RecordedSponsoringEventEmitter::OnTaskListSideBannerClick(bool hasLink) {
  Parameters p;
  RecordArgument(p, "hasLink", hasLink);
  Send("OnTaskListSideBannerClick", std::move(p));
}

// Same single parameter as the side banner, so the event name alone tells the two banners apart.
void RecordedSponsoringEventEmitter::OnTaskListBannerClick(bool hasLink) {
  Parameters p;
  RecordArgument(p, "hasLink", hasLink);
  Send("OnTaskListBannerClick", std::move(p));
}

// The ready, request and incomplete reports share the same three keys in the same order; a reader
// of the records can separate them only by event name.
void RecordedSponsoringEventEmitter::OnVideoAdReady(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) {
  Parameters p;
  RecordArgument(p, "adZone", adZone);
  RecordArgument(p, "sponsorName", sponsorName);
  RecordArgument(p, "hasLink", hasLink);
  Send("OnVideoAdReady", std::move(p));
}

void RecordedSponsoringEventEmitter::OnVideoAdRequest(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) {
  Parameters p;
  RecordArgument(p, "adZone", adZone);
  RecordArgument(p, "sponsorName", sponsorName);
  RecordArgument(p, "hasLink", hasLink);
  Send("OnVideoAdRequest", std::move(p));
}

void RecordedSponsoringEventEmitter::OnVideoAdIncomplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink) {
  Parameters p;
  RecordArgument(p, "adZone", adZone);
  RecordArgument(p, "sponsorName", sponsorName);
  RecordArgument(p, "hasLink", hasLink);
  Send("OnVideoAdIncomplete", std::move(p));
}

// The link flag is optional here, unlike in the other video reports. It goes to RecordArgument
// unopened, so this method does not turn an absent flag into false.
void RecordedSponsoringEventEmitter::OnVideoAdNotAvailable(storage::AdZone adZone, const std::string& sponsorName, std::optional<bool> hasLink) {
  Parameters p;
  RecordArgument(p, "adZone", adZone);
  RecordArgument(p, "sponsorName", sponsorName);
  RecordArgument(p, "hasLink", hasLink);
  Send("OnVideoAdNotAvailable", std::move(p));
}

void RecordedSponsoringEventEmitter::OnVideoAdComplete(storage::AdZone adZone, const std::string& sponsorName, bool hasLink, const app::ShopItem& rewardItem) {
  Parameters p;
  RecordArgument(p, "adZone", adZone);
  RecordArgument(p, "sponsorName", sponsorName);
  RecordArgument(p, "hasLink", hasLink);
  RecordArgument(p, "rewardItem", rewardItem);
  Send("OnVideoAdComplete", std::move(p));
}

void RecordedSponsoringEventEmitter::OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<app::ShopItem>& items) {
  Parameters p;
  RecordArgument(p, "step", step);
  RecordArgument(p, "items", items);
  Send("OnLuckyWheelRewardClaim", std::move(p));
}

// The key is "id" here but "taskId" in OnRemoteTaskSeen, so a lookup over the recorded events has
// to use the right key for each.
void RecordedSponsoringEventEmitter::OnLuckyWheelTaskSeen(std::int32_t id, bool hasLink) {
  Parameters p;
  RecordArgument(p, "id", id);
  RecordArgument(p, "hasLink", hasLink);
  Send("OnLuckyWheelTaskSeen", std::move(p));
}

}  // namespace tilvane::analytics
