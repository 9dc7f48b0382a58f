// The build's identity, edition switches and backend connection. One record per build, authored in
// assets/config/app/BuildConfigs.json; the secrets it carries (the server key, the attribution token, the
// sign-in client id) come from assets/settings.
#pragma once
#include <string>
#include <vector>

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

// "Market", "GooglePlay"...: the member names, which also name the live general configuration key.
const char* ToString(Market market);
const char* ToString(PaymentMethod method);
bool IsDefined(Market market);
bool IsDefined(PaymentMethod method);

}  // namespace tilvane::app
