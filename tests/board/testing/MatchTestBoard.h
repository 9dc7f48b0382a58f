// A hand-built board for the matching and hit tests: the board scope with match detection, the two hit
// queues and hit generation with its handlers bound as the board binds them (explosion activation only as
// the recorder of the explosives hits ask it to fire), bead models of every colour, and cells painted from
// rows of letters. The board's sound objects are made when the scope starts, so it needs a running engine
// (the harness).
#pragma once
#include <algorithm>
#include <functional>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/BoosterHitHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/ExplosionHitHandler.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/GeneralHitHandler.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/MatchDetectionSystem.h"
#include "board/systems/MatchHitHandler.h"
#include "board/systems/MatchPatternHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/MechanicHitHandler.h"
#include "board/systems/RainbowActivatedItemsHitHandler.h"
#include "board/testing/BoardAudio.h"
#include "board/testing/BoardTestScope.h"

namespace tilvane::board {
// Coordinates in test messages.
inline void PrintTo(const Int2& coord, std::ostream* os) { *os << coord.ToString(); }
}  // namespace tilvane::board

namespace tilvane::board::testing {

class MatchTestBoard : public BoardTestScope {
 public:
  // Rows from the top one down, so that they read as the board looks (y grows upwards). A letter is a slot
  // holding a bead of that colour (b blue, r red, g green, y yellow, c cyan, p pink), '.' a slot without a
  // stack, a space no slot.
  explicit MatchTestBoard(std::vector<std::string_view> rows) : MatchTestBoard(std::move(rows), nullptr) {}

 protected:
  // A board that binds explosion activation itself does it in bindExplosions, before the scope starts.
  MatchTestBoard(std::vector<std::string_view> rows, const std::function<void(di::DiContainer&)>& bindExplosions)
      : BoardTestScope(static_cast<std::int32_t>(Widest(rows)), static_cast<std::int32_t>(rows.size())) {
    di::DiContainer& c = Container();
    c.BindInterfacesAndSelfTo<MatchPatternHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<MatchDetectionSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<GeneralHitActivationSystem>().AsSingle();
    if (bindExplosions)
      bindExplosions(c);
    else
      c.Bind<ExplosionActivationSystem>().FromInstance(explosions);
    c.BindInterfacesAndSelfTo<HitGenerationSystem>().AsSingle();
    c.Bind<HitHandler>().To<GeneralHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
    c.Bind<HitHandler>().To<MechanicHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
    c.Bind<HitHandler>().To<MatchHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
    c.Bind<HitHandler>().To<ExplosionHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
    c.Bind<HitHandler>().To<BoosterHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
    c.Bind<HitHandler>().To<RainbowActivatedItemsHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
    BoardAudio::Bind(c);
    for (BeadColor color : {BeadColor::Blue, BeadColor::Red, BeadColor::Green, BeadColor::Yellow, BeadColor::Cyan,
                            BeadColor::Pink})
      _beads.push_back(&OwnItemModel(test::Bead(color, Items::GetColoredItemType(ItemType::Bead, color))));

    const auto height = static_cast<std::int32_t>(rows.size());
    for (std::int32_t y = 0; y < height; ++y) {
      const std::string_view row = rows[static_cast<std::size_t>(height - 1 - y)];
      for (std::int32_t x = 0; x < static_cast<std::int32_t>(row.size()); ++x) {
        const char cell = row[static_cast<std::size_t>(x)];
        if (cell == ' ') continue;
        Slot& slot = AddSlot({x, y});
        if (cell != '.') Put(slot, Bead(ColorOf(cell)));
      }
    }
    FinishBoard();
  }

 public:

  // 9x9 boards full of beads: with pairs across but no three anywhere, and with one row of three at the
  // left of every row (and nothing else).
  static const std::vector<std::string_view>& NoThreeRows() {
    static const Rows rows([](std::int32_t x, std::int32_t y) { return "brg"[(x / 2 + y) % 3]; });
    return rows.views;
  }
  static const std::vector<std::string_view>& ThreeInEveryRow() {
    static const Rows rows([](std::int32_t x, std::int32_t y) { return x < 3 ? "rb"[y % 2] : "gyc"[(x + 2 * y) % 3]; });
    return rows.views;
  }

  // The system, initialised the first time it is asked for.
  template <class T>
  T& System() {
    T& system = Get<T>();
    if (_initialized.insert(&system).second) system.Initialize();
    return system;
  }

  Slot& SlotAt(Int2 coord) { return Slots().Get(coord); }
  const std::shared_ptr<ItemStack>& StackAt(Int2 coord) { return SlotAt(coord).CurrentItemStack; }
  const ItemModel& Bead(BeadColor color) { return *_beads.at(static_cast<std::size_t>(color) - 1); }
  // A new stack of the models on the slot, replacing the one it holds.
  ItemStack& Put(Slot& slot, const ItemModel& model) {
    auto stack = ItemStack::CreateItemStack();
    stack->AddItem(model);
    slot.SetCurrentItemStack(stack);
    return *stack;
  }

  // The detection of one frame; its records stay until EndFrame.
  MatchData& Detect() {
    System<MatchDetectionSystem>().Update(0.02f);
    return Frame<MatchData>();
  }
  // What the scheduler does at the end of every frame.
  void EndFrame() { Get<FrameDataContainer>().Clear(); }

  ExplosionActivationSystem explosions;

 private:
  static std::size_t Widest(const std::vector<std::string_view>& rows) {
    std::size_t widest = 0;
    for (std::string_view row : rows) widest = std::max(widest, row.size());
    return widest;
  }
  // Painted rows, top first, and views of them for the constructor.
  struct Rows {
    static constexpr std::int32_t Size = 9;
    template <class Paint>
    explicit Rows(Paint paint) {
      for (std::int32_t y = Size - 1; y >= 0; --y) {
        std::string& row = texts.emplace_back();
        for (std::int32_t x = 0; x < Size; ++x) row += paint(x, y);
      }
      views.assign(texts.begin(), texts.end());
    }
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
  };
  static BeadColor ColorOf(char cell) {
    switch (cell) {
      case 'b': return BeadColor::Blue;
      case 'r': return BeadColor::Red;
      case 'g': return BeadColor::Green;
      case 'y': return BeadColor::Yellow;
      case 'c': return BeadColor::Cyan;
      case 'p': return BeadColor::Pink;
    }
    throw std::invalid_argument(std::string("Not a bead letter: ") + cell);
  }
  std::vector<const ItemModel*> _beads;
  std::set<const void*> _initialized;
};

}  // namespace tilvane::board::testing
