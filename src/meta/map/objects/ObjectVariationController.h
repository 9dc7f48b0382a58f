// Marker components on look templates and on the children of a transition effect object.
// A variation template carries an ObjectVariationController (the icon its popup button shows); an extra
// variation's template an ExtraVariationController with its id. `templatePath` is set when the look is
// loaded, so a loaded template can be instantiated again.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::meta {

class ObjectVariationController : public engine::Component {
 public:
  std::string variationIcon;
  std::string templatePath;
};

class ExtraVariationController : public ObjectVariationController {
 public:
  std::string extraVariationId;
};

// The transition child that plays for one extra variation.
class ExtraVariationTransitionController final : public engine::Component {
 public:
  std::string variationId;
};

// The general transition child; one marked `ignoreGeneralTransition` is off while an extra variation's
// own transition plays.
class GeneralObjectTransitionController final : public engine::Component {
 public:
  bool ignoreGeneralTransition = false;
};

// Orders variation templates by the digit their name ends in ("Sofa_Variation_3" after "_2"); names that
// end in no digit, or in the same one, are equal, so a stable sort keeps their order.
struct ObjectVariationControllerComparer {
  bool operator()(const ObjectVariationController* a, const ObjectVariationController* b) const;
  static int LastDigit(const ObjectVariationController* controller);
};

}  // namespace tilvane::meta

namespace tilvane::meta {

// On a loaded template: the resource path it was loaded from, so it can be shown again.
class LoadedTemplate final : public engine::Component {
 public:
  std::string path;
};

}  // namespace tilvane::meta
