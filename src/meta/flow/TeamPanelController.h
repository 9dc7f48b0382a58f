// The player's team panel. Until the team screens arrive it shows its title and a close button.
#pragma once
#include "meta/flow/MapPopupControllers.h"

namespace tilvane::meta {

class TeamPanelController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<TeamPanelController*> {};
};

}  // namespace tilvane::meta
