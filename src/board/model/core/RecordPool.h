// Storage for the shared records of one kind that a board step makes by the dozen (the hits of a match): a
// record made through the pool lives exactly as one made with std::make_shared, is destroyed when its last
// holder lets go, and gives its storage back to the pool, which hands it out again. A step that makes no more
// records than an earlier one allocates nothing.
//
// Records may outlive the pool's owner (a scheduled hit held by a system that goes later): the storage of the
// records still held is freed when they go, and the pool's own bookkeeping with the last of them. One board's
// records are made and let go on one thread.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace tilvane::board {

class RecordPool {
 public:
  RecordPool() : _blocks(new Blocks) {}
  ~RecordPool() { _blocks->Close(); }
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;

  // A record shared as std::make_shared<T>(args...) would share it.
  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>(_blocks), std::forward<Args>(args)...);
  }

  // Blocks handed out and not yet given back, and blocks waiting for reuse.
  std::size_t Out() const { return _blocks->out; }
  std::size_t Kept() const { return _blocks->kept; }

 private:
  // Blocks of the first size asked for; any other size is left to the heap.
  struct Blocks {
    struct Free {
      Free* next;
    };
    Free* free = nullptr;
    std::size_t size = 0;
    std::size_t out = 0;
    std::size_t kept = 0;
    bool closed = false;

    void* Take(std::size_t bytes) {
      if (size == 0 && bytes >= sizeof(Free)) size = bytes;
      ++out;
      if (bytes != size || !free) return ::operator new(bytes);
      --kept;
      return std::exchange(free, free->next);
    }
    void Give(void* block, std::size_t bytes) {
      --out;
      if (closed || bytes != size) {
        ::operator delete(block);
        if (closed && out == 0) delete this;
        return;
      }
      free = new (block) Free{free};
      ++kept;
    }
    // The owner is gone: what is kept goes now, the rest with the last record out.
    void Close() {
      closed = true;
      while (free) ::operator delete(std::exchange(free, free->next));
      kept = 0;
      if (out == 0) delete this;
    }
  };

  template <class T>
  struct Allocator {
    using value_type = T;
    explicit Allocator(Blocks* blocks) : blocks(blocks) {}
    template <class U>
    Allocator(const Allocator<U>& other) : blocks(other.blocks) {}
    T* allocate(std::size_t n) {
      static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks come from plain operator new");
      return static_cast<T*>(blocks->Take(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) { blocks->Give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return blocks == other.blocks;
    }
    Blocks* blocks;
  };

  Blocks* _blocks;
};

}  // namespace tilvane::board
