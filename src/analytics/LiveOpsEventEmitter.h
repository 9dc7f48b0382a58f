// The live events' analytics family; the emitters of the single events are bound for it alone.
// The families' events arrive with analytics.
#pragma once

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class NLEventEmitter;
class SeasonPassEventEmitter;
class RewardPassEventEmitter;
class ChainOfferEventEmitter;
class CatEventEmitter;
class ProgressiveDiscountEventEmitter;
class LuckyBetEventEmitter;
class MissionsEventEmitter;
class RocketCannonEventEmitter;
class ParrotEventEmitter;
class SquidGameEventEmitter;
class NewSquidGameEventEmitter;
class MedalRaceEventEmitter;

// A caller picks the live event by accessor and then calls the operation on the emitter it gets,
// as in LuckyBet().OnBetRewarded(). This class forwards no events itself and keeps no state beyond
// the pointers.
class LiveOpsEventEmitter {
 public:
  // Must run before the first accessor call, since until then the pointers are null.
  void Inject(di::Injector& in);

  // The accessors dereference without a null check, so calling one before Inject is undefined
  // behaviour. They are const because they only read a pointer; the emitter behind it stays
  // mutable, so LuckyBet().OnBetRewarded() still raises its BetsRewarded count through a const
  // family object.
  NLEventEmitter& NL() const { return *_nLEventEmitter; }
  SeasonPassEventEmitter& SeasonPass() const { return *_seasonPassEventEmitter; }
  RewardPassEventEmitter& RewardPass() const { return *_rewardPassEventEmitter; }
  ChainOfferEventEmitter& ChainOffer() const { return *_chainOfferEventEmitter; }
  CatEventEmitter& Cat() const { return *_catEventEmitter; }
  ProgressiveDiscountEventEmitter& ProgressiveDiscount() const { return *_progressiveDiscountEventEmitter; }
  LuckyBetEventEmitter& LuckyBet() const { return *_luckyBetEventEmitter; }
  MissionsEventEmitter& Missions() const { return *_missionsEventEmitter; }
  RocketCannonEventEmitter& RocketCannon() const { return *_rocketCannonEventEmitter; }
  ParrotEventEmitter& Parrot() const { return *_parrotEventEmitter; }
  SquidGameEventEmitter& SquidGame() const { return *_squidGameEventEmitter; }
  NewSquidGameEventEmitter& NewSquidGame() const { return *_newSquidGameEventEmitter; }
  MedalRaceEventEmitter& MedalRace() const { return *_medalRaceEventEmitter; }

 private:
  // Borrowed pointers: this class does not delete them, so the emitters have to outlive its use
  // and that of the references it gives out.
  NLEventEmitter* _nLEventEmitter = nullptr;
  SeasonPassEventEmitter* _seasonPassEventEmitter = nullptr;
  RewardPassEventEmitter* _rewardPassEventEmitter = nullptr;
  ChainOfferEventEmitter* _chainOfferEventEmitter = nullptr;
  CatEventEmitter* _catEventEmitter = nullptr;
  ProgressiveDiscountEventEmitter* _progressiveDiscountEventEmitter = nullptr;
  LuckyBetEventEmitter* _luckyBetEventEmitter = nullptr;
  MissionsEventEmitter* _missionsEventEmitter = nullptr;
  RocketCannonEventEmitter* _rocketCannonEventEmitter = nullptr;
  ParrotEventEmitter* _parrotEventEmitter = nullptr;
  SquidGameEventEmitter* _squidGameEventEmitter = nullptr;
  NewSquidGameEventEmitter* _newSquidGameEventEmitter = nullptr;
  MedalRaceEventEmitter* _medalRaceEventEmitter = nullptr;
};

}  // namespace tilvane::analytics
