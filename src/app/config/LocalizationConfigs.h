// Localized names of resources and explosives, and default leaderboard names. A lookup without an entry
// gives the empty text, which resolves to "".
#pragma once
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ResourceType.h"
#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct ExplosiveItemLocalizedName {
  board::ExplosionType explosiveItemType = board::ExplosionType::None;
  LocalizationEntry localizedString;
};

TILVANE_JSON_RECORD(ExplosiveItemLocalizedName) {
  f("explosiveItemType", r.explosiveItemType);
  f("localizedString", r.localizedString);
}

struct ResourcesLocalizedText {
  ResourceType resourceType = ResourceType::None;
  LocalizationEntry localizedString;
};

TILVANE_JSON_RECORD(ResourcesLocalizedText) {
  f("resourceType", r.resourceType);
  f("localizedString", r.localizedString);
}

struct LocalizationConfigs {
  std::vector<ExplosiveItemLocalizedName> explosiveItemLocalizedNames;
  std::vector<ResourcesLocalizedText> resourcesLocalizedNames;
  std::vector<ResourcesLocalizedText> resourcesLocalizedDescriptions;
  LocalizationEntry helpTeammateTutorialFakeName;
  LocalizationEntry leaderboardEntityOthersDefaultName;
  LocalizationEntry leaderboardEntityUserDefaultName;
  LocalizationEntry memberOfTheGroupLocalizedString;
  LocalizationEntry youLocalizedString;

  // The lose popup names the explosive the player could have bought.
  const LocalizationEntry& GetExplosiveItemName(board::ExplosionType type) const {
    for (const auto& entry : explosiveItemLocalizedNames)
      if (entry.explosiveItemType == type) return entry.localizedString;
    return Empty();
  }
  // The buy-item popup's name and description of a resource.
  const LocalizationEntry& GetResourceName(ResourceType type) const { return Find(resourcesLocalizedNames, type); }
  const LocalizationEntry& GetResourceDescription(ResourceType type) const {
    return Find(resourcesLocalizedDescriptions, type);
  }

  private:
  static const LocalizationEntry& Find(const std::vector<ResourcesLocalizedText>& texts, ResourceType type) {
    for (const auto& entry : texts)
      if (entry.resourceType == type) return entry.localizedString;
    return Empty();
  }
  // A missing entry reads as the empty text rather than failing in the popup that asked.
  static const LocalizationEntry& Empty() {
    static const LocalizationEntry empty;
    return empty;
  }
};

TILVANE_JSON_RECORD(LocalizationConfigs) {
  f("explosiveItemLocalizedNames", r.explosiveItemLocalizedNames);
  f("resourcesLocalizedNames", r.resourcesLocalizedNames);
  f("resourcesLocalizedDescriptions", r.resourcesLocalizedDescriptions);
  f("helpTeammateTutorialFakeName", r.helpTeammateTutorialFakeName);
  f("leaderboardEntityOthersDefaultName", r.leaderboardEntityOthersDefaultName);
  f("leaderboardEntityUserDefaultName", r.leaderboardEntityUserDefaultName);
  f("memberOfTheGroupLocalizedString", r.memberOfTheGroupLocalizedString);
  f("youLocalizedString", r.youLocalizedString);
}

}  // namespace tilvane::app
