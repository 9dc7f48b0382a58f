// The map scene's interface of a team request; its operations arrive with its feature.
#pragma once

namespace tilvane::teams {

class IReportMessageNetwork {
 public:
  virtual ~IReportMessageNetwork() = default;
};

}  // namespace tilvane::teams
