// The badge view of the team screens: a team badge drawn as its background sprite with its icon on top. The
// preview variant (the create and edit pages' badge) is the one a confirmed badge choice changes.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}

namespace tilvane::teams {

// The two sprites of one badge.
struct TeamBadgeModel {
  std::string AvatarBackground;
  std::string AvatarIcon;
  bool operator==(const TeamBadgeModel&) const = default;
};

class TeamBadgePopUpController : public engine::Component {
 public:
  // Set with the template.
  gui::Image* background = nullptr;
  gui::Image* icon = nullptr;

  void UpdateController(const TeamBadgeModel& model);
  const TeamBadgeModel& Model() const { return _model; }

 private:
  TeamBadgeModel _model;
};

// A badge that previews the badge being chosen; it draws like any badge.
class TeamBadgePreviewController final : public TeamBadgePopUpController {};

}  // namespace tilvane::teams
