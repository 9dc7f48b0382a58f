/*
 * Records the progressive discount's operations with "ProgressiveDiscount" as the family. The
 * percentage and the segment number go into all three events under the same names, so a start, a
 * purchase and a finish can be matched on them.
 */
#include "analytics/RecordedProgressiveDiscountEventEmitter.h"

#include <string>
#include <utility>

#include "analytics/RecordedArguments.h"

namespace tilvane::analytics {

// The three numbers are all int, so swapped arguments would compile and be recorded under the
// wrong names.
void RecordedProgressiveDiscountEventEmitter::OnPurchase(const std::string& sku, int discountIndex, int discountPercentage, int segmentNumber) {
  Parameters p{{"family", std::string("ProgressiveDiscount")}};
  RecordArgument(p, "sku", sku);
  RecordArgument(p, "discountIndex", discountIndex);
  RecordArgument(p, "discountPercentage", discountPercentage);
  RecordArgument(p, "segmentNumber", segmentNumber);
  Send("OnPurchase", std::move(p));
}

void RecordedProgressiveDiscountEventEmitter::OnStart(int discountPercentage, int segmentNumber) {
  Parameters p{{"family", std::string("ProgressiveDiscount")}};
  RecordArgument(p, "discountPercentage", discountPercentage);
  RecordArgument(p, "segmentNumber", segmentNumber);
  Send("OnStart", std::move(p));
}

void RecordedProgressiveDiscountEventEmitter::OnFinish(int currentEventStep, int discountPercentage, int segmentNumber) {
  Parameters p{{"family", std::string("ProgressiveDiscount")}};
  // The step is reported on finish only; a purchase has the discount index instead.
  RecordArgument(p, "currentEventStep", currentEventStep);
  RecordArgument(p, "discountPercentage", discountPercentage);
  RecordArgument(p, "segmentNumber", segmentNumber);
  Send("OnFinish", std::move(p));
}

}  // namespace tilvane::analytics
