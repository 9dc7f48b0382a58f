/*
 * Builds the list of language entries and carries a choice back out. The popup's Start makes the
 * entries through their factory and gives each one a callback to its own OnLocaleChanged. A click
 * hands the locale code and that callback to the localization manager; when the callback runs, the
 * popup's action goes first and ClosePopup last.
 */
#include "ui/settings/LocaleSelectionPopupController.h"

#include <algorithm>

#include "app/services/Utils.h"
#include "app/text/LocalizationManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void LocaleSelectionEntryController::Inject(di::Injector& in) {
  in.Arg(_onComplete).Arg(_locale);
  in(_localizationManager)(_uiEventManager).Optional(_stringDatabase);
  const app::Locale* selected = _stringDatabase ? _stringDatabase->SelectedLocale() : nullptr;
  // Compared by name and settled once here, so the mark does not follow later locale changes.
  // Without a string database or a selected locale no entry is current and each stays clickable.
  _isCurrent = selected != nullptr && selected->name == _locale.name;
  if (nameText) nameText->SetText(_locale.name);
  if (button) button->interactable = !_isCurrent;
  if (selectedBackground) selectedBackground->SetActive(_isCurrent);
  if (tick) tick->SetActive(_isCurrent);
  if (notSelectedBackground) notSelectedBackground->SetActive(!_isCurrent);
  _uiEventManager->SetButtonListener(button, [this] { OnClick(); }, true, 0.5f);
}

void LocaleSelectionEntryController::OnClick() {
  if (_isCurrent) return;
  _localizationManager->SetLocale(_locale.code, _onComplete);
}

void LocaleSelectionPopupController::Inject(di::Injector& in) {
  in.Arg(_onLocaleChanged);
  in(_entryFactory).Optional(_stringDatabase);
}

// Made here rather than in Inject: the entries are views made by a factory of their own, which must not
// run inside the making of this popup.
void LocaleSelectionPopupController::Start() { CreateEntries(); }

void LocaleSelectionPopupController::CreateEntries() {
  if (_stringDatabase == nullptr) return;
  for (const app::Locale& locale : _stringDatabase->AvailableLocales()) {
    if (std::find(ignoringLanguages.begin(), ignoringLanguages.end(), locale.code) != ignoringLanguages.end()) continue;
    LocaleSelectionEntryController* entry = _entryFactory->Create([this] { OnLocaleChanged(); }, locale);
    if (entry == nullptr) continue;
    if (localesContainer != nullptr) app::Utils::ChangeItemParent(entry->transform(), *localesContainer);
    entry->transform().SetLocalScale(engine::Vector3::One());
    _entries.push_back(entry);
  }
  // Armed only after the list is filled; without a string database it stays at -1 and Update does
  // nothing.
  _framesUntilScroll = ScrollToTopFrames;
}

void LocaleSelectionPopupController::Update() {
  if (_framesUntilScroll < 0) return;
  // Tests the old value, then decrements: the calls see 3, 2, 1 and 0, so the fourth one scrolls
  // and leaves -1, which stops the countdown.
  if (_framesUntilScroll-- == 0 && scrollRect != nullptr) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void LocaleSelectionPopupController::OnLocaleChanged() {
  if (_onLocaleChanged) _onLocaleChanged();
  ClosePopup();
}

}  // namespace tilvane::ui
