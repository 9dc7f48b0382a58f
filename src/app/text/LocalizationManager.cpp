/*
 * Selects the locale in the string database first and raises the cover afterwards, so the caller's
 * action already reads the new texts. ChangeLocale only turns the language into a locale code and
 * goes on through SetLocale.
 */
#include "app/text/LocalizationManager.h"

#include "app/services/IsolateModeManager.h"
#include "app/text/ILocaleCover.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void LocalizationManager::Inject(di::Injector& in) {
  in(_stringDatabase);
  in.Optional(_tempSplashFactory).Optional(_isolateModeManager);
}

// The isolate mode decides which texts some screens show, so it is settled before any text is asked for.
void LocalizationManager::Initialize() {
  if (_isolateModeManager) _isolateModeManager->IsIOSIsolateModeActive();
}

void LocalizationManager::ChangeLocale(Language locale, std::function<void()> onLocaleChanged) {
  SetLocale(CustomLocalizedStringLanguageExtension::ToLocaleCode(locale), std::move(onLocaleChanged));
}

void LocalizationManager::SetLocale(std::string_view localeCode, std::function<void()> onLocaleChanged) {
  // The result is not looked at: a code no locale has still shows the cover and runs the action.
  _stringDatabase->SelectLocale(localeCode);
  if (_tempSplashFactory == nullptr) {
    if (onLocaleChanged) onLocaleChanged();
    return;
  }
  LocaleCoverRequest request;
  request.fadeInDuration = CoverSeconds;
  request.stayDuration = CoverSeconds;
  request.fadeOutDuration = CoverSeconds;
  // Tied to the end of the fade-in, 0.5 s into a cover that lasts 1.5 s in all.
  request.onFadeInComplete = std::move(onLocaleChanged);
  _tempSplashFactory->Create(std::move(request));
}

}  // namespace tilvane::app
