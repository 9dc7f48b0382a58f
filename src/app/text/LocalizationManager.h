// Switches the language: selects the locale behind a short cover screen, and runs the caller's action
// once the cover hides the screen, so the texts change out of sight.
#pragma once
#include <functional>
#include <string_view>

#include "app/config/Language.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class ILocaleCover;
class IsolateModeManager;
class StringDatabase;

class LocalizationManager : public di::IInitializable {
 public:
  static constexpr float CoverSeconds = 0.5f;

  void Inject(di::Injector& in);
  void Initialize() override;

  void ChangeLocale(Language locale, std::function<void()> onLocaleChanged);
  // Selects the first available locale with exactly this code (a code no locale has leaves the selection as
  // it is), then shows the cover. Without a cover the action runs at once.
  void SetLocale(std::string_view localeCode, std::function<void()> onLocaleChanged);

 private:
  StringDatabase* _stringDatabase = nullptr;
  ILocaleCover* _tempSplashFactory = nullptr;
  IsolateModeManager* _isolateModeManager = nullptr;
};

}  // namespace tilvane::app
