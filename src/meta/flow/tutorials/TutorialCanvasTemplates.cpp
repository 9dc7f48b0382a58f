/*
 * Builds the tutorial overlay's object tree in code and registers that builder as a template.
 * Registration only hands over Build; when run, Build fills the given root with children and
 * stores pointers to them in the controller. The children are added from back to front, from the
 * blur through the hole, blocker, lifted objects and screen-wide button to the arrows, hand and
 * text panel, so reordering the blocks changes what covers what. They all start hidden except the
 * container for lifted objects, which has no picture of its own.
 */
#include "meta/flow/tutorials/TutorialCanvasTemplates.h"

#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta::flow::tutorials {
namespace {

// Above the map's popups and the dialog panel, below the loading screen.
constexpr int TutorialSortingOrder = 700;
constexpr engine::Vector2 FullScreen{4000, 4000};

gui::RectTransform& Stretch(engine::GameObject& go) {
  auto& rect = gui::widgets::Place(go, {0, 0});
  rect.StretchToParent();
  return rect;
}

// The anchor names an edge of the hole and the pivot is the piece's opposite edge, so a piece
// grows outward as it gets its size. Top, for instance, hangs on the hole's upper edge by its own
// lower edge. The size starts at zero and must be set for the piece to cover anything.
gui::RectTransform& BlurPiece(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 pivot) {
  engine::GameObject& piece = gui::widgets::Child(parent, name);
  auto& rect = gui::widgets::Place(piece, {0, 0});
  rect.anchorMin = anchor;
  rect.anchorMax = anchor;
  rect.pivot = pivot;
  // The blur around the hole takes presses, so only the hole lets them through.
  gui::widgets::Picture(piece, "Tutorial/Blur", engine::Color::White(), true);
  return rect;
}

// Here anchor and pivot are the same edge, so a strip grows inward from the hole's border, where a
// blur piece would grow outward. It takes presses too, which keeps the padding out of the clear
// area.
gui::RectTransform& PaddingStrip(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 pivot) {
  engine::GameObject& strip = gui::widgets::Child(parent, name);
  auto& rect = gui::widgets::Place(strip, {0, 0});
  rect.anchorMin = anchor;
  rect.anchorMax = anchor;
  rect.pivot = pivot;
  gui::widgets::Picture(strip, "Tutorial/Blur", engine::Color{1, 1, 1, 0.5f}, true);
  return rect;
}

void Build(engine::GameObject& root) {
  using namespace gui::widgets;
  auto& overlay = root.AddComponent<TutorialCanvasController>();
  ScreenRoot(root, TutorialSortingOrder);
  // Read after ScreenRoot, since Build itself adds no canvas to the root; the controller needs
  // this pointer for its canvas units.
  overlay.canvas = root.GetComponent<gui::Canvas>();

  engine::GameObject& blur = Child(root, "BlurOverlay");
  Stretch(blur);
  Picture(blur, "Tutorial/Blur", engine::Color::White(), true);
  blur.SetActive(false);
  overlay.blurOverlay = &blur;

  // The hole: a frame around the target, padding strips inside its edges and four blur pieces outside them.
  engine::GameObject& hole = Child(root, "TargetedBlurOverlay");
  // The blur pieces and padding strips are children of this object, so they move with the hole,
  // and switching it on or off shows or hides them together.
  overlay.targetedBlurOverlay = &Place(hole, {100, 100});
  overlay.targetedBlurOverlayImage = &Picture(hole, "Tutorial/HoleFrame");
  // Slicing keeps the frame's border at its own thickness while the hole is resized to fit targets
  // of different shapes.
  overlay.targetedBlurOverlayImage->type = gui::Image::Type::Sliced;
  overlay.targetedBlurOverlayButton = &hole.AddComponent<gui::Button>();
  overlay.targetedBlurOverlayRectangleSprite = "Tutorial/HoleFrame";
  overlay.targetedBlurOverlayCircleSprite = "Tutorial/HoleCircle";
  overlay.targetedBlurOverlayTop = &BlurPiece(hole, "Top", {0.5f, 1}, {0.5f, 0});
  overlay.targetedBlurOverlayBottom = &BlurPiece(hole, "Bottom", {0.5f, 0}, {0.5f, 1});
  overlay.targetedBlurOverlayLeft = &BlurPiece(hole, "Left", {0, 0.5f}, {1, 0.5f});
  overlay.targetedBlurOverlayRight = &BlurPiece(hole, "Right", {1, 0.5f}, {0, 0.5f});
  overlay.targetedBlurOverlayPaddingTop = &PaddingStrip(hole, "PaddingTop", {0.5f, 1}, {0.5f, 1});
  overlay.targetedBlurOverlayPaddingBottom = &PaddingStrip(hole, "PaddingBottom", {0.5f, 0}, {0.5f, 0});
  overlay.targetedBlurOverlayPaddingLeft = &PaddingStrip(hole, "PaddingLeft", {0, 0.5f}, {0, 0.5f});
  overlay.targetedBlurOverlayPaddingRight = &PaddingStrip(hole, "PaddingRight", {1, 0.5f}, {1, 0.5f});
  overlay.targetedBlurOverlayPadding = {10, 10};
  hole.SetActive(false);

  engine::GameObject& block = Child(root, "BlockOverlay");
  Stretch(block);
  // Fully transparent but still a press target: it stops input without changing the picture, so it
  // must stay a picture even though nothing is seen.
  Picture(block, "Tutorial/Blur", engine::Color{1, 1, 1, 0}, true);
  block.SetActive(false);
  overlay.blockOverlay = &block;

  engine::GameObject& highlight = Child(root, "HighlightContainer");
  // Comes after the blur, the hole and the blocker so that objects moved into it are drawn over
  // them. It stays active, as an inactive parent would hide whatever is lifted.
  Stretch(highlight);
  overlay.highlightContainer = &highlight;

  // A tap anywhere, above everything but the arrows, hand and text.
  engine::GameObject& screen = Child(root, "ScreenButton");
  Stretch(screen);
  Picture(screen, "Tutorial/Blur", engine::Color{1, 1, 1, 0}, true);
  overlay.screenButton = &screen.AddComponent<gui::Button>();
  screen.SetActive(false);

  // The array counts from 0 while the controller's arrows count from 1, so arrows[0] becomes
  // arrow1 and arrows[3] becomes arrow4.
  gui::RectTransform* arrows[4] = {};
  for (int i = 0; i < 4; ++i) {
    static const char* names[] = {"Arrow1", "Arrow2", "Arrow3", "Arrow4"};
    engine::GameObject& arrow = Child(root, names[i]);
    arrows[i] = &Place(arrow, {96, 96});
    Picture(arrow, "Tutorial/Arrow").preserveAspect = true;
    arrow.SetActive(false);
  }
  overlay.arrow1 = arrows[0];
  overlay.arrow2 = arrows[1];
  overlay.arrow3 = arrows[2];
  overlay.arrow4 = arrows[3];

  engine::GameObject& handObject = Child(root, "Hand");
  Place(handObject, {120, 120});
  Picture(handObject, "tutorial_hand").preserveAspect = true;
  overlay.hand = &handObject.AddComponent<anim::SkeletonAnimation>();
  overlay.hand->skeletonDataName = "tutorial_hand";
  overlay.hand->color.a = 0;  // the picture draws the hand; the skeleton keeps its gesture's timing
  handObject.SetActive(false);

  // The text panel with the figure who speaks beside it.
  engine::GameObject& panel = Child(root, "TextPanel");
  overlay.textPanelTransform = &Place(panel, {640, 220});
  Picture(panel, "Tutorial/StepPanel").type = gui::Image::Type::Sliced;
  // With centred pivots the text spans x -130 to 310 and a figure -310 to -130, so they meet
  // without overlapping inside the panel's 640 units. Changing one width or offset means changing
  // the other.
  overlay.textPanelText = &Label(panel, "Text", 30, {440, 190}, {90, 0});
  overlay.textPanelText->rightToLeft = true;
  engine::GameObject& morvessa = Child(panel, "Morvessa");
  Place(morvessa, {180, 180}, {-220, 10});
  Picture(morvessa, "Map/Characters/Morvessa").preserveAspect = true;
  // Both figures occupy the same spot and start hidden, so showing one means hiding the other; the
  // text keeps its place whoever speaks.
  morvessa.SetActive(false);
  overlay.morvessaCharacter = &morvessa;
  engine::GameObject& zara = Child(panel, "Zara");
  Place(zara, {180, 180}, {-220, 10});
  Picture(zara, "Map/Characters/Zara").preserveAspect = true;
  zara.SetActive(false);
  overlay.zaraCharacter = &zara;
  panel.SetActive(false);
}

}  // namespace

void RegisterTutorialCanvasTemplate(const std::string& path) {
  // A path that already has a template keeps it, so repeated calls are harmless and a template
  // registered there earlier wins over this one.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, Build, "TutorialCanvas");
}

}  // namespace tilvane::meta::flow::tutorials
