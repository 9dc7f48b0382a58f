// The leader's answer to a join request (map scene, under IJoinRequestNetwork), with the panel's loading
// mark: "accept join request" and "deny join request" with the applicant's user id and the chat message of
// the request. Success gives the reply's `messageId`. A failed accept gives its error and the message id of
// the call; a failed deny only its error. A failed call ("0") arrives as None, 0 being a member of both.
// Changes no team state.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class IJoinRequestNetwork {
 public:
  virtual ~IJoinRequestNetwork() = default;
  virtual async::Task<> AcceptJoinRequest(std::string userId, std::string messageId,
                                          std::function<void(std::string)> success,
                                          std::function<void(AcceptJoinRequestErrorResponse, std::string)> failure) = 0;
  virtual async::Task<> DenyJoinRequest(std::string userId, std::string messageId,
                                        std::function<void(std::string)> success,
                                        std::function<void(DenyJoinRequestErrorResponse)> failure) = 0;
};

class JoinRequestNetwork final : public IJoinRequestNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IJoinRequestNetwork>;
  void Inject(di::Injector& in) { InjectBase(in); }
  async::Task<> AcceptJoinRequest(std::string userId, std::string messageId, std::function<void(std::string)> success,
                                  std::function<void(AcceptJoinRequestErrorResponse, std::string)> failure) override;
  async::Task<> DenyJoinRequest(std::string userId, std::string messageId, std::function<void(std::string)> success,
                                std::function<void(DenyJoinRequestErrorResponse)> failure) override;

 private:
  std::function<void(std::string)> _onAcceptSuccess;
  std::function<void(AcceptJoinRequestErrorResponse, std::string)> _onAcceptFailure;
  std::function<void(std::string)> _onDenySuccess;
  std::function<void(DenyJoinRequestErrorResponse)> _onDenyFailure;
  std::string _messageIdForFail;
};

}  // namespace tilvane::teams
