/*
 * Turns a furniture record into a live room object: its looks are registered as templates, then a
 * facade and two controllers are put on one game object and pointed at each other. Objects with
 * variations also get a badge button, hidden until its controller finds that a variations popup
 * exists. That news travels from the listener through the fashion game manager's event to each
 * enabled badge, which rereads its own object. A press stores the object as selected, then changes
 * the state.
 */
#include "side_games/fashion/scene/FashionRoomObjects.h"

#include <string>

#include "app/services/MapData.h"
#include "live_events/FashionGameManager.h"
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/scene/FashionRoomLayouts.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {
namespace {

using app::TransformationType;
using meta::ObjectChildType;

// A look not yet bought: the piece in shadow.
constexpr engine::Color BeforeTint{0.25f, 0.2f, 0.3f, 0.55f};
constexpr engine::Vector2 VariationButtonSize{96, 96};

// The path is built from the object's name, not its sprite, so two props with one name would share
// the looks registered first.
std::string LookPath(const FashionRoomProp& prop, ObjectChildType type, int variationIndex = 0) {
  return meta::MapObjectHelper::TemplateName(
      meta::MapObjectHelper::GetResourcesPath(prop.name, 0, type, false, variationIndex));
}

void Stretch(engine::GameObject& go) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
}

// A look fills the object's rectangle with one picture.
gui::Image& LookPicture(engine::GameObject& root, const std::string& sprite, engine::Color color) {
  Stretch(root);
  gui::Image& image = gui::widgets::Picture(root, sprite, color, false);
  image.preserveAspect = true;
  return image;
}

// The first builder for a path stays, so building the room again changes nothing. A builder may
// run long after this call, which is why the looks capture strings and colours by value and not
// the prop.
void RegisterOnce(const std::string& path, engine::Resources::Builder builder) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

}  // namespace

void FashionObjectVariationButtonController::Inject(di::Injector& in) {
  in(_stateManager)(_mapData);
  in.Optional(_uiEventManager).Optional(_fashionGameManager);
}

void FashionObjectVariationButtonController::Start() {
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(variationButton, [this] { OnVariationButtonClicked(); }, true, 0.5f);
  } else if (variationButton != nullptr) {
    variationButton->onClick.Add([this] { OnVariationButtonClicked(); });
  }
  // The badge is built hidden, and the event only reports later changes, so the present state is
  // read once here.
  CheckButtonActivation();
}

void FashionObjectVariationButtonController::OnEnable() {
  // Zero means not listening: the check keeps a second enable from adding the handler twice.
  if (_fashionGameManager != nullptr && _hasVariationChanged == 0)
    _hasVariationChanged = _fashionGameManager->onHasVariationChanged.Add([this] { CheckButtonActivation(); });
}

// Must undo OnEnable, because the handler captures this object. The id goes back to zero so that
// the next enable subscribes again.
void FashionObjectVariationButtonController::OnDisable() {
  if (_fashionGameManager != nullptr && _hasVariationChanged != 0)
    _fashionGameManager->onHasVariationChanged.Remove(_hasVariationChanged);
  _hasVariationChanged = 0;
}

void FashionObjectVariationButtonController::CheckButtonActivation() {
  if (variationButton == nullptr) return;
  const bool shown = facade != nullptr && facade->objectController != nullptr &&
                     facade->objectController->HasVariationPopup();
  variationButton->gameObject().SetActive(shown);
}

void FashionObjectVariationButtonController::OnVariationButtonClicked() {
  if (facade == nullptr || facade->objectController == nullptr) return;
  const meta::ObjectController& controller = *facade->objectController;
  // The press is dropped only when all three hold: no popup, variation not ignored, and the
  // Default state. With no popup in any other state it still goes through.
  if (!controller.HasVariationPopup() && !controller.CheckIgnoreVariation() &&
      _stateManager->CurrentState == FashionState::Default)
    return;
  // The object is stored before the state changes, so that code run by the change already finds it
  // selected.
  _mapData->SelectedObjectFacade = facade;
  _stateManager->ChangeState(FashionState::ObjectVariation);
}

void FashionObjectVariationPopupOpener::Inject(di::Injector& in) { in.Optional(_factory); }

void FashionObjectVariationPopupOpener::Create(meta::VariationPopupData data) {
  // With no factory, or one that cannot create now, the close callback is called at once with an
  // empty value, so the renovation waiting for a choice is not left hanging.
  if (_factory != nullptr && _factory->CanCreate()) {
    _factory->Create(std::move(data));
    return;
  }
  if (data.OnCloseCallback) data.OnCloseCallback({});
}

void FashionObjectVariationListener::Inject(di::Injector& in) { in.Optional(_fashionGameManager); }

void FashionObjectVariationListener::FireOnHasVariationChanged() {
  if (_fashionGameManager != nullptr) _fashionGameManager->FireOnHasVariationChanged();
}

app::MapObjectData ToMapObject(const FashionRoomProp& prop) {
  app::MapObjectData object;
  object.name = prop.name;
  object.transformationType = prop.transformationType;
  object.relatedTaskNumbers = prop.relatedTaskNumbers;
  object.relatedTaskContext = app::TaskContext::Fashion;
  return object;
}

void RegisterRoomObjectLooks(const FashionRoomProp& prop) {
  // Without a beforeSprite the object's own sprite is drawn in BeforeTint; with one, that sprite
  // keeps its own colours, as white leaves a picture unchanged.
  const std::string before = prop.beforeSprite.empty() ? prop.sprite : prop.beforeSprite;
  const engine::Color beforeColor = prop.beforeSprite.empty() ? BeforeTint : engine::Color::White();
  RegisterOnce(LookPath(prop, ObjectChildType::Before),
               [before, beforeColor](engine::GameObject& root) { LookPicture(root, before, beforeColor); });
  RegisterOnce(LookPath(prop, ObjectChildType::After), [sprite = prop.sprite](engine::GameObject& root) {
    LookPicture(root, sprite, engine::Color::White());
    root.AddComponent<meta::ObjectVariationController>().variationIcon = sprite;
  });
  // Indexes 0 to 2 are registered, so a fourth sprite is ignored, and two sprites give two
  // templates.
  for (std::size_t i = 0; i < prop.variationSprites.size() && i < 3; ++i)
    RegisterOnce(LookPath(prop, ObjectChildType::AfterVariations, static_cast<int>(i)),
                 [sprite = prop.variationSprites[i]](engine::GameObject& root) {
                   LookPicture(root, sprite, engine::Color::White());
                   root.AddComponent<meta::ObjectVariationController>().variationIcon = sprite;
                 });
  // The change shows at once on the room's canvas: its transition has nothing to play.
  RegisterOnce(LookPath(prop, ObjectChildType::Transition),
               [](engine::GameObject& root) { Stretch(root); });
}

meta::ObjectFacade& BuildRoomObject(engine::GameObject& room, const FashionRoomProp& prop,
                                    FashionObjectVariationButtonController** button) {
  using namespace gui::widgets;
  RegisterRoomObjectLooks(prop);
  engine::GameObject& go = Child(room, prop.name.c_str());
  Place(go, prop.size, prop.position);
  auto& facade = go.AddComponent<meta::ObjectFacade>();
  engine::GameObject& view = Child(go, "View");
  Stretch(view);
  facade.viewTransform = &view.transform();
  facade.context = meta::TaskContext::FashionGame;
  facade.transformationType = prop.transformationType;
  auto& controller = go.AddComponent<meta::ObjectController>();
  auto& transformation = go.AddComponent<meta::ObjectTransformationController>();
  controller.facade = transformation.facade = &facade;
  facade.objectController = &controller;
  facade.transformationController = &transformation;
  // Pictures on a canvas: the new look replaces the old one in place, without fades or a settle.
  transformation.fadeInAnimation = false;
  transformation.fadeOutAnimation = false;
  transformation.moveAnimation = false;
  transformation.transitionEffect = false;
  transformation.transitionDuration = 0.6f;
  // Cleared first, so a caller gets null for an object without variations. The argument itself may
  // be null.
  if (button != nullptr) *button = nullptr;
  const bool hasVariations = prop.transformationType == TransformationType::RenovateWithVariations ||
                             prop.transformationType == TransformationType::RenovateAndThenVariations;
  if (hasVariations) {
    // A round badge at the object's corner with its looks' first icon: the looks can be chosen again.
    gui::Button& press = PressButton(go, "VariationButton", "circle", VariationButtonSize,
                                     {prop.size.x / 2.0f, prop.size.y / 2.0f});
    // The badge is centred on the object's top right corner: for a 300 by 200 object at (150,
    // 100), with 48 units of its 96 beyond each edge.
    press.gameObject().GetComponent<gui::Image>()->color = engine::Color::FromHex("#F29A2E");
    engine::GameObject& icon = Child(press.gameObject(), "Icon");
    Place(icon, VariationButtonSize * 0.7f);
    Picture(icon, prop.variationSprites.empty() ? prop.sprite : prop.variationSprites.front()).preserveAspect = true;
    // This component sits on the object, not on the badge, so hiding the badge does not disable it
    // and it can still hear the event that shows it again.
    auto& variation = go.AddComponent<FashionObjectVariationButtonController>();
    variation.variationButton = &press;
    variation.facade = &facade;
    press.gameObject().SetActive(false);
    if (button != nullptr) *button = &variation;
  }
  return facade;
}

}  // namespace tilvane::side_games
