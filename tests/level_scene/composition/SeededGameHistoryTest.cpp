// Twenty seeded moves on two 9x9 levels, without views (every presentation completes at once) and without hit
// delay: the frames each move takes and a hash of the whole board after every one of its frames (cells,
// locks, pieces, tiles, fall states and the stacks' positions to the bit) must match the history recorded
// here. Any change to the simulation's arithmetic or its order of work, however small, shows as a different
// hash on the first move it touches; a change that only makes the board faster leaves every hash as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "board/model/core/CommandFactory.h"
#include "board/model/core/IInputCommandReceiver.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/ItemGenerationSystem.h"
#include "level_scene/composition/BoardMoves.h"
#include "level_scene/composition/LevelScope.h"
#include "support/Harness.h"

namespace tilvane::board {
namespace {

using testing::BoardMoves;
using testing::Move;

class Fnv {
 public:
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      _hash ^= (value >> (8 * i)) & 0xffu;
      _hash *= 0x100000001b3ull;
    }
  }
  void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  std::uint64_t Value() const { return _hash; }

 private:
  std::uint64_t _hash = 0xcbf29ce484222325ull;
};

void HashBoard(const SlotContainer& slots, Fnv& hash) {
  for (const Slot* slot : slots.GetAllSlots()) {
    hash.Add(std::int64_t{slot->Coord.x});
    hash.Add(std::int64_t{slot->Coord.y});
    hash.Add(static_cast<std::int64_t>(slot->LockState.GetKeyType()));
    if (const auto& stack = slot->CurrentItemStack) {
      hash.Add(static_cast<std::int64_t>(stack->LockState.GetKeyType()));
      hash.Add(static_cast<std::int64_t>(stack->GravityData.GravityState()));
      hash.Add(stack->GravityData.Speed);
      hash.Add(stack->Position.x);
      hash.Add(stack->Position.y);
      for (const auto& item : stack->Items()) {
        if (!item || !item->Model()) continue;
        hash.Add(static_cast<std::int64_t>(item->Model()->itemType));
        hash.Add(static_cast<std::int64_t>(item->Model()->color));
        hash.Add(std::int64_t{item->Layer()});
      }
    } else {
      hash.Add(std::int64_t{-1});
    }
    for (const auto& tile : slot->Tiles())
      if (tile && tile->Model()) {
        hash.Add(static_cast<std::int64_t>(tile->Model()->tileType));
        hash.Add(std::int64_t{tile->Layer()});
      }
  }
}

struct MoveRecord {
  int frames;
  std::uint64_t hash;
  bool operator==(const MoveRecord&) const = default;
};
void PrintTo(const MoveRecord& move, std::ostream* out) { *out << move.frames << " frames, " << std::hex << move.hash; }

std::string Show(const std::vector<MoveRecord>& history) {
  std::string text;
  char line[64];
  for (const MoveRecord& move : history) {
    std::snprintf(line, sizeof line, "      {%d, 0x%016llxull},\n", move.frames,
                  static_cast<unsigned long long>(move.hash));
    text += line;
  }
  return text;
}

// The game the board benchmark times: seeded generation, moves without limit, goals out of reach, each move the
// first swap into a line of three that the board offers.
class SeededGame {
 public:
  SeededGame(std::uint64_t seed, const char* level) : _harness(seed), _scope(level) {
    _scope.animations.itemHitDelay = 0.0f;
    _scope.Play();
    if (auto* generation = _scope.manager->GetSystem<ItemGenerationSystem>()) generation->SeedRandom(seed);
    auto& levelData = _scope.Session<LevelData>();
    levelData.SetRemainingMoves(1'000'000);
    for (const auto& tracker : _scope.Session<session::TargetData>().TargetTrackers)
      tracker->AddAmount(1'000'000, levelData.CurrentRegionIndex);
    _harness.RunUntil([&] { return Settled(); }, 3000);
  }

  // Each move until the board offers none or a move never settles: its frames, and the hash over every frame.
  std::vector<MoveRecord> Play(int moves) {
    std::vector<MoveRecord> history;
    for (int i = 0; i < moves; ++i) {
      const std::optional<Move> move = BoardMoves(Slots()).Find(true);
      if (!move) break;
      const std::optional<MoveRecord> record = Swap(*move);
      if (!record) break;
      history.push_back(*record);
    }
    return history;
  }

 private:
  const SlotContainer& Slots() { return _scope.Get<SlotContainer>(); }
  bool Settled() {
    for (Slot* slot : Slots().GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() == GravityState::Falling) return false;
    }
    return true;
  }
  std::optional<MoveRecord> Swap(const Move& move) {
    Slot& origin = *Slots()[move.from];
    _scope.Get<IInputCommandReceiver>().Apply(_scope.Get<CommandFactory>().CreateCommand(
        InputCommandType::Swap,
        {{Keys::ItemStack, origin.CurrentItemStack}, {Keys::Direction, (move.to - move.from).ToStraightSide()}}));
    Fnv hash;
    bool moved = false;
    for (int frames = 1; frames <= 3000; ++frames) {
      _harness.Frame();
      HashBoard(Slots(), hash);
      const bool settled = Settled();
      if (moved && settled) return MoveRecord{frames, hash.Value()};
      moved = moved || !settled;
    }
    return std::nullopt;
  }

  tilvane::testing::Harness _harness;
  level::LevelScope _scope;
};

TEST(SeededGameHistoryTest, TwentySeededMovesGiveTheRecordedBoardsFrameByFrame) {
  struct Case {
    const char* level;
    std::uint64_t seed;
    std::vector<MoveRecord> history;
  };
  const Case cases[] = {
      {"CoreGame\\Levels\\Default\\Level1",
       13,
       {
           {28, 0x09b403ec1f449b5aull},
           {20, 0xe265a20d7fa8d469ull},
           {46, 0x5a8b3cc2e2bd4185ull},
           {20, 0x312ddc2978dcd915ull},
           {28, 0x1d9caec6d63ed811ull},
           {67, 0xf143b930fd0d5b83ull},
           {46, 0x362479f7855af54dull},
           {19, 0x810cd33393c2cb93ull},
           {55, 0x5d7d6265b00dc3d2ull},
           {37, 0x3b8e8b6dafc6ec4bull},
           {10, 0xa2b01f2eaf087105ull},
           {46, 0x120bbbc1a03567b5ull},
           {19, 0x92edc0d5dc309348ull},
           {37, 0x47362d6827d9f3cdull},
           {10, 0x521c937e1fe193c1ull},
           {19, 0xb957c5d4e6a1d73eull},
           {37, 0x8505cfea2719426eull},
           {19, 0xf48e2b777564a3ddull},
           {46, 0xc944c7e434ea7e34ull},
           {11, 0x8b8fcfd05ad4edceull},
       }},
      {"CoreGame\\Levels\\Bench\\MechanicsDense",
       12,
       {
           {29, 0x6885b8dcb8c0685full},
           {116, 0x41802de80e5020afull},
           {36, 0x0909781510a20f94ull},
           {19, 0xe0f9d05281db55c6ull},
           {19, 0x4f1a97d374a29ba8ull},
           {46, 0x01480185c5f7369dull},
           {91, 0xcb38adb7d86d5b34ull},
           {55, 0x44824d5689d0788bull},
           {37, 0xbc84e8d23fa916cbull},
           {28, 0x761712b7366df479ull},
           {56, 0xc1c30c547613b8b5ull},
           {19, 0xb4e87877b28544ccull},
           {28, 0x344a6811e9c95ce5ull},
           {55, 0xea97787ddb6e6bd9ull},
           {55, 0xc3bb73c076faa1edull},
           {127, 0x67658b7dceaa9d3cull},
           {55, 0x1f219f957c02c47aull},
           {64, 0xaa9e331294634f8full},
           {64, 0x84d018bb4912e793ull},
           {82, 0xef5387afbd11acd4ull},
       }},
  };
  for (const Case& c : cases) {
    const std::vector<MoveRecord> history = SeededGame(c.seed, c.level).Play(20);
    EXPECT_EQ(history, c.history) << c.level << " played:\n" << Show(history);
  }
}

}  // namespace
}  // namespace tilvane::board
