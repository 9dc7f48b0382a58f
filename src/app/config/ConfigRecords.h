// Every configuration record the build ships under assets/config/app, one file each, named for the type.
// The list instantiates the reader, checks the shipped files and measures loading them.
#pragma once

// X(Type) for each shipped record.
#define TILVANE_SHIPPED_CONFIG_RECORDS(X)                                                                  \
  X(BuildConfigs) X(ConfigsContainer) X(IAPConfig) X(IAPPrefabs) X(AudioPrefabs) X(UIPrefabs)               \
  X(ProgressionEventsConfig) X(DesignConfigs) X(DifficultyAdjustmentConfigs) X(Match3PresentationParameters) \
  X(UIConfig) X(UIAnimationsConfig) X(WarningConfig) X(Sprites) X(Messages) X(LocalizationConfigs)          \
  X(ShopPackages) X(PiggyBankConfigs) X(ProgressiveDiscountedPackagesConfigs) X(ShopLiveopsConfig)          \
  X(DecorativeItemsConfig) X(AdNetworkConfig) X(RemoteAdNetworksConfig) X(OffersConfig) X(ChainOfferConfigs) \
  X(EndlessTreasureConfig) X(InstallmentOfferConfig) X(LuckyBetConfig) X(LiveEventsConfig)                   \
  X(SeasonPassConfigs) X(RewardPassConfigs) X(MedalRaceConfig) X(NewMissionConfig) X(SquidGameConfig)        \
  X(NewSquidGameConfig) X(MissionsConfigs) X(KnightRaceConfig) X(SpaceRaceConfig) X(InstantShowDownConfig)   \
  X(LavaQuestConfigs)                                                                                      \
  X(PrizeInBoxConfig) X(LuckyWheelConfigs) X(RocketCannonConfig) X(ParrotConfig) X(SuperBallConfigs) X(NLConfigs) X(NotificationsConfig)         \
  X(MapObjectsContainer) X(MapAreasConfig) X(LettersConfig) X(NewsTabFriendsConfig) X(RedesignTabContainer)  \
  X(RequiredRemoteContentConfig) X(TaskListContentsContainer) X(GroupFeatureConfig) X(ClanTournamentConfigs) \
  X(TeamChestConfig) X(TeamsTournamentConfig) X(ReferralConfig) X(ProfileAvatarsConfig) X(BadWordsData)      \
  X(BanUsersConfig) X(OtherGamesConfig) X(FashionGameConfig) X(WardrobeConfig) X(MiniGameConfig)            \
  X(SplashHintConfig) X(StoreProducts)

// Records whose files the build does not ship (authoring assets, documents served by the server, records
// read from another place) but that the reader still reads.
#define TILVANE_OTHER_CONFIG_RECORDS(X)                                                                    \
  X(ShopPackagesInstaller) X(OfferConfigRemote) X(RemoteOffersConfig) X(LetterConfigRemote)                  \
  X(RemoteLettersConfig) X(MetaGamePrefabs) X(NewsTabPostsConfig) X(CSVWindowConfig) X(IsolateModeRegionInfo) \
  X(LocalTextKey) X(ShippedShopCatalogue)
