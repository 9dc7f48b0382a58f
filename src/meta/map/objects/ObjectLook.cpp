#include "meta/map/objects/ObjectLook.h"

#include "platform/core/Log.h"

namespace tilvane::meta {

namespace {

int CheckedVariation(const std::string& objectName, int savedVariation) {
  if (savedVariation >= 0 && savedVariation <= 2) return savedVariation;
  core::Log::Warning("[Map objects]: saved variation " + std::to_string(savedVariation) + " of " + objectName +
                     " is not one of its looks; showing the first");
  return 0;
}

}  // namespace

ObjectLook ObjectLook::For(const std::string& objectName, app::TransformationType type, ObjectType objectType,
                           bool isDone, bool isSecondStepDone, int savedVariation) {
  using T = app::TransformationType;
  ObjectLook look;
  look.collidersActive =
      isDone && (type == T::RenovateWithVariations || (type == T::RenovateAndThenVariations && isSecondStepDone));
  auto renovate = [&] { look.shown = isDone ? ObjectChildType::After : ObjectChildType::Before; };
  auto variations = [&](bool popup) {
    if (isDone) {
      look.shown = ObjectChildType::AfterVariations;
      look.variationIndex = CheckedVariation(objectName, savedVariation);
    } else {
      look.shown = ObjectChildType::Before;
    }
    look.hasVariationPopup = popup && isDone;
  };
  auto appear = [&] {
    if (isDone) look.shown = ObjectChildType::After;
    else if (objectType == ObjectType::Addressable) look.shown = ObjectChildType::Before;
  };
  auto disappear = [&] {
    if (isDone) look.destroyed = true;
    else look.shown = ObjectChildType::Before;
  };
  switch (type) {
    case T::Renovate: renovate(); break;
    case T::Appear: appear(); break;
    case T::RenovateAndThenVariations:
      if (isSecondStepDone) variations(true);
      else renovate();
      break;
    case T::RenovateWithVariations: variations(true); break;
    case T::AppearAndThenDisappear:
      if (isSecondStepDone) disappear();
      else appear();
      break;
    case T::Disappear: disappear(); break;
    case T::RenovateWithRelatedVariations: variations(false); break;
    case T::None: break;
  }
  return look;
}

}  // namespace tilvane::meta
