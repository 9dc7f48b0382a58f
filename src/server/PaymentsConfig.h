// Which payment methods each market offers, by ranges of build version codes.
#pragma once
#include <vector>

#include "app/config/BuildConfigs.h"
#include "platform/json/JsonRecord.h"
#include "server/ConfigAsset.h"

namespace tilvane::server {

struct PaymentMethodConfig {
  app::PaymentMethod paymentMethod = app::PaymentMethod::Market;
  int priority = 0;  // methods are offered by ascending priority
  bool isBlocked = false;
  int failedLimitCount = 0;
};
TILVANE_JSON_RECORD(PaymentMethodConfig) {
  f("paymentMethod", r.paymentMethod);
  f("priority", r.priority);
  f("isBlocked", r.isBlocked);
  f("failedLimitCount", r.failedLimitCount, json::Check::NonNegative);
}

struct PaymentMarketConfig {
  app::Market market = app::Market::GooglePlay;
  std::vector<PaymentMethodConfig> paymentMethods;
};
TILVANE_JSON_RECORD(PaymentMarketConfig) {
  f("market", r.market);
  f("paymentMethods", r.paymentMethods);
}

struct PaymentMarketConfigSegment {
  std::vector<PaymentMarketConfig> paymentMarkets;
  int minVersion = 0;  // inclusive
  int maxVersion = 0;  // exclusive
};
TILVANE_JSON_RECORD(PaymentMarketConfigSegment) {
  f("paymentMarkets", r.paymentMarkets);
  f("minVersion", r.minVersion);
  f("maxVersion", r.maxVersion);
}

struct PaymentsConfig : BaseConfig {
  std::vector<PaymentMarketConfigSegment> paymentMarketSegments;

  // The first segment whose range holds the version code, else the first segment. Throws std::logic_error
  // for a config without segments.
  const PaymentMarketConfigSegment& GetPaymentMarketConfig(int versionCode) const;
};
TILVANE_JSON_RECORD(PaymentsConfig) {
  f("allowConfigCache", r.allowConfigCache);
  f("paymentMarketSegments", r.paymentMarketSegments);
}

}  // namespace tilvane::server
