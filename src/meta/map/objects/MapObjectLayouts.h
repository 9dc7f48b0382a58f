// Where each map object stands on its map and what its looks are drawn with: one sprite for the old look,
// one for the new look, and the tints of its three variations (drawn with the new look's sprite). Authored
// in assets/config/meta/MapObjectLayouts.json; the objects themselves (names, types, tasks) come from the
// map objects container.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "meta/map/objects/MapObjectHelper.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::meta {

struct MapObjectLayout {
  std::string name;
  engine::Vector2 position;
  engine::Vector2 size = engine::Vector2::One();
  ObjectType objectType = ObjectType::Default;
  std::string beforeSprite;
  std::string afterSprite;
  std::vector<std::string> variationColors;  // "#RRGGBB", one per variation
  int sortingOrder = 0;
};

TILVANE_JSON_RECORD(MapObjectLayout) {
  f("name", r.name);
  f("position", r.position);
  f("size", r.size);
  f("objectType", r.objectType);
  f("beforeSprite", r.beforeSprite);
  f("afterSprite", r.afterSprite);
  f("variationColors", r.variationColors);
  f("sortingOrder", r.sortingOrder);
}

// The box the map camera's view stays inside, around the ground's centre; it also takes the drags.
struct GroundBoundary {
  engine::Vector2 center;
  engine::Vector2 size;
};

TILVANE_JSON_RECORD(GroundBoundary) {
  f("center", r.center);
  f("size", r.size);
}

// The taxi that brings a new player in, on the map where the story starts: where it stops and how it is
// drawn (one skeleton per edition, sized by the skeleton). A map without a skeleton has no taxi.
struct TaxiLayout {
  engine::Vector2 position;
  std::string foreignSkeleton;
  std::string domesticSkeleton;
  int sortingOrder = 0;
};

TILVANE_JSON_RECORD(TaxiLayout) {
  f("position", r.position);
  f("foreignSkeleton", r.foreignSkeleton);
  f("domesticSkeleton", r.domesticSkeleton);
  f("sortingOrder", r.sortingOrder);
}

struct MapLayout {
  int index = 0;
  std::string groundSprite;
  engine::Vector2 groundSize = engine::Vector2::One();
  GroundBoundary cameraMovementBoundary;
  std::vector<MapObjectLayout> objects;
  TaxiLayout taxi;
};

TILVANE_JSON_RECORD(MapLayout) {
  f("index", r.index, json::Check::NonNegative);
  f("groundSprite", r.groundSprite);
  f("groundSize", r.groundSize);
  f("cameraMovementBoundary", r.cameraMovementBoundary);
  f("objects", r.objects);
  f("taxi", r.taxi);
}

struct MapObjectLayouts {
  static constexpr std::string_view Path = "config/meta/MapObjectLayouts.json";
  // Throws app::ConfigLoadError naming the file and the field for a missing file, a bad value or a ground
  // without its camera box.
  static MapObjectLayouts Load(std::string_view resourcePath = Path);
  static MapObjectLayouts Parse(std::string_view text, std::string_view sourceName);

  std::vector<MapLayout> maps;
  const MapLayout* Find(int index) const {
    for (const MapLayout& map : maps)
      if (map.index == index) return &map;
    return nullptr;
  }
};

TILVANE_JSON_RECORD(MapObjectLayouts) {
  f("maps", r.maps);
}

}  // namespace tilvane::meta

TILVANE_JSON_ENUM_RANGE(tilvane::meta::ObjectType, 0, 1)
