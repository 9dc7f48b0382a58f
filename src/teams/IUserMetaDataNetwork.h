// The contract under which the teams binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::teams {

class IUserMetaDataNetwork {
 public:
  virtual ~IUserMetaDataNetwork() = default;
};

}  // namespace tilvane::teams
