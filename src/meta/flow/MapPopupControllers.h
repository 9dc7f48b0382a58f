// The map's popups whose full views arrive with their features ( offers, events, teams,
// referral, passes, wardrobe...). Until then each is its real class over the titled template the map
// registers (MapPopupTemplates.h): a title and a close button; a popup made with parameters keeps them as its
// factory passed them, for its view and for tests.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "app/config/MapAreasConfig.h"
#include "meta/flow/MapAreaCompletedPopupController.h"
#include "app/config/ResourceType.h"
#include "economy/screens/MonetizationEventPopups.h"
#include "economy/screens/OfferPopupController.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/CatProgressionEventController.h"
#include "live_events/screens/BaseSeasonPassReadyRewardsPopupController.h"
#include "live_events/screens/LuckyWheelPopUpController.h"
#include "live_events/screens/MedalRaceMainPopupController.h"
#include "live_events/screens/MedalRacePopups.h"
#include "live_events/screens/NewMissionScreens.h"
#include "live_events/screens/PrizeInBoxPopupController.h"
#include "live_events/screens/InstantShowDownInfoPopupController.h"
#include "live_events/screens/InstantShowDownPopupController.h"
#include "live_events/screens/RacePopups.h"
#include "meta/flow/PassActivationPopupController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "side_games/fashion/FashionActivationPopupController.h"
#include "side_games/fashion/WardrobePopupController.h"
#include "social/screens/NewProfileAvatarUnlockedPopupController.h"
#include "social/screens/ReferralController.h"
#include "social/screens/ReferralEnterCodePopupController.h"
#include "teams/screens/TeamInfoPopUpController.h"
#include "teams/screens/TeamPreJoinPopupController.h"
#include "teams/screens/TeamsTournamentJoinPopupController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

// A popup with nothing of its own yet beyond the template's title and close button.
class TitledPopupController : public ui::PopupController {
 public:
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

using economy::ChainOfferPopupController;  // the event's own view
// The friends feature's own views.
using social::NewProfileAvatarUnlockedPopupController;
using social::ReferralController;
using social::ReferralEnterCodePopupController;

using live_events::CatProgressionEventController;  // the event's own screen

class CatSagaCanvasController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<CatSagaCanvasController*> {};
};


using live_events::RewardPassPopupController;  // the passes' own views
using live_events::SeasonPassPopupController;

using live_events::RewardPassReadyRewardsPopupController;
using live_events::SeasonPassReadyRewardsPopupController;

class BaseSeasonPassFinishPopupController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<BaseSeasonPassFinishPopupController*> {};
};

class PiggyBankPopupController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<PiggyBankPopupController*> {};
};

class PiggyBankInfoPopupController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<PiggyBankInfoPopupController*> {};
};

using live_events::LuckyWheelPopUpController;  // the wheel's own view

using live_events::PrizeInBoxPopupController;  // the event's own game popup

using economy::DoubleCoinPopUpController;  // the event's own view

using economy::EndlessTreasureController;  // the event's own view

using side_games::FashionActivationPopupController;  // the fashion game's own popup

class NLMainPopupController;  // the NL event's own popup (NLMainPopupController.h)

class ProgressiveDiscountPopupController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<ProgressiveDiscountPopupController*> {};
};

// The wardrobe's own popups.
using side_games::WardrobeActivationPopupController;
using side_games::WardrobePopupController;

// The medal race's own views.
using live_events::MedalRaceActivationPopupController;
using live_events::MedalRaceMainPopupController;
using live_events::MedalRacePreActivationPopupController;

using teams::TeamsTournamentJoinPopupController;  // the tournament screens' own popup

using economy::DecorativeItemsOfferPopupController;  // the event's own view

using teams::TeamInfoPopUpController;  // the team screens' own popup, bound with them

using teams::TeamPreJoinPopupController;  // the team screens' own popup

// The new mission's own views.
using live_events::NewMissionActivationPopupController;
using live_events::NewMissionRewardsPopupController;

// The instant showdown's own views.
using live_events::InstantShowDownInfoPopupController;
using live_events::InstantShowDownPopupController;

// The races' own views.
using live_events::KnightRaceActivationPopupController;
using live_events::KnightRaceInfoPopupController;
using live_events::KnightRaceMainPopupController;
using live_events::SpaceRaceActivationPopupController;
using live_events::SpaceRaceInfoPopupController;
using live_events::SpaceRacePopupController;

// The personal offers' popups are the offers' own views, made from the template their offer names (their
// factories take the path first).
using economy::DoubleOfferPopupController;
using economy::SpecialOfferPopupController;

}  // namespace tilvane::meta
