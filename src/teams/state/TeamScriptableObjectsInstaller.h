// Binds the team feature's configuration records, each one instance of its own type, in the application
// scope: application-wide team objects read TeamConfig, the badges read TeamAvatarsConfig.
#pragma once
#include "app/config/ConfigRecordsInstaller.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamConfigAssets.h"
#include "teams/state/TeamPrefabs.h"

namespace tilvane::teams {

class TeamScriptableObjectsInstaller final : public app::RecordsInstaller<TeamConfigAssets, TeamConfig, TeamPrefabs, TeamAvatarsConfig> {
 public:
  using RecordsInstaller::RecordsInstaller;
};

}  // namespace tilvane::teams
