// The titled templates of the map's catalogue popups (MapPopupControllers.h): one per popup, registered under
// the path UIPrefabs names for it, or under the catalogue's own path (CataloguePopupPaths) for the popups that
// UIPrefabs does not list, and one for each offer popup template that OffersConfig names (refused paths are
// skipped). Registering again does nothing.
#pragma once
#include <string>

#include "meta/flow/MetaSceneTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tilvane::app {
struct OffersConfig;
struct UIPrefabs;
}  // namespace tilvane::app

namespace tilvane::meta {

struct CataloguePopupPaths {
  static constexpr const char* TeamsTournamentActivation = "UI/TeamsTournamentActivationPopup";
  static constexpr const char* TeamsTournamentMain = "UI/TeamsTournamentMainPopup";
  static constexpr const char* TeamsTournamentReminder = "UI/TeamsTournamentReminderPopup";
  static constexpr const char* TeamChestActivation = "UI/TeamChestActivationPopup";
  static constexpr const char* TeamChestJoinTeam = "UI/TeamChestJoinTeamPopup";
  static constexpr const char* TeamChestMain = "UI/TeamChestMainPopup";
};

// Registers `path` as a titled popup made of TPopup, titled by `titleKey` of the popups' string table (the
// one place its words are written, in every language); nothing for an empty path or one registered already.
template <class TPopup>
void RegisterTitledPopupTemplate(const std::string& path, const std::string& titleKey) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [titleKey](engine::GameObject& root) {
    BuildTitledPopupFrame(root, titleKey, {});
    root.AddComponent<TPopup>();
  });
}

void RegisterCataloguePopupTemplates(const app::UIPrefabs& prefabs, const app::OffersConfig* offers);

}  // namespace tilvane::meta
