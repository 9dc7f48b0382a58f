// The extra looks offers and events unlock for a map object. Which ids are unlocked and which one is
// chosen is saved (MapObjectsManager); an object in extra-variation mode shows its chosen extra look at
// start-up instead of its normal one.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

class ExtraVariationController;
class MapObjectsManager;
class ObjectFacade;
enum class ObjectLoadCause;

struct ExtraVariationProperty {
  std::string id;
  bool hasTransitionEffect = false;
};

class ObjectExtraVariationController final : public engine::Component, public di::IInjectable {
 public:
  using ExtrasAction = std::function<void(const std::vector<ExtraVariationController*>&)>;

  void Inject(di::Injector& in) override;

  MapObjectsManager* mapObjectsManager = nullptr;
  app::MapData* mapData = nullptr;
  ObjectFacade* facade = nullptr;
  std::vector<ExtraVariationProperty> extraVariationProperties;
  bool doesHaveExtraVariationActive = false;

  bool IsInExtraVariationMode() const;
  void SetExtraVariationState();
  void ActiveExtraVariation(const std::string& id, bool isFirstTime = false);
  // The unlocked properties' templates in property order (all of them when previewing); an empty list
  // when none is unlocked.
  void LoadExtraVariations(ObjectLoadCause loadCause, bool fireVariationsLoadedEvent, const ExtrasAction& onComplete,
                           bool isPreviewing);
  void LoadExtraVariationAndInstantiate(const std::string& id, const std::function<void()>& onComplete = {},
                                        bool isFirstTime = false);
  bool HasAnyExtraVariationBeenChosen() const;
  bool HasAnyUnlockedExtraVariations() const;
  int GetUnlockedExtraVariationsCount() const;
  // The after look and at least one unlocked extra make a choice.
  bool DoesSolelyHaveVariationPopupOnExtras() const;
  void ActivateColliderIfNecessary();
  std::string GetExtraVariationId() const;
  std::string GetExtraVariationResourcesPath() const;
  std::string GetExtraVariationResourcesPath(const std::string& id) const;
  engine::GameObject* GetExtraVariationTransition(const std::string& id) const;
  engine::GameObject* GetGeneralTransition() const;
  const ExtraVariationProperty* GetExtraVariationProperty(const std::string& id) const;
  std::string GetObjectName() const;
  void UnlockAndChooseExtraVariation(const std::string& id);
};

}  // namespace tilvane::meta
