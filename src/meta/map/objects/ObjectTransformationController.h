// Plays the renovation of one map object: shows the new look, fades the old one out and the new one in
// (with an optional settle from above), shows the transition effect for a while, plays the item-transform
// sound, and reports the end after the transformation's duration. Objects that end with variations open the
// variations popup half-way and end once the player has chosen. The same operations run for the map item
// preview, which can take back what it showed; a preview shows the first variation and opens no popup.
//
// Every Transform reports its end exactly once, also for an object that has nothing to change.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "meta/map/objects/MapObjectHelper.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace tilvane::app {
class CoroutineHandler;
class UiSfxManager;
struct UIConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

class ObjectFacade;
class ObjectVariationController;
class TaskManager;

class ObjectVariationsPopupController;

// A button of the variations popup: a normal variation by index, or (index -1) the plain after look or an
// extra one. `popupController` is the popup the button reports its press to; the popup outlives its buttons.
struct VariationButtonData {
  std::string variationSprite;
  int variationIndex = 0;
  bool isExtraVariation = false;
  bool isStaticVariation = false;
  std::string extraVariationId;
  ObjectVariationsPopupController* popupController = nullptr;
};

struct ExtraVariationButtonData {
  std::string extraVariationSprite;
  std::string extraVariationId;
};

struct VariationPopupData {
  ObjectFacade* facade = nullptr;
  std::vector<std::string> variationSprites;
  ObjectVariationController* staticVariation = nullptr;  // none when the object has no static look
  bool isFirstTime = false;
  std::vector<ExtraVariationButtonData> extraVariationsData;
  std::function<void(const VariationButtonData&)> OnCloseCallback;
};

// Makes the variations popup; the map scene binds it (the popup lives above this library). Opening it from
// a task also puts the map scene in its variation-choosing mode.
class IObjectVariationPopupFactory {
 public:
  virtual ~IObjectVariationPopupFactory() = default;
  virtual void Create(VariationPopupData data) = 0;
};

// Told when an object gains its variations popup (the fashion side game lists them).
class IObjectVariationListener {
 public:
  virtual ~IObjectVariationListener() = default;
  virtual void FireOnHasVariationChanged() = 0;
};

class ObjectTransformationController final : public engine::Component, public di::IInjectable {
 public:
  using Action = std::function<void()>;

  void Inject(di::Injector& in) override;

  ObjectFacade* facade = nullptr;
  IObjectVariationPopupFactory* objectVariationFactory = nullptr;
  IObjectVariationListener* fashionGameManager = nullptr;
  app::UiSfxManager* uiSfxManager = nullptr;
  app::CoroutineHandler* coroutineHandler = nullptr;
  const app::UIConfig* uiConfig = nullptr;
  TaskManager* taskManager = nullptr;

  bool fadeInAnimation = true;
  float fadeInDelay = 0;
  float fadeInDuration = 0;
  tween::Ease fadeInEasing = tween::Ease::Linear;
  bool fadeOutAnimation = true;
  float fadeOutDelay = 0;
  float fadeOutDuration = 0;
  tween::Ease fadeOutEasing = tween::Ease::Linear;
  bool moveAnimation = true;
  float moveDelay = 0;
  float moveDuration = 0;
  tween::Ease moveEasing = tween::Ease::Linear;
  bool transitionEffect = false;
  float transitionEffectDelay = 0;
  float transitionDuration = 0;
  float appearTransitionDuration = 0;
  float disappearTransitionDuration = 0;

  void Transform(Action onTransformComplete, bool isFirstStepDone, bool isExtraVariation,
                 const std::vector<std::string>& extraVariationIds, bool isPreviewing);
  float GetTransformDuration(bool isFirstStepDone) const;

  void UndoAppearTransform(bool isExtraVariation);
  void UndoRenovateTransform();
  void UndoRenovateWithVariation();

  // Throws std::out_of_range naming "type" for a child type without a look.
  void SetObjectActive(ObjectChildType type, bool isActive, bool ignoreInstantiation);
  void FadeOutOldObject(engine::GameObject* object, bool isPreviewing);
  void FadeOutObject(engine::GameObject* object);
  void FadeInNewObject(engine::GameObject* object, bool skipDelay);
  void HandleTransitionObject(bool hasVariationalTransition, app::TransformationType transformationType,
                              bool isExtraVariation, const std::string& extraVariationId, int variationIndex);
  void DeActiveTransitionObject(bool isFirstStepDone, bool isExtraVariation,
                                const std::vector<std::string>& extraVariationIds);

 private:
  void After(float seconds, Action action);
  void Renovate(const Action& timer, bool isPreviewing);
  void Appear(const Action& timer);
  void Disappear(const Action& timer, engine::GameObject* object, bool isPreviewing);
  void RelatedVariations(const Action& timer);
  // The item preview's look of an object with variations: the first, without the popup.
  void PreviewVariations(const Action& timer);
  void RenovateWithIgnoredVariations(const Action& timer);
  void ExtraVariation(const Action& timer, const std::string& id, bool isPreviewing);
  void VariationsPopup(Action timer);
  void EndWithVariations();
  void Destroy(ObjectChildType type);
};

}  // namespace tilvane::meta
