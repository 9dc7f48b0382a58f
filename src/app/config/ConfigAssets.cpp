#include "app/config/ConfigAssets.h"

#include <stdexcept>
#include <string>

#include "app/config/DesignConfigs.h"
#include "app/config/Messages.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/Settings.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "app/config/WardrobeConfig.h"
#include "board/model/data/JsonFields.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {

// The field-list reader walks a record through VisitFields; records of the shell list theirs in Fields.
template <class F, class T>
  requires requires(T& record, F& f) { std::remove_const_t<T>::Fields(record, f); }
void VisitFields(F& f, T& record) {
  std::remove_const_t<T>::Fields(record, f);
}

namespace {

using json::Json;
using RecordReader = board::jsonio::Reader<board::AssetLoadError>;

std::string LoadTextOrThrow(std::string_view path) {
  auto text = engine::Resources::LoadText(path);
  if (!text) throw board::AssetLoadError(std::string(path), "", "the file is missing");
  return std::move(*text);
}

template <class T>
void ReadSection(std::string_view path, std::string_view section, T& record) {
  RecordReader reader(std::string(path), nullptr);
  const auto document = reader.Parse(LoadTextOrThrow(path));
  if (!document.is_object()) reader.Fail("not a JSON object");
  auto it = document.find(section);
  if (it == document.end() || it->is_null()) return;
  if (!it->is_object()) reader.FailAt(std::string(section), "expected an object");
  reader.ReadRoot(*it, record);
}

std::runtime_error Error(std::string_view path, const std::string& what) {
  return std::runtime_error("[ConfigAssets]: " + std::string(path) + ": " + what);
}

Json ReadObject(std::string_view path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) throw Error(path, "the file is missing");
  std::string problem;
  auto document = json::Parse(*text, &problem);
  if (!document) throw Error(path, "not JSON (" + problem + ")");
  if (!document->is_object()) throw Error(path, "not a JSON object");
  return std::move(*document);
}

const Json& Section(std::string_view path, const Json& document, std::string_view key) {
  static const Json empty = Json::object();
  const Json* section = json::Find(document, key);
  if (section == nullptr) return empty;
  if (!section->is_object()) throw Error(path, "\"" + std::string(key) + "\" is not an object");
  return *section;
}

std::vector<std::string> StringList(const Json& object, std::string_view key) {
  std::vector<std::string> list;
  if (const Json* value = json::Find(object, key); value && value->is_array()) {
    for (const auto& entry : *value) {
      if (entry.is_string()) list.push_back(entry.get<std::string>());
    }
  }
  return list;
}

// The connection without its key; the key is a setting.
NakamaConnectionData ReadConnection(const Json& object) {
  NakamaConnectionData data;
  data.domain = json::GetString(object, "domain");
  data.port = json::GetInt(object, "port");
  data.scheme = json::GetString(object, "scheme");
  return data;
}

Config ReadConfig(const Json& object) {
  Config config;
  config.resourcesRef = json::GetString(object, "resourcesRef");
  config.onlyReadFromResources = json::GetBool(object, "onlyReadFromResources");
  return config;
}

}  // namespace

BuildConfigs ConfigAssets::LoadBuildConfigs(std::string_view path) {
  const Json document = ReadObject(path);
  BuildConfigs configs;
  configs.packageName = json::GetString(document, "packageName");
  configs.versionCode = json::GetInt(document, "versionCode");

  const int market = json::GetInt(document, "market", static_cast<int>(configs.market));
  configs.market = static_cast<Market>(market);
  if (!IsDefined(configs.market)) throw Error(path, "\"market\" " + std::to_string(market) + " is not a market");
  const int method = json::GetInt(document, "paymentMethod", static_cast<int>(configs.paymentMethod));
  configs.paymentMethod = static_cast<PaymentMethod>(method);
  if (!IsDefined(configs.paymentMethod)) {
    throw Error(path, "\"paymentMethod\" " + std::to_string(method) + " is not a payment method");
  }

  configs.defaultCohort = json::GetString(document, "defaultCohort");
  configs.isForeign = json::GetBool(document, "isForeign");
  configs.pellionServerAddress = json::GetString(document, "pellionServerAddress");
  configs.primaryNakamaConnectionData = ReadConnection(Section(path, document, "primaryNakamaConnectionData"));
  configs.alternativeNakamaConnectionData = ReadConnection(Section(path, document, "alternativeNakamaConnectionData"));
  configs.instagramLink = json::GetString(document, "instagramLink");
  configs.telegramLink = json::GetString(document, "telegramLink");
  configs.facebookLink = json::GetString(document, "facebookLink");
  configs.rubikaLink = json::GetString(document, "rubikaLink");
  configs.supportMail = json::GetString(document, "supportMail");
  configs.isolateModeTimeZones = StringList(document, "isolateModeTimeZones");
  configs.isolateModeIps = StringList(document, "isolateModeIps");
  configs.termsOfUseLink = json::GetString(document, "termsOfUseLink");
  configs.privacyPolicyLink = json::GetString(document, "privacyPolicyLink");
  configs.lastLevelLimit = json::GetInt(document, "lastLevelLimit");
  configs.lastTaskLimit = json::GetInt(document, "lastTaskLimit");

  // Secrets of the build.
  configs.primaryNakamaConnectionData.key =
      Settings::RequireString("backend", "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY");
  configs.alternativeNakamaConnectionData.key =
      Settings::GetString("backend", "alternativeServerKey", "TILVANE_NAKAMA_ALTERNATIVE_SERVER_KEY").value_or("");
  configs.adjustAppToken = Settings::GetString("sdk", "adjustAppToken", "TILVANE_ADJUST_APP_TOKEN").value_or("");
  configs.webClientId = Settings::GetString("sdk", "webClientId", "TILVANE_WEB_CLIENT_ID").value_or("");
  return configs;
}

ConfigsContainer ConfigAssets::LoadConfigsContainer(std::string_view path) {
  const Json document = ReadObject(path);
  ConfigsContainer container;
  if (const Json* configs = json::Find(document, "configs"); configs && configs->is_array()) {
    for (const auto& entry : *configs) {
      if (!entry.is_object()) throw Error(path, "an entry of \"configs\" is not an object");
      container.configs.push_back(ReadConfig(entry));
    }
  }
  container.levelDataContainer = ReadConfig(Section(path, document, "levelDataContainer"));
  container.medalRaceLevelDataContainer = ReadConfig(Section(path, document, "medalRaceLevelDataContainer"));
  container.ddaConfig = ReadConfig(Section(path, document, "ddaConfig"));
  container.medalRaceDdaConfig = ReadConfig(Section(path, document, "medalRaceDdaConfig"));
  return container;
}

IAPConfig ConfigAssets::LoadIAPConfig(std::string_view path) {
  const Json document = ReadObject(path);
  IAPConfig config;
  config.zarinPalDeepLink = json::GetString(document, "zarinPalDeepLink");
  config.zarinPalIconUrl = json::GetString(document, "zarinPalIconUrl");
  config.zarinPalMarket = json::GetString(document, "zarinPalMarket");
  config.zarinPalBaseUrl = json::GetString(document, "zarinPalBaseUrl");
  config.androidZarinPalMarket = json::GetString(document, "androidZarinPalMarket");
  return config;
}

IAPPrefabs ConfigAssets::LoadIAPPrefabs(std::string_view path) {
  const Json document = ReadObject(path);
  const Json& section = Section(path, document, "iAPPrefabs");
  IAPPrefabs prefabs;
  prefabs.hillaPayIap = json::GetString(section, "hillaPayIap");
  prefabs.googlePlayIap = json::GetString(section, "googlePlayIap");
  prefabs.zarinpalIap = json::GetString(section, "zarinpalIap");
  prefabs.cafeBazaarIap = json::GetString(section, "cafeBazaarIap");
  prefabs.myketIap = json::GetString(section, "myketIap");
  prefabs.youMoneyIap = json::GetString(section, "youMoneyIap");
  prefabs.sibAppIap = json::GetString(section, "sibAppIap");
  return prefabs;
}

AudioPrefabs ConfigAssets::LoadAudioPrefabs(std::string_view path) {
  const Json document = ReadObject(path);
  AudioPrefabs prefabs;
  prefabs.AudioManagerItemPrefab = json::GetString(Section(path, document, "AudioPrefabs"), "AudioManagerItemPrefab");
  return prefabs;
}

UIPrefabs ConfigAssets::LoadUIPrefabs(std::string_view path) {
  UIPrefabs prefabs;
  ReadSection(path, "UIPrefabs", prefabs);
  // Without these templates no message, question or loading overlay could ever be shown.
  const std::pair<const char*, const std::string*> required[] = {
      {"Loading", &prefabs.Loading},
      {"matchMakeLoading", &prefabs.matchMakeLoading},
      {"MessagePopupCanvas", &prefabs.MessagePopupCanvas},
      {"simpleMessagePopupCanvas", &prefabs.simpleMessagePopupCanvas},
      {"ConfirmationPopupCanvas", &prefabs.ConfirmationPopupCanvas},
      {"errorPopupSmall", &prefabs.errorPopupSmall},
      {"errorPopupLarge", &prefabs.errorPopupLarge},
      {"errorPopupCat", &prefabs.errorPopupCat},
      {"emailInputPopupCanvas", &prefabs.emailInputPopupCanvas}};
  for (const auto& [field, value] : required) {
    if (value->empty()) throw board::AssetLoadError(std::string(path), std::string("UIPrefabs.") + field, "no template path");
  }
  return prefabs;
}

template <class T>
T ConfigAssets::LoadRecord(std::string_view path) {
  RecordReader reader(std::string(path), nullptr);
  const auto document = reader.Parse(LoadTextOrThrow(path));
  if (!document.is_object()) reader.Fail("not a JSON object");
  T record;
  reader.ReadRoot(document, record);
  return record;
}

template UIAnimationsConfig ConfigAssets::LoadRecord<UIAnimationsConfig>(std::string_view);
template UIConfig ConfigAssets::LoadRecord<UIConfig>(std::string_view);
template Messages ConfigAssets::LoadRecord<Messages>(std::string_view);
template DesignConfigs ConfigAssets::LoadRecord<DesignConfigs>(std::string_view);
template SeasonPassConfigs ConfigAssets::LoadRecord<SeasonPassConfigs>(std::string_view);
template RewardPassConfigs ConfigAssets::LoadRecord<RewardPassConfigs>(std::string_view);
template WardrobeConfig ConfigAssets::LoadRecord<WardrobeConfig>(std::string_view);

SecurityConfig ConfigAssets::LoadSecurityConfig() {
  SecurityConfig config;
  config.PlayerPrefsEncryptRandomKeyName = Settings::RequireString(
      "security", "PlayerPrefsEncryptRandomKeyName", "TILVANE_PREFS_RANDOM_KEY_NAME");
  config.PlayerPrefsEncryptPrivateKeyPrefix = Settings::RequireString(
      "security", "PlayerPrefsEncryptPrivateKeyPrefix", "TILVANE_PREFS_KEY_PREFIX");
  config.PlayerPrefsEncryptPrivateKeyRandom = Settings::RequireString(
      "security", "PlayerPrefsEncryptPrivateKeyRandom", "TILVANE_PREFS_KEY_RANDOM");
  config.PlayerPrefsEncryptPrivateKeySuffix = Settings::RequireString(
      "security", "PlayerPrefsEncryptPrivateKeySuffix", "TILVANE_PREFS_KEY_SUFFIX");
  config.PlayerPrefsHashKeys =
      Settings::GetStringList("security", "PlayerPrefsHashKeys", "TILVANE_PREFS_HASH_KEYS").value_or(std::vector<std::string>{});
  if (config.PlayerPrefsHashKeys.empty()) {
    throw std::runtime_error("[ConfigAssets]: settings/security.json has no PlayerPrefsHashKeys");
  }
  config.NetworkRequestTimeout =
      Settings::GetInt("security", "NetworkRequestTimeout", "TILVANE_NETWORK_REQUEST_TIMEOUT").value_or(15);
  return config;
}

}  // namespace tilvane::app
