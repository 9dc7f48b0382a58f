// Storage for the pieces, stacks and hit records the board makes and lets go by the thousand in a level. A block of one size
// that is let go goes onto its thread's list of spare blocks of that size and is handed out again before any new
// memory is asked for, so a board that keeps making pieces stops asking the system allocator. Blocks come in
// chunks that are never returned (they stay listed, so nothing counts as lost at exit); a block let go on
// another thread than the one that took it simply joins that thread's list.
#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace tilvane::board {

template <std::size_t Size, std::size_t Align>
class BlockPool {
  union Block {
    Block* next;
    alignas(Align) unsigned char bytes[Size];
  };

 public:
  static constexpr std::size_t BlocksPerChunk = 64;

  static void* Take() {
    Block*& spare = Spare();
    if (!spare) Refill(spare);
    Block* block = spare;
    spare = block->next;
    return block;
  }
  static void Give(void* pointer) noexcept {
    Block*& spare = Spare();
    auto* block = static_cast<Block*>(pointer);
    block->next = spare;
    spare = block;
  }

 private:
  struct Chunk {
    Chunk* next;
    Block blocks[BlocksPerChunk];
  };

  static Block*& Spare() {
    thread_local Block* spare = nullptr;
    return spare;
  }
  [[gnu::noinline]] static void Refill(Block*& spare) {
    auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk), std::align_val_t{alignof(Chunk)}));
    chunk->next = Chunks().load(std::memory_order_relaxed);
    while (!Chunks().compare_exchange_weak(chunk->next, chunk, std::memory_order_release, std::memory_order_relaxed)) {
    }
    for (std::size_t i = BlocksPerChunk; i-- > 0;) {
      chunk->blocks[i].next = spare;
      spare = &chunk->blocks[i];
    }
  }
  static std::atomic<Chunk*>& Chunks() {
    static std::atomic<Chunk*> chunks{nullptr};
    return chunks;
  }
};

// An allocator over the block pools, for std::allocate_shared: the object and its shared count take one block.
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::Take());
  }
  void deallocate(T* pointer, std::size_t n) noexcept {
    if (n != 1) {
      std::allocator<T>().deallocate(pointer, n);
      return;
    }
    BlockPool<sizeof(T), alignof(T)>::Give(pointer);
  }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

// A shared object in a pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace tilvane::board
