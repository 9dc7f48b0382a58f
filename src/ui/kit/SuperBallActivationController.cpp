/*
 * Runs a short scene in three stages: flight, arrival, farewell. Awake hides what must appear
 * later, the first Update starts the flight, its completion calls OnArrived, and only then does
 * OnContinue accept a tap. The flags _flying, _arrived and _continued let the flight start once
 * and the farewell run once. RegisterSuperBallActivationCanvas builds the object tree in code and
 * fills the controller's fields with it.
 */
#include "ui/kit/SuperBallActivationController.h"

#include "app/audio/UiSfxManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/BezierCurve.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

namespace {

// Changes the alpha alone, so the colour chosen in the template survives the later fade in.
void SetAlpha(gui::Text* text, float alpha) {
  if (!text) return;
  engine::Color color = text->color;
  color.a = alpha;
  text->color = color;
}

engine::Vector3 PositionOf(const engine::Transform* point, engine::Vector3 fallback) {
  return point ? point->Position() : fallback;
}

}  // namespace

void SuperBallActivationController::Inject(di::Injector& in) { in.Optional(_uiEventManager).Optional(_sfx); }

// Sets the starting look that OnArrived undoes. VFX and uiShiny are not touched here, so a
// template has to leave those two inactive itself.
void SuperBallActivationController::Awake() {
  if (continueButton) continueButton->interactable = false;
  if (trail) trail->SetActive(false);
  if (title) title->SetLocalScale({0, 0, 0});
  SetAlpha(continueText, 0.0f);
  SetAlpha(descriptionText, 0.0f);
}

void SuperBallActivationController::Start() {
  if (continueButton) {
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(continueButton, [this] { OnContinue(); }, true, 0.5f);
    else
      continueButton->onClick.Add([this] { OnContinue(); });
  }
}

void SuperBallActivationController::Update() {
  // The flight starts on the first frame, once the canvas is laid out and its points have their places.
  if (_flying) return;
  // Set before any other work, so later frames return early even when there is no ball to fly.
  _flying = true;
  gui::Canvas::ForceUpdateCanvases();
  // Without a ball there is no tween to wait for; arriving at once still enables the continue
  // button, the way out of the canvas.
  if (!superBall) {
    OnArrived();
    return;
  }
  // A missing start marker means the ball's own place, and a missing middle marker means the
  // start. With neither, the ball stays put but the arrival still comes after the full duration.
  const engine::Vector3 from = PositionOf(startPosition, superBall->Position());
  const engine::Vector3 to = PositionOf(middleScreenPosition, from);
  const BezierCurve curve(from, to, BezierCurve::GetPerpendicularControlPoint(from, to, ControlPointOffset));
  if (trail) trail->SetActive(true);
  superBall->SetPosition(from);
  engine::Transform* ball = superBall;
  const auto& c = curveAnimationConfig;
  // The tween runs through points sampled from the Bezier curve, joined by a Catmull-Rom spline,
  // which passes through its points and so keeps the bend smooth.
  tween::Path<engine::Vector3>([ball] { return ball->Position(); }, [ball](engine::Vector3 p) { ball->SetPosition(p); },
                               curve.GetPointsOnCurve(CurvePoints), c.Duration, tween::PathType::CatmullRom, PathResolution)
      .SetEase(c.Easing)
      .SetTarget(ball)
      .OnComplete([this, alive = std::weak_ptr<bool>(_alive)] {
        // The token is tested before `this` is used: it is expired once the controller is gone,
        // and false from OnDestroy on.
        if (auto token = alive.lock(); token && *token) OnArrived();
      });
  // Degree serves as the scale the ball grows to; OnContinue brings it back to 1.
  gui::DOScale(*ball, c.Degree, c.Duration).SetTarget(ball);
}

void SuperBallActivationController::OnArrived() {
  _arrived = true;
  const auto& c = curveAnimationConfig;
  if (VFX) VFX->SetActive(true);
  if (title) gui::DOScale(*title, 1.0f, c.Duration).SetTarget(title);
  for (gui::Text* text : {continueText, descriptionText})
    if (text) gui::DOFade(*text, 1.0f, revealDuration).SetDelay(c.Delay).SetTarget(text);
  if (uiShiny) uiShiny->SetActive(true);
  if (continueButton) continueButton->interactable = true;
}

void SuperBallActivationController::OnContinue() {
  // OnContinue is public, so a disabled button alone would not hold back an early or repeated
  // call.
  if (_continued || !_arrived) return;
  _continued = true;
  if (_sfx) _sfx->PlayGrantRewardsSfx();
  if (VFX) VFX->SetActive(false);
  if (continueButton) continueButton->interactable = false;
  const auto& c = curveAnimationConfig;
  // The farewell flight needs both the ball and its goal; the fade and the removal below go ahead
  // without them.
  if (superBall && playButtonPosition) {
    gui::DOMove(*superBall, playButtonPosition->Position(), c.Duration).SetEase(c.Easing).SetTarget(superBall);
    gui::DOScale(*superBall, 1.0f, c.Duration).SetTarget(superBall);
  }
  // The removal runs later, when the object may already have been destroyed by someone else, so it
  // keeps a Ref and asks it again instead of holding a raw pointer.
  engine::Ref<engine::GameObject> self(gameObject());
  auto remove = [self] {
    if (engine::GameObject* object = self.Get()) engine::Destroy(*object);
  };
  if (canvasGroup) {
    gui::DOFade(*canvasGroup, 0.0f, revealDuration).SetDelay(c.Delay).SetTarget(canvasGroup).OnComplete(remove);
  } else {
    // With no group to fade, a timer of the same total length, delay plus reveal, still removes
    // the canvas.
    tween::DelayedCall(c.Delay + revealDuration, remove);
  }
}

void SuperBallActivationController::OnDestroy() {
  // The tweens go with their targets; the arrival must not touch a canvas that has gone.
  *_alive = false;
}

void RegisterSuperBallActivationCanvas(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    using engine::Color;
    using engine::GameObject;
    root.AddComponent<gui::RectTransform>();
    // Above the titled popups, whose canvases sort at 500.
    root.AddComponent<gui::Canvas>().sortingOrder = 600;
    root.AddComponent<gui::CanvasScaler>();
    auto& canvas = root.AddComponent<SuperBallActivationController>();
    canvas.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
    GameObject& shade = Child(root, "Shade");
    shade.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(shade, "white", Color{0, 0, 0, 0.7f}, true);
    GameObject& titleObject = Child(root, "Title");
    Place(titleObject, {700, 100}, {0, 380});
    Label(titleObject, "Text", 64, {700, 100}, {}, Color{1.0f, 0.85f, 0.3f, 1.0f}).SetText("Super ball!");
    // The controller scales the title's parent object, and the label beneath it grows along.
    canvas.title = &titleObject.transform();
    canvas.descriptionText = &Label(root, "Description", 36, {640, 160}, {0, -220}, Color::White());
    canvas.descriptionText->SetText("Your streak earned the super ball: every rainbow in your levels is a super rainbow now.");
    // Makes a marker without a picture; the controller reads only its position.
    auto point = [&root](const char* name, engine::Vector2 at) {
      GameObject& marker = Child(root, name);
      Place(marker, {10, 10}, at);
      return &marker.transform();
    };
    // The same place as the ball's own below, so the ball does not jump when the flight begins.
    // The middle marker likewise shares {0, 80} with the VFX, which therefore shows around the
    // ball where it stops.
    canvas.startPosition = point("StartPosition", {-420, -700});
    canvas.middleScreenPosition = point("MiddleScreenPosition", {0, 80});
    canvas.playButtonPosition = point("PlayButtonPosition", {0, -560});
    GameObject& vfx = Child(root, "VFX");
    Place(vfx, {420, 420}, {0, 80});
    Picture(vfx, "white", Color{1.0f, 0.9f, 0.4f, 0.25f});
    // Starts inactive because Awake does not hide it; the same holds for the shine below.
    vfx.SetActive(false);
    canvas.VFX = &vfx;
    GameObject& ball = Child(root, "SuperBall");
    Place(ball, {140, 140}, {-420, -700});
    Picture(ball, "sprites/superBallIcon");
    canvas.superBall = &ball.transform();
    // A child of the ball, so it follows the flight and grows with it. It can be left active here,
    // as Awake switches it off.
    GameObject& trailObject = Child(ball, "Trail");
    Place(trailObject, {60, 60}, {-50, -50});
    Picture(trailObject, "white", Color{1.0f, 0.9f, 0.5f, 0.5f});
    canvas.trail = &trailObject;
    GameObject& shiny = Child(ball, "Shiny");
    Place(shiny, {160, 160});
    Picture(shiny, "white", Color{1, 1, 1, 0.2f});
    shiny.SetActive(false);
    canvas.uiShiny = &shiny;
    canvas.continueButton = &PressButton(root, "ContinueButton", "button_green", {380, 120}, {0, -420});
    canvas.continueText = &Label(canvas.continueButton->gameObject(), "Label", 42, {340, 100}, {}, Color::White());
    canvas.continueText->SetText("Continue");
  });
}

}  // namespace tilvane::ui
