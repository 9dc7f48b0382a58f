/*
 * Passes sponsoring events, the video reports included, to the emitters that Inject collected,
 * under names that start with "Sponsoring.". The click, task and lucky wheel operations keep their
 * arguments and order. The video operations rearrange theirs: callers give the link first, while
 * emitters take the ad zone, the sponsor name and then a link flag.
 */
#include "analytics/SponsoringEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

using E = ISponsoringEventEmitter;

void SponsoringEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void SponsoringEventEmitter::OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) {
  // The lambda captures the arguments by reference, here and in the other operations, so the pass
  // must run before the method returns and must not be stored for later.
  ForwardToAll(_emitters, "Sponsoring.OnHudButtonClicked", [&](E& e) { e.OnHudButtonClicked(rewards, hasLink, hasReward); });
}

void SponsoringEventEmitter::OnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward,
                                               std::int32_t letterId) {
  // hasLink and hasReward are both bools, so swapping them would compile and silently report the
  // wrong flags.
  ForwardToAll(_emitters, "Sponsoring.OnLetterLinkClick",
               [&](E& e) { e.OnLetterLinkClick(reward, hasLink, hasReward, letterId); });
}

void SponsoringEventEmitter::OnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward,
                                              std::int32_t mapObjectId) {
  ForwardToAll(_emitters, "Sponsoring.OnMapObjectClick",
               [&](E& e) { e.OnMapObjectClick(reward, hasLink, hasReward, mapObjectId); });
}

void SponsoringEventEmitter::OnTaskListSideBannerClick(bool hasLink) {
  ForwardToAll(_emitters, "Sponsoring.OnTaskListSideBannerClick", [&](E& e) { e.OnTaskListSideBannerClick(hasLink); });
}

void SponsoringEventEmitter::OnTaskListBannerClick(bool hasLink) {
  ForwardToAll(_emitters, "Sponsoring.OnTaskListBannerClick", [&](E& e) { e.OnTaskListBannerClick(hasLink); });
}

// The link itself is not sent, only whether there is one.
static bool HasLink(const std::string& linkUrl) { return !linkUrl.empty(); }

void SponsoringEventEmitter::OnVideoAdReady(const std::string& linkUrl, storage::AdZone adZone, const std::string& sponsorName) {
  // HasLink looks only at the length: any text of one character or more gives true, whether or not
  // it is a usable address. It is evaluated again for each emitter, with the same result because
  // the text does not change during the pass.
  ForwardToAll(_emitters, "Sponsoring.OnVideoAdReady",
               [&](E& e) { e.OnVideoAdReady(adZone, sponsorName, HasLink(linkUrl)); });
}
void SponsoringEventEmitter::OnVideoAdRequest(const std::string& linkUrl, storage::AdZone adZone, const std::string& sponsorName) {
  ForwardToAll(_emitters, "Sponsoring.OnVideoAdRequest",
               [&](E& e) { e.OnVideoAdRequest(adZone, sponsorName, HasLink(linkUrl)); });
}
void SponsoringEventEmitter::OnVideoAdIncomplete(const std::string& linkUrl, storage::AdZone adZone,
                                                 const std::string& sponsorName) {
  ForwardToAll(_emitters, "Sponsoring.OnVideoAdIncomplete",
               [&](E& e) { e.OnVideoAdIncomplete(adZone, sponsorName, HasLink(linkUrl)); });
}

void SponsoringEventEmitter::OnVideoAdNotAvailable(std::optional<bool> hasLink, storage::AdZone adZone,
                                                   const std::string& sponsorName) {
  // The caller gives the flag itself instead of a link text, so HasLink is not used, and emitters
  // can tell "no link" from "not known".
  ForwardToAll(_emitters, "Sponsoring.OnVideoAdNotAvailable",
               [&](E& e) { e.OnVideoAdNotAvailable(adZone, sponsorName, hasLink); });
}

void SponsoringEventEmitter::OnVideoAdComplete(const std::string& linkUrl, storage::AdZone adZone,
                                               const std::string& sponsorName, const app::ShopItem& rewardItem) {
  // The reward item goes last, after the flag made from the link; the other video reports have no
  // such argument.
  ForwardToAll(_emitters, "Sponsoring.OnVideoAdComplete",
               [&](E& e) { e.OnVideoAdComplete(adZone, sponsorName, HasLink(linkUrl), rewardItem); });
}

void SponsoringEventEmitter::OnLuckyWheelRewardClaim(std::int32_t step, const std::vector<app::ShopItem>& items) {
  ForwardToAll(_emitters, "Sponsoring.OnLuckyWheelRewardClaim", [&](E& e) { e.OnLuckyWheelRewardClaim(step, items); });
}

void SponsoringEventEmitter::OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) {
  // A remote task and a lucky wheel task both send a number and a link flag, so they differ to an
  // emitter only by the method called.
  ForwardToAll(_emitters, "Sponsoring.OnRemoteTaskSeen", [&](E& e) { e.OnRemoteTaskSeen(taskId, hasLink); });
}

void SponsoringEventEmitter::OnLuckyWheelTaskSeen(std::int32_t id, bool hasLink) {
  ForwardToAll(_emitters, "Sponsoring.OnLuckyWheelTaskSeen", [&](E& e) { e.OnLuckyWheelTaskSeen(id, hasLink); });
}

}  // namespace tilvane::analytics
