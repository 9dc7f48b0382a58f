// The help centre: a list of categories, each with its questions, each question with its answer, links,
// pictures and an optional extra element. Under an answer the player is asked whether it helped and, if not,
// offered to write to support. Every page change fades the list out and in. Texts come from the "Support"
// string table, falling back to the content's own text. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Interfaces.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/PopupController.h"
#include "ui/settings/ISupportPopups.h"

namespace tilvane::app {
class LogicUtility;
class StringDatabase;
struct UIPrefabs;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::meta {

enum class SupportPopupMode { None = 0, Categories = 1, QuestionTitles = 2, Question = 3 };

// The text of a content entry in the chosen language.
class SupportTexts {
 public:
  static constexpr const char* Table = "Support";
  void Inject(di::Injector& in);
  std::string Of(const app::LocalizationEntry& entry) const;

 private:
  const app::StringDatabase* _strings = nullptr;
};

class SupportCategoryController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SupportCategoryController*, SupportCategory> {};
  gui::Text* text = nullptr;
  gui::Button* button = nullptr;
  void Inject(di::Injector& in) override;
  const SupportCategory& Category() const { return _category; }
  void OnClick();

 protected:
  void Start() override;

 private:
  SupportCategory _category;
  SupportTexts* _texts = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

class SupportQuestionTitleController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SupportQuestionTitleController*, SupportQuestion> {};
  gui::Text* text = nullptr;
  gui::Button* button = nullptr;
  void Inject(di::Injector& in) override;
  const SupportQuestion& Question() const { return _question; }
  void OnClick();

 protected:
  void Start() override;

 private:
  SupportQuestion _question;
  SupportTexts* _texts = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

class SupportLinkController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SupportLinkController*, SupportLink> {};
  gui::Text* linkText = nullptr;
  gui::Button* linkButton = nullptr;
  void Inject(di::Injector& in) override;
  // Opens the link's address for the chosen language with the platform's browser (web and mail only).
  void OnClick();

 protected:
  void Start() override;

 private:
  SupportLink _link;
  SupportTexts* _texts = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

class SupportImageController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SupportImageController*, SupportImage> {};
  gui::Image* image = nullptr;
  gui::Text* captionText = nullptr;
  gui::RectTransform* rect = nullptr;
  void Inject(di::Injector& in) override;

 protected:
  void Start() override;

 private:
  SupportImage _image;
  SupportTexts* _texts = nullptr;
};

class SupportQuestionController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SupportQuestionController*, SupportQuestion> {};
  gui::Text* title = nullptr;
  gui::Text* body = nullptr;
  engine::Transform* linksContainer = nullptr;
  engine::Transform* imagesContainer = nullptr;
  engine::Transform* customFieldContainer = nullptr;
  void Inject(di::Injector& in) override;

 protected:
  void Start() override;

 private:
  SupportQuestion _question;
  SupportTexts* _texts = nullptr;
  SupportLinkController::Factory* _linkFactory = nullptr;
  SupportImageController::Factory* _imageFactory = nullptr;
};

// Under an answer: did it help? Yes closes the question with thanks; no offers the support mail.
class EmailSectionController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* yesButton = nullptr;
  gui::Button* noButton = nullptr;
  gui::Button* emailButton = nullptr;
  engine::GameObject* twoButtonMode = nullptr;
  engine::GameObject* oneButtonMode = nullptr;
  engine::GameObject* noButtonMode = nullptr;
  void Inject(di::Injector& in) override;
  void OnYes();
  void OnNo();
  void OnEmail();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowOnly(engine::GameObject* panel);
  ui::UIEventManager* _uiEventManager = nullptr;
  const app::LogicUtility* _logicUtility = nullptr;
};

class SupportPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SupportPopupController*> {};
  static constexpr const char* BackModeError = "Back button shouldn't get this parameter!";

  gui::Button* backButton = nullptr;
  gui::Button* chatButton = nullptr;
  engine::Transform* itemsParent = nullptr;
  gui::CanvasGroup* bodyCanvasGroup = nullptr;
  gui::RectTransform* verticalScrollbarRect = nullptr;
  gui::RectTransform* viewPortRect = nullptr;
  float viewPortHeightChange = 0.0f;
  engine::GameObject* emailSection = nullptr;
  board::AnimationConfig fadeAnimation;

  void Inject(di::Injector& in) override;
  void OnCategoryClicked(const SupportCategory& category);
  void OnQuestionTitleClicked(const SupportQuestion& question);
  void OnBackButtonClicked();
  void OnChatButtonClicked();
  SupportPopupMode Mode() const { return _supportPopupMode; }
  bool IsViewPortSmall() const { return _isViewPortSmall; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  template <class Change>
  void FadeOutAndIn(Change change);
  void SetUpMainPage();
  void CreateCategories();
  void CreateQuestionTitles(const SupportCategory& category);
  void CreateQuestion(const SupportQuestion& question);
  void SetupQuestionUi(bool goingToQuestionMode);
  void ClearItems();

  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  const app::LogicUtility* _logicUtility = nullptr;
  const SupportQuestionsContainer* _content = nullptr;
  SupportCategoryController::Factory* _categoryFactory = nullptr;
  SupportQuestionTitleController::Factory* _questionTitleFactory = nullptr;
  SupportQuestionController::Factory* _questionFactory = nullptr;
  SupportPopupMode _supportPopupMode = SupportPopupMode::Categories;
  SupportCategory _savedCategory;
  bool _isViewPortSmall = false;
  bool _fading = false;
};

// The help centre behind the settings' help button.
class SupportPopups final : public ui::ISupportPopups {
 public:
  using Interfaces = di::Interfaces<ui::ISupportPopups>;
  void Inject(di::Injector& in);
  void ShowSupportPopup() override;

 private:
  SupportPopupController::Factory* _factory = nullptr;
};

// The popup's and its views' templates at their paths.
void RegisterSupportPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
