/*
 * Plays the hand-over of one mission reward as a chain of tweens and grants it. The phase field
 * keeps the chain in order: GiveReward and PrepareAsNextReward start only from Idle. An item goes
 * through Bursting, Flying and Shown, waits for a tap on the page button, then leaves towards the
 * play button, is granted and destroyed; a chest opens its own page and is granted through that
 * page's callback. PrepareAsNextReward instead flies the reward in to its place and returns to
 * Idle, ready for a later GiveReward. These routes end in Finish, which runs the caller's
 * callback.
 */
#include "ui/kit/NewMissionRewardItemController.h"

#include <utility>
#include <vector>

#include "app/audio/UiSfxManager.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/RewardManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Graphic.h"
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

constexpr const char* LiveEventsTable = "LiveEvents";

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The reward only shows: taps go through it to the screen's button behind.
void ClearRaycasts(engine::GameObject& root) {
  for (gui::Graphic* graphic : root.GetComponentsInChildren<gui::Graphic>(true)) graphic->raycastTarget = false;
}

}  // namespace

const char* NewMissionRewardItemController::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Idle: return "idle";
    case Phase::Bursting: return "bursting";
    case Phase::Flying: return "flying";
    case Phase::Shown: return "shown";
    case Phase::Leaving: return "leaving";
    case Phase::Entering: return "entering";
    case Phase::Opened: return "opened";
    case Phase::Done: return "done";
  }
  return "idle";
}

void NewMissionRewardItemController::Inject(di::Injector& in) {
  in.Arg(_data)
      .OptionalWithId(ResourceItemController::NewMissionId, _rewardItemFactory)
      .Optional(_rewardChestFactory)
      .Optional(_uiEventManager)
      .Optional(_uiSfxManager)
      .Optional(_rewardManager)
      .Optional(_strings);
  SetupView();
}

// The item's own view is made once the reward is in place: a view made while the factory still injects
// this reward's objects would be injected again without its arguments.
void NewMissionRewardItemController::Start() {
  const app::NewMissionReward& reward = _data.rewardData;
  if (!reward.isChest && _rewardItemFactory && rewardItemParent) {
    if (ResourceItemController* item = _rewardItemFactory->Create(reward.reward.ResourceType, reward.reward.Count, false)) {
      item->transform().SetParent(&rewardItemParent->transform(), false);
      item->transform().SetLocalPosition({});
      ClearRaycasts(item->gameObject());
    }
  }
}

void NewMissionRewardItemController::SetupView() {
  if (titleText) titleText->gameObject().SetActive(false);
  if (continueText) continueText->gameObject().SetActive(false);
  Show(trail, false);
  Show(firstExplosion, false);
  Show(bigExplosion, false);
  const app::NewMissionReward& reward = _data.rewardData;
  if (chestReward) {
    chestReward->gameObject().SetActive(reward.isChest);
    // An empty image name leaves the sprite the template gave the chest.
    if (reward.isChest && !reward.closedChestImage.empty()) chestReward->sprite = reward.closedChestImage;
  }
}

std::string NewMissionRewardItemController::Localized(const app::LocalizationEntry& entry) const {
  // The table is asked only when there is a database and an id; a missing translation also falls
  // through to the default text.
  if (_strings && !entry.localizationId.empty())
    if (auto text = _strings->GetLocalizedString(LiveEventsTable, app::TableEntryReference{entry.localizationId, 0})) return *text;
  return entry.defaultValue;
}

void NewMissionRewardItemController::ShowFor(engine::GameObject* effect, float seconds) {
  if (!effect) return;
  effect->SetActive(true);
  engine::Ref<engine::GameObject> shown(effect);
  tween::DelayedCall(seconds, [shown] {
    if (engine::GameObject* object = shown.Get()) object->SetActive(false);
  }).SetTarget(this);
}

void NewMissionRewardItemController::ScaleText(gui::Text* text, float to) {
  if (!text) return;
  engine::Transform& t = text->transform();
  // Growing starts from zero with the object switched on; for a target of 0 the text shrinks from
  // its present scale and its object stays active.
  if (to > 0.0f) {
    text->gameObject().SetActive(true);
    t.SetLocalScale({0, 0, 0});
  }
  gui::DOScale(t, to, TextScaleDuration).SetTarget(this);
}

// Moves the reward along a curve to the target's position as read at the call, so a target that
// moves later is not followed. A negative scale means the size stays as it is; zero or more is the
// uniform scale reached on arrival. onArrived runs after Delay plus Duration even when there is no
// target, so the chain of phases goes on.
void NewMissionRewardItemController::FlyTo(const engine::Transform* to, const engine::Transform* control, float scale,
                                           tween::Ease scaleEase, std::function<void()> onArrived) {
  engine::Transform& self = transform();
  const board::AnimationConfig& c = curveAnimationConfig;
  if (!to) {
    // Nowhere to go: it settles where it is.
    if (scale >= 0.0f) self.SetLocalScale({scale, scale, scale});
    tween::DelayedCall(c.Delay + c.Duration, std::move(onArrived)).SetTarget(this);
    return;
  }
  Show(trail, true);
  const engine::Vector3 from = self.Position();
  // Without a control point the midpoint of both ends is used: from x 0 to x 10 it is x 5, which
  // adds no sideways bend.
  const BezierCurve curve(from, to->Position(), control ? control->Position() : (from + to->Position()) * 0.5f);
  engine::Transform* moved = &self;
  tween::Path<engine::Vector3>([moved] { return moved->Position(); }, [moved](engine::Vector3 p) { moved->SetPosition(p); },
                               curve.GetPointsOnCurve(CurvePoints), c.Duration, tween::PathType::CatmullRom, PathResolution)
      .SetDelay(c.Delay)
      .SetEase(c.Easing)
      .SetTarget(this)
      .OnComplete([this, onArrived = std::move(onArrived)] {
        Show(trail, false);
        onArrived();
      });
  if (scale >= 0.0f) gui::DOScale(self, scale, c.Duration).SetDelay(c.Delay).SetEase(scaleEase).SetTarget(this);
}

void NewMissionRewardItemController::ScaleUpRewardItem(std::function<void()> onComplete, engine::Vector3 baseScale) {
  const board::AnimationConfig& a = rewardScaleUpAnimation;
  // With a base scale of 1 and a Degree of 1.5 the goal is 1.5; the first tween goes to 1.5 times
  // Overshoot and the second settles at 1.5.
  const engine::Vector3 goal = baseScale * a.Degree;
  engine::Transform& self = transform();
  tween::Sequence grow = tween::NewSequence();
  grow.Append(gui::DOScale(self, goal * Overshoot, a.Duration).SetDelay(a.Delay).SetEase(a.Easing));
  grow.Append(gui::DOScale(self, goal, SettleDuration));
  grow.SetTarget(this).OnComplete(std::move(onComplete));
}

void NewMissionRewardItemController::GiveReward(std::function<void()> onComplete) {
  if (_phase != Phase::Idle) return;
  _onComplete = std::move(onComplete);
  if (_data.rewardData.isChest)
    GiveChest();
  else
    GiveItem();
}

void NewMissionRewardItemController::GiveChest() {
  // The phase has to leave Idle before granted can run: Finish keeps Idle as it is, and a second
  // GiveReward would then get through and grant the chest again.
  _phase = Phase::Opened;
  const app::NewMissionReward& chest = _data.rewardData;
  // The items are granted when the page has gone, even if this bar went first: the step is already seen.
  economy::RewardManager* rewards = _rewardManager;
  engine::Ref<NewMissionRewardItemController> self(this);
  auto granted = [rewards, items = chest.chestRewards, self] {
    if (rewards) rewards->GrantNewMissionRewards(items);
    if (NewMissionRewardItemController* alive = self.Get()) alive->Finish();
  };
  if (!_rewardChestFactory) {
    granted();
    return;
  }
  // The page receives a copy of granted, so the local one can still be called below when the
  // factory returns nothing.
  ChestRewardPageData page{granted, chest.chestRewards, chest.closedChestImage, chest.openedChestImage};
  if (!_rewardChestFactory->Create(std::move(page))) granted();
}

void NewMissionRewardItemController::GiveItem() {
  _phase = Phase::Bursting;
  // The burst is shown for twice the wait before the flight: with a duration of 0.5 it hides at
  // 1.0, while FlyTo is called at 0.5.
  if (firstExplosion) ShowFor(firstExplosion, 2 * firstExplosionDuration);
  tween::DelayedCall(firstExplosionDuration, [this] {
    _phase = Phase::Flying;
    // A scale of -1 keeps the size during the flight, so the scale-up afterwards multiplies the
    // scale the reward already has.
    FlyTo(_data.middleOfScreen, _data.animationControlPoint, -1.0f, tween::Ease::Linear,
          [this] { ScaleUpRewardItem([this] { ShowItem(); }, transform().LocalScale()); });
  }).SetTarget(this);
}

void NewMissionRewardItemController::ShowItem() {
  _phase = Phase::Shown;
  if (bigExplosion) ShowFor(bigExplosion, 2 * bigExplosionDuration);
  if (titleText) titleText->SetText(Localized(rewardLocalizedString));
  ScaleText(titleText, 1.0f);
  if (continueText) continueText->SetText(Localized(continueLocalizedString));
  ScaleText(continueText, 1.0f);
  if (gui::Button* page = _data.pageButton) {
    // Old listeners are dropped first, so a tap reaches this reward alone and not one that used
    // the same button before.
    page->onClick.Clear();
    page->gameObject().SetActive(true);
    page->interactable = true;
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(page, [this] { OnPageTapped(); });
    else
      page->onClick.Add([this] { OnPageTapped(); });
  }
}

void NewMissionRewardItemController::OnPageTapped() {
  // Together with the phase change below, this ignores a second tap, which would otherwise start
  // another flight and grant the reward twice.
  if (_phase != Phase::Shown) return;
  _phase = Phase::Leaving;
  if (gui::Button* page = _data.pageButton) {
    page->onClick.Clear();
    page->gameObject().SetActive(false);
  }
  if (gui::Image* blur = _data.blurImage) {
    // The fade is not tied to this item, which may be destroyed before it ends, so it holds only a
    // Ref to the image.
    engine::Ref<gui::Image> faded(blur);
    gui::DOFade(*blur, 0.0f, BlurFadeDuration).OnComplete([faded] {
      if (gui::Image* image = faded.Get()) image->gameObject().SetActive(false);
    });
  }
  ScaleText(titleText, 0.0f);
  ScaleText(continueText, 0.0f);
  if (continueText) continueText->gameObject().SetActive(false);
  if (_uiSfxManager) _uiSfxManager->PlayRewardItemMoveSfx();
  engine::GameObject* playButton = engine::GameObject::FindWithTag(PlayButtonTag);
  FlyTo(playButton ? &playButton->transform() : nullptr, _data.playButtonAnimationControlPoint, 0.0f, tween::Ease::InExpo,
        [this] {
          // Granting comes before Finish, so the caller's callback runs after the grant; Destroy
          // is last because both steps use this object's members.
          if (_rewardManager) _rewardManager->GrantNewMissionRewards({_data.rewardData.reward});
          Finish();
          engine::Destroy(gameObject());
        });
}

void NewMissionRewardItemController::PrepareAsNextReward(std::function<void()> onComplete) {
  if (_phase != Phase::Idle) return;
  _phase = Phase::Entering;
  _onComplete = std::move(onComplete);
  engine::Transform& self = transform();
  if (_data.middleOfScreen) self.SetPosition(_data.middleOfScreen->Position());
  // The scale is zeroed for the entrance, which is why the scale-up below is given _originalScale:
  // multiplying the present scale would give zero.
  self.SetLocalScale({0, 0, 0});
  ScaleUpRewardItem(
      [this] {
        if (bigExplosion) ShowFor(bigExplosion, 2 * bigExplosionDuration);
        if (titleText) titleText->SetText(Localized(nextRewardLocalizedString));
        ScaleText(titleText, 1.0f);
        tween::DelayedCall(NextRewardHold, [this] {
          if (_data.pageButton) _data.pageButton->gameObject().SetActive(false);
          ScaleText(titleText, 0.0f);
          FlyTo(_data.rewardProgressBarPoint, _data.animationControlPoint, _originalScale.x, tween::Ease::InExpo, [this] {
            transform().SetLocalPosition({});
            // Idle is restored before Finish, which leaves Idle alone, so the callback may call
            // GiveReward straight away.
            _phase = Phase::Idle;
            Finish();
          });
        }).SetTarget(this);
      },
      _originalScale);
}

void NewMissionRewardItemController::Finish() {
  if (_phase != Phase::Idle) _phase = Phase::Done;
  // The callback is taken out before it runs, so it runs at most once, and a new callback stored
  // during the call is not wiped afterwards.
  if (auto done = std::exchange(_onComplete, nullptr)) done();
}

void RegisterNewMissionRewardItem(const std::string& path) {
  // A path registered earlier keeps its template, so calling this again changes nothing.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    using engine::Color;
    root.AddComponent<gui::RectTransform>().sizeDelta = {110, 110};
    auto& item = root.AddComponent<NewMissionRewardItemController>();
    engine::GameObject& trail = Child(root, "Trail");
    Place(trail, {80, 80}, {-30, -30});
    Picture(trail, "circle", Color{1.0f, 0.95f, 0.6f, 0.5f});
    item.trail = &trail;
    engine::GameObject& first = Child(root, "FirstExplosion");
    Place(first, {180, 180});
    Picture(first, "circle", Color{1.0f, 0.85f, 0.3f, 0.6f});
    item.firstExplosion = &first;
    engine::GameObject& big = Child(root, "BigExplosion");
    Place(big, {260, 260});
    Picture(big, "circle", Color{1.0f, 0.9f, 0.5f, 0.45f});
    item.bigExplosion = &big;
    engine::GameObject& parent = Child(root, "Reward");
    Place(parent, {100, 100});
    item.rewardItemParent = &parent;
    // The chest picture sits under the same parent that Start gives the item's view, and isChest
    // decides which of the two is used.
    engine::GameObject& chest = Child(parent, "ChestReward");
    Place(chest, {110, 110});
    item.chestReward = &Picture(chest, "sprites/TeamChest2", Color::White(), true);
    item.titleText = &Label(root, "Title", 30, {420, 60}, {0, 110}, Color::White());
    item.continueText = &Label(root, "Continue", 24, {420, 50}, {0, -100}, Color::White());
    item.rewardLocalizedString = {{}, "newMission.rewardTitle", "Step reward!"};
    item.nextRewardLocalizedString = {{}, "newMission.nextRewardTitle", "Next reward"};
    item.continueLocalizedString = {{}, "newMission.continue", "Tap to continue"};
  });
}

}  // namespace tilvane::ui
