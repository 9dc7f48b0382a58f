/*
 * Builds the loading screen, the map splash and the startup scene in code: small helpers make
 * rectangles, pictures and labels, and the builders assemble them and point the controllers'
 * fields at the results. RegisterShellTemplates only stores the builders under their names;
 * objects appear when a template is instantiated or the startup scene is built. It has to run
 * before that scene loads, because the scene instantiates the loading screen by its path. Sibling
 * order matters, since later children draw over earlier ones.
 */
#include "app/splash/ShellTemplates.h"

#include <exception>
#include <memory>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/services/LogHelper.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/SplashLogoController.h"
#include "app/splash/SplashLoadingController.h"
#include "app/states/SceneLoadingController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"

namespace tilvane::app {
namespace {

using engine::GameObject;
using engine::Vector2;

// The sky the secondary splash scrolls down.
constexpr engine::Color SecondarySplashSky{0.55f, 0.8f, 0.95f, 1};

// Leaves the anchors at their defaults. A caller that needs others, as for the first logo, sets
// them and the position afterwards.
gui::RectTransform& Rect(GameObject& go, Vector2 size, Vector2 at = {}) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

// Used instead of Rect, not after it, because each of them adds the object's RectTransform.
gui::RectTransform& Stretched(GameObject& go) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.StretchToParent();
  return rect;
}

gui::Image& Picture(GameObject& go, const char* sprite, engine::Color color = engine::Color::White()) {
  auto& image = go.AddComponent<gui::Image>();
  image.sprite = sprite;
  image.color = color;
  // Pictures let presses through by default, so decoration does not block what lies below; a
  // backdrop that must catch presses turns this back on through the returned reference.
  image.raycastTarget = false;
  return image;
}

gui::Text& Label(GameObject& parent, const char* name, const std::string& text, int size, Vector2 box, Vector2 at) {
  GameObject& go = Child(parent, name);
  Rect(go, box, at);
  auto& label = go.AddComponent<gui::Text>();
  label.fontSize = size;
  label.alignment = gui::TextAnchor::MiddleCenter;
  label.color = engine::Color::White();
  // A caption lies over its button's image, so it must let the press through to it.
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

// A full-screen canvas of its own, so the screen draws wherever its object lives.
gui::CanvasGroup& ScreenRoot(GameObject& root, int sortingOrder) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = sortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  // Returned so that the controller can fade everything under the root through one alpha value.
  return root.AddComponent<gui::CanvasGroup>();
}

gui::Button& PressButton(GameObject& parent, const char* name, const char* sprite, const char* caption, Vector2 at) {
  GameObject& go = Child(parent, name);
  Rect(go, {520, 160}, at);
  // Picture is not used here because it turns raycastTarget off, and the button needs its image to
  // receive the press.
  go.AddComponent<gui::Image>().sprite = sprite;
  auto& button = go.AddComponent<gui::Button>();
  Label(go, "Label", caption, 56, {520, 160}, {0, 0});
  return button;
}

BuildConfigs ReadBuildConfigs() {
  try {
    return ConfigAssets::LoadBuildConfigs();
  } catch (const std::exception& e) {
    // The screen only picks its logo from it; a broken record must not stop the game from loading.
    LogHelper::WriteError(std::string("[SplashLoadingController]: ") + e.what());
    return {};
  }
}

SplashHintConfig ReadSplashHints() {
  try {
    return ConfigAssets::Load<SplashHintConfig>();
  } catch (const std::exception& e) {
    // Without hints the screen still loads the map, which then stops on the same broken record.
    LogHelper::WriteError(std::string("[SplashLoadingController]: ") + e.what());
    return {};
  }
}

void BuildSplashLoading(GameObject& root) {
  // Order 900 places the loading screen above the map splash, which uses 800, while both are up.
  auto& group = ScreenRoot(root, 900);
  auto& screen = root.AddComponent<SplashLoadingController>();
  screen.canvasGroup = &group;
  // Both records are read when the screen is built, not when its template is registered. A failed
  // read yields a default record, so no check is needed here.
  screen.buildConfigs = ReadBuildConfigs();
  screen.hintConfig = ReadSplashHints();

  GameObject& background = Child(root, "Background");
  Stretched(background);
  // The screen covers what loads behind it: its background takes the presses meant for nothing on it.
  Picture(background, "white", engine::Color{0.18f, 0.45f, 0.62f, 1}).raycastTarget = true;

  GameObject& logo = Child(root, "Logo");
  screen.logoTransform = &Rect(logo, {900, 240}, {0, 420});
  Label(logo, "Title", "Tilvane", 120, {900, 240}, {0, 0});
  // The logo waits 0.2 seconds and scales for 0.6, so it settles 0.8 seconds after its animation
  // is started.
  screen.logoScaleAnimation = AnimationConfig{0.6f, 0.2f, tween::Ease::OutBack};

  GameObject& bar = Child(root, "Slider");
  Rect(bar, {800, 60}, {0, -420});
  Picture(bar, "bar_bg");
  auto& slider = bar.AddComponent<gui::Slider>();
  // The bar only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  GameObject& fill = Child(bar, "Fill");
  slider.fillRect = &Stretched(fill);
  Picture(fill, "bar_fill");
  screen.slider = &slider;
  screen.sliderValueText = &Label(root, "Percent", "0", 48, {400, 80}, {0, -500});
  screen.hintText = &Label(root, "Hint", "", 40, {900, 160}, {0, -650});
}

void BuildSecondarySplash(GameObject& root) {
  auto& group = ScreenRoot(root, 800);
  auto& splash = root.AddComponent<MetaSceneSplashController>();
  splash.canvasGroup = &group;
  // ScrollDown reads the duration and the ease, so the background travels for 2 seconds, slow at
  // both ends.
  splash.animationConfig = AnimationConfig{2.0f, 0.0f, tween::Ease::InOutSine};

  // The splash covers the whole screen at every shape whatever its scrolling background draws: a backdrop of
  // the screen's own size lies under it and takes the presses, so nothing of the map shows or is reached.
  GameObject& backdrop = Child(root, "Backdrop");
  Stretched(backdrop);
  Picture(backdrop, "white", SecondarySplashSky).raycastTarget = true;

  GameObject& view = Child(root, "BackgroundScrollView");
  auto& viewport = Stretched(view);
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = &viewport;
  GameObject& content = Child(view, "Content");
  auto& contentRect = content.AddComponent<gui::RectTransform>();
  // The content hangs from the viewport's top edge. Horizontal anchors 0 and 1 with a width of 0
  // make it follow the viewport's width; vertical anchors and pivot of 1 let its 5760 units extend
  // downwards. In a viewport 1920 units high, the scroll covers 5760 - 1920 = 3840 units.
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  contentRect.sizeDelta = {0, 5760};
  // A plain fill: a framed picture would show its rounded corners at the screen's edges.
  Picture(content, "white", SecondarySplashSky).raycastTarget = true;
  scroll.content = &contentRect;
  splash.backgroundScrollView = &scroll;

  // The first logo rides at the top of the background; the second greets the player at its bottom.
  GameObject& firstLogo = Child(content, "FirstLogo");
  auto& firstRect = Rect(firstLogo, {900, 240});
  firstRect.anchorMin = firstRect.anchorMax = {0.5f, 1};
  // Set after the anchors, since the offset is measured from them: the logo sits 400 units below
  // the content's top and leaves the view with it.
  firstRect.anchoredPosition = {0, -400};
  Label(firstLogo, "Title", "Tilvane", 120, {900, 240}, {0, 0});
  auto& first = firstLogo.AddComponent<SplashLogoController>();
  first.logoTransform = &firstLogo.transform();
  splash.firstLogo = &first;

  // A child of the root rather than of the content, so the buttons do not move with the scroll.
  // Awake hides this container until ShowButtons runs.
  GameObject& buttons = Child(root, "Buttons");
  Stretched(buttons);
  splash.buttonsContainer = &buttons;
  GameObject& secondLogo = Child(root, "SecondLogo");
  Rect(secondLogo, {900, 240}, {0, 300});
  Label(secondLogo, "Title", "Tilvane", 120, {900, 240}, {0, 0});
  auto& second = secondLogo.AddComponent<SplashLogoController>();
  second.logoTransform = &secondLogo.transform();
  // Set on this logo alone, whose entrance ShowButtons starts once the actions after the scroll
  // are done.
  second.hasEntranceAnimation = true;
  second.logoScaleAnimation = AnimationConfig{0.5f, 0.0f, tween::Ease::OutBack};
  splash.secondLogo = &second;
  splash.playButton = &PressButton(buttons, "PlayButton", "button_green", "Play", {0, -300});
  // The sign-in button has a container of its own inside the buttons, so two independent
  // conditions apply: it is visible only after ShowButtons, and only to a guest.
  GameObject& login = Child(buttons, "LoginButtonContainer");
  Stretched(login);
  splash.loginButtonContainer = &login;
  splash.loginButton = &PressButton(login, "LoginButton", "button_blue", "Sign in", {0, -500});

  // Added last so that it draws over the logos and buttons. It is built active, and Awake switches
  // it off until an action asks for it.
  GameObject& overlay = Child(root, "BlackOverlay");
  Stretched(overlay);
  splash.blackOverlay = &Picture(overlay, "white", engine::Color{0, 0, 0, 1});
}

void BuildStartupScene(engine::Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  // Looks the template up by path, so it must be registered by the time this scene is built.
  engine::Resources::Instantiate(SplashLoadingTemplate);
}

// A path that already has a template keeps it, so repeated calls are harmless and a template
// registered earlier under the same path wins.
void Register(const char* path, engine::Resources::Builder builder, const char* name) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void RegisterShellTemplates() {
  Register(SplashLoadingTemplate, BuildSplashLoading, "SplashLoading");
  SceneLoadingController::RegisterTemplate(SceneLoadingTemplate);
  Register(SecondarySplashTemplate, BuildSecondarySplash, "SecondarySplash");
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  // The same rule holds for the scene: one already registered under this name is kept.
  if (!scenes.HasScene(StartupSceneName)) scenes.RegisterScene(StartupSceneName, BuildStartupScene);
}

}  // namespace tilvane::app
