// The scene-loading screen's template: a full-screen canvas of its own with the background, the hint view,
// the loading caption and the winners' place.
#include <memory>
#include <string>

#include "app/states/SceneLoadingController.h"
#include "app/states/WinnersNamesLoadingController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::app {
namespace {

using engine::GameObject;

constexpr int LevelHints = 4;
// Hints 1 to 4 belong to levels and 5 to the mini-game. Raising LevelHints moves the mini-game's
// number up with it, and Build creates animations up to that number.
constexpr int MiniGameHint = LevelHints + 1;
constexpr float AnimationSeconds = 0.5f;

// The new object hangs under the parent's transform, so destroying the screen's root takes it
// along.
GameObject& Child(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at = {}) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return go;
}

gui::Text& Label(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  auto& text = Child(parent, name, size, at).AddComponent<gui::Text>();
  text.fontSize = 48;
  text.alignment = gui::TextAnchor::MiddleCenter;
  // Captions take no presses; the background picture is the one that catches them.
  text.raycastTarget = false;
  return text;
}

// The screen's animations have no art of their own yet: timed stand-ins with the authored names, drawn
// transparent, so the sequence and its waits are the real ones.
anim::SkeletonAnimation& TimedAnimations(GameObject& go, const char* name, const std::vector<std::string>& names) {
  auto data = std::make_shared<anim::SkeletonData>();
  data->name = name;
  data->color = engine::Color{1, 1, 1, 0};
  // The controller asks for animations by name, so every name it can play must be in this list.
  for (const std::string& animationName : names) {
    anim::AnimationData animation;
    animation.name = animationName;
    animation.duration = AnimationSeconds;
    data->animations.push_back(std::move(animation));
  }
  auto& skeleton = go.AddComponent<anim::SkeletonAnimation>();
  skeleton.color = engine::Color{1, 1, 1, 0};
  skeleton.SetSkeletonData(std::move(data));
  return skeleton;
}

void Build(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = 1000;
  root.AddComponent<gui::CanvasScaler>();
  root.AddComponent<gui::CanvasGroup>();
  // Added before the children so that its pointers can be filled in as each child is made. They
  // point into the root's own children and are not owned by the controller.
  auto& screen = root.AddComponent<SceneLoadingController>();

  // This size is the width and height that FitBackground reads: 1080 / 1920 = 0.5625, so a screen
  // of that aspect keeps the scale unchanged.
  GameObject& background = Child(root, "Background", {1080, 1920});
  auto& picture = background.AddComponent<gui::Image>();
  picture.sprite = "panel";
  picture.color = engine::Color{0.16f, 0.12f, 0.28f, 1};
  picture.raycastTarget = true;  // nothing under the screen takes a press while it is up
  screen.backgroundSkeleton = &TimedAnimations(background, "scene_loading_background",
                                               {SceneLoadingController::StartAnimation, SceneLoadingController::EndAnimation});

  GameObject& hint = Child(root, "Hint", {800, 600}, {0, 200});
  std::vector<std::string> hints;
  // Yields ten names, start_1 and end_1 up to start_5 and end_5. Both halves of a pair are needed,
  // since Close plays the end with the number that ShowHint started.
  for (int n = 1; n <= MiniGameHint; ++n) {
    hints.push_back(SceneLoadingController::HintStartPrefix + std::to_string(n));
    hints.push_back(SceneLoadingController::HintEndPrefix + std::to_string(n));
  }
  screen.hintSkeleton = &TimedAnimations(hint, "scene_loading_hints", hints);

  GameObject& caption = Child(root, "LoadingText", {900, 120}, {0, -600});
  auto& text = caption.AddComponent<gui::Text>();
  text.fontSize = 56;
  text.alignment = gui::TextAnchor::MiddleCenter;
  text.color = engine::Color{1, 1, 1, 0};  // faded in once the opening has begun
  text.raycastTarget = false;
  text.SetText("Loading...");
  screen.loadingText = &text;

  // Shares the hint's position, (0, 200). The two do not compete on a level, where Start shows a
  // hint only if no winners are showing.
  GameObject& winners = Child(root, "Winners", {900, 600}, {0, 200});
  winners.SetActive(false);
  screen.winnersContainer = &winners;
  // Has to sit on the root, because the controller's Start looks for it on its own game object.
  auto& display = root.AddComponent<WinnersNamesLoadingController>();
  display.winnersContainer = &winners;
  display.loadingMedalRaceTitleLocalizedString = "Winners of {0}";
  display.medalRaceTitleText = &Label(winners, "Title", {900, 100}, {0, 250});
  // Pointers to the display's fields, indexed by place, let one loop fill all six.
  gui::Text** names[] = {&display.firstWinnerText, &display.secondWinnerText, &display.thirdWinnerText};
  gui::Image** prizes[] = {&display.firstWinnerImage, &display.secondWinnerImage, &display.thirdWinnerImage};
  for (int place = 0; place < 3; ++place) {
    // Places the rows 150 apart, at 120, -30 and -180.
    const float y = 120.0f - 150.0f * static_cast<float>(place);
    GameObject& prize = Child(winners, "Prize", {120, 120}, {-300, y});
    *prizes[place] = &prize.AddComponent<gui::Image>();
    *names[place] = &Label(winners, "Name", {500, 100}, {80, y});
  }

  screen.hintsCount = LevelHints;
  screen.miniGameHintIndex = MiniGameHint;
  // A negative scale makes ShowHint keep the hint view's own scale; 0 would shrink it to nothing.
  screen.miniGameHintScale = -1.0f;
}

}  // namespace

// Defined here rather than with the other methods because Build has internal linkage and can be
// named only in this file.
void SceneLoadingController::RegisterTemplate(std::string_view path) {
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, Build, "SceneLoading");
}

}  // namespace tilvane::app
