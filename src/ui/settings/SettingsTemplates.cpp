#include "ui/settings/SettingsTemplates.h"

#include <array>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/tween/Ease.h"
#include "social/SocialViewPaths.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/settings/AccountDeletionPopupController.h"
#include "ui/kit/AvatarController.h"
#include "ui/kit/BubbleCloseBehaviour.h"
#include "ui/kit/ForeignAndDomesticContainerController.h"
#include "ui/settings/EditProfileController.h"
#include "ui/settings/LocaleSelectionPopupController.h"
#include "ui/settings/LogoutConfirmationPopupController.h"
#include "ui/settings/AboutPopupController.h"
#include "ui/settings/NakamaIpController.h"
#include "ui/settings/RatingPopupController.h"
#include "ui/settings/SettingsOtherGamesTabController.h"
#include "ui/settings/SettingsSocialEntryController.h"
#include "ui/settings/SettingsAccountTabController.h"
#include "ui/settings/UpdatePopupController.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/SettingsGiftCodeTabController.h"
#include "ui/settings/SettingsTabController.h"

namespace tilvane::ui {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The settings popup receives these two as its label colours for the selected tab and for the
// others; the labels are built in the plain one.
constexpr Color SelectedTabText{0.45f, 0.25f, 0.05f, 1.0f};
constexpr Color PlainTabText{1, 1, 1, 1};
constexpr Color BadgeRed{0.9f, 0.2f, 0.2f, 1.0f};

// The English text goes in first, so the label has words even where no translation is applied. It
// returns the text it was given, which lets a call wrap Label and still hand the result to a
// controller field.
gui::Text& Localized(gui::Text& text, const char* key, const char* english) {
  text.SetText(english);
  LocalizedLabel::Attach(text, key, SettingsTemplates::StringTable);
  return text;
}

// The frame's panel made `size`, its title moved to the panel's top and read from the settings table.
GameObject& Frame(GameObject& root, engine::Vector2 size, const char* titleKey, const char* title) {
  // Must come first: it makes the Panel and Title objects that are looked up by name below, and
  // those lookups are used without a null check. Renaming either object in the frame breaks every
  // popup built here.
  BuildTitledPopupFrame(root, titleKey, title);
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = size;
  GameObject& titleObject = panel.transform().Find("Title")->gameObject();
  // Measured from the panel's middle: a panel 1400 high puts the title at 700 - 90 = 610, so the
  // title keeps the same distance from the top edge at each panel size.
  titleObject.GetComponent<gui::RectTransform>()->anchoredPosition = {0, size.y / 2 - 90};
  // The frame has already attached a label for the title, so that one is pointed at the settings
  // table; attaching a second would leave two labels writing the same text.
  auto* label = titleObject.GetComponent<LocalizedLabel>();
  label->table = SettingsTemplates::StringTable;
  label->key = titleKey;
  return panel;
}

// The tabs' standard button. Its label is 600 by 100 inside 620 by 110, which leaves a margin of
// 10 at each side and 5 above and below. The position is relative to the parent, not to the popup.
gui::Button& WideButton(GameObject& parent, const char* name, const char* sprite, engine::Vector2 at, const char* key,
                        const char* english) {
  gui::Button& button = PressButton(parent, name, sprite, {620, 110}, at);
  Localized(Label(button.gameObject(), "Label", 46, {600, 100}, {}, Color::White()), key, english);
  return button;
}

// The avatar view of the profile popup's grid, also on the main tab's profile button.
void BuildProfileAvatarView(GameObject& root);

void BuildMainTab(GameObject& content) {
  auto& tab = content.AddComponent<SettingsTabController>();
  tab.musicOnSprite = "Settings/SoundOn";
  tab.musicOffSprite = "Settings/SoundOff";
  // Makes one switch and writes its image and mute line through the two reference parameters, so
  // music and sound share the layout while each fills its own fields of the tab.
  const auto toggle = [&](const char* name, float x, const char* key, const char* english, gui::Image*& image,
                          GameObject*& muteLine) -> gui::Button& {
    // Both switches start with the "on" picture and a hidden mute line; the tab's UpdateUI puts in
    // the saved state when it is injected.
    gui::Button& button = PressButton(content, name, "Settings/SoundOn", {150, 150}, {x, 400});
    image = button.gameObject().GetComponent<gui::Image>();
    GameObject& line = Child(button.gameObject(), "MuteLine");
    Place(line, {150, 150});
    Picture(line, "Settings/MuteLine");
    muteLine = &Hidden(line);
    Localized(Label(button.gameObject(), "Caption", 36, {240, 50}, {0, -105}), key, english);
    return button;
  };
  tab.musicButton = &toggle("MusicButton", -160, "settings.music", "Music", tab.musicButtonImage, tab.musicMuteLine);
  tab.soundButton = &toggle("SoundButton", 160, "settings.sound", "Sound", tab.soundButtonImage, tab.soundMuteLine);
  tab.editProfileButton = &WideButton(content, "EditProfileButton", "button_blue", {0, 170}, "settings.profile", "Profile");
  GameObject& badge = Child(tab.editProfileButton->gameObject(), "NotifBadge");
  Place(badge, {44, 44}, {290, 40});
  Picture(badge, "white", BadgeRed);
  tab.editProfileButtonNotifBadge = &Hidden(badge);
  // The player's own avatar, with its golden frame while it has one, at the button's start.
  GameObject& avatar = Child(tab.editProfileButton->gameObject(), "Avatar");
  // The shared builder places its root itself, so the position and scale for this button are set
  // after it; set before, the position would be overwritten. At scale 0.6 the 150 wide view
  // measures 90 and fits the button's height of 110.
  BuildProfileAvatarView(avatar);
  avatar.GetComponent<gui::RectTransform>()->anchoredPosition = {-250, 0};
  avatar.transform().SetLocalScale({0.6f, 0.6f, 1});
  tab.profileAvatar = avatar.GetComponent<AvatarController>();
  // The rows of this column are 130 apart (170, 40, -90, -220, -350), which leaves 20 between
  // buttons 110 high. A new row has to move the ones below it, and the player id at -460 as well.
  tab.saveProgressButton =
      &WideButton(content, "SaveProgressButton", "button_green", {0, 40}, "settings.saveProgress", "Save progress");
  tab.languageButton = &WideButton(content, "LanguageButton", "button_blue", {0, -90}, "settings.language", "Language");
  // The help centre and the support mail share a row.
  tab.helpButton = &PressButton(content, "HelpButton", "button_blue", {300, 110}, {-160, -220});
  Localized(Label(tab.helpButton->gameObject(), "Label", 44, {290, 100}, {}, Color::White()), "settings.help", "Help");
  // Two buttons 300 wide at -160 and 160 cover -310 to -10 and 10 to 310, together as wide as one
  // 620 button, with the column's usual gap of 20 between them.
  tab.supportMailButton = &PressButton(content, "SupportMailButton", "button_blue", {300, 110}, {160, -220});
  Localized(Label(tab.supportMailButton->gameObject(), "Label", 44, {290, 100}, {}, Color::White()), "settings.support",
            "Support");
  tab.aboutButton = &WideButton(content, "AboutButton", "button_blue", {0, -350}, "settings.about", "About");
  GameObject& id = Child(content, "PlayerId");
  Place(id, {700, 70}, {0, -460});
  auto& label = id.AddComponent<NakamaIpController>();
  label.horizontalLayoutGroup = &id.AddComponent<gui::HorizontalLayoutGroup>();
  label.horizontalLayoutGroup->spacing = 16;
  label.horizontalLayoutGroup->childAlignment = gui::TextAnchor::MiddleCenter;
  label.nakamaIpText = &Label(id, "Id", 32, {460, 60}, {});
  // Rich text is off so that the id is shown character by character and nothing in it is read as
  // markup.
  label.nakamaIpText->richText = false;
  label.ipButton = &PressButton(id, "CopyButton", "button_grey", {160, 60}, {});
  Localized(Label(label.ipButton->gameObject(), "Label", 28, {150, 56}, {}, Color::White()), "settings.playerId.copy",
            "Copy");
  // A child of the tab and not of the id row: in the row, the horizontal layout would count it as
  // one more item and push the id and the copy button aside.
  label.textCopiedNotifier = &Localized(Label(content, "CopiedNotice", 34, {500, 60}, {0, -400}, Ink),
                                        "settings.playerId.copied", "Copied!");
  Hidden(label.textCopiedNotifier->gameObject());
}

void BuildGiftCodeTab(GameObject& content) {
  auto& tab = content.AddComponent<SettingsGiftCodeTabController>();
  tab.giftCodeRewardText = "Your gift code brought you these rewards!";
  Localized(Label(content, "Title", 50, {800, 90}, {0, 320}), "settings.giftCode.title", "Have a gift code?");
  GameObject& field = Child(content, "GiftCodeInputField");
  Place(field, {720, 120}, {0, 160});
  Picture(field, "Settings/Input", Color::White(), true);
  auto& input = field.AddComponent<gui::InputField>();
  auto& shown = Label(field, "Text", 44, {680, 110}, {});
  // The player types this text, so markup in it must show as typed. The echo of the code in
  // GiftCodeValue is treated the same way.
  shown.richText = false;
  input.textComponent = &shown;
  gui::Text& hint = Localized(Label(field, "Placeholder", 38, {680, 110}, {}, Color{0.6f, 0.55f, 0.5f, 1}),
                              "settings.giftCode.hint", "Type your code here");
  input.placeholder = &hint;
  // The code is held in three places: the input the player types in, the separate label that shows
  // it, and the tab's own string. This builder only creates the first two; keeping them in step is
  // the tab controller's work.
  tab.giftCodeInputField = &input;
  tab.giftCodeValue = &Label(content, "GiftCodeValue", 40, {720, 70}, {0, 40});
  tab.giftCodeValue->richText = false;
  tab.giftCodeConfirmButton = &PressButton(content, "ConfirmButton", "button_green", {380, 120}, {0, -120});
  Localized(Label(tab.giftCodeConfirmButton->gameObject(), "Label", 48, {360, 110}, {}, Color::White()),
            "settings.confirm", "Confirm");
  // Where each edition posts its gift codes: a tip that goes at the player's next touch.
  GameObject& tip = Child(content, "WhereToFindTip");
  Place(tip, {760, 150}, {0, -320});
  Picture(tip, "panel_light");
  auto& bubble = tip.AddComponent<BubbleCloseBehaviour>();
  bubble.canvasGroup = &tip.AddComponent<gui::CanvasGroup>();
  bubble.fadeAnimation = {0.3f, 0.0f, 0.0f, tween::Ease::OutQuad};
  auto& editions = tip.AddComponent<ForeignAndDomesticContainerController>();
  // Both editions' texts lie on the same spot and neither is hidden here, so the tip is readable
  // only once the container component has picked one.
  editions.foreignObject = &Localized(Label(tip, "ForeignText", 34, {720, 140}, {}), "settings.giftCode.tipForeign",
                                      "We post gift codes on our Instagram and Facebook pages.")
                                .gameObject();
  editions.domesticObject = &Localized(Label(tip, "DomesticText", 34, {720, 140}, {}), "settings.giftCode.tipDomestic",
                                       "We post gift codes on our Telegram and Rubika channels.")
                                 .gameObject();
}

// The guest and signed-in groups share one rectangle and are both left visible here; the tab
// controller gets both and has to show the one that fits the session.
void BuildAccountTab(GameObject& content) {
  auto& tab = content.AddComponent<SettingsAccountTabController>();
  Localized(Label(content, "Title", 50, {800, 90}, {0, 320}), "settings.account.title", "Your account");
  GameObject& guest = Child(content, "GuestTab");
  Place(guest, {900, 400}, {0, 80});
  tab.guestTab = &guest;
  // Positions count from the group's middle, which is itself at 80 in the tab: 90 here lies at 170
  // in the tab, and -40 lies at 40.
  tab.loginButton = &WideButton(guest, "GoogleLoginButton", "button_blue", {0, 90}, "settings.account.google",
                                "Sign in with Google");
  tab.emailLoginButton = &WideButton(guest, "EmailLoginButton", "button_blue", {0, -40}, "settings.account.email",
                                     "Sign in with e-mail");
  GameObject& user = Child(content, "LoggedInTab");
  Place(user, {900, 400}, {0, 80});
  tab.loggedInTab = &user;
  tab.emailText = &Label(user, "Email", 40, {800, 80}, {0, 90});
  // An address is the user's own text, so it is shown without reading markup in it.
  tab.emailText->richText = false;
  tab.logoutButton = &WideButton(user, "LogoutButton", "button_blue", {0, -40}, "settings.account.signOut", "Sign out");
  // Hangs on the tab itself and not on either group, so switching between guest and signed-in
  // leaves it in place.
  tab.deleteAccountButton = &WideButton(content, "DeleteAccountButton", "button_red", {0, -320},
                                        "settings.account.delete", "Delete account");
}

void BuildEditProfilePopup(GameObject& root) {
  GameObject& panel = Frame(root, {960, 1400}, "settings.profile.title", "Profile");
  auto& popup = root.AddComponent<EditProfileController>();
  // Builds a caption, a value box and an edit button in one row and hands the last two back
  // through references, so that the player's and the cat's names differ only in their height,
  // texts and target fields. Across the 860 wide row the parts cover -420 to -160, -150 to 270 and
  // 290 to 430.
  const auto nameRow = [&](const char* name, float y, const char* key, const char* english, gui::Text*& value,
                           gui::Button*& edit) {
    GameObject& row = Child(panel, name);
    Place(row, {860, 110}, {0, y});
    Localized(Label(row, "Caption", 36, {260, 100}, {-290, 0}), key, english);
    GameObject& box = Child(row, "Box");
    Place(box, {420, 100}, {60, 0});
    Picture(box, "Settings/Input");
    value = &Label(box, "Value", 40, {400, 90}, {});
    // Names are free text from the player, so tags in them stay plain characters.
    value->richText = false;
    edit = &PressButton(row, "EditButton", "button_blue", {140, 90}, {360, 0});
    Localized(Label(edit->gameObject(), "Label", 32, {130, 80}, {}, Color::White()), "settings.profile.edit", "Edit");
  };
  nameRow("NameRow", 500, "settings.profile.name", "Name", popup._nameText, popup._editNameButton);
  nameRow("CatNameRow", 370, "settings.profile.catName", "Cat", popup.catNameText, popup.editCatNameButton);
  GameObject& grid = Child(panel, "Avatars");
  Place(grid, {860, 820}, {0, -160});
  auto& layout = grid.AddComponent<gui::GridLayoutGroup>();
  // The cell has the size of one avatar view. Five cells and four gaps take 5 * 150 + 4 * 20 = 830
  // of the 860 width and a sixth would need 1000, so a row holds five. Four full rows take 660 of
  // the 820 height, while five would need 830.
  layout.cellSize = {150, 150};
  layout.spacing = {20, 20};
  layout.childAlignment = gui::TextAnchor::UpperCenter;
  // The grid is left empty here; its avatar views come from a template of their own and are put
  // under this transform by the popup.
  popup.profileAvatarsContainer = &grid.transform();
  // In this popup the notifier field carries the notice about a locked avatar, not one about
  // copied text. It is made after the grid so that it lies over the avatars.
  popup.textCopiedNotifier = &Localized(Label(panel, "LockedNotice", 38, {800, 70}, {0, 0}, Color::White()),
                                        "settings.profile.locked", "Play on to unlock this avatar!");
  Hidden(popup.textCopiedNotifier->gameObject());
}

// The order of the children is the drawing order: frames at the back, then the picture, the marks,
// the lock and the badge, and the press target on top. Apart from the picture and the press
// target, the parts start hidden and are switched on for the state of the avatar shown.
void BuildProfileAvatarView(GameObject& root) {
  Place(root, {150, 150});
  auto& view = root.AddComponent<AvatarController>();
  GameObject& frame = Child(root, "WhiteFrame");
  Place(frame, {150, 150});
  Picture(frame, "Settings/TabSelected");
  view.whiteFrame = &Hidden(frame);
  GameObject& gold = Child(root, "GoldFrame");
  Place(gold, {150, 150});
  Picture(gold, "Map/VariationGoldenFrame");
  view.goldFrame = &Hidden(gold);
  GameObject& picture = Child(root, "Picture");
  // At 120 inside frames of 150, the picture leaves a rim of 15 on each side where a frame can be
  // seen.
  Place(picture, {120, 120});
  view.profileImage = &Picture(picture, "Avatar/0");
  GameObject& check = Child(root, "CheckMark");
  Place(check, {44, 44}, {50, -50});
  Picture(check, "goal_tick");
  view.checkMark = &Hidden(check);
  GameObject& lock = Child(root, "Lock");
  Place(lock, {150, 150});
  // A half-transparent black sheet over the whole view, so a locked avatar stays recognisable
  // under its label.
  Picture(lock, "white", Color{0, 0, 0, 0.55f});
  Localized(Label(lock, "Label", 30, {140, 60}, {}, Color::White()), "settings.profile.lockedShort", "Locked");
  view.lockImage = &Hidden(lock);
  GameObject& badge = Child(root, "NotifBadge");
  Place(badge, {36, 36}, {55, 55});
  Picture(badge, "white", BadgeRed);
  view.notifBadge = &Hidden(badge);
  // The press target lies over the picture, so a locked avatar can rest its button and keep its picture.
  GameObject& press = Child(root, "Button");
  Place(press, {150, 150});
  // Fully transparent: the picture is there only to give the button an area to press.
  Picture(press, "white", Color{0, 0, 0, 0}, true);
  view.button = &press.AddComponent<gui::Button>();
}

// The popup has no text that depends on state; the message and the button are complete as built,
// and only the confirm button is handed to the controller.
void BuildRatingPopup(GameObject& root) {
  GameObject& panel = Frame(root, {860, 720}, "settings.rating.title", "Rate the game");
  auto& popup = root.AddComponent<RatingPopupController>();
  Localized(Label(panel, "Message", 44, {760, 260}, {0, 40}), "settings.rating.message",
            "Enjoying the game? Tell other players in the store!");
  popup._confirmButton = &PressButton(panel, "ConfirmButton", "button_green", {380, 120}, {0, -220});
  Localized(Label(popup._confirmButton->gameObject(), "Label", 48, {360, 110}, {}, Color::White()),
            "settings.rating.confirm", "Rate");
}

void BuildUpdatePopup(GameObject& root) {
  GameObject& panel = Frame(root, {900, 900}, "settings.update.title", "New version");
  auto& popup = root.AddComponent<UpdatePopupController>();
  // The two titles share one spot, and so do the two buttons below. Nothing is hidden here, so the
  // popup has to hide one title and one button before its text can be read.
  popup.updateTitle = &Localized(Label(panel, "UpdateTitle", 46, {800, 90}, {0, 250}), "settings.update.available",
                                 "A new version is in the store!").gameObject();
  popup.rewardTitle = &Localized(Label(panel, "RewardTitle", 46, {800, 90}, {0, 250}), "settings.update.thanks",
                                 "Thanks for updating! Here is your gift.").gameObject();
  // Left without text: the popup's controller supplies the wording.
  popup.descriptionText = &Label(panel, "Description", 38, {780, 240}, {0, 60});
  // One layout for both buttons; the amount label comes back through the reference, as each button
  // has an amount of its own.
  const auto button = [&](const char* name, const char* key, const char* english, gui::Text*& amount) -> gui::Button& {
    gui::Button& made = PressButton(panel, name, "button_green", {420, 130}, {0, -260});
    // Moved left by 60 to make room for the coin: the label covers -190 to 70 and the coin begins
    // at 80.
    Localized(Label(made.gameObject(), "Label", 44, {260, 110}, {-60, 0}, Color::White()), key, english);
    GameObject& coin = Child(made.gameObject(), "Coin");
    Place(coin, {60, 60}, {110, 0});
    Picture(coin, "icon_coin");
    amount = &Label(made.gameObject(), "Amount", 40, {90, 60}, {170, 0}, Color::White());
    return made;
  };
  popup.updateButton = &button("UpdateButton", "settings.update.update", "Update", popup.updateButtonRewardAmountText);
  popup.rewardButton = &button("RewardButton", "settings.update.claim", "Claim", popup.rewardAmountText);
}

void BuildLogoutConfirmationPopup(GameObject& root) {
  GameObject& panel = Frame(root, {860, 640}, "settings.signOut.title", "Sign out");
  auto& popup = root.AddComponent<LogoutConfirmationPopupController>();
  Localized(Label(panel, "Message", 44, {760, 200}, {0, 40}), "settings.signOut.question",
            "Do you want to sign out of your account?");
  // With 320 wide buttons at 180 and -180, confirm and cancel stand 40 apart. The account deletion
  // popup uses the same two places, so cancel is on the left in both.
  popup.logOutConfirmButton = &PressButton(panel, "ConfirmButton", "button_green", {320, 120}, {180, -200});
  Localized(Label(popup.logOutConfirmButton->gameObject(), "Label", 44, {300, 110}, {}, Color::White()),
            "settings.account.signOut", "Sign out");
  popup.logOutCancelButton = &PressButton(panel, "CancelButton", "button_blue", {320, 120}, {-180, -200});
  Localized(Label(popup.logOutCancelButton->gameObject(), "Label", 44, {300, 110}, {}, Color::White()),
            "settings.cancel", "Cancel");
}

void BuildAccountDeletionPopup(GameObject& root) {
  GameObject& panel = Frame(root, {920, 1100}, "settings.delete.title", "Delete account");
  auto& popup = root.AddComponent<AccountDeletionPopupController>();
  const std::array<std::pair<const char*, const char*>, 3> conditions{{
      {"settings.delete.condition1", "All my progress and purchases will be lost."},
      {"settings.delete.condition2", "I will leave my team and my friends."},
      {"settings.delete.condition3", "This cannot be undone."},
  }};
  // Pointers to the popup's three named fields, so the loop can fill them by index. The order must
  // match the conditions above, and a fourth condition needs a fourth field here, or boxes[i] runs
  // past the end.
  std::array<gui::Toggle**, 3> boxes{&popup.checkbox1, &popup.checkbox2, &popup.checkbox3};
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const std::string name = "Condition" + std::to_string(i + 1);
    GameObject& row = Child(panel, name.c_str());
    // The rows go down by 170: 250, 80 and -90. Each is 140 high, which leaves 30 between them.
    Place(row, {820, 140}, {0, 250.0f - 170.0f * static_cast<float>(i)});
    GameObject& box = Child(row, "Checkbox");
    Place(box, {90, 90}, {-350, 0});
    Picture(box, "Settings/Input", Color::White(), true);
    auto& toggle = box.AddComponent<gui::Toggle>();
    GameObject& mark = Child(box, "Checkmark");
    Place(mark, {80, 80});
    // The toggle shows and hides this mark with its state, so the box picture around it stays
    // visible when unticked.
    toggle.graphic = &Picture(mark, "goal_tick");
    *boxes[i] = &toggle;
    Localized(Label(row, "Text", 36, {680, 130}, {60, 0}), conditions[i].first, conditions[i].second);
  }
  popup.deleteButton = &PressButton(panel, "DeleteButton", "button_red", {320, 120}, {180, -400});
  Localized(Label(popup.deleteButton->gameObject(), "Label", 44, {300, 110}, {}, Color::White()),
            "settings.delete.confirm", "Delete");
  popup.cancelButton = &PressButton(panel, "CancelButton", "button_blue", {320, 120}, {-180, -400});
  Localized(Label(popup.cancelButton->gameObject(), "Label", 44, {300, 110}, {}, Color::White()), "settings.cancel",
            "Cancel");
}

// Builds one row per network from the table below; the order of the table is the order on the
// screen. The tab has no controller of its own, as each row carries a separate entry controller.
void BuildSocialTab(GameObject& content) {
  Localized(Label(content, "Title", 50, {800, 90}, {0, 320}), "settings.social.title", "Follow us");
  const std::array<std::pair<SocialType, const char*>, 4> networks{{{SocialType::Instagram, "Instagram"},
                                                                    {SocialType::Telegram, "Telegram"},
                                                                    {SocialType::Facebook, "Facebook"},
                                                                    {SocialType::Rubika, "Rubika"}}};
  for (std::size_t i = 0; i < networks.size(); ++i) {
    const std::string name = std::string(networks[i].second) + "Entry";
    GameObject& row = Child(content, name.c_str());
    // The rows go down by 160: 170, 10, -150 and -310, with 20 between rows 140 high. A fifth
    // would land at -470 and reach down to -540, outside the tab's 1000 height.
    Place(row, {760, 140}, {0, 170.0f - 160.0f * static_cast<float>(i)});
    Picture(row, "panel_light");
    auto& entry = row.AddComponent<SettingsSocialEntryController>();
    // Has to be set while building: the entry reads it as soon as it is injected and throws when
    // it is still None.
    entry._type = networks[i].first;
    // Each row gets all four icon names, and SetupContent picks the one for the row's type. The
    // Instagram picture given to the icon below is only what it starts with.
    entry.instagramIcon = "Settings/Instagram";
    entry.telegramIcon = "Settings/Telegram";
    entry.facebookIcon = "Settings/Facebook";
    entry.rubikaIcon = "Settings/Rubika";
    GameObject& icon = Child(row, "Icon");
    Place(icon, {110, 110}, {-300, 0});
    entry.iconImage = &Picture(icon, "Settings/Instagram");
    Label(row, "Name", 40, {300, 100}, {-80, 0}).SetText(networks[i].second);
    entry._button = &PressButton(row, "Button", "button_green", {240, 100}, {230, 0});
    // Both contents sit inside the same button: the coin with its amount while the reward is due,
    // and "Visit" afterwards. SetupContent switches them in opposite directions, so one of the two
    // shows.
    GameObject& reward = Child(entry._button->gameObject(), "RewardContent");
    Place(reward, {240, 100});
    GameObject& coin = Child(reward, "Coin");
    Place(coin, {60, 60}, {-60, 0});
    Picture(coin, "icon_coin");
    entry.rewardAmountText = &Label(reward, "Amount", 40, {120, 80}, {30, 0}, Color::White());
    entry.rewardContent = &reward;
    GameObject& plain = Child(entry._button->gameObject(), "NonRewardContent");
    Place(plain, {240, 100});
    Localized(Label(plain, "Label", 38, {230, 90}, {}, Color::White()), "settings.social.visit", "Visit");
    entry.nonRewardContent = &Hidden(plain);
  }
}

void BuildOtherGamesTab(GameObject& content) {
  auto& tab = content.AddComponent<SettingsOtherGamesTabController>();
  Localized(Label(content, "Title", 50, {800, 90}, {0, 320}), "settings.otherGames.title", "Our other games");
  GameObject& games = Child(content, "Games");
  // Left empty, for the tab's Start to fill. Game buttons are 240 wide with 30 between them, so
  // three take 780 of the 860 width and a fourth would need 1050.
  Place(games, {860, 440}, {0, 40});
  auto& row = games.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 30;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  tab.otherGameButtonParent = &games.transform();
  tab.shoppingButton = &WideButton(content, "ShoppingButton", "button_orange", {0, -300}, "settings.otherGames.shop",
                                   "Visit our shop");
}

void BuildOtherGameButton(GameObject& root) {
  Place(root, {240, 300});
  auto& game = root.AddComponent<OtherGameButtonController>();
  GameObject& picture = Child(root, "Picture");
  Place(picture, {200, 200}, {0, 40});
  // The plain panel stays as the picture of a game whose config names none.
  game.gameImage = &Picture(picture, "panel", Color::White(), true);
  // The button is on the picture and not on the root, so the name beneath it is not part of the
  // button.
  game.button = &picture.AddComponent<gui::Button>();
  game.gameName = &Label(root, "Name", 32, {240, 80}, {0, -110});
}

void BuildAboutPopup(GameObject& root) {
  GameObject& panel = Frame(root, {860, 800}, "settings.about.title", "About");
  auto& popup = root.AddComponent<AboutPopupController>();
  popup.termsOfUseButton =
      &WideButton(panel, "TermsOfUseButton", "button_blue", {0, 100}, "settings.terms.title", "Terms of use");
  popup.privacyPolicyButton =
      &WideButton(panel, "PrivacyPolicyButton", "button_blue", {0, -30}, "settings.about.privacy", "Privacy policy");
  Localized(Label(panel, "VersionCaption", 36, {300, 60}, {-100, -200}), "settings.about.version", "Version");
  // The controller keeps a list of version labels and writes the number itself; this template
  // gives it one, beside the translated caption.
  popup.versionTexts.push_back(&Label(panel, "Version", 36, {200, 60}, {120, -200}));
}

// The friends' pages make the referral tab; a game without them shows the tab's title only.
void BuildReferralTab(GameObject& content) {
  // Looked up when the settings popup is being built, so the friends' template must be registered
  // by then, or this popup gets the bare title. The early return keeps that title from being added
  // to the full tab.
  if (engine::Resources::HasTemplate(social::SocialViewPaths::SettingsReferralTab)) {
    engine::Resources::Instantiate(social::SocialViewPaths::SettingsReferralTab, &content.transform());
    return;
  }
  Localized(Label(content, "Title", 50, {800, 90}, {0, 320}), "settings.referral.title", "Invite your friends");
}

void BuildSettingsPopup(GameObject& root) {
  // The frame opens with the main tab's name as its title, under the same key as the main tab's
  // button.
  GameObject& panel = Frame(root, {1000, 1500}, "settings.tab.main", "Settings");
  auto& popup = root.AddComponent<SettingsController>();
  popup._tabButtonSprite = "Settings/Tab";
  popup._selectedTabButtonSprite = "Settings/TabSelected";
  popup.selectedTabButtonTextColor = SelectedTabText;
  popup.notSelectedTabButtonTextColor = PlainTabText;
  struct TabText {
    const char* name;
    const char* key;
    const char* english;
  };
  // Indexed by the value of SettingsTab, so the rows must keep the order of the enum. Raising
  // SettingsTabCount without adding a row leaves null pointers in the last one, and the
  // std::string made from its name below cannot take null.
  const std::array<TabText, SettingsTabCount> names{{{"Main", "settings.tab.main", "Settings"},
                                                     {"Social", "settings.tab.social", "Social"},
                                                     {"GiftCode", "settings.tab.giftCode", "Gift code"},
                                                     {"Account", "settings.tab.account", "Account"},
                                                     {"Referral", "settings.tab.referral", "Friends"},
                                                     {"OtherGames", "settings.tab.otherGames", "Games"}}};
  GameObject& bar = Child(panel, "TabButtons");
  Place(bar, {960, 120}, {0, 540});
  // Centred: the foreign edition hides the other-games button.
  auto& barRow = bar.AddComponent<gui::HorizontalLayoutGroup>();
  // Six buttons of 152 with five gaps of 8 take 952 of the bar's 960. With one button hidden, the
  // other five take 792 and are centred again by the layout.
  barRow.spacing = 8;
  barRow.childAlignment = gui::TextAnchor::MiddleCenter;
  GameObject& contents = Child(panel, "Tabs");
  Place(contents, {920, 1000}, {0, -120});
  for (int i = 0; i < SettingsTabCount; ++i) {
    const TabText& tab = names[static_cast<std::size_t>(i)];
    SettingsController::TabView& view = popup.tabs[static_cast<std::size_t>(i)];
    const std::string buttonName = std::string(tab.name) + "TabButton";
    // The start positions follow the same 160 step, from -400 for tab 0 to 400 for tab 5.
    view.button = &PressButton(bar, buttonName.c_str(), "Settings/Tab", {152, 110}, {-400.0f + 160.0f * i, 0});
    view.label = &Localized(Label(view.button->gameObject(), "Label", 28, {146, 100}, {}, PlainTabText), tab.key, tab.english);
    GameObject& content = Child(contents, tab.name);
    // All the contents lie on the same area and are built at once, whichever tab is shown first;
    // the popup chooses through view.content which one is visible.
    Place(content, {920, 1000});
    view.content = &content;
    // There is no default: a new enum value without a case here gets a button and an empty page.
    switch (static_cast<SettingsTab>(i)) {
      case SettingsTab::Main: BuildMainTab(content); break;
      case SettingsTab::GiftCode: BuildGiftCodeTab(content); break;
      case SettingsTab::Social: BuildSocialTab(content); break;
      case SettingsTab::Account: BuildAccountTab(content); break;
      case SettingsTab::Referral: BuildReferralTab(content); break;
      case SettingsTab::OtherGames: BuildOtherGamesTab(content); break;
    }
  }
  // Added after the loop, because the Social tab's button does not exist before it. It starts
  // hidden, as whether it shows depends on saved progress.
  GameObject& badge = Child(popup.tabs[static_cast<std::size_t>(SettingsTab::Social)].button->gameObject(), "Badge");
  Place(badge, {36, 36}, {60, 40});
  Picture(badge, "white", BadgeRed);
  popup.socialTabBadge = &Hidden(badge);
}

void BuildLocaleSelectionPopup(GameObject& root) {
  GameObject& panel = Frame(root, {800, 1000}, "settings.languagePopup.title", "Language");
  auto& popup = root.AddComponent<LocaleSelectionPopupController>();
  GameObject& view = Child(panel, "Locales");
  auto& viewport = Place(view, {680, 720}, {0, -60});
  // Cuts the list off at the edges of the view; without it, entries scrolled out would be drawn
  // over the rest of the panel.
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = &viewport;
  GameObject& content = Child(view, "Content");
  auto& contentRect = Place(content, {680, 720});
  // Anchored and pivoted at the top edge, so the list begins at the top of the view and grows
  // downwards as entries are added. With a centred pivot it would grow both ways and push the
  // first entries out of sight.
  contentRect.anchorMin = {0.5f, 1.0f};
  contentRect.anchorMax = {0.5f, 1.0f};
  contentRect.pivot = {0.5f, 1.0f};
  auto& column = content.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = 20;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  auto& fitter = content.AddComponent<gui::ContentSizeFitter>();
  // The height follows the entries, and the 720 above is only the starting value. Five entries of
  // 120 with gaps of 20 need 680 and fit the view; six need 820 and have to scroll.
  fitter.verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &contentRect;
  popup.scrollRect = &scroll;
  // Entries are made from their own template and go under the content, not under the view, so that
  // the layout and the scrolling apply to them.
  popup.localesContainer = &content.transform();
}

void BuildLocaleSelectionEntry(GameObject& root) {
  Place(root, {640, 120});
  auto& entry = root.AddComponent<LocaleSelectionEntryController>();
  // The two backgrounds have the same size and place, and the entry starts as not selected: the
  // selected one and the tick are hidden until the entry's controller turns them on.
  GameObject& plain = Child(root, "NotSelectedBackground");
  Place(plain, {640, 120});
  Picture(plain, "panel_light", Color::White(), true);
  entry.notSelectedBackground = &plain;
  GameObject& selected = Child(root, "SelectedBackground");
  Place(selected, {640, 120});
  Picture(selected, "Settings/TabSelected", Color::White(), true);
  entry.selectedBackground = &Hidden(selected);
  entry.button = &root.AddComponent<gui::Button>();
  // Shifted left by 40 to leave the right end free: the name covers -280 to 200 and the tick 210
  // to 290.
  entry.nameText = &Label(root, "Name", 46, {480, 110}, {-40, 0});
  GameObject& tick = Child(root, "Tick");
  Place(tick, {80, 80}, {250, 0});
  Picture(tick, "goal_tick");
  entry.tick = &Hidden(tick);
}

void BuildGiftCodeRewardsCanvas(GameObject& root) {
  // Over the settings popup that opens it.
  constexpr int SortingOrder = 560;
  auto& canvas = root.AddComponent<RewardsCanvasController>();
  // This view is a screen of its own with its own sorting order, not a panel inside the settings
  // popup, so it takes no popup frame and makes its own backdrop.
  canvas.canvasGroup = &ScreenRoot(root, SortingOrder);
  GameObject& dim = Child(root, "Backdrop");
  // Stretched and not given a size, so that it covers the screen at each resolution. As the first
  // child it stays behind the title, the rewards and the button.
  dim.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(dim, "white", Color{0, 0, 0, 0.85f}, true);
  canvas.title = &Localized(Label(root, "Title", 72, {900, 140}, {0, 420}, Color::White()), "settings.rewards.title",
                            "Rewards!");
  canvas.description = &Label(root, "Description", 40, {900, 120}, {0, 300}, Color::White());
  // Hidden and without text until a caller has a description to show, so other uses leave no empty
  // line.
  Hidden(canvas.description->gameObject());
  GameObject& stage = Child(root, "Stage");
  Place(stage, {900, 300}, {0, 40});
  GameObject& rewards = Child(stage, "Rewards");
  // The items are added at run time; the layout centres them, so one reward stands in the middle
  // and several spread evenly to both sides.
  canvas.rewardsContainer = &Place(rewards, {900, 300});
  auto& row = rewards.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 60;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  canvas.continueButton = &PressButton(root, "ContinueButton", "button_green", {380, 120}, {0, -300});
  canvas.continueText = &Localized(Label(canvas.continueButton->gameObject(), "Label", 48, {360, 110}, {}, Color::White()),
                                   "settings.rewards.continue", "Continue");
  canvas.scaleAnimationConfig = {0.3f, 0.1f, 0.0f, tween::Ease::OutBack};
  canvas.continueTextAnimationConfig = {0.3f, 0.4f, 0.0f, tween::Ease::Linear};
}

template <class Builder>
void RegisterOnce(const char* path, Builder builder) {
  // The registry is asked first because the installer calls Register each time its bindings are
  // installed. The first builder for a path stays, so a path registered earlier elsewhere is not
  // replaced.
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, builder);
}

}  // namespace

// A new popup needs its line here as well as its factory in the installer; with the factory alone,
// the path has no builder behind it. The tabs are missing from the list on purpose of the design:
// BuildSettingsPopup calls their builders directly, so they cannot be made by path.
void SettingsTemplates::Register() {
  RegisterOnce(SettingsPopup, BuildSettingsPopup);
  RegisterOnce(LocaleSelectionPopup, BuildLocaleSelectionPopup);
  RegisterOnce(LocaleSelectionEntry, BuildLocaleSelectionEntry);
  RegisterOnce(GiftCodeRewardsCanvas, BuildGiftCodeRewardsCanvas);
  RegisterOnce(EditProfilePopup, BuildEditProfilePopup);
  RegisterOnce(ProfileAvatarView, BuildProfileAvatarView);
  RegisterOnce(AboutPopup, BuildAboutPopup);
  RegisterOnce(OtherGameButton, BuildOtherGameButton);
  RegisterOnce(RatingPopup, BuildRatingPopup);
  RegisterOnce(UpdatePopup, BuildUpdatePopup);
  RegisterOnce(LogoutConfirmationPopup, BuildLogoutConfirmationPopup);
  RegisterOnce(AccountDeletionPopup, BuildAccountDeletionPopup);
}

}  // namespace tilvane::ui
