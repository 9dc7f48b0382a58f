/*
 * Chooses the payment segment for a build's version code by a linear search in list order.
 */
#include "server/PaymentsConfig.h"

#include <stdexcept>

namespace tilvane::server {

const PaymentMarketConfigSegment& PaymentsConfig::GetPaymentMarketConfig(int versionCode) const {
  if (paymentMarketSegments.empty()) throw std::logic_error("PaymentsConfig has no payment market segment");
  // With ranges 10 to 20 and 20 to 30, code 20 gets the second; where ranges overlap, the earlier
  // segment wins.
  for (const PaymentMarketConfigSegment& segment : paymentMarketSegments)
    if (segment.minVersion <= versionCode && versionCode < segment.maxVersion) return segment;
  return paymentMarketSegments.front();
}

}  // namespace tilvane::server
