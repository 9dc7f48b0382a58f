// The three heart RPCs of the team chat (map scene): "request heart" asks the team for lives (the server posts
// the request into the chat), "donate heart" helps with a teammate's request, "expire heart request" tells the
// server that a request the player read has run out. Each call replaces the callbacks of its own RPC; a reply
// goes to the callbacks stored last. A reply that cannot be read takes the failure path.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "teams/network/TeamPayloads.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class LifeDonationNetwork : private TeamRequest {
 public:
  void Inject(di::Injector& in) { InjectBase(in); }
  virtual ~LifeDonationNetwork() = default;

  // With the panel's loading mark.
  virtual async::Task<> SendLifeRequest(std::function<void(SendLifeRequestResponseDTO)> onSuccess,
                                        std::function<void(ErrorCode)> onFailure);
  // With the panel's loading mark.
  virtual async::Task<> DonateLife(std::string messageId, std::string senderId,
                                   std::function<void(DonateLifeResponseDTO)> onSuccess,
                                   std::function<void(ErrorCode)> onFailure);
  // Silent: no loading mark.
  virtual async::Task<> DonateRequestExpired(std::string messageId, std::string senderId,
                                             std::function<void(LifeRequestExpiredResponseDTO)> onSuccess,
                                             std::function<void(ErrorCode)> onFailure);

 private:
  std::function<void(SendLifeRequestResponseDTO)> _onSendLifeRequestSuccess;
  std::function<void(ErrorCode)> _onSendLifeRequestFail;
  std::function<void(DonateLifeResponseDTO)> _onDonateLifeSuccess;
  std::function<void(ErrorCode)> _onDonateLifeFailed;
  std::function<void(LifeRequestExpiredResponseDTO)> _onLifeRequestExpiredSuccess;
  std::function<void(ErrorCode)> _onLifeRequestExpiredFailed;
};

}  // namespace tilvane::teams
