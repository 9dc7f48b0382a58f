// One resource with its amount. Each place that shows one has its own template, chosen by id.
// Its behaviour arrives with its feature; HideTexts already works, for the screens that fly a reward away.
#pragma once
#include <vector>

#include "app/config/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::ui {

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

  void Inject(di::Injector& in) override { in.Arg(_resourceType).Arg(_count).Arg(_hasAnimation); }

  app::ResourceType ResourceType() const { return _resourceType; }
  int Count() const { return _count; }
  bool HasAnimation() const { return _hasAnimation; }

  // Set by the template: the view's texts and the ribbon that shows an infinite reward's time.
  std::vector<engine::GameObject*> texts;
  engine::GameObject* infiniteTimeRibbon = nullptr;

  // Hides every text of the view and its infinite-time ribbon.
  void HideTexts() {
    for (engine::GameObject* text : texts)
      if (text != nullptr) text->SetActive(false);
    if (infiniteTimeRibbon != nullptr) infiniteTimeRibbon->SetActive(false);
  }

 private:
  app::ResourceType _resourceType = app::ResourceType::None;
  int _count = 0;
  bool _hasAnimation = false;
};

}  // namespace tilvane::ui
