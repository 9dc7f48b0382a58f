// The build's identity, edition switches and backend connection. One record per build, authored in
// assets/config/app/BuildConfigs.json; the secrets it carries (the server key, the attribution token, the
// sign-in client id) come from assets/settings.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The store a build is published through. No member has the value 5.
enum class Market { CafeBazaar = 1, GooglePlay = 2, Myket = 3, Dev = 4, Ios = 6, SibApp = 7 };

// The purchase channel: the store itself or a web payment gateway.
enum class PaymentMethod { Market = 1, HillaPay = 2, ZarinPal = 3, YooMoney = 4 };

struct NakamaConnectionData {
  std::string domain;
  std::string key;  // the backend's server key: a secret
  int port = 0;
  std::string scheme;
};

// The key is not a field of the authored file: it is a setting.
TILVANE_JSON_RECORD(NakamaConnectionData) {
  f("domain", r.domain);
  f("port", r.port, json::Check::NonNegative);
  f("scheme", r.scheme);
}

struct BuildConfigs {
  std::string packageName;
  int versionCode = 0;
  Market market = Market::GooglePlay;
  PaymentMethod paymentMethod = PaymentMethod::Market;
  std::string defaultCohort;
  bool isForeign = false;
  std::string pellionServerAddress;
  NakamaConnectionData primaryNakamaConnectionData;
  NakamaConnectionData alternativeNakamaConnectionData;
  std::string adjustAppToken;
  std::string instagramLink;
  std::string telegramLink;
  std::string facebookLink;
  std::string rubikaLink;
  std::string supportMail;
  std::string webClientId;
  std::vector<std::string> isolateModeTimeZones;
  std::vector<std::string> isolateModeIps;
  std::string termsOfUseLink;
  std::string privacyPolicyLink;
  int lastLevelLimit = 0;
  int lastTaskLimit = 0;
};

// adjustAppToken and webClientId are settings, like the server key, and are not read from the file.
TILVANE_JSON_RECORD(BuildConfigs) {
  f("packageName", r.packageName);
  f("versionCode", r.versionCode, json::Check::NonNegative);
  f("market", r.market);
  f("paymentMethod", r.paymentMethod);
  f("defaultCohort", r.defaultCohort);
  f("isForeign", r.isForeign);
  f("pellionServerAddress", r.pellionServerAddress);
  f("primaryNakamaConnectionData", r.primaryNakamaConnectionData);
  f("alternativeNakamaConnectionData", r.alternativeNakamaConnectionData);
  f("instagramLink", r.instagramLink);
  f("telegramLink", r.telegramLink);
  f("facebookLink", r.facebookLink);
  f("rubikaLink", r.rubikaLink);
  f("supportMail", r.supportMail);
  f("isolateModeTimeZones", r.isolateModeTimeZones);
  f("isolateModeIps", r.isolateModeIps);
  f("termsOfUseLink", r.termsOfUseLink);
  f("privacyPolicyLink", r.privacyPolicyLink);
  f("lastLevelLimit", r.lastLevelLimit, json::Check::NonNegative);
  f("lastTaskLimit", r.lastTaskLimit, json::Check::NonNegative);
}

// "Market", "GooglePlay"...: the member names, which also name the live general configuration key.
const char* ToString(Market market);
const char* ToString(PaymentMethod method);
bool IsDefined(Market market);
bool IsDefined(PaymentMethod method);

}  // namespace tilvane::app

TILVANE_JSON_ENUM_VALUES(tilvane::app::Market, 1, 2, 3, 4, 6, 7)
TILVANE_JSON_ENUM_RANGE(tilvane::app::PaymentMethod, 1, 4)
