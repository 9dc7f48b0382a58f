/*
 * Runs the wardrobe popup, from choosing a character to previewing, buying and wearing an outfit.
 * Start builds the character buttons; a tap on one goes through OpenOutfitsPanel to ShowOutfits,
 * which rebuilds the outfit buttons for that character. Outfit buttons do not know each other:
 * they stay in step through the popup's focus event and the wardrobe manager's selected and
 * purchased events. _interactable is closed at the start of a panel change and opened again when
 * the entering panel is ready. The activation popup at the end is separate and only leads to the
 * tutorial.
 */
#include "side_games/fashion/WardrobePopupController.h"

#include <stdexcept>
#include <string_view>

#include "app/config/MetaGamePrefabs.h"
#include "app/config/WardrobeConfig.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateEntity.h"
#include "live_events/WardrobeManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "side_games/fashion/WardrobePreviewController.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIAnimationManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {
namespace {

// Fills in the first "{0}" only, so "Day {0}" with "3" becomes "Day 3". A pattern without the
// placeholder comes back unchanged.
std::string WithArgument(std::string pattern, std::string_view argument) {
  if (const std::size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, argument);
  return pattern;
}

// A template may leave a button out, in which case nothing is set. Without an event manager the
// action goes directly on the button's own click event.
void SetListener(ui::UIEventManager* events, gui::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  if (events != nullptr) {
    events->SetButtonListener(button, std::move(action), true, 0.5f);
  } else {
    button->onClick.Add(std::move(action));
  }
}

// The three Show overloads accept null, so callers need not check which optional parts a template
// has.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void Show(gui::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

void Show(gui::CanvasGroup* group, bool shown) {
  if (group != nullptr) group->gameObject().SetActive(shown);
}

void DestroyChildren(engine::Transform* parent) {
  if (parent == nullptr) return;
  // The list is copied first because destroying a child may change the parent's own list during
  // the loop.
  std::vector<engine::Transform*> old(parent->Children().begin(), parent->Children().end());
  for (engine::Transform* child : old) engine::Destroy(child->gameObject());
}

}  // namespace

// --- character button ---

void WardrobeCharacterButtonController::Setup(const WardrobeServices& services, app::CharacterType character,
                                              std::function<void()> onClick) {
  if (services.wardrobe != nullptr && thumbnailImage != nullptr) {
    // A character without wardrobe info keeps the sprite the template came with.
    if (const app::WardrobeCharacterOutfits* info = services.wardrobe->GetCharacterInfo(character))
      thumbnailImage->sprite = info->thumbnail;
  }
  SetListener(services.uiEvents, button, std::move(onClick));
  if (characterName != nullptr) {
    const app::CharacterModel* model = services.prefabs ? services.prefabs->GetCharacter(character) : nullptr;
    characterName->SetText(model ? model->localizedName.defaultValue : std::string());
  }
}

// --- outfit button ---

void WardrobeOutfitButtonController::Init(const WardrobeServices& services, std::string outfitId,
                                          WardrobePopupController* popup, WardrobePreviewController* preview) {
  // The services are copied, while the outfit is a pointer looked up from the wardrobe manager
  // that this button does not own.
  _services = services;
  _outfitId = std::move(outfitId);
  _popup = popup;
  _preview = preview;
  _outfit = _services.wardrobe ? _services.wardrobe->GetOutfit(_outfitId) : nullptr;
  // Returning here leaves _listenersSet false, so OnEnable never subscribes this button, and Setup
  // does nothing without an outfit.
  if (_outfit == nullptr) {
    core::Log::Error(std::string("[WardrobeOutfitButtonController]: there is no outfit with id: ") + _outfitId);
    return;
  }
  SetListener(_services.uiEvents, selectButton, [this] { SelectOutfit(); });
  SetListener(_services.uiEvents, purchaseViaCoinsButton, [this] {
    if (_popup) _popup->FireOutfitInteraction();
    // The order of the tests matters: an outfit that is already owned never reaches Buy, and
    // Purchase runs only when Buy returns true. The interaction event above fires even if the
    // purchase fails.
    if (_outfit && CanPurchase() && _services.resources &&
        _services.resources->Buy(_outfit->coins, economy::ShopOpenSource::Wardrobe))
      Purchase();
  });
  SetListener(_services.uiEvents, purchaseViaIAPButton, [this] {
    if (_popup) _popup->FireOutfitInteraction();
    // Nothing is unlocked here. The button refreshes itself later, when the wardrobe manager
    // raises OutfitPurchased. _storeReady keeps the tap without effect until Setup has found the
    // package.
    if (_storeReady && _outfit && _services.shop)
      _services.shop->Purchase(_outfit->packageId, economy::ShopStateEntity::Null);
  });
  SetListener(_services.uiEvents, seasonPassButton, [this] {
    if (_popup) _popup->FireOutfitInteraction();
    if (_services.hooks) _services.hooks->OpenSeasonPassPopup();
  });
  // Must be set before the OnEnable call below, which returns at once while it is false.
  _listenersSet = true;
  Setup();
  // If the engine enabled the button before Init, that OnEnable did nothing, so it is repeated
  // here. The test comes after Setup because Setup can deactivate the object of a season pass
  // outfit.
  if (IsActiveAndEnabled()) OnEnable();
}

bool WardrobeOutfitButtonController::IsOwned() const {
  // Without a wardrobe manager nothing counts as owned.
  return _services.wardrobe && _services.wardrobe->IsOutfitOwned(_outfitId, true, true);
}

void WardrobeOutfitButtonController::ShowPurchaseButtons(bool coins, bool store, bool seasonPass) {
  // All three are set on every call, so a button left over from an earlier state cannot stay
  // visible.
  Show(purchaseViaCoinsButton, coins);
  Show(purchaseViaIAPButton, store);
  Show(seasonPassButton, seasonPass);
}

void WardrobeOutfitButtonController::Setup() {
  // Brings the button in line with the current state and is run again after purchases. The cases
  // are tried in order: locked, owned, coins, store package, season pass. At most one purchase
  // button is shown, so an outfit with both a coin price and a package is offered for coins.
  if (_outfit == nullptr) return;
  const app::WardrobeOutfit& o = *_outfit;
  if (thumbnailImage != nullptr) thumbnailImage->sprite = o.thumbnail;
  const int day = _services.hooks ? _services.hooks->CurrentDayNumber() : 0;
  // Both requirements must be met: minLevel 10 keeps the outfit locked at level 9 and opens it at
  // level 10. Without map hooks the day counts as 0, so any minDay of 1 or more locks it.
  _isLocked = _services.currentLevel < o.minLevel || day < o.minDay;
  Show(lockIndicator, _isLocked);
  if (_isLocked) {
    Show(objectToDeactivateWhenLocked, false);
    for (gui::Image* image : lockColorImages)
      if (image != nullptr) image->color = lockColor;
    if (lockBubble != nullptr) {
      if (o.minDay > 0) {
        lockBubble->SetText(WithArgument(lockBubbleDayRequirementText, std::to_string(o.minDay)));
      } else if (o.minLevel > 0) {
        lockBubble->SetText(WithArgument(lockBubbleLevelRequirementText, std::to_string(o.minLevel)));
      }
    }
    // A locked outfit offers no purchase, even if it has a price.
    ShowPurchaseButtons(false, false, false);
    return;
  }
  Show(objectToDeactivateWhenLocked, true);
  if (!IsOwned()) {
    if (o.coins >= 1) {
      ShowPurchaseButtons(true, false, false);
      if (purchaseViaCoinsButtonText != nullptr) purchaseViaCoinsButtonText->SetText(std::to_string(o.coins));
      return;
    }
    if (!o.packageId.empty()) {
      ShowPurchaseButtons(false, true, false);
      // A package the shop does not know leaves the button shown and inert.
      _storeReady = false;
      if (_services.shop != nullptr) {
        // GetPackageWithId may throw std::out_of_range, which is swallowed here; other exceptions
        // pass on. _storeReady is set last, so it stays false when the lookup throws. A package
        // priced 500 with a discounted price of 400 shows 400 while HasDiscount is true.
        try {
          const app::ShopPackage package = _services.shop->GetPackageWithId(o.packageId);
          const int price = package.HasDiscount ? package.DiscountedPrice : package.Price;
          if (purchaseViaIAPButtonText != nullptr) purchaseViaIAPButtonText->SetText(std::to_string(price));
          _storeReady = true;
        } catch (const std::out_of_range&) {
        }
      }
      return;
    }
    if (o.isSeasonPassItem) {
      // An unowned season pass outfit is hidden completely while no season is active, not just
      // stripped of its button.
      const bool active = _services.seasonPass != nullptr && _services.seasonPass->IsEventActive();
      gameObject().SetActive(active);
      ShowPurchaseButtons(false, false, active);
      return;
    }
  }
  // Reached by owned outfits and by those with no coin price, package or season pass mark.
  ShowPurchaseButtons(false, false, false);
}

void WardrobeOutfitButtonController::SelectOutfit() {
  // A repeated tap on the focused outfit does nothing, so it neither reloads the preview nor
  // reports another interaction.
  if (_focused || _outfit == nullptr) return;
  if (_preview != nullptr) _preview->SetOutfit(*_outfit, false);
  if (_popup != nullptr) {
    // _focused is not set here directly. The popup's event comes back to every subscribed button,
    // which turns this one's frame on and the former one's off.
    _popup->SetOutfitButtonFocus(_outfitId);
    _popup->FireOutfitInteraction();
  }
  // Locked or unowned outfits can be previewed, but only an owned and unlocked one is passed on to
  // the wardrobe manager.
  if (IsOwned() && !_isLocked && _services.wardrobe) _services.wardrobe->SelectOutfit(_outfitId);
}

bool WardrobeOutfitButtonController::CanPurchase() const { return !IsOwned(); }

void WardrobeOutfitButtonController::Purchase() {
  // Takes no payment itself, so the caller must have settled that first. The outfit is unlocked
  // before it is selected, and Setup then removes the purchase button.
  if (_services.wardrobe == nullptr) return;
  _services.wardrobe->UnlockOutfit(_outfitId);
  _services.wardrobe->SelectOutfit(_outfitId);
  Setup();
}

void WardrobeOutfitButtonController::OutfitPurchased(const app::WardrobeOutfit&) {
  // The event may concern another outfit, so the argument is ignored and the button checks its own
  // state. It previews itself only if the wardrobe manager now counts it as selected or default.
  Setup();
  if (_services.wardrobe && _services.wardrobe->IsOutfitSelectedOrDefault(_outfitId)) SelectOutfit();
}

void WardrobeOutfitButtonController::OutfitSelected(const app::WardrobeOutfit&) {
  // Asking about its own id lets the formerly selected button clear its mark on the same event.
  UpdateSelected(_services.wardrobe && _services.wardrobe->IsOutfitSelectedOrDefault(_outfitId));
}

void WardrobeOutfitButtonController::OutfitFocused(const std::string& outfitId) { UpdateFocused(outfitId == _outfitId); }

void WardrobeOutfitButtonController::UpdateSelected(bool selected) {
  // _selected starts false, so a first call with false changes nothing; the template must
  // therefore have the mark hidden already.
  if (selected == _selected) return;
  _selected = selected;
  Show(selectedMark, selected);
}

void WardrobeOutfitButtonController::UpdateFocused(bool focused) {
  // As with the selected mark, the template's focus frame must start hidden.
  if (focused == _focused) return;
  _focused = focused;
  Show(focusFrame, focused);
}

void WardrobeOutfitButtonController::Start() {
  // The event reports only later changes, so the selection that already holds is read once here.
  UpdateSelected(_services.wardrobe && _services.wardrobe->IsOutfitSelectedOrDefault(_outfitId));
}

void WardrobeOutfitButtonController::OnEnable() {
  // An id of 0 means not subscribed. The test on _onFocus keeps a second call, from Init or the
  // engine, from adding the handlers twice.
  if (!_listenersSet || _onFocus != 0) return;
  if (_popup) _onFocus = _popup->OutfitButtonFocused.Add([this](const std::string& id) { OutfitFocused(id); });
  if (_services.wardrobe) {
    _onSelected = _services.wardrobe->OutfitSelected.Add([this](const app::WardrobeOutfit& o) { OutfitSelected(o); });
    _onPurchased = _services.wardrobe->OutfitPurchased.Add([this](const app::WardrobeOutfit& o) { OutfitPurchased(o); });
  }
}

void WardrobeOutfitButtonController::OnDisable() {
  if (_onFocus != 0 && _popup) _popup->OutfitButtonFocused.Remove(_onFocus);
  // The two wardrobe handlers are added together, so _onSelected stands for both.
  if (_onSelected != 0 && _services.wardrobe) {
    _services.wardrobe->OutfitSelected.Remove(_onSelected);
    _services.wardrobe->OutfitPurchased.Remove(_onPurchased);
  }
  // Clearing the ids lets the next OnEnable subscribe again.
  _onFocus = _onSelected = _onPurchased = 0;
}

// --- popup ---

void WardrobePopupController::Inject(di::Injector& in) {
  storage::PlayerPrefsManager* prefs = nullptr;
  in(_services.wardrobe)
      .Optional(_services.uiEvents)
      .Optional(_services.resources)
      .Optional(_services.shop)
      .Optional(_services.seasonPass)
      .Optional(_services.hooks)
      .Optional(_services.prefabs)
      .Optional(_services.strings)
      .Optional(_animations)
      .Optional(_infoPopupFactory)
      .Optional(prefs);
  // The level is copied once and handed on with the services, so a level gained while the popup
  // exists does not reach its lock checks.
  if (prefs != nullptr && prefs->CoreGameData) _services.currentLevel = prefs->CoreGameData->CurrentLevel();
}

bool WardrobePopupController::OutfitsPanelShown() const {
  return outfitsPanelGroup != nullptr && outfitsPanelGroup->gameObject().ActiveSelf();
}

void WardrobePopupController::Localize(std::string& pattern, const char* key) const {
  if (_services.strings == nullptr) return;
  // If no text is found, the pattern keeps the default it was declared with.
  if (auto text = _services.strings->GetLocalizedString("Popups", app::TableEntryReference{key, 0})) pattern = *text;
}

void WardrobePopupController::Start() {
  // The patterns are replaced before any outfit panel can open, as ShowOutfits copies two of them
  // into each button.
  Localize(outfitsPanelTitleText, "popup.wardrobeOutfitsOf");
  Localize(outfitsPanelTitleTextNoCharacter, "popup.wardrobeOutfits");
  Localize(_levelRequirementText, "popup.wardrobeLevelRequirement");
  Localize(_dayRequirementText, "popup.wardrobeDayRequirement");
  Show(charactersPanelGroup, true);
  Show(outfitsPanelGroup, false);
  for (gui::CanvasGroup* group : outfitsPanelExtraGroups) Show(group, false);
  SetListener(_services.uiEvents, infoButton, [this] {
    if (_infoPopupFactory != nullptr && _infoPopupFactory->CanCreate()) _infoPopupFactory->Create();
  });
  SetListener(_services.uiEvents, backButton, [this] { CloseOutfitsPanel(); });
  if (_services.wardrobe == nullptr || charactersGrid == nullptr) return;
  // This list is built once per popup, so a character unlocked afterwards does not appear in it.
  for (app::CharacterType character : _services.wardrobe->GetUnlockedCharacters()) {
    engine::GameObject* made = engine::Resources::TryInstantiate(characterButtonPath, charactersGrid);
    auto* button = made ? made->GetComponent<WardrobeCharacterButtonController>() : nullptr;
    // A failed instantiation or a template without the component drops that one character and the
    // loop goes on.
    if (button == nullptr) continue;
    button->Setup(_services, character, [this, character] { OpenOutfitsPanel(character); });
    _characterButtons.push_back(button);
  }
}

void WardrobePopupController::OpenOutfitsPanel(app::CharacterType character) {
  // The gate closes before the exit animation starts, so a second tap cannot begin another panel
  // change. It opens again only at the end of ShowOutfits.
  if (!_interactable) return;
  _interactable = false;
  PanelChanging();
  auto afterExit = [this, character] { ShowOutfits(character); };
  // Without an animation manager the next step runs immediately, so the same sequence is kept
  // either way.
  if (_animations != nullptr) {
    _animations->DoPopupExitAnimation(charactersPanelGroup, afterExit, 0.0f);
  } else {
    afterExit();
  }
}

void WardrobePopupController::ShowOutfits(app::CharacterType character) {
  Show(charactersPanelGroup, false);
  DestroyChildren(outfitsGrid);
  // The old pointers refer to buttons destroyed just above, so they are dropped before new ones
  // are added.
  _outfitButtons.clear();
  for (const std::string& id : _services.wardrobe->GetAllOutfitIds(character)) {
    engine::GameObject* made = outfitsGrid ? engine::Resources::TryInstantiate(outfitButtonPath, outfitsGrid) : nullptr;
    auto* button = made ? made->GetComponent<WardrobeOutfitButtonController>() : nullptr;
    if (button == nullptr) continue;
    // Both patterns must be in place before Init, because Init calls Setup, which writes the lock
    // bubble.
    button->lockBubbleLevelRequirementText = _levelRequirementText;
    button->lockBubbleDayRequirementText = _dayRequirementText;
    button->Init(_services, id, this, previewController);
    _outfitButtons.push_back(button);
  }
  if (previewController != nullptr) previewController->SetOutfit(character, true);
  if (outfitsPanelTitle != nullptr) {
    const std::string name = CharacterName(character);
    // With the default patterns, a name "Cat" gives "Cat's outfits", and an empty name gives
    // "Outfits".
    outfitsPanelTitle->SetText(name.empty() ? outfitsPanelTitleTextNoCharacter : WithArgument(outfitsPanelTitleText, name));
  }
  Show(outfitsPanelGroup, true);
  auto done = [this] {
    // The gate opens before the event fires, so a handler of PanelChanged can already ask for the
    // next panel change.
    _interactable = true;
    PanelChanged();
  };
  if (_animations != nullptr && outfitsPanelGroup != nullptr) {
    _animations->DoPopupEntranceAnimation(*outfitsPanelGroup, done, false, 0.0f);
  } else {
    done();
  }
  for (gui::CanvasGroup* group : outfitsPanelExtraGroups) {
    if (group == nullptr) continue;
    Show(group, true);
    // The extra groups get an empty callback; the main group alone decides when the change is
    // complete.
    if (_animations != nullptr) _animations->DoPopupEntranceAnimation(*group, {}, false, 0.0f);
  }
}

void WardrobePopupController::CloseOutfitsPanel() {
  if (!_interactable) return;
  _interactable = false;
  PanelChanging();
  // Hides the outfit side before the characters come in. The outfit buttons are kept and replaced
  // at the next ShowOutfits, so OutfitButtons() still lists them after closing.
  auto afterExit = [this] {
    Show(outfitsPanelGroup, false);
    for (gui::CanvasGroup* group : outfitsPanelExtraGroups) Show(group, false);
    Show(charactersPanelGroup, true);
    auto done = [this] {
      _interactable = true;
      PanelChanged();
    };
    if (_animations != nullptr && charactersPanelGroup != nullptr) {
      _animations->DoPopupEntranceAnimation(*charactersPanelGroup, done, false, 0.0f);
    } else {
      done();
    }
  };
  if (_animations != nullptr) {
    // The extra groups leave alongside the main panel, and only the main panel's exit leads on to
    // afterExit.
    for (gui::CanvasGroup* group : outfitsPanelExtraGroups)
      if (group != nullptr) _animations->DoPopupExitAnimation(group, {}, 0.0f);
    _animations->DoPopupExitAnimation(outfitsPanelGroup, afterExit, 0.0f);
  } else {
    afterExit();
  }
}

void WardrobePopupController::SetNavigationButtonsInteractability(bool interactable) {
  // Affects these three buttons only; character and outfit buttons and the _interactable gate are
  // unchanged.
  for (gui::Button* button : {closeButton, infoButton, backButton})
    if (button != nullptr) button->interactable = interactable;
}

void WardrobePopupController::SetOutfitButtonFocus(const std::string& outfitId) { OutfitButtonFocused(outfitId); }

void WardrobePopupController::FireOutfitInteraction() { OutfitInteracted(); }

std::string WardrobePopupController::CharacterName(app::CharacterType character) const {
  const app::CharacterModel* model = _services.prefabs ? _services.prefabs->GetCharacter(character) : nullptr;
  // An empty name makes ShowOutfits choose the title without a character. Otherwise a text found
  // in "Dialogs" wins over the model's default name.
  if (model == nullptr) return {};
  if (_services.strings != nullptr && !model->localizedName.tableEntryReference.IsEmpty()) {
    if (auto text = _services.strings->GetLocalizedString("Dialogs", model->localizedName.tableEntryReference)) return *text;
  }
  return model->localizedName.defaultValue;
}

// --- activation popup ---

void WardrobeActivationPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager).Optional(_hooks); }

void WardrobeActivationPopupController::Start() {
  SetListener(_uiEventManager, continueButton, [this] {
    // Set before ClosePopup because OnCloseComplete reads it.
    _accepted = true;
    ClosePopup();
  });
}

void WardrobeActivationPopupController::OnCloseComplete() {
  // A popup closed in any other way leaves _accepted false, and the tutorial does not start.
  if (_accepted && _hooks != nullptr) _hooks->StartWardrobeTutorial();
}

}  // namespace tilvane::side_games
