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
       12,
       {
           {20, 0xcee757f4cc9e97b5ull},
           {28, 0x91501a065bcdceb5ull},
           {28, 0xc672213fe2c775c8ull},
           {28, 0x5f4e27ad8ed57e60ull},
           {28, 0x56978b70e7638b78ull},
           {11, 0x184be3c868cd484cull},
           {55, 0xe23e79b2d368d12full},
           {36, 0x21d13b7f8fc291a7ull},
           {19, 0xfc7f0601396dea2dull},
           {55, 0x7e4fc2eff65f445cull},
           {11, 0x80a437252e0a7f49ull},
           {55, 0x8a3710b8f85272bcull},
           {19, 0x861b8eee32cdc609ull},
           {11, 0xff172c225787c4bdull},
           {37, 0xa3a76e69e4dae887ull},
           {19, 0x5a06e8c7d671c840ull},
           {10, 0xb873f3a4cc1a57c1ull},
           {28, 0x8eaf31d052fe92d9ull},
           {27, 0x904529af8c080134ull},
           {19, 0x8f888267eaa98347ull},
       }},
      {"CoreGame\\Levels\\Bench\\MechanicsDense",
       12,
       {
           {38, 0x9ee4d6e2f7b9607cull},
           {72, 0x5d6adfacbe4897ffull},
           {19, 0xb5cda74f0de8fcbbull},
           {143, 0xf5423379625b4222ull},
           {19, 0x3b93d5ab9a132babull},
           {19, 0xf505e980b6db4221ull},
           {37, 0x3ff24fe963531ab1ull},
           {37, 0x926b1bd4e9e101beull},
           {19, 0x46bf8e53fe45332eull},
           {73, 0x8b36fbca5a65ad59ull},
           {28, 0xc1ccf7b05294c8fbull},
           {46, 0x6ed884d59499a035ull},
           {28, 0x429dd237540cdc8cull},
           {18, 0xa5bc547a9505b7c0ull},
           {46, 0xd6b3b584608a5460ull},
           {82, 0x1c2d27ad756c6da5ull},
           {10, 0xd7f3249d03468760ull},
           {36, 0x9894f67ff59cc18cull},
           {10, 0x47ece9760c50af71ull},
           {36, 0x136e5e5e6b9b1310ull},
       }},
  };
  for (const Case& c : cases) {
    const std::vector<MoveRecord> history = SeededGame(c.seed, c.level).Play(20);
    EXPECT_EQ(history, c.history) << c.level << " played:\n" << Show(history);
  }
}

}  // namespace
}  // namespace tilvane::board
