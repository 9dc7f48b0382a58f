// The contract under which the offers binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::economy {

class OfferProvider {
 public:
  virtual ~OfferProvider() = default;
};

}  // namespace tilvane::economy
