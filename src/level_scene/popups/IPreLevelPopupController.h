// What the pre-level popup's content view asks of the popup around it.
#pragma once
#include <optional>
#include <string>

#include "board/model/data/LevelDataContainer.h"

namespace tilvane::level {

class IPreLevelPopupController {
 public:
  virtual ~IPreLevelPopupController() = default;
  virtual void OnPlayButtonClick() = 0;
  virtual std::optional<board::LevelModelData> GetLevelModel() = 0;
  virtual std::string GetVisualLevelNumber() = 0;
};

}  // namespace tilvane::level
