// The analytics facade with its event families, bound as the application binds them, for a test scope; every core-game event reaches `lines`, in
// order, as a short text.
#pragma once
#include <string>
#include <vector>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/BusinessEventEmitter.h"
#include "analytics/CatEventEmitter.h"
#include "analytics/ChainOfferEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/ICoreGameEventEmitter.h"
#include "analytics/DesignEventEmitter.h"
#include "analytics/LiveOpsEventEmitter.h"
#include "analytics/LuckyBetEventEmitter.h"
#include "analytics/MedalRaceEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "analytics/MiniGameEventEmitter.h"
#include "analytics/MissionsEventEmitter.h"
#include "analytics/NLEventEmitter.h"
#include "analytics/NewSquidGameEventEmitter.h"
#include "analytics/ParrotEventEmitter.h"
#include "analytics/ProgressiveDiscountEventEmitter.h"
#include "analytics/ResourceEventEmitter.h"
#include "analytics/RewardPassEventEmitter.h"
#include "analytics/RocketCannonEventEmitter.h"
#include "analytics/SeasonPassEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"
#include "analytics/SquidGameEventEmitter.h"
#include "analytics/TechnicalEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "platform/di/DiContainer.h"

namespace tilvane::analytics::testing {

// Binds the analytics facade and its event families into a test's container, and serves as the
// core-game event service there by writing each call it receives as one line of text. Bind hands
// the container this same object, so a test reads the lines from the object it called Bind on and
// must keep it alive as long as the container may use it. The level events share one line format,
// while Win and Defeat build their own.
class AnalyticsStandIns final : public ICoreGameEventEmitter {
 public:
  void Bind(di::DiContainer& c) {
    // Makes the facade available under its interfaces as well as its own type; the families below
    // are bound under their own types only. AsSingle gives everyone who asks the same instance.
    c.BindInterfacesAndSelfTo<AnalyticsEventEmitter>().AsSingle();
    c.Bind<TutorialEventEmitter>().AsSingle();
    c.Bind<MetaProgressEventEmitter>().AsSingle();
    c.Bind<CoreGameEventEmitter>().AsSingle();
    c.Bind<BusinessEventEmitter>().AsSingle();
    c.Bind<ResourceEventEmitter>().AsSingle();
    c.Bind<TechnicalEventEmitter>().AsSingle();
    c.Bind<DesignEventEmitter>().AsSingle();
    c.Bind<AdNetworkEventEmitter>().AsSingle();
    c.Bind<SponsoringEventEmitter>().AsSingle();
    c.Bind<MiniGameEventEmitter>().AsSingle();
    c.Bind<LiveOpsEventEmitter>().AsSingle();
    c.Bind<NLEventEmitter>().AsSingle();
    c.Bind<SeasonPassEventEmitter>().AsSingle();
    c.Bind<RewardPassEventEmitter>().AsSingle();
    c.Bind<ChainOfferEventEmitter>().AsSingle();
    c.Bind<CatEventEmitter>().AsSingle();
    c.Bind<ProgressiveDiscountEventEmitter>().AsSingle();
    c.Bind<LuckyBetEventEmitter>().AsSingle();
    c.Bind<MissionsEventEmitter>().AsSingle();
    c.Bind<RocketCannonEventEmitter>().AsSingle();
    c.Bind<ParrotEventEmitter>().AsSingle();
    c.Bind<SquidGameEventEmitter>().AsSingle();
    c.Bind<NewSquidGameEventEmitter>().AsSingle();
    c.Bind<MedalRaceEventEmitter>().AsSingle();
    c.Bind<ICoreGameEventEmitter>().FromInstance(*this);
  }

  void MovePurchased(std::int32_t level, bool isWin, std::int32_t turn) override {
    Add("MovePurchased", level, isWin, turn);
  }
  // The count comes before isWin here, but Add takes isWin first. Since int and bool convert to
  // each other silently, a swapped pair would still compile and only the text would be wrong.
  void ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) override {
    Add("ConsumedHammerBoosters", level, isWin, count);
  }
  void ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) override {
    Add("ConsumedRainbowPowerUps", level, isWin, count);
  }
  // The level model is left out of the line, and the context is written as its enum number.
  void Defeat(const board::LevelModel&, bool isLevelAbort, app::CoreLevelContext context) override {
    lines.push_back("Defeat abort=" + std::to_string(isLevelAbort) + " context=" +
                    std::to_string(static_cast<int>(context)));
  }
  void Win(const board::LevelModel&, std::int32_t remainingMoves, std::int32_t finalScore,
           app::CoreLevelContext) override {
    // Unlike Defeat, this line leaves out the context, so a test cannot tell from it where the win
    // took place.
    lines.push_back("Win moves=" + std::to_string(remainingMoves) + " score=" + std::to_string(finalScore));
  }

  // Nothing here empties the list, so it grows over the object's life; a test that wants only
  // later events must clear it first.
  std::vector<std::string> lines;

 private:
  // The last number has no label, as its meaning depends on the event: a turn for MovePurchased, a
  // count for the others. Level 12, won, turn 2 gives "MovePurchased level=12 win=1 2".
  void Add(const char* name, std::int32_t level, bool isWin, std::int32_t value) {
    lines.push_back(std::string(name) + " level=" + std::to_string(level) + " win=" + std::to_string(isWin) + " " +
                    std::to_string(value));
  }
};

}  // namespace tilvane::analytics::testing
