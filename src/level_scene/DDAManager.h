// The dynamic difficulty as the board asks for it: the item-generator settings of the player's cohort. The remote
// difficulty configuration wins when one was fetched; otherwise the built-in one (the board's shipped asset) holds.
// The segments and their level-start actions arrive with the level scene.
#pragma once
#include <optional>

#include "level_scene/ItemGeneratorConfig.h"

namespace tilvane::level {

class DDAManager {
 public:
  const ItemGeneratorConfig& GetItemGeneratorConfig() const { return _remote ? *_remote : _builtIn; }

  void SetBuiltInItemGeneratorConfig(const ItemGeneratorConfig& config) { _builtIn = config; }
  // None goes back to the built-in settings.
  void SetRemoteItemGeneratorConfig(std::optional<ItemGeneratorConfig> config) { _remote = config; }

 private:
  ItemGeneratorConfig _builtIn;
  std::optional<ItemGeneratorConfig> _remote;
};

}  // namespace tilvane::level
