// A short full-screen cover that fades in, stays and fades out; it hides a change of language.
#pragma once
#include <string_view>

#include "app/states/TempSplashConfig.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class CanvasGroup;
}

namespace tilvane::app {

class TempSplashController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<TempSplashController*, TempSplashConfig> {};

  // Where the cover's template is registered until the catalogue of interface templates names it.
  static constexpr const char* TemplatePath = "UI/TempSplash";
  // The cover's template, built from widgets (once; registering again does nothing).
  static void RegisterTemplate(std::string_view path = TemplatePath);

  void Inject(di::Injector& in) { in.Arg(_tempSplashConfig); }

  // Set by the template.
  gui::CanvasGroup* splashCanvasGroup = nullptr;

 protected:
  void Awake() override;

 private:
  void OnFadedIn();
  void OnFadedOut();

  TempSplashConfig _tempSplashConfig;
};

}  // namespace tilvane::app
