/*
 * Builds a character as a small tree: a root with the facade and the behaviour components, and
 * below it the drawn figure, the comment canvas and a bare transform for the facing. The
 * components find one another through the facade, so Create links both directions while the root
 * is inactive and wakes it at the end. MapCharacterFactories supplies the table of types to build.
 */
#include "meta/map/characters/CharacterFactory.h"

#include <stdexcept>
#include <string>

#include "app/config/MetaGamePrefabs.h"
#include "meta/map/characters/CharacterCommentController.h"
#include "meta/map/characters/CharacterController.h"
#include "meta/map/characters/CharacterModelContainerController.h"
#include "meta/map/characters/CharacterMovementController.h"
#include "meta/map/characters/CharacterOutfitController.h"
#include "meta/map/characters/CommentBubbleSizeController.h"
#include "meta/map/characters/NewCharacterAnimationController.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta {
namespace {

using app::CharacterType;

constexpr float FigureSize = 1.2f;       // world units
constexpr float BubbleHeight = 1.1f;     // above the figure's feet
constexpr int CommentSortingOrder = 150;  // over the map and its heads-up display, under popups
constexpr int CharacterSortingOrder = 40;  // in front of the map objects

}  // namespace

// Returns a reference to the facade on the new root object, which lives as long as that object
// does. The starting depth of -25 lasts until a placement brings its own z, because the
// two-dimensional SetCharacterPosition keeps the current one.
CharacterFacade& CharacterFactory::Create(const CharacterServices& services) const {
  // The model is looked up by the template, while the facade gets the character's own type: ChefEn
  // looks like Chef but still reports ChefEn.
  const app::CharacterModel* model = services.prefabs ? services.prefabs->GetCharacter(_template) : nullptr;
  // Checked before any object is created, so a throw leaves no half-built character in the scene.
  // Missing prefabs end here too.
  if (!model) {
    throw std::invalid_argument("[CharacterFactory]: no character model for type " +
                                std::to_string(static_cast<int>(_template)));
  }
  engine::GameObject& root =
      engine::GameObject::Create(model->name.empty() ? "Character " + std::to_string(static_cast<int>(_type)) : model->name);
  if (services.parent) root.transform().SetParent(services.parent, false);
  // Off the map until a spawn point or a task step places it.
  root.transform().SetPosition({CharacterController::OutOfTheWorld, CharacterController::OutOfTheWorld, -25.0f});
  root.SetActive(false);  // the components are wired before they wake

  auto& facade = root.AddComponent<CharacterFacade>();
  facade.characterType = _type;

  engine::GameObject& figure = engine::GameObject::Create("Model");
  figure.transform().SetParent(&root.transform(), false);
  auto& sprite = figure.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = model->prefab;
  // Every character gets the same square size; mirroring later changes the sign of the transform's
  // scale and leaves this size alone.
  sprite.size = {FigureSize, FigureSize};
  sprite.sortingOrder = CharacterSortingOrder;
  auto& container = figure.AddComponent<CharacterModelContainerController>();
  auto& player = figure.AddComponent<anim::ClipPlayer>();
  player.playAutomatically = false;
  // Hands the facade the props container and the clip player, which both sit on the figure and not
  // on the root.
  facade.SetModelContainer(&container, &player);

  // The comment bubble: a small canvas of its own over the map, its box kept above the head.
  engine::GameObject& bubble = engine::GameObject::Create("Comment");
  bubble.transform().SetParent(&root.transform(), false);
  // This group is what ShowComment fades and switches on and off, so it has to cover the whole
  // bubble, picture and text alike.
  auto& group = gui::widgets::ScreenRoot(bubble, CommentSortingOrder);
  engine::GameObject& box = gui::widgets::Child(bubble, "Bubble");
  auto& boxRect = gui::widgets::Place(box, {420, 130});
  gui::widgets::Picture(box, "popup_bg");
  // The label is the box less its margins on both sides: 420 - 2 * 15 = 390 wide and 130 - 2 * 10
  // = 110 high. Change the box, the label and the margins below together.
  auto& text = gui::widgets::Label(box, "Text", 40, {390, 110}, {});
  // A longer comment wraps onto more lines and the box grows with it.
  text.gameObject().AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  auto& bubbleSize = text.gameObject().AddComponent<CommentBubbleSizeController>();
  bubbleSize.horizontalMargin = 15;
  bubbleSize.verticalMargin = 10;

  // The facing turns a bare transform beside the figure: the flat figure itself is only mirrored.
  engine::GameObject& facing = engine::GameObject::Create("Facing");
  facing.transform().SetParent(&root.transform(), false);
  auto& controller = root.AddComponent<CharacterController>();
  controller.facade = &facade;
  // The movement component below gets this same transform. A walk or a turn writes the angle
  // there, and CharacterController reads it back in LateUpdate to decide on mirroring.
  controller.modelTransform = &facing.transform();
  controller.figureTransform = &figure.transform();
  auto& movement = root.AddComponent<CharacterMovementController>();
  movement.characterFacade = &facade;
  movement.modelTransform = &facing.transform();
  movement.cameraMotionController = services.cameraMotionController;
  // Speeds are world units and degrees per second: at the default 2 and 180, a leg of 4 units
  // takes 2 s and a half turn 1 s.
  movement.characterMovementSpeed = services.movementSpeed;
  movement.characterRotationSpeed = services.rotationSpeed;
  auto& animation = root.AddComponent<NewCharacterAnimationController>();
  animation.characterFacade = &facade;
  animation.metaGamePrefabs = services.prefabs;
  animation.random = services.random;
  auto& comment = root.AddComponent<CharacterCommentController>();
  comment.metaGameConfigs = services.metaGameConfigs;
  comment.localizationHelper = services.localizationHelper;
  comment.commentCanvasGroup = &group;
  comment.commentText = &text;
  // PlaceBubble divides by this canvas's scale factor; without the canvas the box would stay where
  // it was built.
  comment.bubbleCanvas = bubble.GetComponent<gui::Canvas>();
  comment.bubble = &boxRect;
  comment.bubbleHeight = BubbleHeight;
  auto& outfit = root.AddComponent<CharacterOutfitController>();
  outfit.characterFacade = &facade;

  // The way back from the facade to the components. Callers test these pointers and skip a null
  // one, so a link forgotten here shows up as a missing pose or an unstopped walk, not as an
  // error.
  facade.characterController = &controller;
  facade.characterMovementController = &movement;
  facade.newCharacterAnimationController = &animation;
  facade.characterCommentController = &comment;
  facade.characterOutfitController = &outfit;
  // Waking comes after the wiring because CharacterCommentController::Awake hides the bubble
  // through commentCanvasGroup; with that pointer still null it would return early and leave an
  // empty bubble showing.
  root.SetActive(true);
  return facade;
}

// Builds the table afresh on each call, keyed by the character's own type. A type listed twice
// would keep its first factory, since emplace doesn't overwrite.
CharacterFactories MapCharacterFactories() {
  CharacterFactories factories;
  const auto add = [&](CharacterType type, CharacterType templateType) {
    factories.emplace(type, CharacterFactory(type, templateType));
  };
  for (CharacterType type :
       {CharacterType::Morvessa, CharacterType::Arash, CharacterType::Zara, CharacterType::Heshmat, CharacterType::Shirin,
        CharacterType::Delroba, CharacterType::Mehrdad, CharacterType::Bahador, CharacterType::Houtan,
        CharacterType::Fardin, CharacterType::Habib, CharacterType::Houshang, CharacterType::Chef,
        CharacterType::TilaTila, CharacterType::Cat, CharacterType::Dog, CharacterType::Turtle,
        CharacterType::DuruvoZavoruri, CharacterType::RositaRedwood, CharacterType::RedorTerner,
        CharacterType::RayanCooper, CharacterType::HenryLuckman, CharacterType::WilliamGray, CharacterType::David,
        CharacterType::RyanWheelchair}) {
    // These 25 types are their own templates; the entry after the loop makes 26.
    add(type, type);
  }
  add(CharacterType::ChefEn, CharacterType::Chef);
  return factories;
}

}  // namespace tilvane::meta
