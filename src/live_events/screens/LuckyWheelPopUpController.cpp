/*
 * Runs the lucky wheel popup in rounds. SetUi and SpinTheWheel(true) lay out the fields of the
 * player's step and start a slow turn; Stop settles the spin by free spin, advert or coins;
 * StopTheWheel draws the field and turns the wheel to it; Collect grants the prize and Refresh
 * begins the next round. Two flags gate this circle: _isSlowSpinning marks a wheel that can be
 * stopped, and _isStopSpinButtonDefaultState says whether the one main button stops or collects.
 * Delays and most tweens are kept in a list so that they end with the popup.
 */
#include "live_events/screens/LuckyWheelPopUpController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/LuckyWheelManager.h"
#include "economy/shop/LuckyWheelSponsoringManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/screens/ILuckyWheelScreenHost.h"
#include "live_events/screens/LuckyWheelResourceItemController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/AdZone.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/DownloadedPictureView.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {
namespace {

// Used when there is no manager: ReadStep then finds no steps and leaves _step null.
const app::LuckyWheelConfigs kNoWheel{};

// Plays the first animation once and queues the loop behind it; without a first one the loop
// starts straight away. The view is initialized beforehand because its animation state is needed
// at once.
void Play(anim::SkeletonAnimation* view, const char* once, const char* loop) {
  if (view == nullptr) return;
  if (!view->IsInitialized()) view->Initialize(false);
  anim::AnimationState& state = view->GetAnimationState();
  if (once != nullptr) {
    state.SetAnimation(0, once, false);
    if (loop != nullptr) state.AddAnimation(0, loop, true, 0.0f);
  } else if (loop != nullptr) {
    state.SetAnimation(0, loop, true);
  }
}

// A field's view at its place on the wheel: a widget by its anchored position, anything else by its local one.
void Put(engine::GameObject& view, engine::Vector2 at) {
  if (auto* rect = view.GetComponent<gui::RectTransform>()) {
    // Both anchors sit at the parent's centre, so the position is an offset from the middle of the
    // wheel. The view must therefore already be a child of the wheel.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = at;
  } else {
    view.transform().SetLocalPosition({at.x, at.y, 0});
  }
}

}  // namespace

void LuckyWheelPopUpController::Inject(di::Injector& in) {
  in(_luckyWheelManager)(_playerPrefsManager);
  in.Optional(_resourceManager)
      .Optional(_adNetworkManager)
      .Optional(_shopStateManager)
      .Optional(_sponsoring)
      .Optional(_host)
      .Optional(_uiEventManager)
      .Optional(_uiPrefabs);
  in.OptionalWithId(ui::ResourceItemController::LuckyWheelId, _itemFactory);
}

// Adds up the probabilities and returns the first field at which the running sum reaches r. With
// 50, 30 and 20, r = 50 gives field 0, r = 51 gives field 1 and r = 81 gives field 2. An r above
// the total gives the last field, and an empty list gives -1.
int LuckyWheelPopUpController::DrawField(const std::vector<app::LuckyWheelField>& fields, int r) {
  if (fields.empty()) return -1;
  int sum = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    sum += fields[i].probability;
    if (sum >= r) return static_cast<int>(i);
  }
  return static_cast<int>(fields.size()) - 1;
}

// The angle at which the drawn field stands upright, counted opposite to the turn MakeItems gives
// the fields. With 8 fields the slice is 45, so field 3 with an end value of 1800 stops at 1800 +
// 135 = 1935: five whole turns and three slices.
float LuckyWheelPopUpController::StopAngle(float endZ, int fieldCount, int field) {
  const int slice = fieldCount > 0 ? 360 / fieldCount : 0;
  return endZ + static_cast<float>(slice * field);
}

// The largest count found among the chests' possibilities, looking only at the first item of each.
// Possibilities that lead with 500 and 2000 give 2000; a step without a chest field gives 0.
int LuckyWheelPopUpController::SpecialPrizeAmount(const app::LuckyWheelStep& step) {
  int most = 0;
  for (const app::LuckyWheelField& field : step.fields) {
    if (field.fieldType != app::FieldType::Chest) continue;
    for (const app::ChestItem& possibility : field.chestPossibilities)
      if (!possibility.chestItems.empty()) most = std::max(most, possibility.chestItems.front().Count);
  }
  return most;
}

// Picks the step for the player's level. A level outside the list falls back to the first step, so
// level 5 with 3 steps uses step 0, and an empty list gives null, which users of _step have to
// test for. The pointer is borrowed from the configs' list.
const app::LuckyWheelStep* LuckyWheelPopUpController::ReadStep() {
  const app::LuckyWheelConfigs& configs = _luckyWheelManager ? _luckyWheelManager->GetConfigs(_isSponsored) : kNoWheel;
  const int level = _playerPrefsManager->RewardData->LuckyWheelLevel();
  _step = level >= 0 && level < static_cast<int>(configs.steps.size()) ? &configs.steps[static_cast<std::size_t>(level)]
          : configs.steps.empty()                                       ? nullptr
                                                                        : &configs.steps.front();
  return _step;
}

bool LuckyWheelPopUpController::HasFreeSpin() const { return _playerPrefsManager->RewardData->HasFreeLuckyWheel(); }
bool LuckyWheelPopUpController::HasAdvertSpin() const { return _playerPrefsManager->RewardData->HasAdLuckyWheel(); }

void LuckyWheelPopUpController::Start() {
  // Read once, so that the configs and the grant of one popup use the same mode even if the
  // manager's flag changes meanwhile.
  _isSponsored = _luckyWheelManager->SponsoredMode;
  if (_isSponsored && _sponsoring != nullptr) {
    if (const server::LuckyWheelSponsoringConfig* sponsor = _sponsoring->config())
      if (luckyWheelUi.titleText != nullptr) luckyWheelUi.titleText->SetPlainText(sponsor->titleText);
    ui::DownloadedPictureView::Show(luckyWheelUi.titleImage, _sponsoring->GetTitleImage());
    ui::DownloadedPictureView::Show(luckyWheelUi.boardImage, _sponsoring->GetBoardImage());
    ui::DownloadedPictureView::Show(luckyWheelUi.holderImage, _sponsoring->GetHolderImage());
    ui::DownloadedPictureView::Show(luckyWheelUi.levelHolderImage, _sponsoring->GetMiniLevelHolderImage());
    if (luckyWheelUi.levelHolderImage != nullptr) luckyWheelUi.levelHolderImage->gameObject().SetActive(true);
  }
  ReadStep();

  const engine::Ref<LuckyWheelPopUpController> self(this);
  auto bind = [&](gui::Button* button, void (LuckyWheelPopUpController::*action)()) {
    if (button == nullptr) return;
    auto press = [self, action] {
      if (LuckyWheelPopUpController* popup = self.Get()) (popup->*action)();
    };
    if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, press);
    else button->onClick.Add(press);
  };
  bind(stopButton, &LuckyWheelPopUpController::OnStopOrCollect);
  // The blocker is a second way to collect. It accepts presses only after the wheel has landed.
  bind(blocker, &LuckyWheelPopUpController::Collect);

  // In the tutorial the wheel is laid out but not set turning here, and Stop does nothing until
  // SpinTheWheel(true) has been called.
  if (_host != nullptr && _host->HasLuckyWheelTutorial()) {
    _inTutorial = true;
    _host->StartLuckyWheelTutorial(*this);
    MakeItems();
    SetMainButtonUi();
    SetSpecialPrizeAmountText();
  } else {
    SetUi(true);
    SpinTheWheel(true);
  }
  const int fields = _step ? static_cast<int>(_step->fields.size()) : 0;
  // The time one slice takes at the main spin's average speed, added per field so that a farther
  // field does not need a faster turn. A duration of 5 over 1800 degrees with 8 fields gives 5 /
  // 1800 * 45 = 0.125 seconds. No fields or a zero end angle give 0 instead of a division by zero.
  _eachTurnDuration = fields > 0 && endSpinValue.z != 0.0f
                          ? (spinAnimationConfig.duration / endSpinValue.z) * (360.0f / static_cast<float>(fields))
                          : 0.0f;
}

void LuckyWheelPopUpController::SetUi(bool doMakeItems) {
  ReadStep();
  // Presses stay shut until the delayed call in SpinTheWheel opens them, together with the start
  // of the slow turn.
  SetMainButtonInput(false);
  PlayCharacters(LuckyWheelAnimationNames::LuckyWheelStart);
  AnimateButton();
  if (doMakeItems) MakeItems();
  SetSpecialPrizeAmountText();
  SetMainButtonUi();
  SetTimer();
  // A sponsored wheel keeps the board picture that Start asked for.
  if (luckyWheelUi.boardImage != nullptr && !_isSponsored && _step != nullptr)
    luckyWheelUi.boardImage->sprite = _step->boardSprite;
  if (blocker != nullptr) {
    blocker->interactable = false;
    blocker->gameObject().SetActive(false);
  }
  // During the tutorial the back button is left as it is; EndTutorial enables it.
  if (!_inTutorial) SetBackButton(true);
}

void LuckyWheelPopUpController::PlayCharacters(const char* first) {
  for (anim::SkeletonAnimation* character : characters) Play(character, first, LuckyWheelAnimationNames::LuckyWheelIdle);
}

void LuckyWheelPopUpController::AnimateButton() {
  if (stopButton == nullptr) return;
  engine::Transform& button = stopButton->transform();
  // Hidden by scale, then grown after the same delay as the slow turn, so the button appears when
  // it can be used.
  button.SetLocalScale({0, 0, 0});
  Play(spinButtonAnimation, nullptr, LuckyWheelAnimationNames::SpinButtonNone);
  const engine::Ref<LuckyWheelPopUpController> self(this);
  After(firstSpinningDelay, [self] {
    LuckyWheelPopUpController* popup = self.Get();
    if (popup == nullptr || popup->stopButton == nullptr) return;
    popup->_tweens.push_back(gui::DOScale(popup->stopButton->transform(), 1.0f, popup->buttonTextScaleDuration));
    Play(popup->spinButtonAnimation, LuckyWheelAnimationNames::SpinButtonStart, LuckyWheelAnimationNames::SpinButtonIdle);
  });
}

void LuckyWheelPopUpController::MakeItems() {
  if (wheel == nullptr) return;
  ReadStep();
  // Walks a copy of the child list, because destroying a child changes the list itself.
  for (engine::Transform* child : std::vector<engine::Transform*>(wheel->Children())) engine::Engine::Current().DestroyImmediate(child->gameObject());
  // The last round leaves the wheel at its stop angle; a rebuilt wheel starts upright again.
  wheel->SetLocalRotation(0.0f);
  if (_step == nullptr) return;
  const int count = static_cast<int>(_step->fields.size());
  for (int i = 0; i < count; ++i) {
    const app::LuckyWheelField& field = _step->fields[static_cast<std::size_t>(i)];
    const engine::Vector2 at = i < static_cast<int>(itemPositions.size()) ? itemPositions[static_cast<std::size_t>(i)]
                                                                          : engine::Vector2{};
    // Each field is turned back by its share of the circle: with 8 fields, field 2 gets -90
    // degrees.
    const float turn = -static_cast<float>(i) * 360.0f / static_cast<float>(count);
    engine::GameObject* made = nullptr;
    switch (field.fieldType) {
      case app::FieldType::Resource:
        if (_itemFactory != nullptr) {
          ui::ResourceItemController* item = _itemFactory->Create(field.item.ResourceType, field.item.Count, false);
          if (item != nullptr) {
            made = &item->gameObject();
            made->AddComponent<LuckyWheelResourceItemController>().resourceType = field.item.ResourceType;
          }
        }
        break;
      case app::FieldType::Chest:
        if (_uiPrefabs != nullptr) made = engine::Resources::TryInstantiate(_uiPrefabs->luckyWheelGrandChest, wheel);
        break;
      case app::FieldType::Custom: {
        engine::GameObject& custom = engine::GameObject::Create(CustomPrizeName, wheel);
        custom.AddComponent<gui::RectTransform>().sizeDelta = {120, 120};
        auto& picture = custom.AddComponent<gui::Image>();
        picture.preserveAspect = true;
        if (_sponsoring != nullptr)
          ui::DownloadedPictureView::Show(
              &picture, _sponsoring->GetIconImage(_playerPrefsManager->RewardData->LuckyWheelLevel(), i));
        custom.transform().SetLocalScale({1, 1, 1});
        Put(custom, at);
        continue;  // a sponsor's icon stays upright
      }
    }
    if (made == nullptr) continue;
    // The item's own scale is put back after it joins the wheel, so the change of parent does not
    // alter its set size.
    const engine::Vector3 scale = made->transform().LocalScale();
    made->transform().SetParent(wheel, false);
    made->transform().SetLocalScale(scale);
    Put(*made, at);
    made->transform().SetLocalRotation(turn);
  }
}

// Chooses the button's face in the same order in which Stop settles a spin: free first, then
// advert, then price. The faces are children of the button addressed by consecutive indices, so
// the loops depend on the order of the template's children.
void LuckyWheelPopUpController::SetMainButtonUi() {
  const bool free = HasFreeSpin();
  if (free) {
    if (freeStopText != nullptr) freeStopText->SetActive(true);
    if (freeStopAdImage != nullptr) freeStopAdImage->SetActive(false);
    for (int child = AdvertFace; child <= CollectFace; ++child) ShowFace(child, false);
    return;
  }
  if (freeStopText != nullptr) freeStopText->SetActive(false);
  if (HasAdvertSpin()) {
    if (freeStopAdImage != nullptr) freeStopAdImage->SetActive(true);
    ShowFace(AdvertFace, true);
    for (int child = PriceFace; child <= CollectFace; ++child) ShowFace(child, false);
    return;
  }
  if (freeStopAdImage != nullptr) freeStopAdImage->SetActive(false);
  ShowFace(AdvertFace, false);
  ShowFace(PriceFace, true);
  ShowFace(PriceIconFace, true);
  ShowFace(CollectFace, false);
  if (priceText != nullptr && _step != nullptr) priceText->SetText(std::to_string(_step->stepPrice));
}

void LuckyWheelPopUpController::SetSpecialPrizeAmountText() {
  if (specialPrizeText != nullptr) specialPrizeText->SetText(std::to_string(_step ? SpecialPrizeAmount(*_step) : 0));
}

// With true it schedules the slow turn, with false it ends it. The flag is set before the delay,
// so a second start in that time is ignored, and the delayed call checks it again in case the turn
// was stopped meanwhile.
void LuckyWheelPopUpController::SpinTheWheel(bool isStart) {
  if (wheel == nullptr) return;
  if (!isStart) {
    if (_isSlowSpinning) {
      _spin.Kill();
      _isSlowSpinning = false;
    }
    return;
  }
  if (_isSlowSpinning) return;
  _isSlowSpinning = true;
  const engine::Ref<LuckyWheelPopUpController> self(this);
  After(firstSpinningDelay, [self] {
    LuckyWheelPopUpController* popup = self.Get();
    if (popup == nullptr || !popup->_isSlowSpinning || popup->wheel == nullptr) return;
    engine::Transform& wheelTransform = *popup->wheel;
    popup->_spin = gui::DOLocalRotate(wheelTransform, 360.0f, popup->slowSpinAnimationConfig.duration);
    // Relative and incremental, so each loop adds 360 degrees to where the last one ended, without
    // a jump back. It has no end of its own and runs until it is killed.
    popup->_spin.SetRelative(true).SetEase(popup->slowSpinAnimationConfig.ease).SetLoops(-1, tween::LoopType::Incremental);
    popup->SetMainButtonInput(true);
  });
}

void LuckyWheelPopUpController::OnStopOrCollect() {
  if (_isStopSpinButtonDefaultState) Stop();
  else Collect();
}

void LuckyWheelPopUpController::Stop() {
  if (!_isStopSpinButtonDefaultState || !_isSlowSpinning) return;
  // Checked here as well as by the button, since Stop can also be called directly.
  if (stopButton != nullptr && !stopButton->interactable) return;
  if (HasFreeSpin()) {
    StopTheWheel();
    return;
  }
  if (HasAdvertSpin()) {
    if (_adNetworkManager == nullptr) return;
    const engine::Ref<LuckyWheelPopUpController> self(this);
    // The wheel keeps turning while the advert is up and stops only from the callback.
    // StopTheWheel tests the round's flags again, so a repeated callback does nothing.
    _adNetworkManager->ShowRewardedAd(storage::AdZone::LuckyWheel, [self] {
      if (LuckyWheelPopUpController* popup = self.Get()) popup->StopTheWheel();
    });
    return;
  }
  const int price = _step ? _step->stepPrice : 0;
  // The price is taken before the wheel stops, and a purchase that fails leaves the round as it
  // was.
  if (_resourceManager != nullptr && _resourceManager->Buy(price)) {
    StopTheWheel();
    return;
  }
  // Short of coins: the wheel keeps turning while the shop is open.
  if (_shopStateManager != nullptr) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::LuckyWheelPopUp);
}

// Fixes the outcome before the wheel moves: the field is drawn first and the tween only leads to
// it. The blocker is shown without accepting presses and the back button is switched off, so the
// round is not left or collected before the wheel lands.
void LuckyWheelPopUpController::StopTheWheel() {
  if (!_isStopSpinButtonDefaultState || !_isSlowSpinning) return;
  if (blocker != nullptr) {
    blocker->gameObject().SetActive(true);
    blocker->interactable = false;
  }
  SetBackButton(false);
  if (stopButton != nullptr) stopButton->transform().SetLocalScale({0, 0, 0});
  Play(spinButtonAnimation, LuckyWheelAnimationNames::SpinButtonEnd, LuckyWheelAnimationNames::SpinButtonNone);
  SetMainButtonInput(false);

  ReadStep();
  SpinTheWheel(false);
  // With no fields the draw gives -1, raised here to 0; Collect still turns it away, because it
  // checks the index against the field count.
  _fieldNumber = std::max(PickField(), 0);
  // The count gives the size of the slice. Later fields also get a longer spin: with a duration of
  // 5 and 0.125 per field, field 3 takes 5.375 seconds.
  const int fields = _step ? static_cast<int>(_step->fields.size()) : 0;
  if (wheel == nullptr) return;
  // Relative to nothing: the tween runs from the wheel's present angle to the far end, whole turns and all.
  tween::Tween stop = gui::DOLocalRotate(*wheel, StopAngle(endSpinValue.z, fields, _fieldNumber),
                                         spinAnimationConfig.duration + _eachTurnDuration * static_cast<float>(_fieldNumber));
  const engine::Ref<LuckyWheelPopUpController> self(this);
  stop.SetEase(spinAnimationConfig.ease).SetDelay(spinAnimationConfig.delay).OnComplete([self] {
    LuckyWheelPopUpController* popup = self.Get();
    if (popup == nullptr) return;
    if (popup->blocker != nullptr) popup->blocker->interactable = true;
    if (popup->stopButton != nullptr)
      popup->_tweens.push_back(gui::DOScale(popup->stopButton->transform(), 1.0f, popup->buttonTextScaleDuration));
    // The button switches to collecting before its input opens, so the first press after landing
    // is not taken for a stop.
    popup->ChangeFace();
    popup->SetMainButtonInput(true);
    popup->PlayCharacters(LuckyWheelAnimationNames::LuckyWheelEnd);
  });
  _tweens.push_back(std::move(stop));
}

int LuckyWheelPopUpController::PickField() const {
  if (_step == nullptr || _step->fields.empty()) return -1;
  // The tutorial lands on the first field that holds exactly one rainbow power-up; a step without
  // such a field falls through to the weighted draw.
  if (_inTutorial) {
    for (std::size_t i = 0; i < _step->fields.size(); ++i) {
      const app::LuckyWheelField& field = _step->fields[i];
      if (field.fieldType == app::FieldType::Resource && field.item.ResourceType == app::ResourceType::RainbowPowerUp &&
          field.item.Count == 1)
        return static_cast<int>(i);
    }
  }
  // With 50, 30 and 20 the total is 100 and r runs from 1 to 99, so the last field is drawn for 81
  // to 99. A total of 1 or less skips the random call and uses r = 1.
  int weights = 0;
  for (const app::LuckyWheelField& field : _step->fields) weights += std::max(field.probability, 0);
  // 1 to W - 1: the upper bound is left out, as in the chest draw.
  const int r = weights > 1 ? core::Random::Range(1, weights) : 1;
  return DrawField(_step->fields, r);
}

// Flips the main button between stopping and collecting. It is called once on landing and once
// when the prize has been granted, and the two calls must stay paired for the flag to match the
// round.
void LuckyWheelPopUpController::ChangeFace() {
  const bool advert = HasAdvertSpin();
  if (freeStopText != nullptr && advert) freeStopText->SetActive(false);
  if (freeStopAdImage != nullptr) freeStopAdImage->SetActive(advert);
  if (_isStopSpinButtonDefaultState) {
    if (freeStopAdImage != nullptr) freeStopAdImage->SetActive(false);
    if (freeStopText != nullptr) freeStopText->SetActive(false);
    for (int child = AdvertFace; child <= PriceIconFace; ++child) ShowFace(child, false);
    ShowFace(CollectFace, true);
    _isStopSpinButtonDefaultState = false;
  } else {
    // Turns on the advert and price faces together. AnimateButton scales the button to zero in the
    // same call, and SetMainButtonUi picks the faces that apply when the next round is set up.
    for (int child = AdvertFace; child <= PriceIconFace; ++child) ShowFace(child, true);
    ShowFace(CollectFace, false);
    _isStopSpinButtonDefaultState = true;
    AnimateButton();
  }
}

void LuckyWheelPopUpController::Collect() {
  // Until the wheel has landed there is nothing to collect.
  if (_isStopSpinButtonDefaultState || _step == nullptr) return;
  if (_fieldNumber < 0 || _fieldNumber >= static_cast<int>(_step->fields.size())) return;
  // Both ways of collecting are shut before the grant, because the state flag flips only in its
  // callback and a second press would otherwise ask for the prize again.
  SetMainButtonInput(false);
  if (blocker != nullptr) blocker->interactable = false;
  // A copy, so the values handed to the grant do not depend on _step, which is read anew during a
  // round.
  const app::LuckyWheelField field = _step->fields[static_cast<std::size_t>(_fieldNumber)];
  const engine::Ref<LuckyWheelPopUpController> self(this);
  _luckyWheelManager->GrantLuckyWheelReward(
      _isSponsored, field.item, field.chestPossibilities, field.fieldType,
      [self] {
        LuckyWheelPopUpController* popup = self.Get();
        if (popup == nullptr) return;
        popup->ChangeFace();
        // Notifies even when the value is already false, so that listeners such as the map's
        // button set themselves up again after each prize.
        if (popup->_host != nullptr) popup->_host->IsLuckyWheelFree().SetValueAndForceNotify(false);
        // In the tutorial the popup rests here; EndTutorial starts the next round.
        if (popup->_inTutorial) {
          popup->OnTutorialPrizeCollected.Invoke();
          return;
        }
        popup->Refresh();
      },
      _fieldNumber);
}

void LuckyWheelPopUpController::EndTutorial() {
  if (!_inTutorial) return;
  _inTutorial = false;
  SetBackButton(true);
  Refresh();
}

// Leads to the next round in two waits: the effect plays over the old wheel, the fields are
// rebuilt, and after a further pause the wheel starts turning.
void LuckyWheelPopUpController::Refresh() {
  if (blocker != nullptr) blocker->interactable = false;
  if (stopButton != nullptr) stopButton->transform().SetLocalScale({0, 0, 0});
  Play(spinButtonAnimation, LuckyWheelAnimationNames::SpinButtonRefreshEffect, nullptr);
  const engine::Ref<LuckyWheelPopUpController> self(this);
  After(RefreshDelay, [self] {
    LuckyWheelPopUpController* popup = self.Get();
    if (popup == nullptr) return;
    popup->MakeItems();
    popup->After(RefreshSpinDelay, [self] {
      LuckyWheelPopUpController* again = self.Get();
      if (again == nullptr) return;
      // Starting before SetUi works because the turn and the input wait for firstSpinningDelay,
      // while SetUi rebuilds the wheel and shuts the input right away.
      again->SpinTheWheel(true);
      again->SetUi(true);
      if (again->blocker != nullptr) again->blocker->gameObject().SetActive(false);
    });
  });
}

void LuckyWheelPopUpController::SetTimer() {
  if (timerText != nullptr) timerText->gameObject().SetActive(!HasFreeSpin());
  // The flag keeps later rounds from restarting the clock and dropping the rope a second time.
  if (HasFreeSpin() || _isRopeDown) return;
  _timerRunning = true;
  _timerElapsed = 0.0;
  TickTimer();
  Play(timerRope, LuckyWheelAnimationNames::RopeFallingDown, LuckyWheelAnimationNames::RopeIdleDown);
  _isRopeDown = true;
}

void LuckyWheelPopUpController::TickTimer() {
  if (!_timerRunning || _reopening) return;
  if (_luckyWheelManager->GiveRemainingTime().count() >= 0) {
    if (timerText != nullptr) timerText->SetText(_luckyWheelManager->GiveRemainingTimeString());
    _hasRemainingTime = true;
    return;
  }
  // Reopening needs an earlier reading with time left in this popup. Without that condition a
  // popup opened with the time already past would close and reopen at once.
  if (!_hasRemainingTime) return;
  // The recharge ran out while shown: open the wheel again, now with its free spin.
  _reopening = true;
  // Set before closing, so that a further tick cannot reopen the wheel twice.
  _timerRunning = false;
  ClosePopup();
  economy::LuckyWheelManager* manager = _luckyWheelManager;
  ILuckyWheelScreenHost* host = _host;
  // The callback captures the host alone, since the popup is closing and may be gone when it runs.
  manager->ShowPopup([host] {
    if (host != nullptr) host->ShowLuckyWheelPopup();
  });
}

void LuckyWheelPopUpController::Update() {
  if (!_timerRunning) return;
  _timerElapsed += core::Time::UnscaledDeltaTime();
  if (_timerElapsed < 1.0) return;
  // Keeps the part beyond the second: 1.3 leaves 0.3 for the next tick.
  _timerElapsed -= 1.0;
  TickTimer();
}

void LuckyWheelPopUpController::SetMainButtonInput(bool on) {
  if (stopButton != nullptr) stopButton->interactable = on;
}

void LuckyWheelPopUpController::SetBackButton(bool on) {
  ui::PopupUIController* frame = GetPopupUIController();
  if (frame == nullptr) return;
  if (on) frame->EnableBackButton();
  else frame->DisableBackButton();
}

void LuckyWheelPopUpController::ShowFace(int child, bool on) {
  if (stopButton == nullptr) return;
  engine::Transform& button = stopButton->transform();
  // An index past the last child is ignored, so a button with fewer faces still works.
  if (child < button.ChildCount()) button.GetChild(child)->gameObject().SetActive(on);
}

// Runs the action later and keeps its tween for KillTweens. Finished tweens are dropped on each
// call, so the list does not grow from round to round.
void LuckyWheelPopUpController::After(float seconds, std::function<void()> action) {
  std::erase_if(_tweens, [](const tween::Tween& t) { return !t.IsActive(); });
  _tweens.push_back(tween::DelayedCall(seconds, std::move(action)));
}

void LuckyWheelPopUpController::KillTweens() {
  // The slow turn is endless and not part of the list, so it has to be killed on its own.
  _spin.Kill();
  for (tween::Tween& t : _tweens) t.Kill();
  _tweens.clear();
  _timerRunning = false;
}

// Stops the clock as soon as the popup closes; the tweens run on until OnDestroy.
void LuckyWheelPopUpController::OnClose() { _timerRunning = false; }

void LuckyWheelPopUpController::OnDestroy() { KillTweens(); }

}  // namespace tilvane::live_events
