// The map's heads-up display canvas: the bars, the play and video buttons, the update, inbox, referral,
// wardrobe and offer buttons, and the live-event buttons down each side. Built once when the map scene
// opens; afterwards it only reacts (each bar and button follows its own data).
//
// When made it has the HUD move handler measure the side objects where they stand (inside) and where they
// slide to (right side + rightSideOffset, left side − leftSideOffset). When the scene starts it sets up the
// buttons and subscribes, unless the iOS isolate mode is on: then nothing is set up or subscribed. The
// referral button is decided at set-up only (shown from level 4 on). Every subscription ends with it.
//
// Sliding: `MetaSceneData.AreHudIconsOut` is the one truth and changes when a slide starts; the slide-out
// and slide-in notices fire when the first tween of the slide ends (a slide-in with nothing out runs its
// callback and its notice at once). Missing optional references and empty side entries are skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
class IsolateModeManager;
class ProjectData;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class DecorativeDoubleOfferButtonController;
class DoubleOfferButtonController;
class OfferManager;
class SpecialOfferButtonController;
}  // namespace tilvane::economy
namespace tilvane::gui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace tilvane::gui
namespace tilvane::level {
class HudMoveHandler;
}
namespace tilvane::live_events {
class BaseLiveEventManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class SeasonPassData;
}  // namespace tilvane::storage
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class EventButtonController;
class InboxButtonController;
class LetterManager;
class MetaSceneData;
class PopupManager;
class ReferralButtonController;
class WardrobeButtonController;

class MainCanvasController final : public engine::Component {
 public:
  // The referral button shows above this level.
  static constexpr int ReferralButtonMinLevelExclusive = 3;

  void Inject(di::Injector& in);

  // Set by the template; any of the offer and wardrobe references may be empty.
  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Button* updateButton = nullptr;
  std::vector<EventButtonController*> buttonControllers;
  economy::SpecialOfferButtonController* specialOfferButtonController = nullptr;
  economy::DoubleOfferButtonController* doubleOfferButtonController = nullptr;
  economy::DecorativeDoubleOfferButtonController* decorativeDoubleOfferButtonController = nullptr;
  InboxButtonController* mainWorldInboxButton = nullptr;
  ReferralButtonController* referralButtonController = nullptr;
  WardrobeButtonController* wardrobeButtonController = nullptr;
  std::vector<engine::Ref<gui::RectTransform>> rightSideObjects;
  std::vector<engine::Ref<gui::RectTransform>> leftSideObjects;
  float rightSideOffset = 0.0f;
  float leftSideOffset = 0.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void MoveOutObjects();
  void MoveInObjects(std::function<void()> onComplete = {});
  void HideCanvas();
  void ShowCanvas();

  void SetupOfferButton();
  void SetupInboxButton();
  void SetupWardrobeButton();
  void SetupFashionOfferButton() {}
  void SetupUpReferralButton();

  bool IsSetUp() const { return _isSetUp; }

 private:
  void SetupUI();
  void Subscribe();
  void Unsubscribe();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  PopupManager* _popupManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::ProjectData* _projectData = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  level::HudMoveHandler* _hudMoveHandler = nullptr;
  LetterManager* _letterManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  economy::OfferManager* _offerManager = nullptr;
  storage::SeasonPassData* _seasonPassData = nullptr;

  rx::CompositeDisposable _subscriptions;
  std::vector<std::pair<live_events::BaseLiveEventManager*, std::uint64_t>> _eventButtonHandlers;
  std::uint64_t _letterHandler = 0;
  std::uint64_t _offerHandler = 0;
  bool _isSetUp = false;
};

}  // namespace tilvane::meta
