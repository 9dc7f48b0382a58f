// One resource with its amount: the resource's icon, the "x" count (never with the double-coin multiple), and
// for the time-limited kinds a ribbon with the time ("2h", "90m") in place of the count; extra moves add their
// own caption. Set up when made, again when the scene starts it and on UpdateText. Made with hasAnimation,
// it pops in from nothing to the size it was given when the scene starts it.
// Each place that shows one has its own template, chosen by id.
#pragma once
#include <vector>

#include "app/config/ResourceType.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIHelper;

class ResourceAmountController;
class ContentSizeFitterUpdater;

class ResourceItemController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* OfferId = "Offer";
  static constexpr const char* SpecialOfferId = "SpecialOffer";
  static constexpr const char* NLId = "NL";
  static constexpr const char* LuckyWheelId = "LuckyWheel";
  static constexpr const char* ProgressiveDiscountId = "ProgressiveDiscount";
  static constexpr const char* MissionsId = "Missions";
  static constexpr const char* ChainOfferId = "ChainOffer";
  static constexpr const char* EndlessTreasureId = "EndlessTreasure";
  static constexpr const char* RewardBoxId = "RewardBox";
  static constexpr const char* PrizeInBoxId = "PrizeInBox";
  static constexpr const char* NewMissionId = "NewMission";

  class Factory : public di::PlaceholderFactory<ResourceItemController*, app::ResourceType, int, bool> {};

  void Inject(di::Injector& in) override;

  app::ResourceType ResourceType() const { return _resourceType; }
  int Count() const { return _count; }
  bool HasAnimation() const { return _hasAnimation; }

  // Set by the template; each may be missing.
  gui::Image* image = nullptr;
  gui::Text* minutesText = nullptr;
  engine::GameObject* infiniteRibbon = nullptr;
  ResourceAmountController* resourceAmountController = nullptr;
  engine::GameObject* extraMoveBoosterText = nullptr;
  board::AnimationConfig animationConfig;
  // Lays the view out again over the three frames after it starts, once its texts have their sizes.
  ContentSizeFitterUpdater* contentSizeFitterUpdater = nullptr;
  // Any further texts of the view, hidden with the others.
  std::vector<engine::GameObject*> texts;

  // Shows the resource again, after its texts or language changed.
  void UpdateText() { SetupView(); }
  // Hides every text of the view and its infinite-time ribbon, for a reward that flies away.
  void HideTexts();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetupView();

  UIHelper* _uiHelper = nullptr;
  app::ResourceType _resourceType = app::ResourceType::None;
  int _count = 0;
  bool _hasAnimation = false;
};

}  // namespace tilvane::ui
