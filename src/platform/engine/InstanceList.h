// Every instance of a component kind that lists itself, oldest first. For the kinds asked for on every
// frame (cameras, world drawables): the engine finds them among their own list instead of casting every
// component of the scene. A kind lists itself from its constructor and leaves from its destructor.
#pragma once
#include <algorithm>
#include <vector>

namespace tilvane::engine {

template <class T>
class InstanceList {
 public:
  static const std::vector<T*>& All() { return List(); }
  static void Add(T* instance) { List().push_back(instance); }
  static void Remove(T* instance) {
    auto& list = List();
    // The young go first as a rule: look from the back.
    const auto it = std::find(list.rbegin(), list.rend(), instance);
    if (it != list.rend()) list.erase(std::next(it).base());
  }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace tilvane::engine
