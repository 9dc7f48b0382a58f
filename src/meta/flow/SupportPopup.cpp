/*
 * Runs the help popup as three pages in one list: categories, the question titles of a category,
 * and a single question. Item views receive their data from a factory, find the popup by climbing
 * their parents, and report clicks to it. The popup then fades the body out, replaces the items
 * and fades it back in. _supportPopupMode records the current page and steers both the back button
 * and the e-mail section, so it has to be set before the page's layout is adjusted. The builders
 * at the end create the templates these controllers run on.
 */
#include "meta/flow/SupportPopup.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "app/services/LogicUtility.h"
#include "app/text/StringDatabase.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::meta {
namespace {

// The owner is looked up again at each press, so a button that outlives its view does nothing.
// With no hub the click is added to the button itself.
template <class T>
void Wire(ui::UIEventManager* hub, gui::Button* button, T* owner, void (T::*method)()) {
  if (button == nullptr) return;
  const engine::Ref<T> self(owner);
  std::function<void()> call = [self, method] {
    if (T* alive = self.Get()) (alive->*method)();
  };
  if (hub != nullptr) hub->SetButtonListener(button, std::move(call), true, 0.5f);
  else button->onClick.Add(std::move(call));
}

// The popup a view sits in.
SupportPopupController* PopupOf(engine::Component& view) {
  // Starts at the parent and climbs to the root, so the view must already hang under the popup
  // when it is clicked. An item that ClearItems has detached finds no popup, and its click is
  // ignored.
  for (engine::Transform* at = view.transform().Parent(); at != nullptr; at = at->Parent())
    if (auto* popup = at->gameObject().GetComponent<SupportPopupController>()) return popup;
  return nullptr;
}

// With no parent the view stays where its factory put it.
void Under(engine::Component& view, engine::Transform* parent) {
  if (parent != nullptr) view.transform().SetParent(parent, false);
}

}  // namespace

void SupportTexts::Inject(di::Injector& in) { in.Optional(_strings); }

// Falls back in steps: without a string database, with an empty reference, or when the table has
// no such text, the entry's own default is returned. A missing translation therefore shows the
// default and not a blank.
std::string SupportTexts::Of(const app::LocalizationEntry& entry) const {
  if (_strings != nullptr && !entry.tableEntryReference.IsEmpty())
    if (std::optional<std::string> text = _strings->GetLocalizedString(Table, entry.tableEntryReference)) return *text;
  return entry.defaultValue;
}

// Items.

void SupportCategoryController::Inject(di::Injector& in) {
  in.Arg(_category);
  in.Optional(_texts).Optional(_uiEventManager);
}

void SupportCategoryController::Start() {
  // Without the text service the label keeps what its template gave it.
  if (text != nullptr && _texts != nullptr) text->SetText(_texts->Of(_category.categoryName));
  Wire(_uiEventManager, button, this, &SupportCategoryController::OnClick);
}

void SupportCategoryController::OnClick() {
  if (SupportPopupController* popup = PopupOf(*this)) popup->OnCategoryClicked(_category);
}

void SupportQuestionTitleController::Inject(di::Injector& in) {
  in.Arg(_question);
  in.Optional(_texts).Optional(_uiEventManager);
}

void SupportQuestionTitleController::Start() {
  if (text != nullptr && _texts != nullptr) text->SetText(_texts->Of(_question.title));
  Wire(_uiEventManager, button, this, &SupportQuestionTitleController::OnClick);
}

void SupportQuestionTitleController::OnClick() {
  if (SupportPopupController* popup = PopupOf(*this)) popup->OnQuestionTitleClicked(_question);
}

void SupportLinkController::Inject(di::Injector& in) {
  in.Arg(_link);
  in.Optional(_texts).Optional(_uiEventManager);
}

void SupportLinkController::Start() {
  if (linkText != nullptr && _texts != nullptr) linkText->SetText(_texts->Of(_link.text));
  Wire(_uiEventManager, linkButton, this, &SupportLinkController::OnClick);
}

void SupportLinkController::OnClick() {
  // The address goes through the same lookup as the texts, so it can differ by language. Unlike
  // the labels, it falls back to the default address when the text service is missing, so the link
  // still works. An empty address opens nothing.
  const std::string address = _texts != nullptr ? _texts->Of(_link.realLink) : _link.realLink.defaultValue;
  if (!address.empty()) device::Application::OpenURL(address);
}

void SupportImageController::Inject(di::Injector& in) {
  in.Arg(_image);
  in.Optional(_texts);
}

void SupportImageController::Start() {
  if (image != nullptr) image->sprite = _image.image;
  if (captionText != nullptr && _texts != nullptr) captionText->SetText(_texts->Of(_image.caption));
  // Replaces the template's 400 by 300 frame with the size given in the content.
  if (rect != nullptr) rect->sizeDelta = _image.size;
}

void SupportQuestionController::Inject(di::Injector& in) {
  in.Arg(_question);
  in.Optional(_texts).Optional(_linkFactory).Optional(_imageFactory);
}

void SupportQuestionController::Start() {
  if (_texts != nullptr) {
    if (title != nullptr) title->SetText(_texts->Of(_question.title));
    if (body != nullptr) body->SetText(_texts->Of(_question.body));
  }
  // Links and pictures go into separate containers in the order the content lists them, so links
  // stay together however many pictures there are.
  if (_linkFactory != nullptr)
    for (const SupportLink& link : _question.links) Under(*_linkFactory->Create(link), linksContainer);
  if (_imageFactory != nullptr)
    for (const SupportImage& picture : _question.images) Under(*_imageFactory->Create(picture), imagesContainer);
  // customField is a template path. One that is not registered is skipped, and the rest of the
  // question still shows.
  if (!_question.customField.empty() && engine::Resources::HasTemplate(_question.customField))
    engine::Resources::Instantiate(_question.customField, customFieldContainer);
}

// The e-mail section.

void EmailSectionController::Inject(di::Injector& in) { in.Optional(_uiEventManager).Optional(_logicUtility); }

void EmailSectionController::Awake() {
  Wire(_uiEventManager, yesButton, this, &EmailSectionController::OnYes);
  Wire(_uiEventManager, noButton, this, &EmailSectionController::OnNo);
  Wire(_uiEventManager, emailButton, this, &EmailSectionController::OnEmail);
}

// The popup switches this section on for a question and off for the lists, so each newly opened
// question starts again at yes or no, whatever was pressed before.
void EmailSectionController::OnEnable() { ShowOnly(twoButtonMode); }

// At most one panel stays active. If `panel` is null no existing mode equals it, and they are all
// hidden.
void EmailSectionController::ShowOnly(engine::GameObject* panel) {
  for (engine::GameObject* mode : {twoButtonMode, oneButtonMode, noButtonMode})
    if (mode != nullptr) mode->SetActive(mode == panel);
}

// The mode names count the buttons left: yes leads to the thanks, which has none, and no leads to
// the offer with the single e-mail button.
void EmailSectionController::OnYes() { ShowOnly(noButtonMode); }
void EmailSectionController::OnNo() { ShowOnly(oneButtonMode); }

void EmailSectionController::OnEmail() {
  if (_logicUtility != nullptr) _logicUtility->SendEmail("");
}

// The popup.

void SupportPopupController::Inject(di::Injector& in) {
  // The content and the three factories are required and used without a check below; the optional
  // ones are tested at each use.
  in(_content)(_categoryFactory)(_questionTitleFactory)(_questionFactory);
  in.Optional(_uiEventManager).Optional(_uiHelper).Optional(_logicUtility);
}

void SupportPopupController::Start() {
  Wire(_uiEventManager, backButton, this, &SupportPopupController::OnBackButtonClicked);
  Wire(_uiEventManager, chatButton, this, &SupportPopupController::OnChatButtonClicked);
  SetUpMainPage();
  if (emailSection != nullptr) emailSection->SetActive(false);
}

// `change` runs while the body is fully transparent, so the player does not see items being
// swapped. With the template's 0.15 s the fades take 0.3 s together. Without a canvas group the
// change happens at once, and if the popup is gone when the fade-out ends it does not happen at
// all.
template <class Change>
void SupportPopupController::FadeOutAndIn(Change change) {
  if (bodyCanvasGroup == nullptr) {
    change();
    return;
  }
  const engine::Ref<SupportPopupController> self(this);
  const float duration = fadeAnimation.Duration;
  gui::DOFade(*bodyCanvasGroup, 0.0f, duration).OnComplete([self, change, duration] {
    SupportPopupController* popup = self.Get();
    if (popup == nullptr) return;
    change();
    gui::DOFade(*popup->bodyCanvasGroup, 1.0f, duration);
  });
}

void SupportPopupController::ClearItems() {
  if (itemsParent == nullptr) return;
  // Runs from the end because detaching shortens the list. With three children it takes 2, 1, 0;
  // going forward, removing child 0 would move child 1 into its place and the loop would step over
  // it.
  for (int i = itemsParent->ChildCount() - 1; i >= 0; --i) {
    engine::GameObject& item = itemsParent->GetChild(i)->gameObject();
    // Out of the list at once, so the new page lays out alone; destroyed at the frame's end.
    item.transform().SetParent(nullptr, false);
    engine::Destroy(item);
  }
}

void SupportPopupController::SetUpMainPage() {
  // Set before SetupQuestionUi, which reads the mode to decide whether the e-mail section shows.
  _supportPopupMode = SupportPopupMode::Categories;
  SetupQuestionUi(false);
  ClearItems();
  CreateCategories();
}

void SupportPopupController::CreateCategories() {
  for (const SupportCategory& category : _content->supportCategories) {
    SupportCategoryController* view = _categoryFactory->Create(category);
    if (itemsParent == nullptr) continue;
    if (_uiHelper != nullptr) _uiHelper->SetItemParent(view->transform(), *itemsParent);
    else Under(*view, itemsParent);
  }
}

void SupportPopupController::OnCategoryClicked(const SupportCategory& category) {
  const engine::Ref<SupportPopupController> self(this);
  // The category is copied into the callback. The reference belongs to the clicked item or to
  // _savedCategory, and the callback may run a whole fade later, when that object may have gone or
  // changed.
  FadeOutAndIn([self, category] {
    if (SupportPopupController* popup = self.Get()) popup->CreateQuestionTitles(category);
  });
}

void SupportPopupController::CreateQuestionTitles(const SupportCategory& category) {
  ClearItems();
  _supportPopupMode = SupportPopupMode::QuestionTitles;
  // Kept so that Back from a question can rebuild this same list of titles.
  _savedCategory = category;
  SetupQuestionUi(false);
  for (const SupportQuestion& question : category.supportQuestions) Under(*_questionTitleFactory->Create(question), itemsParent);
}

void SupportPopupController::OnQuestionTitleClicked(const SupportQuestion& question) {
  const engine::Ref<SupportPopupController> self(this);
  // Copied for the same reason as the category: the title view that owns the question is removed
  // by the change itself.
  FadeOutAndIn([self, question] {
    if (SupportPopupController* popup = self.Get()) popup->CreateQuestion(question);
  });
}

void SupportPopupController::CreateQuestion(const SupportQuestion& question) {
  // The mode goes first here too; otherwise the e-mail section would stay hidden on the question
  // page.
  _supportPopupMode = SupportPopupMode::Question;
  SetupQuestionUi(true);
  ClearItems();
  Under(*_questionFactory->Create(question), itemsParent);
}

void SupportPopupController::SetupQuestionUi(bool goingToQuestionMode) {
  // The scrollbar also moves by half the change. With -320 its height goes from 1100 to 780 and
  // its y from 20 to 180; +320 undoes both exactly.
  const auto resize = [this](float change) {
    for (gui::RectTransform* rect : {viewPortRect, verticalScrollbarRect})
      if (rect != nullptr) rect->sizeDelta.y += change;
    if (verticalScrollbarRect != nullptr) verticalScrollbarRect->anchoredPosition.y -= change / 2;
  };
  // The sizes are changed by adding, not set outright, so the flag must follow them. Moving
  // between the two list pages while the flag is false takes neither branch and leaves the sizes
  // alone.
  if (goingToQuestionMode && !_isViewPortSmall) {
    resize(-viewPortHeightChange);
    _isViewPortSmall = true;
  } else if (_isViewPortSmall) {
    resize(viewPortHeightChange);
    _isViewPortSmall = false;
  }
  if (emailSection != nullptr) emailSection->SetActive(_supportPopupMode == SupportPopupMode::Question);
}

// Steps back one page at a time: a question returns to its category's titles, the titles return to
// the categories, and the categories close the popup.
void SupportPopupController::OnBackButtonClicked() {
  switch (_supportPopupMode) {
    case SupportPopupMode::Categories: ClosePopup(); return;
    case SupportPopupMode::QuestionTitles: {
      const engine::Ref<SupportPopupController> self(this);
      FadeOutAndIn([self] {
        if (SupportPopupController* popup = self.Get()) popup->SetUpMainPage();
      });
      return;
    }
    // Goes through the same path as a click on the category, so the fade and the rebuilding of the
    // titles are shared.
    case SupportPopupMode::Question: OnCategoryClicked(_savedCategory); return;
    case SupportPopupMode::None: throw std::logic_error(BackModeError);
  }
  // Reached for a value outside the enum, since each case above returns or throws.
  throw std::out_of_range("supportPopupMode");
}

void SupportPopupController::OnChatButtonClicked() {
  if (_logicUtility != nullptr) _logicUtility->SendEmail("");
}

void SupportPopups::Inject(di::Injector& in) { in(_factory); }

void SupportPopups::ShowSupportPopup() { _factory->Create(); }

// Templates.

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float ListWidth = 760;

gui::Text& Localized(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key,
                     const char* english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

// The fitter sets the height from the children, so the height passed in is a starting value: the
// question's containers start at 10 and grow as views are added.
GameObject& Column(GameObject& parent, const char* name, Vector2 size, Vector2 at, float spacing) {
  GameObject& column = Child(parent, name);
  Place(column, size, at);
  auto& layout = column.AddComponent<gui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = gui::TextAnchor::UpperCenter;
  column.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  return column;
}

// TItem must have `button` and `text` fields. The button sits on the root, so the whole row can be
// pressed.
template <class TItem>
void Row(GameObject& root, const char* sprite, Color textColor) {
  Place(root, {ListWidth, 110});
  Picture(root, sprite, Color::White(), true);
  auto& item = root.AddComponent<TItem>();
  item.button = &root.AddComponent<gui::Button>();
  item.text = &Label(root, "Text", 36, {ListWidth - 60, 100}, {}, textColor);
}

void Popup(GameObject& root) {
  ui::BuildTitledPopupFrame(root, "support.title", "Help");
  auto& popup = root.AddComponent<SupportPopupController>();
  // The amount SetupQuestionUi takes off the list's height to make room for the e-mail section.
  popup.viewPortHeightChange = 320;
  popup.fadeAnimation.Duration = 0.15f;
  auto& panelRect = gui::RectTransform::Of(root.transform().Find("Panel")->gameObject());
  panelRect.sizeDelta = {880, 1500};
  GameObject& panel = panelRect.gameObject();
  if (engine::Transform* title = panel.transform().Find("Title")) gui::RectTransform::Of(title->gameObject()).anchoredPosition = {0, 660};

  GameObject& view = Child(panel, "Items");
  popup.viewPortRect = &Place(view, {800, 1100}, {0, 20});
  view.AddComponent<gui::RectMask2D>();
  popup.bodyCanvasGroup = &view.AddComponent<gui::CanvasGroup>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = popup.viewPortRect;
  GameObject& list = Column(view, "Content", {800, 1100}, {}, 16);
  auto& listRect = gui::RectTransform::Of(list);
  // Anchored and pivoted at the top centre, so the list grows downwards as items are added and its
  // first item stays at the top.
  listRect.anchorMin = listRect.anchorMax = listRect.pivot = {0.5f, 1.0f};
  scroll.content = &listRect;
  popup.itemsParent = &list.transform();
  GameObject& bar = Child(panel, "Scrollbar");
  popup.verticalScrollbarRect = &Place(bar, {12, 1100}, {410, 20});
  Picture(bar, "white", Color{0, 0, 0, 0.15f});

  GameObject& section = Child(panel, "EmailSection");
  Place(section, {800, 280}, {0, -540});
  auto& email = section.AddComponent<EmailSectionController>();
  GameObject& two = Child(section, "TwoButtonMode");
  Place(two, {800, 280});
  Localized(two, "Question", 36, {760, 60}, {0, 80}, "support.helped", "Did this answer help you?");
  email.yesButton = &PressButton(two, "YesButton", "button_green", {240, 96}, {-150, -30});
  Localized(email.yesButton->gameObject(), "Label", 36, {240, 96}, {}, "support.yes", "Yes", Color::White());
  email.noButton = &PressButton(two, "NoButton", "button_red", {240, 96}, {150, -30});
  Localized(email.noButton->gameObject(), "Label", 36, {240, 96}, {}, "support.no", "No", Color::White());
  email.twoButtonMode = &two;
  GameObject& one = Child(section, "OneButtonMode");
  Place(one, {800, 280});
  Localized(one, "Offer", 34, {760, 60}, {0, 80}, "support.writeToUs", "Sorry! Write to us and we will help.");
  email.emailButton = &PressButton(one, "EmailButton", "button_blue", {320, 96}, {0, -30});
  Localized(email.emailButton->gameObject(), "Label", 36, {320, 96}, {}, "support.email", "E-mail us", Color::White());
  // This panel and the thanks start hidden and the yes/no panel does not, which matches what
  // OnEnable selects.
  email.oneButtonMode = &Hidden(one);
  GameObject& none = Child(section, "NoButtonMode");
  Place(none, {800, 280});
  Localized(none, "Thanks", 36, {760, 60}, {0, 40}, "support.thanks", "Glad we could help!");
  email.noButtonMode = &Hidden(none);
  popup.emailSection = &section;

  popup.backButton = &PressButton(panel, "BackButton", "button_grey", {240, 96}, {-200, -690});
  Localized(popup.backButton->gameObject(), "Label", 36, {240, 96}, {}, "support.back", "Back", Color::White());
  popup.chatButton = &PressButton(panel, "ChatButton", "button_blue", {300, 96}, {180, -690});
  Localized(popup.chatButton->gameObject(), "Label", 36, {300, 96}, {}, "support.contact", "Contact us", Color::White());
}

// The layout group stacks the children in the order they are created, so that order is the order
// on the page: title, body, links, pictures, custom field. The positions passed to the labels are
// therefore left at zero.
void Question(GameObject& root) {
  Place(root, {ListWidth, 700});
  auto& question = root.AddComponent<SupportQuestionController>();
  auto& column = root.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = 16;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  root.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  question.title = &Label(root, "Title", 42, {ListWidth, 110}, {});
  question.body = &Label(root, "Body", 34, {ListWidth, 300}, {});
  question.linksContainer = &Column(root, "Links", {ListWidth, 10}, {}, 10).transform();
  question.imagesContainer = &Column(root, "Images", {ListWidth, 10}, {}, 10).transform();
  question.customFieldContainer = &Column(root, "CustomField", {ListWidth, 10}, {}, 0).transform();
}

void Link(GameObject& root) {
  Place(root, {ListWidth, 80});
  auto& link = root.AddComponent<SupportLinkController>();
  link.linkButton = &root.AddComponent<gui::Button>();
  Picture(root, "panel_light", Color::White(), true);
  link.linkText = &Label(root, "Text", 32, {ListWidth - 40, 70}, {}, Color::FromHex("#1F6FC5"));
}

void Image(GameObject& root) {
  Place(root, {ListWidth, 360});
  auto& picture = root.AddComponent<SupportImageController>();
  // The picture has a child of its own, so resizing it to the content's size leaves the root and
  // the caption where they are.
  GameObject& frame = Child(root, "Picture");
  picture.rect = &Place(frame, {400, 300}, {0, 20});
  picture.image = &Picture(frame, "white");
  picture.image->preserveAspect = true;
  picture.captionText = &Label(root, "Caption", 28, {ListWidth, 40}, {0, -160});
}

// Skips an empty path and leaves an already registered template in place, so a second call changes
// nothing.
void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void RegisterSupportPopupTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.supportPopup, Popup, "SupportPopup");
  // A builder receives just the root, so lambdas supply the item type, sprite and text colour that
  // Row needs.
  Register(prefabs.supportCategory, [](GameObject& root) { Row<SupportCategoryController>(root, "button_blue", Color::White()); }, "SupportCategory");
  Register(prefabs.supportQuestionTitle, [](GameObject& root) { Row<SupportQuestionTitleController>(root, "panel_light", Ink); },
           "SupportQuestionTitle");
  Register(prefabs.supportQuestion, Question, "SupportQuestion");
  Register(prefabs.supportLink, Link, "SupportLink");
  Register(prefabs.supportImage, Image, "SupportImage");
}

}  // namespace tilvane::meta
