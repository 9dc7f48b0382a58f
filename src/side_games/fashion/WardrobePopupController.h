// The map's wardrobe popup: the characters the story has unlocked, then the outfits of the chosen one beside a
// turnable preview of the character wearing the focused outfit. Outfits are free, bought for coins, sold as a
// store package or belong to the season pass; a locked one shows the day or level it needs. Tapping an outfit
// previews and focuses it; an owned, unlocked one also becomes the character's outfit. While one panel gives
// way to the other the popup ignores taps on characters and on back.
//
// What the map owns (the day number, the wardrobe tutorial, the season pass popup) is reached through
// IWardrobeMapHooks, which the map's installer binds. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct MetaGamePrefabs;
struct UIPrefabs;
struct WardrobeOutfit;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::economy {
class ResourceManager;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::engine {
class Transform;
}
namespace tilvane::live_events {
class WardrobeManager;
class SeasonPassManager;
}  // namespace tilvane::live_events
namespace tilvane::ui {
class UIAnimationManager;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::side_games {

class WardrobePreviewController;

// What the wardrobe asks of the map.
class IWardrobeMapHooks {
 public:
  virtual ~IWardrobeMapHooks() = default;
  virtual int CurrentDayNumber() const = 0;
  virtual void StartWardrobeTutorial() = 0;
  virtual void OpenSeasonPassPopup() = 0;
};

// The services the popup hands to the buttons it makes.
struct WardrobeServices {
  live_events::WardrobeManager* wardrobe = nullptr;
  ui::UIEventManager* uiEvents = nullptr;
  economy::ResourceManager* resources = nullptr;
  economy::ShopManager* shop = nullptr;
  live_events::SeasonPassManager* seasonPass = nullptr;
  IWardrobeMapHooks* hooks = nullptr;
  const app::MetaGamePrefabs* prefabs = nullptr;
  app::StringDatabase* strings = nullptr;
  int currentLevel = 0;
};

class WardrobeCharacterButtonController final : public engine::Component {
 public:
  void Setup(const WardrobeServices& services, app::CharacterType character, std::function<void()> onClick);

  gui::Image* thumbnailImage = nullptr;
  gui::Button* button = nullptr;
  gui::Text* characterName = nullptr;
};

class WardrobePopupController;

class WardrobeOutfitButtonController final : public engine::Component {
 public:
  // Takes the outfit by id and sets the button up; an unknown id leaves it inert.
  void Init(const WardrobeServices& services, std::string outfitId, WardrobePopupController* popup,
            WardrobePreviewController* preview);
  void Setup();
  void SelectOutfit();
  bool CanPurchase() const;
  void Purchase();
  void OutfitPurchased(const app::WardrobeOutfit& outfit);
  void OutfitSelected(const app::WardrobeOutfit& outfit);
  void OutfitFocused(const std::string& outfitId);
  void UpdateSelected(bool selected);
  void UpdateFocused(bool focused);

  bool IsLocked() const { return _isLocked; }
  bool IsFocused() const { return _focused; }
  bool IsSelected() const { return _selected; }
  const std::string& OutfitId() const { return _outfitId; }

  gui::Image* thumbnailImage = nullptr;
  engine::GameObject* lockIndicator = nullptr;
  engine::Color lockColor{0.45f, 0.45f, 0.45f, 1.0f};
  std::vector<gui::Image*> lockColorImages;
  engine::GameObject* objectToDeactivateWhenLocked = nullptr;
  gui::Text* lockBubble = nullptr;
  std::string lockBubbleLevelRequirementText = "Level {0}";
  std::string lockBubbleDayRequirementText = "Day {0}";
  gui::Button* selectButton = nullptr;
  gui::Button* purchaseViaCoinsButton = nullptr;
  gui::Text* purchaseViaCoinsButtonText = nullptr;
  gui::Button* purchaseViaIAPButton = nullptr;
  gui::Text* purchaseViaIAPButtonText = nullptr;
  gui::Button* seasonPassButton = nullptr;
  engine::GameObject* selectedMark = nullptr;
  engine::GameObject* focusFrame = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsOwned() const;
  void ShowPurchaseButtons(bool coins, bool store, bool seasonPass);

  WardrobeServices _services;
  WardrobePopupController* _popup = nullptr;
  WardrobePreviewController* _preview = nullptr;
  std::string _outfitId;
  const app::WardrobeOutfit* _outfit = nullptr;
  bool _isLocked = false;
  bool _focused = false;
  bool _selected = false;
  bool _listenersSet = false;
  bool _storeReady = false;
  std::uint64_t _onFocus = 0;
  std::uint64_t _onSelected = 0;
  std::uint64_t _onPurchased = 0;
};

class WardrobeInfoPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<WardrobeInfoPopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

class WardrobePopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<WardrobePopupController*> {};
  // The popup's templates at the paths the UI prefabs give; nothing where one is registered already.
  static void RegisterTemplates(const app::UIPrefabs& prefabs);

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  void OpenOutfitsPanel(app::CharacterType character);
  void CloseOutfitsPanel();
  void SetNavigationButtonsInteractability(bool interactable);
  void SetOutfitButtonFocus(const std::string& outfitId);
  void FireOutfitInteraction();

  bool Interactable() const { return _interactable; }
  bool OutfitsPanelShown() const;
  const std::vector<WardrobeOutfitButtonController*>& OutfitButtons() const { return _outfitButtons; }
  const std::vector<WardrobeCharacterButtonController*>& CharacterButtons() const { return _characterButtons; }
  engine::Transform* PopupPanelContainer() const { return popupPanelContainer; }
  engine::Transform* ArrowContainer() const { return arrowContainer; }

  core::Event<> PanelChanging;
  core::Event<> PanelChanged;
  core::Event<const std::string&> OutfitButtonFocused;
  core::Event<> OutfitInteracted;

  gui::Button* closeButton = nullptr;
  gui::Button* infoButton = nullptr;
  gui::Button* backButton = nullptr;
  gui::CanvasGroup* charactersPanelGroup = nullptr;
  gui::CanvasGroup* outfitsPanelGroup = nullptr;
  std::vector<gui::CanvasGroup*> outfitsPanelExtraGroups;
  engine::Transform* charactersGrid = nullptr;
  engine::Transform* outfitsGrid = nullptr;
  gui::Text* outfitsPanelTitle = nullptr;
  std::string outfitsPanelTitleText = "{0}'s outfits";
  std::string outfitsPanelTitleTextNoCharacter = "Outfits";
  WardrobePreviewController* previewController = nullptr;
  engine::Transform* popupPanelContainer = nullptr;
  engine::Transform* arrowContainer = nullptr;
  std::string characterButtonPath;
  std::string outfitButtonPath;

 protected:
  void Start() override;

 private:
  void ShowOutfits(app::CharacterType character);
  std::string CharacterName(app::CharacterType character) const;
  void Localize(std::string& pattern, const char* key) const;

  WardrobeServices _services;
  ui::UIAnimationManager* _animations = nullptr;
  WardrobeInfoPopupController::Factory* _infoPopupFactory = nullptr;
  bool _interactable = true;
  std::string _levelRequirementText = "Level {0}";
  std::string _dayRequirementText = "Day {0}";
  std::vector<WardrobeCharacterButtonController*> _characterButtons;
  std::vector<WardrobeOutfitButtonController*> _outfitButtons;
};

// Shown once the wardrobe opens: its continue button starts the wardrobe tutorial when the popup has closed.
class WardrobeActivationPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<WardrobeActivationPopupController*> {};

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

  gui::Button* continueButton = nullptr;

 protected:
  void Start() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  IWardrobeMapHooks* _hooks = nullptr;
  bool _accepted = false;
};

}  // namespace tilvane::side_games
