// "report chat" (map scene, under IReportMessageNetwork), with the panel's loading mark. Success gives the
// message id of the call, whatever the reply holds; a failed call ("0") arrives as None.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class IReportMessageNetwork {
 public:
  virtual ~IReportMessageNetwork() = default;
  virtual async::Task<> ReportMessage(std::string channelId, std::string messageId,
                                      std::function<void(std::string)> success,
                                      std::function<void(ReportMessageErrorResponse)> failure) = 0;
};

class ReportMessageNetwork final : public IReportMessageNetwork, private TeamRequest {
 public:
  using Interfaces = di::Interfaces<IReportMessageNetwork>;
  void Inject(di::Injector& in) { InjectBase(in); }
  async::Task<> ReportMessage(std::string channelId, std::string messageId, std::function<void(std::string)> success,
                              std::function<void(ReportMessageErrorResponse)> failure) override;

 private:
  std::function<void(std::string)> _onSuccess;
  std::function<void(ReportMessageErrorResponse)> _onFailure;
  std::string _tempId;
};

}  // namespace tilvane::teams
