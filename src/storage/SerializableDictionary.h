// A map stored as a list of key and value pairs: {"pairs":[{"key":...,"value":...},...]}.
//
// Records keep maps that must persist in this form (a plain map field is not stored at all). Keys and
// values are any field type a record can store.
#pragma once
#include <map>
#include <utility>
#include <vector>

namespace tilvane::storage {

template <class K, class V>
struct SerializableDictionary {
  struct Pair {
    K key{};
    V value{};

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& field) {
      field("key", self.key);
      field("value", self.value);
    }
  };

  std::vector<Pair> pairs;

  // A later pair with the same key overwrites an earlier one.
  std::map<K, V> ToDictionary() const {
    std::map<K, V> map;
    for (const auto& pair : pairs) map.insert_or_assign(pair.key, pair.value);
    return map;
  }

  // One pair per entry, in the map's order.
  template <class Map>
  void FromDictionary(const Map& map) {
    pairs.clear();
    pairs.reserve(map.size());
    for (const auto& [key, value] : map) pairs.push_back(Pair{key, value});
  }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("pairs", self.pairs);
  }
};

}  // namespace tilvane::storage
