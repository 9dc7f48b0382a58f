// The lose popup: the goals still missing, and the offer to go on with extra moves (and pieces) for coins or
// for one extra-move booster. The n-th continue of a level buys the n-th offer, the last one beyond the
// list. Too few coins reports the failed purchase and opens the shop; the popup stays. Giving up hands the
// loss to the level's lose handler: the first time it may only show the live-event warnings (the popup
// stays), the next time it settles the loss. Closed any other way, the loss is settled once it has closed.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/model/data/ExplosionType.h"
#include "board/model/data/TargetItem.h"
#include "level_scene/popups/RemainedTargetItemController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/PopupController.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct ExtraMoveOffer;
struct LocalizationConfigs;
class LocalizationHelper;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::board {
class GeneralLoseHandler;
class LevelContinuingHandler;
class LevelModel;
class SessionDataContainer;
class TargetManager;
}  // namespace tilvane::board
namespace tilvane::economy {
class ResourceManager;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::level {

class CoreSceneStateManager;
class LosePopupView;
class WarningSystemManager;

class LosePopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LosePopupController*> {};

  // The analytics origin of an extra-move purchase.
  static constexpr const char* ExtraMoveOrigin = "7";
  // The string table of the explosive pieces' names.
  static constexpr const char* ExplosiveNamesTable = "ExplosiveItems";

  void Inject(di::Injector& in) override;

  // Set by the template: the popup's content.
  LosePopupView* view = nullptr;
  // Follows the selected language when the scene has one.
  bool isRightToLeft = false;

  const std::vector<RemainedTargetData>& RemainedTargets() const { return _remainedTargets; }
  // The goals still missing, in the goal manager's order, with the level's amount of each, as the lose and
  // exit popups show them.
  static std::vector<RemainedTargetData> FindRemainedTargets(board::TargetManager& targets, const board::LevelModel& level);

  // The offers' pieces by type, in order of first appearance, with their counts.
  static std::vector<std::pair<board::ExplosionType, int>> CountPieces(const std::vector<board::ExplosionType>& pieces);

  void OnBuyMovesClick();
  void OnGiveUpClick();
  // The lose state has been left (to the advert, say): the popup goes without settling anything.
  void CloseWithoutLosing();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  void Refresh();
  void NamePieces(const std::vector<std::pair<board::ExplosionType, int>>& pieces);
  void Continue(const app::ExtraMoveOffer& offer);
  std::string ExplosiveName(board::ExplosionType type) const;
  void Lose(std::function<void()> onLost);

  board::GeneralLoseHandler* _loseHandler = nullptr;
  board::LevelContinuingHandler* _continuingHandler = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::TargetManager* _targetManager = nullptr;
  board::LevelModel* _levelModel = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  WarningSystemManager* _warningSystemManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  const app::LocalizationConfigs* _localization = nullptr;
  const app::StringDatabase* _strings = nullptr;
  const app::LocalizationHelper* _localizationHelper = nullptr;
  std::vector<RemainedTargetData> _remainedTargets;
  RemainedTargetItemController::Factories _remainedTargetFactories{};
  std::string _extraItemsSuffix;
  bool _isSimpleClose = false;
  bool _warningsShown = false;
  rx::Subscription _boosterSubscription;
};

}  // namespace tilvane::level
