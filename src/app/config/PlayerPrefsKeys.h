// The keys under which the player data store saves its data objects: each is the object's name.
#pragma once
#include <string_view>

namespace tilvane::app {

// Names the entries of the player's saved data in one place, so that code which saves and code
// which loads can share the same string. The strings are the lasting part: renaming a member only
// touches code, but changing its text means data already saved under the old text is no longer
// found by the new key. Each text must stay unique, or two objects would share one entry. The
// members are compile-time constants and need no definition in a source file.
struct PlayerPrefsKeys {
  // The one key without the Data ending, so a key can't be worked out by adding Data to a short
  // name.
  static constexpr std::string_view UserName = "UserName";
  static constexpr std::string_view UserData = "UserData";
  static constexpr std::string_view CacheManagerData = "CacheManagerData";
  static constexpr std::string_view CoreGameData = "CoreGameData";
  static constexpr std::string_view MiniGameData = "MiniGameData";
  static constexpr std::string_view DDAData = "DDAData";
  static constexpr std::string_view ResourcesData = "ResourcesData";
  static constexpr std::string_view SettingsData = "SettingsData";
  static constexpr std::string_view AnalyticsData = "AnalyticsData";
  // This text is also the ending of CoreGameData, MiniGameData, MetaGameData and SquidGameData, so
  // keys have to be compared whole and not by their ending.
  static constexpr std::string_view GameData = "GameData";
  static constexpr std::string_view NetworkData = "NetworkData";
  static constexpr std::string_view RewardData = "RewardData";
  static constexpr std::string_view AdNetworkData = "AdNetworkData";
  static constexpr std::string_view LiveOpsData = "LiveOpsData";
  static constexpr std::string_view ProgressionEventsData = "ProgressionEventsData";
  static constexpr std::string_view TasksData = "TasksData";
  static constexpr std::string_view MetaGameData = "MetaGameData";
  static constexpr std::string_view DaysData = "DaysData";
  static constexpr std::string_view MonetizationEventsData = "MonetizationEventsData";
  static constexpr std::string_view NLData = "NLData";
  static constexpr std::string_view SeasonPassData = "SeasonPassData";
  static constexpr std::string_view RewardPassData = "RewardPassData";
  static constexpr std::string_view ClanData = "ClanData";
  static constexpr std::string_view AnalyticsClientSideData = "AnalyticsClientSideData";
  static constexpr std::string_view ClanTournamentEventData = "ClanTournamentEventData";
  static constexpr std::string_view ReferralData = "ReferralData";
  static constexpr std::string_view SquidGameData = "SquidGameData";
  // A separate entry from SquidGameData: what is saved under one key is not seen through the
  // other.
  static constexpr std::string_view NewSquidGameData = "NewSquidGameData";
  static constexpr std::string_view NewMissionData = "NewMissionData";
  static constexpr std::string_view MedalRaceData = "MedalRaceData";
  static constexpr std::string_view FriendsData = "FriendsData";
  static constexpr std::string_view FashionData = "FashionData";
  static constexpr std::string_view LiveOpsPreserverAssetData = "LiveOpsPreserverAssetData";
  static constexpr std::string_view TeamData = "TeamData";
  static constexpr std::string_view WardrobeData = "WardrobeData";
  static constexpr std::string_view KnightRaceData = "KnightRaceData";
  static constexpr std::string_view OfferData = "OfferData";
  static constexpr std::string_view InstantShowDownData = "InstantShowDownData";
  static constexpr std::string_view SponsoringData = "SponsoringData";
  static constexpr std::string_view SpaceRaceData = "SpaceRaceData";
  static constexpr std::string_view SuperBallData = "SuperBallData";
  static constexpr std::string_view LavaQuestData = "LavaQuestData";
};

}  // namespace tilvane::app
