// Which look a map object shows when the map is built, from its transformation type and whether its first
// and second steps are done; also whether its colliders are on and whether it offers its variations popup.
// The look is rebuilt from saved progress at every load: no look is saved as such.
#pragma once
#include <optional>
#include <string>

#include "app/config/MapObjectsContainer.h"
#include "meta/map/objects/MapObjectHelper.h"

namespace tilvane::meta {

struct ObjectLook {
  std::optional<ObjectChildType> shown;  // none: nothing shows
  int variationIndex = 0;                // for AfterVariations, zero-based
  bool destroyed = false;                // a done Disappear: the whole object goes
  bool collidersActive = false;
  bool hasVariationPopup = false;

  // savedVariation is the saved index of the object's own name (or of its variation parent's, for
  // RenovateWithRelatedVariations); a saved index outside 0-2 shows the first variation and logs the object.
  static ObjectLook For(const std::string& objectName, app::TransformationType type, ObjectType objectType,
                        bool isDone, bool isSecondStepDone, int savedVariation);
};

}  // namespace tilvane::meta
