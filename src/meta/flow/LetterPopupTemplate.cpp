/*
 * Builds the letter popup's object tree in code and registers that builder under a path.
 * LetterPopup takes an empty root, adds the canvas and controller components to it, then adds the
 * children from the backdrop up to the close button, handing each part the controllers need to
 * them as a pointer. The tree holds placeholder content such as the default picture and plain
 * captions, and nothing here reads a letter. The pointers refer to components of the same tree, so
 * a part removed here must also lose its assignment.
 */
#include "meta/flow/LetterPopupTemplate.h"

#include "meta/flow/LetterPopupController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Above the map's screens, below the loading overlay, like every popup.
constexpr int PopupSortingOrder = 500;

// The letter on its envelope: the picture at the top, the scrolling text, the reward and the two buttons.
void LetterPopup(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  auto& popup = root.AddComponent<LetterPopupController>();

  // Alpha 0 keeps this backdrop unseen, while its 4000 by 4000 size lets it take taps well beyond
  // the 900 by 1260 panel.
  GameObject& background = Child(root, "BackgroundButton");
  Place(background, {4000, 4000});
  Picture(background, "white", Color{0, 0, 0, 0}, true);
  popup.backgroundButton = &background.AddComponent<gui::Button>();

  GameObject& customBackground = Child(root, "CustomBackground");
  Place(customBackground, {960, 1320});
  popup.customBackgroundImage = &Picture(customBackground, "Letters/Paper");
  // Starts inactive, so a letter without a sponsor shows only the panel's own paper.
  customBackground.SetActive(false);

  // The envelope's timing; the envelope itself is drawn by the pictures below.
  GameObject& envelope = Child(root, "Envelope");
  // The skeleton is tinted with alpha 0 and its rect is a token size: it is there to be played,
  // not seen. The controller's "opening" and "opened" animations must exist in this skeleton data.
  Place(envelope, {10, 10});
  auto& spine = envelope.AddComponent<anim::SkeletonAnimation>();
  spine.skeletonDataName = "letterEnvelope";
  spine.color = Color{1, 1, 1, 0};
  popup.spineAnimation = &spine;

  GameObject& panel = Child(root, "Panel");
  Place(panel, {900, 1260});
  Picture(panel, "Letters/Paper", Color::White(), true);
  GameObject& seal = Child(panel, "Envelope");
  Place(seal, {300, 200}, {0, 560});
  Picture(seal, "Letters/Envelope");

  popup.titleText = &Label(panel, "Title", 56, {760, 90}, {0, 420});
  // The plain caption goes in before the localised label is attached, so it cannot overwrite a
  // text that Attach puts there. The two button captions below keep the same order.
  popup.titleText->SetText("A letter for you");
  ui::LocalizedLabel::Attach(*popup.titleText, "popup.letter");

  GameObject& picture = Child(panel, "LetterImage");
  Place(picture, {520, 300}, {0, 230});
  popup.letterImage = &Picture(picture, "Letters/Default");
  popup.letterImage->preserveAspect = true;

  GameObject& text = Child(panel, "DescriptionPanel");
  popup.descriptionPanel = &Place(text, {780, 300}, {0, -10});
  // Only a number for the controller to use; the panel itself is built 300 high.
  popup.descriptionPanelExpandedHeight = 440;
  auto& scroll = text.AddComponent<gui::ScrollRect>();
  GameObject& content = Child(text, "Content");
  // The content starts as tall as its 300 high viewport, so there is nothing to scroll until it
  // grows.
  auto& contentRect = Place(content, {760, 300});
  scroll.content = engine::Ref<gui::RectTransform>(&contentRect);
  scroll.viewport = engine::Ref<gui::RectTransform>(&gui::RectTransform::Of(text));
  popup.scrollRect = &scroll;
  popup.description = &Label(content, "Description", 36, {760, 300}, {});

  GameObject& reward = Child(panel, "RewardPanel");
  Place(reward, {560, 120}, {0, -240});
  Picture(reward, "panel");
  popup.rewardPanel = &reward;
  GameObject& icon = Child(reward, "RewardIcon");
  Place(icon, {90, 90}, {-200, 0});
  popup.rewardIcon = &Picture(icon, "white");
  popup.rewardCountText = &Label(reward, "RewardCount", 44, {160, 90}, {-80, 0}, Color::White());
  GameObject& info = Child(reward, "RewardInfo");
  // Left without children or picture: only its rect is handed over, as a parent for what shows the
  // reward.
  popup.rewardInfoParent = &Place(info, {200, 110}, {150, 0});

  popup.footerNote = &Label(panel, "Footer", 30, {760, 70}, {0, -340});

  // The buttons' centres lie 380 apart (-190 and 190) and each is 300 wide, which leaves a gap of
  // 80.
  gui::Button& link = PressButton(panel, "LinkButton", "button_blue", {300, 110}, {-190, -500});
  gui::Text& linkLabel = Label(link.gameObject(), "Label", 40, {300, 110}, {}, Color::White());
  linkLabel.SetText("Read more");
  ui::LocalizedLabel::Attach(linkLabel, "letter.readMore");
  popup.linkButton = &link;
  gui::Button& claim = PressButton(panel, "ClaimButton", "button_green", {300, 110}, {190, -500});
  gui::Text& claimLabel = Label(claim.gameObject(), "Label", 40, {300, 110}, {}, Color::White());
  claimLabel.SetText("Claim");
  ui::LocalizedLabel::Attach(claimLabel, "letter.claim");
  popup.claimButton = &claim;

  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  // The anchors move to the panel's top right corner before the position is set, because the
  // position is measured from them; -30, -30 then pulls the button inwards.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  popupUI._closeButton = &close.AddComponent<gui::Button>();
}

}  // namespace

void RegisterLetterPopupTemplate(const std::string& path) {
  // A second call with the same path does nothing, since HasTemplate is true by then, and an empty
  // path is ignored.
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, LetterPopup, "LetterPopup");
}

}  // namespace tilvane::meta
