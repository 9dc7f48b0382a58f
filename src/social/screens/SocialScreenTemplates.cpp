/*
 * Builds the friends and referral views in code: RegisterSocialScreenTemplates ties each resource
 * path to a builder, which receives a root object and fills it with widgets and a controller. The
 * builders place the children and hand the controller pointers to the widgets it drives, leaving
 * what depends on the player to that controller. A controller is often added before its widgets
 * exist, so its fields are complete only when the builder returns. The code row, share button and
 * popup frame come from shared helpers, so a change there reaches several views. Positions are
 * offsets from the parent's centre, with y growing upwards.
 */
#include "social/screens/SocialScreenTemplates.h"

#include <string>
#include <string_view>

#include "app/config/UIPrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/SocialViewPaths.h"
#include "social/screens/AddFriendCodeController.h"
#include "social/screens/AddFriendPopup.h"
#include "social/screens/ClanFriendsStateController.h"
#include "social/screens/CodeFieldKeyboard.h"
#include "social/screens/ReferralCodeInputController.h"
#include "social/screens/ReferralProgressStepController.h"
#include "social/screens/SpriteReplacer.h"
#include "social/screens/FriendDetailsController.h"
#include "social/screens/FriendInvitationDetailsController.h"
#include "social/screens/InboxStateController.h"
#include "social/screens/LivesPopupSendAndReceiveSection.h"
#include "social/screens/NewProfileAvatarUnlockedPopupController.h"
#include "social/screens/ReceiveLifeFromFriendRowController.h"
#include "social/screens/ReferralController.h"
#include "social/screens/ReferralEnterCodeButtonController.h"
#include "social/screens/ReferralEnterCodePopupController.h"
#include "social/screens/ReferralRewardEntityController.h"
#include "social/screens/ReferralRewardHintController.h"
#include "social/screens/ReferralSharePopupController.h"
#include "social/screens/SendOrReceiveLiveFriendPresenter.h"
#include "social/screens/ShareReferralCodeBtnController.h"
#include "social/screens/SettingsReferralCodeTabController.h"
#include "social/screens/ShareReferralCodeButtonController.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::social {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color Muted{0.45f, 0.4f, 0.35f, 1};

// A fixed text of the popups' table, English first.
gui::Text& Text(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key,
                std::string_view english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  // The English goes in before the label is attached; in the other order it would overwrite
  // anything Attach had already written.
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

// The caption's box has the button's own size, so `textSize` must suit the width: CodeRow goes
// down from 36 to 26 for its 280-wide button. Pass `label` when a controller has to change the
// caption later.
gui::Button& Captioned(GameObject& parent, const char* name, std::string_view sprite, Vector2 size, Vector2 at,
                       const char* key, std::string_view english, gui::Text** label = nullptr, int textSize = 36) {
  gui::Button& button = PressButton(parent, name, sprite, size, at);
  gui::Text& text = Text(button.gameObject(), "Label", textSize, size, {}, key, english, Color::White());
  if (label != nullptr) *label = &text;
  return button;
}

// `hintFromOwner`: the field's controller writes the hint (it depends on the player's codes), so no label
// of the string table may write over it.
gui::InputField& CodeField(GameObject& parent, Vector2 size, Vector2 at, gui::Text** placeholder, bool hintFromOwner = false) {
  GameObject& field = Child(parent, "CodeInputField");
  Place(field, size, at);
  Picture(field, "panel_light", Color::White(), true);
  auto& input = field.AddComponent<gui::InputField>();
  // The limit holds for the code rows and the enter-code popup alike, since both build their field
  // here.
  input.characterLimit = 32;
  field.AddComponent<CodeFieldKeyboard>().field = &input;
  // Both branches make the same label in the same place; the first just has no LocalizedLabel
  // attached. The box is 20 units in from the left and right and 5 from the top and bottom, so a
  // 540 by 110 field gives a text box of 500 by 100.
  gui::Text& hint = hintFromOwner ? Label(field, "Placeholder", 34, {size.x - 40, size.y - 10}, {}, Muted)
                                  : Text(field, "Placeholder", 34, {size.x - 40, size.y - 10}, {},
                                         "friends.codePlaceholder", "Enter a friend's code", Muted);
  // The hint goes both to the field and to the caller. `placeholder` is written without a
  // condition, so a caller with no use for the hint still has to pass a pointer, as EnterCodePopup
  // does.
  input.placeholder = &hint;
  *placeholder = &hint;
  gui::Text& shown = Label(field, "Text", 38, {size.x - 40, size.y - 10}, {});
  // Rich text is off so that typed characters show as they are and are not read as markup.
  shown.richText = false;
  input.textComponent = &shown;
  return input;
}

// An empty column for rows that are added at run time. The layout group stacks them from the top
// centre, so three 120-high rows at spacing 12 take 3 * 120 + 2 * 12 = 384 units of height.
GameObject& List(GameObject& parent, const char* name, Vector2 size, Vector2 at, float spacing) {
  GameObject& list = Child(parent, name);
  Place(list, size, at);
  auto& layout = list.AddComponent<gui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = gui::TextAnchor::UpperCenter;
  return list;
}

// A titled popup of `size` with its title at the top of the panel.
GameObject& Frame(GameObject& root, Vector2 size, const char* titleKey, const char* title) {
  // Has to come first, as it makes the panel and title that are looked up by name below. A change
  // of the names "Panel" or "Title" in the frame must be made here too.
  ui::BuildTitledPopupFrame(root, titleKey, title);
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  gui::RectTransform::Of(panel).sizeDelta = size;
  // Keeps the title's centre 100 units below the panel's top edge at any height: a 560-high panel
  // puts it at y = 180, a 1320-high one at y = 560.
  gui::RectTransform::Of(root.transform().Find("Panel/Title")->gameObject()).anchoredPosition = {0, size.y / 2 - 100};
  return panel;
}

// The friend-code row of the settings tab, the friends page without friends and the add-friend
// popup. In its 860 units the field covers x from -420 to 120 and the button from 150 to 430, so
// widening one means moving or narrowing the other.
AddFriendCodeController& CodeRow(GameObject& parent, Vector2 at) {
  GameObject& row = Child(parent, "AddFriendCode");
  Place(row, {860, 120}, at);
  auto& code = row.AddComponent<AddFriendCodeController>();
  code.codeInputField = &CodeField(row, {540, 110}, {-150, 0}, &code.inputFieldPlaceHolder, true);
  // Small enough for the longer label of a used code.
  code.addFriendBtn = &Captioned(row, "AddFriendButton", "button_green", {280, 110}, {290, 0}, "friends.add", "Add",
                                 &code.buttonText, 26);
  // Once the player's code use is recorded the button turns grey.
  auto& grey = row.AddComponent<SpriteReplacer>();
  // Pairs the button's own image with the sprite that replaces it. This needs `addFriendBtn`, so
  // it must stay after the button is made.
  grey.imageToSprites.push_back({code.addFriendBtn->gameObject().GetComponent<gui::Image>(), "button_grey"});
  code.spriteReplacer = &grey;
  return code;
}

// The controller sits on the button's own object, so the two live and die together. Its `button`
// must be set before Setup runs, because Setup binds only once.
ShareReferralCodeBtnController& ShareButton(GameObject& parent, const char* name, Vector2 at) {
  gui::Button& button = Captioned(parent, name, "button_blue", {420, 110}, at, "friends.shareCode", "Share my code");
  auto& share = button.gameObject().AddComponent<ShareReferralCodeBtnController>();
  share.button = &button;
  return share;
}

// The settings popup's referral tab, inside the tab's content: the title, a picture of friends, the player's
// own code to share and the field for a friend's code.
void SettingsReferralTab(GameObject& root) {
  // The parts run down the tab's centre line, from the title at y = 340 to the code row at -310.
  // The row is 120 high and so ends at -370, inside the tab's lower edge at -500.
  Place(root, {920, 1000});
  auto& tab = root.AddComponent<SettingsReferralCodeTabController>();
  // Its text comes from the messages when the tab is set up.
  tab.titleText = &Label(root, "Title", 46, {840, 140}, {0, 340});
  GameObject& picture = Child(root, "Picture");
  Place(picture, {200, 200}, {0, 160});
  Picture(picture, "sprites/normalLife");
  Text(root, "Description", 34, {820, 120}, {0, -10}, "referral.settingsDescription",
       "Share your code with friends. When a friend enters it, you both earn rewards.", Muted);
  tab.referralShareCodeBtnController = &ShareButton(root, "ShareCodeButton", {0, -150});
  tab.addFriendCodeController = &CodeRow(root, {0, -310});
}

// Builds two full-size states in the same place, one for a player without friends and one for the
// normal page. Both start hidden, so the tab is blank until ClanFriendsStateController shows one;
// showing both would lay them over each other.
void ClanFriendsState(GameObject& root) {
  Place(root, {960, 1200});
  auto& tab = root.AddComponent<ClanFriendsStateController>();

  GameObject& empty = Child(root, "NoFriendState");
  Place(empty, {960, 1200});
  GameObject& heart = Child(empty, "Heart");
  Place(heart, {220, 220}, {0, 380});
  Picture(heart, "sprites/normalLife");
  Text(empty, "Title", 52, {860, 90}, {0, 200}, "friends.emptyTitle", "Play with your friends");
  Text(empty, "Description", 36, {820, 180}, {0, 60}, "friends.emptyDescription",
       "Share your code with a friend, or enter a friend's code. Friends send each other lives.", Muted);
  tab.noFriendShareCodeController = &ShareButton(empty, "ShareCodeButton", {0, -110});
  tab.addFriendCodeController = &CodeRow(empty, {0, -280});
  tab.noFriendStateParent = &Hidden(empty);

  GameObject& normal = Child(root, "NormalState");
  Place(normal, {960, 1200});
  // The caption is handed over as well as the button, so the controller can change its text.
  tab.addFriendBtn = &Captioned(normal, "AddFriendButton", "button_green", {420, 110}, {-220, 520}, "friends.addFriend",
                                "Add a friend", &tab.addFriendBtnText);
  tab.shareCodeCodeBtnController = &ShareButton(normal, "ShareCodeButton", {220, 520});
  Text(normal, "InvitationsTitle", 40, {860, 70}, {0, 410}, "friends.invitations", "Team invitations from friends");
  // In spite of its name this list stands under the invitations title; the friends themselves go
  // into `friendDetailsParent`. The two lists fill the page tightly: this one covers y from 370 to
  // -50, the other from -130 to -550, with the friends title between them.
  tab.friendListParent = &List(normal, "FriendList", {900, 420}, {0, 160}, 16);
  Text(normal, "FriendsTitle", 40, {860, 70}, {0, -90}, "friends.yourFriends", "Your friends");
  tab.friendDetailsParent = &List(normal, "FriendDetails", {900, 420}, {0, -340}, 12);
  // Gives the controller a real button object that draws nothing: its image is set to alpha zero
  // just below.
  gui::Button& exchange = PressButton(normal, "LifeExchangeButton", "white", {10, 10}, {0, -560});
  exchange.gameObject().GetComponent<gui::Image>()->color = Color{0, 0, 0, 0};
  tab.lifeExchangeBtn = &exchange;
  tab.normalState = &Hidden(normal);
}

// The View suffix keeps the function's name apart from the controller class AddFriendPopup. As in
// the other framed popups, the controller goes on the root and the widgets go into the panel that
// Frame has sized.
void AddFriendPopupView(GameObject& root) {
  GameObject& panel = Frame(root, {900, 560}, "popup.addFriend", "Add a friend");
  auto& popup = root.AddComponent<AddFriendPopup>();
  Text(panel, "Description", 36, {800, 120}, {0, 60}, "friends.addDescription", "Type your friend's code.", Muted);
  popup.addFriendCodeController = &CodeRow(panel, {0, -120});
}

void FriendInvitationRow(GameObject& root) {
  Place(root, {880, 130});
  Picture(root, "panel_light");
  auto& row = root.AddComponent<FriendInvitationDetailsController>();
  // {0} keeps the place of the inviting friend's name, which is not known when the template is
  // built. The text covers x from -420 to 100 and the buttons 125 to 275 and 285 to 435, so the
  // 880-wide row has little room for a wider part.
  row.invitationText = &Text(root, "InvitationText", 34, {520, 110}, {-160, 0}, "friends.invitationText",
                             "{0} invites you to their team");
  row.acceptBtn = &Captioned(root, "AcceptButton", "button_green", {150, 90}, {200, 0}, "friends.accept", "Join");
  row.rejectBtn = &Captioned(root, "RejectButton", "button_red", {150, 90}, {360, 0}, "friends.reject", "No");
}

void FriendDetails(GameObject& root) {
  Place(root, {880, 120});
  Picture(root, "panel_light");
  auto& row = root.AddComponent<FriendDetailsController>();
  row.herName = &Label(root, "Name", 36, {360, 60}, {-230, 20});
  // Friends' names are shown as written, not read as markup.
  row.herName->richText = false;
  row.herClanName = &Label(root, "TeamName", 28, {360, 44}, {-230, -30}, Muted);
  GameObject& level = Child(root, "Level");
  Place(level, {110, 90}, {40, 0});
  Picture(level, "button_orange");
  row.herLevel = &Label(level, "Text", 36, {110, 90}, {}, Color::White());
  // The three buttons share one place and size, so at most one should be shown at a time. All of
  // them are hidden at the end, and FriendDetailsController picks the one that fits the friend.
  row.inviteBtn = &Captioned(root, "InviteButton", "button_green", {230, 90}, {310, 0}, "friends.invite", "Invite");
  row.deactivatedInviteBtn = &Captioned(root, "TeamFullButton", "button_grey", {230, 90}, {310, 0}, "friends.teamFull", "Team full");
  row.waitingButton = &Captioned(root, "WaitingButton", "button_grey", {230, 90}, {310, 0}, "friends.waiting", "Invited");
  for (gui::Button* button : {row.inviteBtn, row.deactivatedInviteBtn, row.waitingButton}) Hidden(button->gameObject());
}

void InboxState(GameObject& root) {
  Place(root, {800, 1100});
  auto& inbox = root.AddComponent<InboxStateController>();
  Text(root, "LivesTitle", 40, {760, 70}, {0, 500}, "inbox.livesTitle", "Lives from your team");
  inbox.helpedResourcesParent = &List(root, "HelpedResources", {780, 460}, {0, 240}, 12);
  // Lies over the upper part of the lives list: the list covers y from 470 to 10, this text 430 to
  // 330. It therefore starts hidden and should be shown only while the list has no rows.
  GameObject& empty = Child(root, "Empty");
  Place(empty, {760, 100}, {0, 380});
  Text(empty, "Text", 34, {760, 100}, {}, "inbox.empty", "No lives from your team yet.", Muted);
  inbox.emptyText = &Hidden(empty);
  Text(root, "HeartsTitle", 40, {760, 70}, {0, -40}, "inbox.heartsTitle", "Hearts from friends");
  inbox.friendHeartsParent = &List(root, "FriendHearts", {780, 460}, {0, -310}, 12);
}

void ReceiveLifeRow(GameObject& root) {
  Place(root, {760, 120});
  Picture(root, "panel_light");
  auto& row = root.AddComponent<ReceiveLifeFromFriendRowController>();
  GameObject& heart = Child(root, "Heart");
  Place(heart, {90, 90}, {-320, 0});
  Picture(heart, "sprites/normalLife");
  row.friendDisplayName = &Label(root, "FriendName", 36, {360, 90}, {-60, 0});
  row.friendDisplayName->richText = false;
  row.receiveLifeBtn = &Captioned(root, "ReceiveButton", "button_green", {200, 90}, {260, 0}, "inbox.claim", "Claim");
  // Takes the same place as the claim button. The row starts with Claim shown and Send hidden, so
  // a switch has to hide the one as it shows the other.
  row.sendLifeBtn = &Captioned(root, "SendButton", "button_blue", {200, 90}, {260, 0}, "inbox.send", "Send");
  Hidden(row.sendLifeBtn->gameObject());
}

void ReferralRewardEntity(GameObject& root) {
  Place(root, {180, 230});
  auto& step = root.AddComponent<ReferralRewardEntityController>();
  GameObject& box = Child(root, "Box");
  Place(box, {170, 170}, {0, 20});
  Picture(box, "panel_light", Color::White(), true);
  // The button is on the box and not on the root, so the number below the box is not part of it.
  step._btn = &box.AddComponent<gui::Button>();
  GameObject& icon = Child(box, "Icon");
  Place(icon, {110, 110});
  step.icon = &Picture(icon, "white");
  // Keeps a reward picture of any shape from being stretched to the 110-unit square.
  step.icon->preserveAspect = true;
  step.numberText = &Label(root, "Number", 36, {170, 50}, {0, -95});
  GameObject& tick = Child(root, "Tick");
  Place(tick, {60, 60}, {60, 80});
  Picture(tick, "goal_tick");
  // Sits on the box's upper right corner and starts hidden, so a new step looks unticked until its
  // controller says otherwise.
  step.tick = &Hidden(tick);
}

// Builds the reward hint: a dark layer over the whole popup and a small panel for one reward.
// Nothing is hidden here, so keeping the hint out of sight until it is wanted is up to
// ReferralRewardHintController.
ReferralRewardHintController& Hint(GameObject& parent) {
  GameObject& holder = Child(parent, "RewardHint");
  // Far larger than the popups' panels, so the dark layer reaches past their edges.
  Place(holder, {4000, 4000});
  auto& hint = holder.AddComponent<ReferralRewardHintController>();
  GameObject& blur = Child(holder, "BlurBackground");
  Place(blur, {4000, 4000});
  Picture(blur, "white", Color{0, 0, 0, 0.5f}, true);
  hint.blurBackground = &blur;
  GameObject& panel = Child(holder, "SingleReward");
  Place(panel, {700, 420});
  Picture(panel, "popup_bg", Color::White(), true);
  hint.panelButton = &panel.AddComponent<gui::Button>();
  // Gives the controller one alpha for the whole panel, with its icon, text and close button.
  hint.singleRewardCanvasGroup = &panel.AddComponent<gui::CanvasGroup>();
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {150, 150}, {0, 90});
  hint.singleRewardIcon = &Picture(icon, "white");
  hint.singleRewardIcon->preserveAspect = true;
  hint.description = &Label(panel, "Description", 34, {620, 150}, {0, -90});
  GameObject& close = Child(panel, "CloseButton");
  auto& rect = Place(close, {90, 90});
  // Ties the button to the panel's upper right corner in place of its centre, so the offset that
  // follows counts from that corner. On the 700 by 420 panel the button's centre lands at (325,
  // 185), and its 90-unit square stands out 20 units past both edges.
  rect.anchorMin = rect.anchorMax = {1, 1};
  rect.anchoredPosition = {-25, -25};
  Picture(close, "icon_close", Color::White(), true);
  hint.closeButton = &close.AddComponent<gui::Button>();
  return hint;
}

void ReferralPopup(GameObject& root) {
  GameObject& panel = Frame(root, {940, 1320}, "popup.inviteFriends", "Invite friends");
  auto& popup = root.AddComponent<ReferralController>();
  Text(panel, "Description", 36, {840, 150}, {0, 420}, "referral.description",
       "Every friend who enters your code brings you a reward. Your friend gets 200 coins!", Muted);
  Text(panel, "CodeTitle", 34, {600, 60}, {0, 300}, "referral.yourCode", "Your code");
  // The referral tutorial finds the bar, the code and the share button by these names.
  GameObject& codeBox = Child(panel, "CodeText");
  Place(codeBox, {600, 110}, {0, 220});
  Picture(codeBox, "panel_light", Color::White(), true);
  popup.codeText = &Label(codeBox, "Code", 48, {560, 100}, {});
  popup.codeText->richText = false;
  // A tap on the code shares it through the device's share sheet.
  auto& shareCode = codeBox.AddComponent<ShareReferralCodeButtonController>();
  // Both pointers must be set before the controller is injected, because its Inject writes the
  // user name into the label and binds the button at once. The label is shared with the popup,
  // which holds it as `codeText`.
  shareCode.referralCode = popup.codeText;
  shareCode.btn = &codeBox.AddComponent<gui::Button>();

  GameObject& ladder = Child(panel, "RewardsBar");
  Place(ladder, {880, 360}, {0, -30});
  GameObject& bar = Child(ladder, "ProgressBar");
  Place(bar, {720, 30}, {0, 120});
  Picture(bar, "white", Color{0.85f, 0.8f, 0.72f, 1});
  GameObject& fill = Child(bar, "Fill");
  // The bar sets the fill's anchors; the fill itself adds nothing to them.
  auto& fillRect = Place(fill, {0, 0});
  Picture(fill, "white", Color{0.35f, 0.7f, 0.3f, 1});
  auto& slider = bar.AddComponent<gui::Slider>();
  // The slider sizes the fill through its anchors. As the fill has no size of its own, its width
  // is exactly the value's share of the bar: half way, 360 of 720 units.
  slider.fillRect = &fillRect;
  popup.progressBar = &slider;
  GameObject& steps = Child(ladder, "Steps");
  Place(steps, {880, 240}, {0, -40});
  // Lays the reward steps out from the middle, whatever their number. At their own width of 180,
  // four steps take 4 * 180 + 3 * 40 = 840 of the 880 units.
  auto& row = steps.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 40;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  popup.rewardEntityParent = &steps;

  popup.shareCodeBtn = &Captioned(panel, "ShareButton", "button_blue", {400, 120}, {-220, -380}, "referral.share",
                                  "Share my code");
  gui::Button& enter = Captioned(panel, "EnterCodeButton", "button_green", {400, 120}, {220, -380}, "referral.enter",
                                 "Enter a code");
  // This button has a controller of its own and is also known to the popup as `codeInputBtn`, so
  // check both before changing how it behaves.
  enter.gameObject().AddComponent<ReferralEnterCodeButtonController>().btn = &enter;
  popup.codeInputBtn = &enter;

  // How an invitation works, in three numbered marks.
  GameObject& how = Child(panel, "HowItWorks");
  Place(how, {880, 160}, {0, -540});
  const struct {
    const char* key;
    const char* english;
  } howSteps[] = {{"referral.howShare", "Share your code"},
               {"referral.howEnter", "A friend enters it"},
               {"referral.howReward", "You both get a reward"}};
  // The count is written out and must match `howSteps`. The steps land at x = -290, 0 and 290, and
  // the 270-wide captions leave 20 units between them; a fourth entry would need a new bound and
  // new spacing.
  for (int i = 0; i < 3; ++i) {
    const float x = -290.0f + 290.0f * static_cast<float>(i);
    GameObject& mark = Child(how, ("Step" + std::to_string(i + 1)).c_str());
    Place(mark, {70, 70}, {x, 40});
    Picture(mark, "circle", Color{0.35f, 0.7f, 0.3f, 1});
    auto& step = mark.AddComponent<ReferralProgressStepController>();
    // The marks count from 1 while the loop counts from 0. No digit is written into the label
    // here; the controller gets both the number and the label to show it in.
    step.num = i + 1;
    step.number = &Label(mark, "Number", 36, {70, 70}, {}, Color::White());
    Text(how, (std::string("Caption") + std::to_string(i + 1)).c_str(), 26, {270, 70}, {x, -35}, howSteps[i].key,
         howSteps[i].english, Muted);
  }
  // Hung on the root beside the panel, not inside it, since it covers more than the panel.
  popup.hint = &Hint(root);
}

void EnterCodePopup(GameObject& root) {
  GameObject& panel = Frame(root, {880, 600}, "popup.enterACode", "Enter a code");
  auto& popup = root.AddComponent<ReferralEnterCodePopupController>();
  Text(panel, "Description", 36, {780, 110}, {0, 90}, "referral.enterDescription",
       "Type the code a friend shared with you.", Muted);
  // CodeField asks for this pointer, but the popup has no use for it: the hint here is a fixed
  // text of the string table, as `hintFromOwner` is left false.
  gui::Text* placeholder = nullptr;
  popup.code = &CodeField(panel, {640, 110}, {0, -40}, &placeholder);
  popup.code->gameObject().AddComponent<ReferralCodeInputController>();
  popup._EnterButton = &Captioned(panel, "EnterButton", "button_green", {360, 120}, {0, -200}, "referral.send", "Send");
}

// The buttons are 110 high and 130 apart, which leaves gaps of 20. A fifth at y = -360 would end
// at -415, past the 820-high panel's lower edge at -410, so another choice needs a taller panel or
// closer buttons.
void SharePopup(GameObject& root) {
  GameObject& panel = Frame(root, {880, 820}, "popup.shareCode", "Share your code");
  auto& popup = root.AddComponent<ReferralSharePopupController>();
  popup.whatsappBtn = &Captioned(panel, "WhatsappButton", "button_green", {600, 110}, {0, 160}, "share.whatsapp", "WhatsApp");
  popup.telegramBtn = &Captioned(panel, "TelegramButton", "button_blue", {600, 110}, {0, 30}, "share.telegram", "Telegram");
  popup.instagramBtn = &Captioned(panel, "InstagramButton", "button_orange", {600, 110}, {0, -100}, "share.instagram", "Instagram");
  popup.moreOptionsBtn = &Captioned(panel, "MoreOptionsButton", "button_blue", {600, 110}, {0, -230}, "share.more", "More options");
}

void NewAvatarPopup(GameObject& root) {
  GameObject& panel = Frame(root, {860, 760}, "popup.newAvatar", "New avatar");
  auto& popup = root.AddComponent<NewProfileAvatarUnlockedPopupController>();
  GameObject& avatar = Child(panel, "Avatar");
  Place(avatar, {240, 240}, {0, 60});
  auto& view = avatar.AddComponent<ui::AvatarController>();
  // The 190-unit picture is centred on the 240-unit frame, so 25 units of gold show on each side
  // when the frame is on. The frame starts hidden and is handed to AvatarController.
  GameObject& gold = Child(avatar, "GoldFrame");
  Place(gold, {240, 240});
  Picture(gold, "Map/VariationGoldenFrame");
  view.goldFrame = &Hidden(gold);
  GameObject& picture = Child(avatar, "Picture");
  Place(picture, {190, 190});
  view.profileImage = &Picture(picture, "Avatar/0");
  Text(panel, "Description", 36, {760, 90}, {0, -130}, "avatar.unlocked", "A new avatar is yours! Pick it in your profile.", Muted);
  popup.avatarController = &view;
  popup.button = &Captioned(panel, "OkButton", "button_green", {320, 110}, {0, -260}, "popup.ok", "Great!");
}

void LivesSendAndReceiveSection(GameObject& root) {
  Place(root, {880, 400});
  Picture(root, "popup_bg", Color::White(), true);
  auto& section = root.AddComponent<LivesPopupSendAndReceiveSection>();
  Text(root, "Title", 40, {800, 70}, {0, 150}, "lives.friendsTitle", "Lives with friends");
  GameObject& list = Child(root, "Friends");
  Place(list, {840, 150}, {0, 30});
  // Lays the friends out from the middle. Tiles from SendOrReceiveLiveFriend are 150 wide, so five
  // of them take 5 * 150 + 4 * 16 = 814 of the 840 units.
  auto& row = list.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  section.friendsParent = &list;
  // Stands at the same spot as the friends row, so it starts hidden and should be shown only when
  // that row is empty.
  GameObject& none = Child(root, "NoFriends");
  Place(none, {800, 120}, {0, 30});
  Text(none, "Text", 32, {800, 120}, {}, "lives.noFriends", "Add friends on the friends page to send each other lives.", Muted);
  section.noFriendsText = &Hidden(none);
  section.sendLifeBtn = &Captioned(root, "SendLifeButton", "button_green", {360, 100}, {-200, -130}, "lives.sendLife", "Send lives");
  section.requestLifeBtn = &Captioned(root, "RequestLifeButton", "button_blue", {360, 100}, {200, -130}, "lives.requestLife", "Ask for lives");
}

void SendOrReceiveLiveFriend(GameObject& root) {
  Place(root, {150, 150});
  auto& row = root.AddComponent<SendOrReceiveLiveFriendPresenter>();
  row.backgroundImage = &Picture(root, "panel_light", Color::White(), true);
  // On the root, so the whole tile is the button and not just the tick box.
  row.selectFriendButton = &root.AddComponent<gui::Button>();
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {80, 80}, {0, 22});
  row.friendAvatar = &Picture(avatar, "Avatar/0");
  row.friendName = &Label(root, "Name", 24, {140, 36}, {0, -50});
  row.friendName->richText = false;
  GameObject& box = Child(root, "TickBox");
  Place(box, {40, 40}, {50, 50});
  row.tickBoxImage = &Picture(box, "white", Color{1, 1, 1, 0.9f});
  GameObject& tick = Child(box, "Tick");
  Place(tick, {40, 40});
  row.tickImage = &Picture(tick, "goal_tick");
  // The same object that carries `tickImage`. Switching it off takes away the tick and leaves the
  // box; it starts shown, so the presenter has to set the first state.
  row.tickObject = &tick;
}

// Passes over an empty path and a path that already has a template. A repeated call therefore
// changes nothing, and a template registered earlier for the same path stays in force. `build` is
// a plain function pointer, so a builder can carry no state and works from its root object alone.
void Register(const std::string& path, void (*build)(GameObject&), const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build, name);
}

}  // namespace

// Call this before a view is first created from one of these paths. A new view needs its builder
// above and a line here.
void RegisterSocialScreenTemplates(const app::UIPrefabs& prefabs) {
  Register(SocialViewPaths::ClanFriendsState, ClanFriendsState, "ClanFriendsState");
  Register(SocialViewPaths::AddFriendPopup, AddFriendPopupView, "AddFriendPopup");
  Register(SocialViewPaths::FriendInvitationRow, FriendInvitationRow, "FriendInvitationRow");
  Register(SocialViewPaths::FriendDetails, FriendDetails, "FriendDetails");
  Register(SocialViewPaths::InboxState, InboxState, "InboxState");
  Register(SocialViewPaths::ReceiveLifeFromFriendRow, ReceiveLifeRow, "ReceiveLifeFromFriendRow");
  Register(SocialViewPaths::ReferralRewardEntity, ReferralRewardEntity, "ReferralRewardEntity");
  Register(SocialViewPaths::ReferralSharePopup, SharePopup, "ReferralSharePopup");
  Register(SocialViewPaths::LivesSendAndReceiveSection, LivesSendAndReceiveSection, "LivesSendAndReceiveSection");
  Register(SocialViewPaths::SendOrReceiveLiveFriend, SendOrReceiveLiveFriend, "SendOrReceiveLiveFriend");
  Register(SocialViewPaths::SettingsReferralTab, SettingsReferralTab, "SettingsReferralTab");
  // These three paths come from `prefabs`, the ones above from SocialViewPaths. If one of them is
  // empty, that popup gets no template and no error is raised here.
  Register(prefabs.ReferralPopup, ReferralPopup, "ReferralPopup");
  Register(prefabs.EnterReferralCodePopup, EnterCodePopup, "EnterReferralCodePopup");
  Register(prefabs.newProfileAvatarUnlockedPopup, NewAvatarPopup, "NewProfileAvatarUnlockedPopup");
}

}  // namespace tilvane::social
