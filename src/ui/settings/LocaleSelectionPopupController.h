// The language popup: one entry per available locale, in the string database's order, except the codes of
// `ignoringLanguages`; the current locale's entry is marked and not clickable. Choosing another locale
// changes it (behind the locale cover), then runs the popup's action (from the settings tab: close the
// settings popup) and closes this popup. The entries are made when the popup starts; the list scrolls to its
// top three frames later.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/text/StringDatabase.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class LocalizationManager;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class ScrollRect;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class LocaleSelectionEntryController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LocaleSelectionEntryController*, std::function<void()>, app::Locale> {};

  gui::Text* nameText = nullptr;
  gui::Button* button = nullptr;
  engine::GameObject* notSelectedBackground = nullptr;
  engine::GameObject* selectedBackground = nullptr;
  engine::GameObject* tick = nullptr;

  void Inject(di::Injector& in) override;
  const app::Locale& Locale() const { return _locale; }
  bool IsCurrent() const { return _isCurrent; }
  void OnClick();

 private:
  std::function<void()> _onComplete;
  app::Locale _locale;
  app::LocalizationManager* _localizationManager = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  bool _isCurrent = false;
};

class LocaleSelectionPopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LocaleSelectionPopupController*, std::function<void()>> {};
  static constexpr int ScrollToTopFrames = 3;

  engine::Transform* localesContainer = nullptr;
  gui::ScrollRect* scrollRect = nullptr;
  std::vector<std::string> ignoringLanguages;

  void Inject(di::Injector& in) override;
  const std::vector<LocaleSelectionEntryController*>& Entries() const { return _entries; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void Update() override;

 private:
  void CreateEntries();
  void OnLocaleChanged();

  std::function<void()> _onLocaleChanged;
  LocaleSelectionEntryController::Factory* _entryFactory = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
  std::vector<LocaleSelectionEntryController*> _entries;
  int _framesUntilScroll = -1;
};

}  // namespace tilvane::ui
