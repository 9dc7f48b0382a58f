// The configuration installers of the application-wide context, each binding its records as single
// instances of their own types. The composition root adds them first, before the code installers. Each binds
// distinct types, so their order among themselves carries no meaning.
#pragma once
#include <utility>
#include "app/config/ConfigRecordsInstaller.h"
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
#include "app/config/ShippedShopCatalogue.h"
#include "app/config/SecurityConfig.h"
#include "app/config/ShopLiveopsConfig.h"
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

namespace tilvane::app {

// The type passed to the base is the whole definition: InstallBindings, inherited, loads
// config/app/BuildConfigs.json, keeps the record in the installer and binds it by type. The load
// also fills in secrets from the settings, so this record needs more than its JSON file.
// AddConfigInstallers uses this class unless its caller names another, and a replacement has to
// bind BuildConfigs itself.
class BuildConfigInstaller final : public ConfigRecordsInstaller<BuildConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Binds only the table of resource paths. Loading it reads each Config's resourcesRef as plain
// text, so a path that leads nowhere is not noticed here but by whoever later opens it.
class ConfigsContainerInstaller final : public ConfigRecordsInstaller<ConfigsContainer> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// The records load from left to right, SecurityConfig first. The base calls Load without a path,
// which for SecurityConfig selects the specialization that reads the settings; the other three
// come from their own JSON files. Giving SecurityConfig a path here would bypass that
// specialization.
class ProjectConfigsInstaller final : public ConfigRecordsInstaller<SecurityConfig, ProgressionEventsConfig, IAPConfig, StoreProducts> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// DesignConfigs has cross-field rules in its CheckRecord besides the range checks. A file that
// leaves out both the hammer and the sledgehammer unlock level keeps 0 for each, and since 0
// equals 0 the check reports a failure. A hint cohort with no segments is reported too.
class DesignConfigInstaller final : public ConfigRecordsInstaller<DesignConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Two records mean two files and two separate bindings. If the first fails to load, the exception
// ends the installation and the second file is not read.
class Match3ConfigsInstaller final : public ConfigRecordsInstaller<DifficultyAdjustmentConfigs, Match3PresentationParameters> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Records grouped here share only their owner: each is still asked for by its own type, so moving
// one to another installer changes nothing for its users. A type may appear just once in the list,
// because the base finds its storage slot by type and a repeat would not compile.
class UIConfigInstaller final : public ConfigRecordsInstaller<UIConfig, UIAnimationsConfig, WarningConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// The file name comes from the record type, not from the installer, so this reads
// config/app/Sprites.json. Renaming the record means renaming its file as well, while renaming the
// installer leaves the path alone.
class SpritesInstaller final : public ConfigRecordsInstaller<Sprites> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class MessagesInstaller final : public ConfigRecordsInstaller<Messages> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class LocalizationConfigsInstaller final : public ConfigRecordsInstaller<LocalizationConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Binds ShopPackages. The similarly named ShopPackagesInstaller, whose header is included above,
// is listed in ConfigRecords.h as a record and is not one of the installers added below. The
// package check of the passes reads ShippedShopCatalogue directly, so it does not need this
// binding to exist first.
class PackagesInstaller final : public ConfigRecordsInstaller<ShopPackages> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class PiggyBankInstaller final : public ConfigRecordsInstaller<PiggyBankConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ProgressiveDiscountInstaller final : public ConfigRecordsInstaller<ProgressiveDiscountedPackagesConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ShopLiveopsInstaller final : public ConfigRecordsInstaller<ShopLiveopsConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class DecorativeItemsInstaller final : public ConfigRecordsInstaller<DecorativeItemsConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class AdNetworkConfigInstaller final : public ConfigRecordsInstaller<AdNetworkConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Despite its name this record is on the shipped list, so the instance bound here is read from the
// build's own file. It is a different type from AdNetworkConfig, and asking for one does not give
// the other.
class RemoteAdNetworkConfigInstaller final : public ConfigRecordsInstaller<RemoteAdNetworksConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Binds the shipped OffersConfig only. OfferConfigRemote and RemoteOffersConfig are on the list of
// records the build does not ship, so they get no binding here.
class OfferConfigInstaller final : public ConfigRecordsInstaller<OffersConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ChainOfferInstaller final : public ConfigRecordsInstaller<ChainOfferConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class EndlessTreasureConfigInstaller final : public ConfigRecordsInstaller<EndlessTreasureConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class InstallmentOfferConfigInstaller final : public ConfigRecordsInstaller<InstallmentOfferConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class LuckyBetConfigInstaller final : public ConfigRecordsInstaller<LuckyBetConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class LiveEventConfigInstaller final : public ConfigRecordsInstaller<LiveEventsConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// A pass's packs sell packages of the shop the build ships; one it does not know fails the load.
template <class Pass>
class PassConfigInstaller : public ConfigRecordsInstaller<Pass> {
 public:
  using ConfigRecordsInstaller<Pass>::ConfigRecordsInstaller;

  // Overrides the plain installation to add a check across two records, which the reader of a
  // single file cannot do. Pass must therefore offer CheckPackageIds, taking the path of its file
  // for the error text and the catalogue to compare with.
  void InstallBindings() override {
    // Has to run first: Get dereferences the pointer that this call fills, and before it that
    // pointer is null. It also means the pass is already bound when the check runs, so an
    // exception from the check must stop the start-up rather than be swallowed.
    ConfigRecordsInstaller<Pass>::InstallBindings();
    // The catalogue is loaded from an explicit path because it has no shipped file under its own
    // type name. It is a temporary that dies when this statement ends, so CheckPackageIds must not
    // keep a reference or pointer into it. The "this->template" form is needed since Get is a
    // member template of a base that depends on Pass.
    this->template Get<Pass>().CheckPackageIds(ConfigAssets::PathOf<Pass>(),
                                               ConfigAssets::Load<ShippedShopCatalogue>(ShippedShopCatalogue::Path));
  }
};
// Derives from PassConfigInstaller, not straight from ConfigRecordsInstaller; changing the base
// would still compile and bind the record but would drop the package check.
class SeasonPassInstaller final : public PassConfigInstaller<SeasonPassConfigs> {
 public:
  using PassConfigInstaller::PassConfigInstaller;
};
class RewardPassInstaller final : public PassConfigInstaller<RewardPassConfigs> {
 public:
  using PassConfigInstaller::PassConfigInstaller;
};
class MedalRaceInstaller final : public ConfigRecordsInstaller<MedalRaceConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class NewMissionConfigInstaller final : public ConfigRecordsInstaller<NewMissionConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ParrotConfigInstaller final : public ConfigRecordsInstaller<ParrotConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class SuperBallConfigsInstaller final : public ConfigRecordsInstaller<SuperBallConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// The old and new records are bound side by side as two types. Nothing here chooses between them,
// and both files must load whichever one is used.
class SquidGameInstaller final : public ConfigRecordsInstaller<SquidGameConfig, NewSquidGameConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class MissionsInstaller final : public ConfigRecordsInstaller<MissionsConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Also supplies SpaceRaceConfig, which has no installer of its own; removing this installer takes
// away both bindings.
class KnightRaceConfigInstaller final : public ConfigRecordsInstaller<KnightRaceConfig, SpaceRaceConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class LavaQuestConfigsInstaller final : public ConfigRecordsInstaller<LavaQuestConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class InstantShowDownConfigInstaller final : public ConfigRecordsInstaller<InstantShowDownConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class PrizeInBoxConfigInstaller final : public ConfigRecordsInstaller<PrizeInBoxConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// The installer says contents but the record is LuckyWheelConfigs, so the file read is
// config/app/LuckyWheelConfigs.json.
class LuckyWheelContentsInstaller final : public ConfigRecordsInstaller<LuckyWheelConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class RocketCannonConfigInstaller final : public ConfigRecordsInstaller<RocketCannonConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class NLInstaller final : public ConfigRecordsInstaller<NLConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class NotificationConfigInstaller final : public ConfigRecordsInstaller<NotificationsConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class MapObjectsContainerInstaller final : public ConfigRecordsInstaller<MapObjectsContainer> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class MapAreaConfigInstaller final : public ConfigRecordsInstaller<MapAreasConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Only the shipped letters are bound. LetterConfigRemote and RemoteLettersConfig belong to the
// records without a shipped file, and loading them by type name here would look for a file the
// build does not carry.
class LetterConfigInstaller final : public ConfigRecordsInstaller<LettersConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Covers two of the tab records. NewsTabPostsConfig is left out because the build ships no file
// for it.
class TaskListLocalContentInstaller final : public ConfigRecordsInstaller<NewsTabFriendsConfig, RedesignTabContainer> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class RequiredRemoteContentConfigInstaller final : public ConfigRecordsInstaller<RequiredRemoteContentConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class GroupFeatureConfigInstaller final : public ConfigRecordsInstaller<GroupFeatureConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ClanTournamentInstaller final : public ConfigRecordsInstaller<ClanTournamentConfigs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class TeamChestConfigInstaller final : public ConfigRecordsInstaller<TeamChestConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class TeamsTournamentConfigInstaller final : public ConfigRecordsInstaller<TeamsTournamentConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ReferralInstaller final : public ConfigRecordsInstaller<ReferralConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class ProfileAvatarsInstaller final : public ConfigRecordsInstaller<ProfileAvatarsConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class BadWordsDataInstaller final : public ConfigRecordsInstaller<BadWordsData> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class BanUsersInstaller final : public ConfigRecordsInstaller<BanUsersConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class OtherGamesInstaller final : public ConfigRecordsInstaller<OtherGamesConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class FashionGameConfigInstaller final : public ConfigRecordsInstaller<FashionGameConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class WardrobeConfigInstaller final : public ConfigRecordsInstaller<WardrobeConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
class MiniGameConfigInstaller final : public ConfigRecordsInstaller<MiniGameConfig> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};
// Three prefab records, each with its own file. MetaGamePrefabs is included above but is not a
// shipped record, so adding it to this list would also require shipping its file.
class PrefabsInstaller final : public ConfigRecordsInstaller<UIPrefabs, AudioPrefabs, IAPPrefabs> {
 public:
  using ConfigRecordsInstaller::ConfigRecordsInstaller;
};

// The splash hints, read when the installer is made rather than when it installs: the start-up screen has no
// container and reads the same record itself (ReadSplashHints), the splashes of the map scene take the bound one.
class SplashHintConfigInstaller final : public di::Installer {
 public:
  // A broken or absent splash file throws from this constructor, before any InstallBindings of
  // this object can run. The base is initialized first and only stores up the container for later;
  // nothing is bound yet.
  explicit SplashHintConfigInstaller(di::DiContainer& container)
      : Installer(container), splashHintConfig(ConfigAssets::Load<SplashHintConfig>()) {}

  // Does no reading, so it cannot fail on the file. The record bound is the one loaded at
  // construction, even if the file has changed since.
  void InstallBindings() override { Container.Bind<SplashHintConfig>().FromInstance(splashHintConfig); }

  // Held by value and owned by the installer, which must outlive every use of the binding, as with
  // the records of the other installers.
  SplashHintConfig splashHintConfig;
};

// Adds every configuration installer to a context, in the order of the table above. A test may put its own
// build configuration in the first place: AddConfigInstallers<ItsInstaller>(context, its arguments).
template <class BuildInstaller = BuildConfigInstaller, class Context, class... BuildArgs>
void AddConfigInstallers(Context& context, BuildArgs&&... buildArgs) {
  // The arguments go to this installer alone; with the default one the pack is normally empty.
  // Forwarding may move from them, so they must not be used again further down.
  context.template AddInstaller<BuildInstaller>(std::forward<BuildArgs>(buildArgs)...);
  // A new record takes effect only once its installer has a line in this list. It also needs an
  // entry in ConfigRecords.h, which instantiates its reader, and a file named for its type.
  context.template AddInstaller<ConfigsContainerInstaller>();
  context.template AddInstaller<ProjectConfigsInstaller>();
  context.template AddInstaller<DesignConfigInstaller>();
  context.template AddInstaller<Match3ConfigsInstaller>();
  context.template AddInstaller<UIConfigInstaller>();
  context.template AddInstaller<SpritesInstaller>();
  context.template AddInstaller<MessagesInstaller>();
  context.template AddInstaller<LocalizationConfigsInstaller>();
  context.template AddInstaller<PackagesInstaller>();
  context.template AddInstaller<PiggyBankInstaller>();
  context.template AddInstaller<ProgressiveDiscountInstaller>();
  context.template AddInstaller<ShopLiveopsInstaller>();
  context.template AddInstaller<DecorativeItemsInstaller>();
  context.template AddInstaller<AdNetworkConfigInstaller>();
  context.template AddInstaller<RemoteAdNetworkConfigInstaller>();
  context.template AddInstaller<OfferConfigInstaller>();
  context.template AddInstaller<ChainOfferInstaller>();
  context.template AddInstaller<EndlessTreasureConfigInstaller>();
  context.template AddInstaller<InstallmentOfferConfigInstaller>();
  context.template AddInstaller<LuckyBetConfigInstaller>();
  context.template AddInstaller<LiveEventConfigInstaller>();
  // This installer and the next each load the shop catalogue for themselves, so they depend
  // neither on each other nor on PackagesInstaller above.
  context.template AddInstaller<SeasonPassInstaller>();
  context.template AddInstaller<RewardPassInstaller>();
  context.template AddInstaller<MedalRaceInstaller>();
  context.template AddInstaller<NewMissionConfigInstaller>();
  context.template AddInstaller<ParrotConfigInstaller>();
  context.template AddInstaller<SuperBallConfigsInstaller>();
  context.template AddInstaller<SquidGameInstaller>();
  context.template AddInstaller<MissionsInstaller>();
  context.template AddInstaller<KnightRaceConfigInstaller>();
  context.template AddInstaller<InstantShowDownConfigInstaller>();
  context.template AddInstaller<LavaQuestConfigsInstaller>();
  context.template AddInstaller<PrizeInBoxConfigInstaller>();
  context.template AddInstaller<LuckyWheelContentsInstaller>();
  context.template AddInstaller<RocketCannonConfigInstaller>();
  context.template AddInstaller<NLInstaller>();
  context.template AddInstaller<NotificationConfigInstaller>();
  context.template AddInstaller<MapObjectsContainerInstaller>();
  context.template AddInstaller<MapAreaConfigInstaller>();
  context.template AddInstaller<LetterConfigInstaller>();
  context.template AddInstaller<TaskListLocalContentInstaller>();
  context.template AddInstaller<RequiredRemoteContentConfigInstaller>();
  context.template AddInstaller<GroupFeatureConfigInstaller>();
  context.template AddInstaller<ClanTournamentInstaller>();
  context.template AddInstaller<TeamChestConfigInstaller>();
  context.template AddInstaller<TeamsTournamentConfigInstaller>();
  context.template AddInstaller<ReferralInstaller>();
  context.template AddInstaller<ProfileAvatarsInstaller>();
  context.template AddInstaller<BadWordsDataInstaller>();
  context.template AddInstaller<BanUsersInstaller>();
  context.template AddInstaller<OtherGamesInstaller>();
  context.template AddInstaller<FashionGameConfigInstaller>();
  context.template AddInstaller<WardrobeConfigInstaller>();
  context.template AddInstaller<MiniGameConfigInstaller>();
  context.template AddInstaller<PrefabsInstaller>();
  // Differs from the lines above in that making the installer already reads its record, so a bad
  // file shows up then and not during installation.
  context.template AddInstaller<SplashHintConfigInstaller>();
}

}  // namespace tilvane::app
