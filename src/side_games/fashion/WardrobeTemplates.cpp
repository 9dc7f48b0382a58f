// The wardrobe's popups, its character and outfit buttons, and the character models its preview shows.
#include <string>
#include <tuple>

#include "app/config/UIPrefabs.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "side_games/fashion/CharacterAnimationResetController.h"
#include "side_games/fashion/WardrobeLightingController.h"
#include "side_games/fashion/WardrobePopupController.h"
#include "side_games/fashion/WardrobePreviewController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::side_games {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr int LightCount = 14;
// CharacterModels and CharacterSprites are matched by position: an entry in the first is a
// template path, and the entry at the same index in the second is its picture. A new character
// needs both entries and its own RegisterOnce line below.
constexpr const char* CharacterModels[] = {"Characters/Character1", "Characters/Character2"};
constexpr const char* CharacterSprites[] = {"Map/Characters/Cat", "Map/Characters/Morvessa"};

// The template paths the popup makes its buttons from.
std::string& CharacterButtonPath() {
  // Written by RegisterTemplates and read by BuildPopup, which copies it into the popup's
  // controller. The builders are plain functions that receive only the root object, so a path from
  // the prefab table has to reach them through storage like this.
  static std::string path;
  return path;
}
std::string& OutfitButtonPath() {
  static std::string path;
  return path;
}

// Holding it turns the preview at its button speed, one way or the other, until the pointer lifts or
// slides off the button.
class WardrobeRotateButton final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerExitHandler {
 public:
  WardrobePreviewController* preview = nullptr;
  float direction = 1.0f;
  void OnPointerDown(const engine::PointerEventData&) override {
    // The sign comes from both factors: with the default speed of -180, direction -1 (the left
    // button) gives 180 degrees per second and direction 1 gives -180.
    if (preview) preview->StartButtonRotation(direction * preview->buttonRotationSpeed);
  }
  void OnPointerUp(const engine::PointerEventData&) override {
    if (preview) preview->StopButtonRotation();
  }
  void OnPointerExit(const engine::PointerEventData&) override {
    // Without this, sliding off a held button would leave the preview turning at full speed, since
    // braking is off until StopButtonRotation. The stop from a later pointer-up then does nothing.
    if (preview) preview->StopButtonRotation();
  }
};

// Dragging across the model turns it.
class WardrobeDragArea final : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
 public:
  WardrobePreviewController* preview = nullptr;
  void OnBeginDrag(const engine::PointerEventData&) override {
    if (preview) preview->OnDragStart();
  }
  void OnDrag(const engine::PointerEventData& data) override {
    // Only horizontal travel counts. A purely vertical move passes 0, which keeps the yaw and
    // brings the drag speed down to 0.
    if (preview) preview->OnDrag(data.delta.x);
  }
  void OnEndDrag(const engine::PointerEventData&) override {
    if (preview) preview->OnDragStop();
  }
};

gui::CanvasGroup& Group(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  GameObject& go = Child(parent, name);
  Place(go, size, at);
  return go.AddComponent<gui::CanvasGroup>();
}

// Sets the English text, then ties the label to its key, and hands the same Text back so that the
// call can wrap Label() in one expression.
gui::Text& Localized(gui::Text& text, const char* english, const char* key) {
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

void BuildLights(GameObject& panel) {
  GameObject& row = Child(panel, "Lights");
  Place(row, {840, 30}, {0, 700});
  for (int i = 0; i < LightCount; ++i) {
    GameObject& light = Child(row, "Light");
    // The lights stand 46 apart, from x = -300 to -300 + 46 * 13 = 298, so the row is centred to
    // within one unit. Another LightCount needs another start or step.
    Place(light, {26, 26}, {-300.0f + 46.0f * static_cast<float>(i), 0});
    Picture(light, "circle", Color{1.0f, 0.6f, 0.1f, 1.0f});
  }
  row.AddComponent<WardrobeLightingController>().OffAlpha = 0.2f;
}

// Builds the popup's object tree and gives its controller pointers to the parts. The frame comes
// first, because Panel, Title and CloseButton are looked up in it by name; those names must keep
// matching the ones the frame uses.
void BuildPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.wardrobe", "Wardrobe");
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = {900, 1500};
  panel.transform().Find("Title")->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 620};
  auto& popup = root.AddComponent<WardrobePopupController>();
  popup.characterButtonPath = CharacterButtonPath();
  popup.outfitButtonPath = OutfitButtonPath();
  popup.popupPanelContainer = &panel.transform();
  popup.closeButton = panel.transform().Find("CloseButton")->gameObject().GetComponent<gui::Button>();
  BuildLights(panel);
  popup.infoButton = &PressButton(panel, "InfoButton", "Hud/Info", {100, 100}, {-380, 650});

  // The characters panel: a hint and a grid of the unlocked characters.
  gui::CanvasGroup& characters = Group(panel, "CharactersPanel", {820, 1200}, {0, -60});
  popup.charactersPanelGroup = &characters;
  Localized(Label(characters.gameObject(), "Hint", 40, {780, 100}, {0, 500}), "Who shall we dress up?", "popup.wardrobeCharactersHint");
  GameObject& characterGrid = Child(characters.gameObject(), "Grid");
  Place(characterGrid, {780, 900}, {0, -40});
  auto& grid = characterGrid.AddComponent<gui::GridLayoutGroup>();
  // Two columns take 2 * 360 + 30 = 750 of the grid's 780 units, and two rows take 2 * 420 + 30 =
  // 870 of its 900. The cell size equals the root size in BuildCharacterButton, so change them
  // together.
  grid.cellSize = {360, 420};
  grid.spacing = {30, 30};
  grid.constraint = gui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  popup.charactersGrid = &characterGrid.transform();

  // The outfits panel: title, back, the preview with its rotate buttons, and the outfits grid.
  gui::CanvasGroup& outfits = Group(panel, "OutfitsPanel", {820, 1200}, {0, -60});
  // This panel has the same size and place as the characters panel, so the two overlap when both
  // are visible; the popup's controller holds both groups.
  popup.outfitsPanelGroup = &outfits;
  GameObject& outfitsRoot = outfits.gameObject();
  popup.outfitsPanelTitle = &Label(outfitsRoot, "Title", 44, {600, 90}, {40, 540});
  popup.backButton = &PressButton(outfitsRoot, "BackButton", "button_grey", {150, 80}, {-320, 540});
  Localized(Label(popup.backButton->gameObject(), "Label", 34, {150, 80}, {}, Color::White()), "Back", "popup.wardrobeBack");
  GameObject& previewArea = Child(outfitsRoot, "Preview");
  Place(previewArea, {560, 420}, {0, 260});
  Picture(previewArea, "panel_light", Color{0.93f, 0.86f, 0.95f, 1.0f}, true);
  auto& preview = previewArea.AddComponent<WardrobePreviewController>();
  previewArea.AddComponent<WardrobeDragArea>().preview = &preview;
  // SetOutfit destroys every child of the spawn transform before it adds a model, so the model
  // gets an object of its own. Nothing that has to last may be parented here.
  GameObject& spawn = Child(previewArea, "Spawn");
  Place(spawn, {380, 400});
  preview.characterSpawnTransform = &spawn.transform();
  popup.previewController = &preview;
  popup.arrowContainer = &previewArea.transform();
  for (auto [name, sprite, x, direction] : {std::tuple{"RotateLeft", "<", -330.0f, -1.0f},
                                            std::tuple{"RotateRight", ">", 330.0f, 1.0f}}) {
    // The buttons are children of the outfits panel, not of the preview, so y = 260 puts them
    // level with the preview's centre. The preview ends at x = 280 and a 90-wide button at 330
    // begins at 285, which leaves 5 units between them.
    gui::Button& button = PressButton(outfitsRoot, name, "button_blue", {90, 90}, {x, 260});
    Label(button.gameObject(), "Arrow", 56, {90, 90}, {}, Color::White()).SetText(sprite);
    auto& rotate = button.gameObject().AddComponent<WardrobeRotateButton>();
    rotate.preview = &preview;
    rotate.direction = direction;
  }
  GameObject& outfitGrid = Child(outfitsRoot, "Grid");
  Place(outfitGrid, {780, 560}, {0, -270});
  auto& cells = outfitGrid.AddComponent<gui::GridLayoutGroup>();
  // Three columns take 3 * 230 + 2 * 20 = 730 of 780 units, and two rows take 2 * 260 + 20 = 540
  // of 560. BuildOutfitButton gives its root the same 230 by 260.
  cells.cellSize = {230, 260};
  cells.spacing = {20, 20};
  cells.constraint = gui::GridLayoutGroup::Constraint::FixedColumnCount;
  cells.constraintCount = 3;
  popup.outfitsGrid = &outfitGrid.transform();
  popup.outfitsPanelTitleText = "{0}'s outfits";
  popup.outfitsPanelTitleTextNoCharacter = "Outfits";
}

void BuildCharacterButton(GameObject& root) {
  Place(root, {360, 420});
  auto& c = root.AddComponent<WardrobeCharacterButtonController>();
  c.button = &root.AddComponent<gui::Button>();
  Picture(root, "panel_light", Color::White(), true);
  GameObject& thumb = Child(root, "Thumbnail");
  Place(thumb, {300, 300}, {0, 40});
  c.thumbnailImage = &Picture(thumb, "");
  c.thumbnailImage->preserveAspect = true;
  c.characterName = &Label(root, "Name", 40, {340, 70}, {0, -160});
}

void BuildOutfitButton(GameObject& root) {
  Place(root, {230, 260});
  auto& c = root.AddComponent<WardrobeOutfitButtonController>();
  gui::Image& back = Picture(root, "panel_light", Color::White(), true);
  c.selectButton = &root.AddComponent<gui::Button>();
  GameObject& frame = Child(root, "Focus");
  Place(frame, {230, 260});
  Picture(frame, "avatar_frame_white", Color{0.95f, 0.45f, 0.65f, 1.0f});
  c.focusFrame = &Hidden(frame);
  GameObject& thumb = Child(root, "Thumbnail");
  Place(thumb, {170, 170}, {0, 30});
  c.thumbnailImage = &Picture(thumb, "");
  c.thumbnailImage->preserveAspect = true;
  // Has to follow the creation of the thumbnail, because the list copies the pointer. The focus
  // frame, the star and the lock's own icon are not in it.
  c.lockColorImages = {&back, c.thumbnailImage};
  GameObject& selected = Child(root, "Selected");
  Place(selected, {56, 56}, {80, 100});
  Picture(selected, "icon_star");
  c.selectedMark = &Hidden(selected);
  GameObject& lock = Child(root, "Lock");
  Place(lock, {230, 260});
  GameObject& lockIcon = Child(lock, "Icon");
  Place(lockIcon, {110, 110}, {0, 30});
  Picture(lockIcon, "Map/AreaLock").preserveAspect = true;
  c.lockBubble = &Label(lock, "Requirement", 34, {220, 60}, {0, -95}, Color::White());
  // The whole Lock object is the indicator, so switching it on or off takes the icon and the
  // requirement label along as its children.
  c.lockIndicator = &lock;
  // One label serves both kinds of requirement, hence a pattern for each; with 12 in the slot this
  // one reads "Level 12".
  c.lockBubbleLevelRequirementText = "Level {0}";
  c.lockBubbleDayRequirementText = "Day {0}";
  // The coins, store and season pass buttons share one size and place, so they cover one another
  // if more than one is active. The builder leaves all three as PressButton made them.
  c.purchaseViaCoinsButton = &PressButton(root, "CoinsButton", "button_green", {200, 64}, {0, -90});
  c.purchaseViaCoinsButtonText = &Label(c.purchaseViaCoinsButton->gameObject(), "Price", 34, {200, 70}, {}, Color::White());
  c.purchaseViaIAPButton = &PressButton(root, "StoreButton", "button_orange", {200, 64}, {0, -90});
  c.purchaseViaIAPButtonText = &Label(c.purchaseViaIAPButton->gameObject(), "Price", 34, {200, 70}, {}, Color::White());
  c.seasonPassButton = &PressButton(root, "SeasonPassButton", "button_blue", {200, 64}, {0, -90});
  Localized(Label(c.seasonPassButton->gameObject(), "Label", 30, {200, 70}, {}, Color::White()), "Season pass", "popup.wardrobeSeasonPass");
}

void BuildActivationPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.wardrobe", "Wardrobe");
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  auto& popup = root.AddComponent<WardrobeActivationPopupController>();
  Localized(Label(panel, "Text", 38, {760, 200}, {0, 40}), "The wardrobe is open! Dress the family in new outfits.",
            "popup.wardrobeActivationText");
  popup.continueButton = &PressButton(panel, "ContinueButton", "button_green", {340, 120}, {0, -200});
  Localized(Label(popup.continueButton->gameObject(), "Label", 46, {340, 120}, {}, Color::White()), "Continue",
            "popup.wardrobeContinue");
}

void BuildInfoPopup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.wardrobeInfo", "About the wardrobe");
  root.AddComponent<WardrobeInfoPopupController>();
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  Localized(Label(panel, "Body", 36, {760, 360}, {0, -80}),
            "Pick a character, then tap an outfit to try it on. Outfits open with levels and days; some are sold "
            "for coins or in the season pass.",
            "popup.wardrobeInfoBody");
}

// A character as the wardrobe shows it: its picture and its clips, put back on "idle" whenever the map's
// variations change.
template <int Index>
void BuildCharacterModel(GameObject& root) {
  Place(root, {420, 480});
  // Index is a template parameter because RegisterTemplate is given a plain function pointer,
  // which a lambda capturing the index could not become. Each instantiation is a separate function
  // with its own sprite.
  Picture(root, CharacterSprites[Index]).preserveAspect = true;
  auto& clips = root.AddComponent<anim::ClipPlayer>();
  // The name comes from the reset controller, so the clip added here and the one it goes back to
  // cannot drift apart.
  clips.AddClip(CharacterAnimationResetController::IdleClip, 2.0f, true);
  clips.AddClip("Stand", 2.0f, true);
  root.AddComponent<CharacterAnimationResetController>().characterContainer = &root.transform();
}

// Skips an empty path and a path that already has a template, which lets RegisterTemplates run
// more than once. If two entries named the same path, the first registration would win and the
// second builder would be ignored.
void RegisterOnce(const std::string& path, void (*build)(GameObject&), const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build, name);
}

}  // namespace

void WardrobePopupController::RegisterTemplates(const app::UIPrefabs& prefabs) {
  // Both paths are stored before anything is registered, so they are in place whenever BuildPopup
  // runs. Unlike the registrations they are overwritten on each call, so a popup built later takes
  // the newest ones.
  CharacterButtonPath() = prefabs.wardrobeCharacterButton;
  OutfitButtonPath() = prefabs.wardrobeOutfitButton;
  RegisterOnce(prefabs.wardrobePopup, BuildPopup, "WardrobePopup");
  RegisterOnce(prefabs.wardrobeActivationPopup, BuildActivationPopup, "WardrobeActivationPopup");
  RegisterOnce(prefabs.wardrobeInfoPopup, BuildInfoPopup, "WardrobeInfoPopup");
  RegisterOnce(prefabs.wardrobeCharacterButton, BuildCharacterButton, "WardrobeCharacterButton");
  RegisterOnce(prefabs.wardrobeOutfitButton, BuildOutfitButton, "WardrobeOutfitButton");
  // These two paths are fixed and do not come from the prefab table. The preview reaches the
  // models by path, when an outfit's model names one of them.
  RegisterOnce(CharacterModels[0], BuildCharacterModel<0>, "Character1");
  RegisterOnce(CharacterModels[1], BuildCharacterModel<1>, "Character2");
}

}  // namespace tilvane::side_games
