/*
 * Fills the redesign album with one card per collected entry and handles what the cards' buttons
 * do. RedesignTabController creates each card through a factory chosen by the card's type, and the
 * card then sets its own picture, texts and button in Start from the injected data. A regular card
 * opens a big picture that fades in and later removes itself; a fashion card closes the
 * surrounding popup and passes the click on to the map. Callbacks that can fire late hold engine
 * references, not raw pointers, and check them before use. The inbox tab merely refreshes its view
 * when enabled.
 */
#include "meta/map/tasklist/RedesignTab.h"

#include <stdexcept>
#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/text/StringDatabase.h"
#include "live_events/FashionGameManager.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "platform/di/Injector.h"
#include "social/screens/InboxStateController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

constexpr const char* TaskListTable = "TaskList";

// The listener holds a reference to the owner and does nothing once the owner is gone. A null
// button is ignored, and without an event hub the listener goes straight onto the button.
template <class T>
void Wire(ui::UIEventManager* hub, gui::Button* button, T* owner, void (T::*method)()) {
  if (button == nullptr) return;
  const engine::Ref<T> self(owner);
  std::function<void()> call = [self, method] {
    if (T* alive = self.Get()) (alive->*method)();
  };
  if (hub != nullptr) hub->SetButtonListener(button, std::move(call), true, 0.5f);
  else button->onClick.Add(std::move(call));
}

}  // namespace

// Builds that are not foreign, or have no config, use `plain`. A foreign build tries the string
// table, then the entry's default, then `plain`: with no table text and the default "Done" it
// returns "Done", and with an empty default it returns `plain`.
std::string RedesignText(const app::BuildConfigs* build, const app::StringDatabase* strings, const std::string& plain,
                         const app::LocalizationEntry& localized) {
  if (build == nullptr || !build->isForeign) return plain;
  if (strings != nullptr && !localized.tableEntryReference.IsEmpty())
    if (std::optional<std::string> text = strings->GetLocalizedString(TaskListTable, localized.tableEntryReference)) return *text;
  return localized.defaultValue.empty() ? plain : localized.defaultValue;
}

// Big picture.

void BigAlbumImageController::Awake() {
  if (closeButton != nullptr) {
    const engine::Ref<BigAlbumImageController> self(this);
    closeButton->onClick.Add([self] {
      if (BigAlbumImageController* picture = self.Get()) picture->OnCloseClicked();
    });
  }
}

void BigAlbumImageController::OnCloseClicked() {
  // The view stays clickable during the fade, so the flag keeps a second click from starting
  // another fade and removal.
  if (_closing) return;
  _closing = true;
  const engine::Ref<BigAlbumImageController> self(this);
  // The object may have been destroyed by other means before the fade ends, so both its existence
  // and a pending destruction are checked. Without an image there is nothing to fade and removal
  // is immediate.
  auto remove = [self] {
    if (BigAlbumImageController* picture = self.Get(); picture != nullptr && !picture->gameObject().IsDestroying())
      engine::Destroy(picture->gameObject());
  };
  if (image != nullptr) gui::DOFade(*image, 0.0f, FadeSeconds).OnComplete(remove);
  else remove();
}

// Card.

void RedesignCardController::Inject(di::Injector& in) {
  in.Arg(_cardData);
  in.Optional(_uiEventManager).Optional(_buildConfigs).Optional(_strings);
}

void RedesignCardController::Start() {
  // Only unlocked cards open a big picture. On other types this button is hidden and gets no
  // listener; a fashion card has its own button in RedesignFashionCardController.
  const bool opens = _cardData.type == app::RedesignCardType::Unlocked;
  if (openButton != nullptr) {
    openButton->gameObject().SetActive(opens);
    if (opens) Wire(_uiEventManager, openButton, this, &RedesignCardController::OnOpenClicked);
  }
  if (image != nullptr) image->sprite = _cardData.cardSizeImage;
  if (headerText != nullptr)
    headerText->SetText(RedesignText(_buildConfigs, _strings, _cardData.eventDoneText, _cardData.eventDoneLocalizedText));
}

void RedesignCardController::OnOpenClicked() {
  if (bigAlbumImage.empty() || !engine::Resources::HasTemplate(bigAlbumImage)) return;
  engine::Transform* parent = nullptr;
  // Climbs to the nearest ancestor with the tabs controller, so the picture belongs to the whole
  // task list and not to the card inside the clipped album. If there is none, the parent stays
  // null.
  for (engine::Transform* at = transform().Parent(); at != nullptr; at = at->Parent())
    if (at->gameObject().GetComponent<TaskListTabsController>() != nullptr) {
      parent = at;
      break;
    }
  auto& picture = engine::Resources::Instantiate<BigAlbumImageController>(bigAlbumImage, parent);
  _opened = engine::Ref<BigAlbumImageController>(&picture);
  if (picture.image != nullptr) {
    picture.image->sprite = _cardData.bigImage;
    // The picture has to be transparent before the fade starts, or it would show at full strength
    // first.
    picture.image->color.a = 0.0f;
    gui::DOFade(*picture.image, 1.0f, BigAlbumImageController::FadeSeconds);
  }
}

// Fashion card.

void RedesignFashionCardController::Inject(di::Injector& in) {
  in.Optional(_fashionGameManager)
      .Optional(_fashionGameMetaManager)
      .Optional(_uiEventManager)
      .Optional(_buildConfigs)
      .Optional(_strings);
}

void RedesignFashionCardController::Start() {
  if (timerController != nullptr && _fashionGameManager != nullptr) {
    const engine::Ref<ui::TimerController> timer(timerController);
    // Each new remaining time goes to the timer view, as long as that view still exists.
    _subscriptions.Add(_fashionGameManager->RemainingTime.Subscribe([timer](const std::chrono::seconds& left) {
      if (ui::TimerController* view = timer.Get()) view->Setup(left);
    }));
  }
  if (bodyText != nullptr)
    if (const auto* card = gameObject().GetComponent<RedesignCardController>())
      bodyText->SetText(RedesignText(_buildConfigs, _strings, card->CardData().onCardBodyText, card->CardData().onCardBodyLocalizedText));
  Wire(_uiEventManager, openButton, this, &RedesignFashionCardController::OnOpenClicked);
}

// Ends the remaining time subscription together with the card.
void RedesignFashionCardController::OnDestroy() { _subscriptions.Dispose(); }

void RedesignFashionCardController::OnOpenClicked() {
  // Closes only the nearest enclosing popup, then reports the click even if no popup was found.
  for (engine::Transform* at = transform().Parent(); at != nullptr; at = at->Parent())
    if (auto* popup = at->gameObject().GetComponent<ui::PopupController>()) {
      popup->ClosePopup();
      break;
    }
  if (_fashionGameMetaManager != nullptr) _fashionGameMetaManager->OnFashionButtonClicked();
}

// Album.

void RedesignTabController::Inject(di::Injector& in) {
  // Both factories have the same type, so the id is what separates the fashion one from the
  // regular one. Start uses the manager and the chosen factory without null checks.
  in(_redesignTabManager)(_redesignCardFactory);
  in.WithId(RedesignCardController::FashionId, _redesignFashionCardFactory);
}

void RedesignTabController::Start() {
  for (const app::RedesignCardData& card : _redesignTabManager->GetCardsData()) {
    RedesignCardController::Factory* factory = nullptr;
    if (card.type == app::RedesignCardType::Fashion) factory = _redesignFashionCardFactory;
    else if (card.type == app::RedesignCardType::Unlocked) factory = _redesignCardFactory;
    else throw std::runtime_error(UnknownCardMessage);
    RedesignCardController* view = factory->Create(card);
    if (cardsContainer != nullptr) {
      // Reparenting can alter the local scale, so the card's own scale is saved and put back.
      const engine::Vector3 scale = view->transform().LocalScale();
      view->transform().SetParent(cardsContainer, true);
      view->transform().SetLocalScale(scale);
    }
    ++_cards;
  }
  if (emptyText != nullptr) emptyText->SetActive(_cards == 0);
  // A vertical position of 1 is the top of the list; the horizontal one is kept.
  if (scrollRect != nullptr) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1.0f});
}

void InboxTabController::OnEnable() {
  if (inboxState != nullptr) inboxState->Setup();
}

}  // namespace tilvane::meta
