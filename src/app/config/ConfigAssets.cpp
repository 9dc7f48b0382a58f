/*
 * Turns authored JSON texts into typed records and back. Load fetches the text, takes the record
 * from a one-entry cache for its type or has Parse read and check it, and adds secrets from the
 * settings when the record is BuildConfigs. The caches are the state shared between calls, each
 * guarded by its own mutex, and callers receive copies. SecurityConfig takes a separate route: it
 * is built from settings alone and is neither parsed nor cached here.
 */
#include "app/config/ConfigAssets.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "app/config/AssetTexts.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/ConfigRecords.h"
#include "app/config/Settings.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/BadWordsData.h"
#include "app/config/BanUsersConfig.h"
#include "app/config/BuildConfigs.h"
#include "app/config/CSVWindowConfig.h"
#include "app/config/ChainOfferConfigs.h"
#include "app/config/ClanTournamentConfigs.h"
#include "app/config/ConfigsContainer.h"
#include "app/config/DecorativeItemsConfig.h"
#include "app/config/DesignConfigs.h"
#include "app/config/DifficultyAdjustmentConfigs.h"
#include "app/config/EndlessTreasureConfig.h"
#include "app/config/FashionGameConfig.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/config/IAPConfig.h"
#include "app/config/InstallmentOfferConfig.h"
#include "app/config/InstantShowDownConfig.h"
#include "app/config/IsolateModeRegionInfo.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/LavaQuestConfigs.h"
#include "app/config/LettersConfig.h"
#include "app/config/LiveEventsConfig.h"
#include "app/config/LocalTextKey.h"
#include "app/config/LocalizationConfigs.h"
#include "app/config/LuckyBetConfig.h"
#include "app/config/LuckyWheelConfigs.h"
#include "app/config/MapAreasConfig.h"
#include "app/config/MapObjectsContainer.h"
#include "app/config/Match3PresentationParameters.h"
#include "app/config/MedalRaceConfig.h"
#include "app/config/Messages.h"
#include "app/config/MetaGamePrefabs.h"
#include "app/config/MiniGameConfig.h"
#include "app/config/MissionsConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/config/NewMissionConfig.h"
#include "app/config/ParrotConfig.h"
#include "app/config/SuperBallConfigs.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/NewsTabFriendsConfig.h"
#include "app/config/NewsTabPostsConfig.h"
#include "app/config/NotificationsConfig.h"
#include "app/config/OffersConfig.h"
#include "app/config/OtherGamesConfig.h"
#include "app/config/PiggyBankConfigs.h"
#include "app/config/Prefabs.h"
#include "app/config/PrizeInBoxConfig.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "app/config/ProgressionEventsConfig.h"
#include "app/config/ProgressiveDiscountedPackagesConfigs.h"
#include "app/config/RedesignTabContainer.h"
#include "app/config/ReferralConfig.h"
#include "app/config/RemoteAdNetworksConfig.h"
#include "app/config/RemoteLettersConfig.h"
#include "app/config/RemoteOffersConfig.h"
#include "app/config/RequiredRemoteContentConfig.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/RocketCannonConfig.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/ShopLiveopsConfig.h"
#include "app/config/ShippedShopCatalogue.h"
#include "app/config/ShopPackages.h"
#include "app/config/ShopPackagesInstaller.h"
#include "app/config/StoreProducts.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/config/SplashHintConfig.h"
#include "app/config/Sprites.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/TaskListContentsContainer.h"
#include "app/config/TeamChestConfig.h"
#include "app/config/TeamsTournamentConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "app/config/UIPrefabs.h"
#include "app/config/WardrobeConfig.h"
#include "app/config/WarningConfig.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::app {
namespace {

using RecordReader = json::FieldReader<ConfigLoadError>;

// The secrets of the build are settings, never fields of its file.
void AddSecrets(BuildConfigs& configs) {
  // Only the primary server key is required; the other three become empty strings when the
  // settings have no value, so code that uses them must be ready for that.
  configs.primaryNakamaConnectionData.key =
      Settings::RequireString("backend", "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY");
  configs.alternativeNakamaConnectionData.key =
      Settings::GetString("backend", "alternativeServerKey", "TILVANE_NAKAMA_ALTERNATIVE_SERVER_KEY").value_or("");
  configs.adjustAppToken = Settings::GetString("sdk", "adjustAppToken", "TILVANE_ADJUST_APP_TOKEN").value_or("");
  configs.webClientId = Settings::GetString("sdk", "webClientId", "TILVANE_WEB_CLIENT_ID").value_or("");
}

}  // namespace

// The source name only labels errors; no file is opened. A BuildConfigs parsed directly has its
// secret members empty, since Load is what fills them.
template <class T>
T ConfigAssets::Parse(std::string_view text, std::string_view sourceName) {
  RecordReader reader{std::string(sourceName)};
  const json::Json root = reader.Parse(text);
  // An array or a bare value is valid JSON but has no named fields, so it is refused before
  // ReadRoot.
  if (!root.is_object()) reader.Fail("not a JSON object");
  T record{};
  reader.ReadRoot(root, record);
  // Lists that lookups index are checked here, so a short list stops start-up instead of a later popup.
  if constexpr (requires { CheckRecord(reader, record); }) CheckRecord(reader, record);
  return record;
}

namespace {

// A record read again from the text it was last parsed from is a copy of that parse. A process that builds
// many level scopes (the headless player, the board's benchmarks) reads every record for each, and the texts
// do not change between them; a changed text, or another file, is parsed afresh. Records are plain values, so
// a copy shares nothing with the parse it came from. Failures are not kept: a broken text throws every time.
template <class T>
class LastParse {
 public:
  // Holds one entry per record type. Two files of the same type loaded in turn, A, B, A, are
  // parsed three times, because each replaces the other.
  T Get(const std::shared_ptr<const std::string>& text, std::string_view sourceName) {
    {
      // The copy to be returned is made before the lock is released, so another thread can't
      // replace the record halfway through it.
      std::lock_guard lock(_mutex);
      // _record is tested first because _text is null until something has been stored. Equal
      // pointers, as when first reads are kept, settle the match at once; otherwise the contents
      // are compared, so an unchanged file read again still hits.
      if (_record && _source == sourceName && (_text == text || *_text == *text)) return *_record;
    }
    // Parsing runs outside the lock so that a slow parse does not block readers. Two threads that
    // miss together both parse, and the later one's entry stays. If this throws, the earlier entry
    // is left as it was.
    T record = ConfigAssets::Parse<T>(*text, sourceName);
    std::lock_guard lock(_mutex);
    // Source, text and record change under one lock, so a reader never pairs one file's text with
    // another's record.
    _source = sourceName;
    _text = text;
    _record = record;
    return record;
  }

 private:
  std::mutex _mutex;
  std::string _source;
  std::shared_ptr<const std::string> _text;
  std::optional<T> _record;
};

template <class T>
LastParse<T>& LastParseOf() {
  // One static for each T, created on first use with thread-safe initialisation, so different
  // record types neither evict nor wait for each other.
  static LastParse<T> last;
  return last;
}

}  // namespace

template <class T>
T ConfigAssets::Load(std::string_view resourcePath) {
  const auto text = AssetTexts::Load(resourcePath);
  if (!text) throw ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  // The secrets go into this copy after the cache has returned it. The cached record therefore
  // never holds them, and each Load of BuildConfigs asks the settings again.
  T record = LastParseOf<T>().Get(text, resourcePath);
  if constexpr (std::is_same_v<T, BuildConfigs>) AddSecrets(record);
  return record;
}

template <class T>
std::string ConfigAssets::ToJson(const T& record) {
  // Writes the fields the record's visitor names, indented by two spaces. The secrets of
  // BuildConfigs are not among them and so do not reach the output.
  return json::FieldWriter<>().WriteRoot(record).dump(2);
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A new record type must join one of the two lists, or its Load, Parse and
// ToJson end as unresolved symbols.
#define TILVANE_INSTANTIATE_CONFIG_RECORD(T)                              \
  template T ConfigAssets::Load<T>(std::string_view);                    \
  template T ConfigAssets::Parse<T>(std::string_view, std::string_view); \
  template std::string ConfigAssets::ToJson<T>(const T&);
TILVANE_SHIPPED_CONFIG_RECORDS(TILVANE_INSTANTIATE_CONFIG_RECORD)
TILVANE_OTHER_CONFIG_RECORDS(TILVANE_INSTANTIATE_CONFIG_RECORD)
#undef TILVANE_INSTANTIATE_CONFIG_RECORD

template <>
SecurityConfig ConfigAssets::Load<SecurityConfig>() {
  // Lets generic code ask for this record as for others, though it has no resource path.
  return LoadSecurityConfig();
}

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
  // A missing setting and an empty list both arrive here as an empty vector, so one test stops
  // start-up for either.
  if (config.PlayerPrefsHashKeys.empty()) {
    throw std::runtime_error("[ConfigAssets]: settings/security.json has no PlayerPrefsHashKeys");
  }
  // The timeout is optional, unlike the values above, and is 15 when not set.
  config.NetworkRequestTimeout =
      Settings::GetInt("security", "NetworkRequestTimeout", "TILVANE_NETWORK_REQUEST_TIMEOUT").value_or(15);
  return config;
}

}  // namespace tilvane::app
