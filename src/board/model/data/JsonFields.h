// Reading and writing the board's authored records as JSON. Internal to the board's data readers: it is
// included by their sources only, never by a header, because it brings in the full JSON library.
//
// Every record lists its fields once, in declared order, in a VisitFields overload; the reader and the
// writer both walk that list. Absent or null fields keep the record's default; unknown keys are ignored;
// a value of the wrong kind or out of range throws the reader's error type naming the file and the field.
#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/Int2.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/TileModel.h"
#include "platform/engine/Math.h"

namespace tilvane::board::jsonio {

using Json = nlohmann::ordered_json;

// What a numeric field or coordinate must satisfy.
enum class Check {
  None,
  NonNegative,   // counts and amounts
  LayerOrModel,  // -1 (the model's own layer) or more
  InGrid,        // a cell of the board
  InGridOrUnset, // a cell of the board, or the unset marker (-1, -1)
  NearGrid,      // a cell of the board or just outside its edge (the far side of an edge wall)
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class Error>
class Reader {
 public:
  Reader(std::string source, const IEntityModelProvider* models) : _source(std::move(source)), _models(models) {}

  // Parses text as JSON; a syntax error names the file.
  Json Parse(std::string_view text) {
    try {
      return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
      Fail(std::string("not valid JSON (") + e.what() + ")");
    }
  }

  // Board size for the coordinate checks; unset, coordinates are not checked against a board.
  void SetGrid(std::int32_t width, std::int32_t height) {
    _hasGrid = true;
    _width = width;
    _height = height;
  }

  template <class T>
  void ReadRoot(const Json& node, T& value) {
    Read(node, value, Check::None);
  }

  // One field of the object being read.
  template <class T>
  void operator()(const char* name, T& value, Check check = Check::None) {
    if (!_current) return;
    auto it = _current->find(name);
    if (it == _current->end() || it->is_null()) return;
    const std::size_t mark = Push(name);
    Read(*it, value, check);
    _path.resize(mark);
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw Error(_source, _path, problem); }

  // Fails with a message about a named sub-field of the current path.
  [[noreturn]] void FailAt(const std::string& field, const std::string& problem) {
    const std::size_t mark = Push(field.c_str());
    const std::string path = _path;
    _path.resize(mark);
    throw Error(_source, path, problem);
  }

  const std::string& Source() const { return _source; }

 private:
  std::size_t Push(const char* name) {
    const std::size_t mark = _path.size();
    if (!_path.empty()) _path += '.';
    _path += name;
    return mark;
  }

  void Read(const Json& node, bool& value, Check) {
    if (!node.is_boolean()) Fail("expected true or false");
    value = node.get<bool>();
  }

  void Read(const Json& node, std::int32_t& value, Check check) {
    value = ReadInt(node);
    CheckNumber(value, check);
  }

  void Read(const Json& node, float& value, Check check) {
    if (!node.is_number()) Fail("expected a number");
    const double d = node.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail("number out of range");
    if (check == Check::NonNegative && d < 0.0) Fail("negative value " + std::to_string(d));
    value = static_cast<float>(d);
  }

  void Read(const Json& node, std::string& value, Check) {
    if (!node.is_string()) Fail("expected a text");
    value = node.get<std::string>();
  }

  void Read(const Json& node, Int2& value, Check check) {
    if (!node.is_object()) Fail("expected a coordinate {\"x\": .., \"y\": ..}");
    Int2 c;
    const Json* saved = _current;
    _current = &node;
    (*this)("x", c.x);
    (*this)("y", c.y);
    _current = saved;
    CheckCoord(c, check);
    value = c;
  }

  void Read(const Json& node, engine::Vector2& value, Check) {
    if (!node.is_object()) Fail("expected a vector {\"x\": .., \"y\": ..}");
    const Json* saved = _current;
    _current = &node;
    (*this)("x", value.x);
    (*this)("y", value.y);
    _current = saved;
  }

  void Read(const Json& node, const ItemModel*& value, Check) {
    if (!node.is_string()) Fail("expected the name of an item model");
    const std::string name = node.get<std::string>();
    value = _models ? _models->FindItemModel(name) : nullptr;
    if (!value) Fail("unknown item model \"" + name + "\"");
  }

  void Read(const Json& node, const TileModel*& value, Check) {
    if (!node.is_string()) Fail("expected the name of a tile model");
    const std::string name = node.get<std::string>();
    value = _models ? _models->FindTileModel(name) : nullptr;
    if (!value) Fail("unknown tile model \"" + name + "\"");
  }

  template <class T>
  void Read(const Json& node, T& value, Check check) {
    if constexpr (std::is_enum_v<T>) {
      ReadEnum(node, value);
    } else if constexpr (IsVector<T>::value) {
      if (!node.is_array()) Fail("expected a list");
      T result;
      result.reserve(node.size());
      for (std::size_t i = 0; i < node.size(); ++i) {
        const std::size_t mark = _path.size();
        _path += "[" + std::to_string(i) + "]";
        if (node[i].is_null()) Fail("empty entry");
        typename T::value_type element{};
        Read(node[i], element, check);
        result.push_back(std::move(element));
        _path.resize(mark);
      }
      value = std::move(result);
    } else if constexpr (IsOptional<T>::value) {
      typename T::value_type inner{};
      Read(node, inner, check);
      value = std::move(inner);
    } else {
      if (!node.is_object()) Fail("expected an object");
      const Json* saved = _current;
      _current = &node;
      VisitFields(*this, value);
      _current = saved;
    }
  }

  template <class E>
  void ReadEnum(const Json& node, E& value) {
    if (node.is_string()) {
      const std::string name = node.get<std::string>();
      if (!TryParseEnum(name, value)) Fail("unknown value \"" + name + "\"");
      return;
    }
    const std::int64_t v = ReadInt(node);
    if (!IsDefinedNumber<E>(v))
      Fail("unknown value " + std::to_string(v) + " (expected " + std::to_string(EnumTraits<E>::Min) + " to " +
           std::to_string(EnumTraits<E>::Max) + ")");
    value = static_cast<E>(v);
  }

  std::int32_t ReadInt(const Json& node) {
    if (node.is_number_integer()) {
      if (node.is_number_unsigned()) {
        const auto u = node.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail("number out of range");
        return static_cast<std::int32_t>(u);
      }
      const auto v = node.get<std::int64_t>();
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        Fail("number out of range");
      return static_cast<std::int32_t>(v);
    }
    if (node.is_number_float()) Fail("expected a whole number");
    Fail("expected a number");
  }

  void CheckNumber(std::int32_t v, Check check) {
    if (check == Check::NonNegative && v < 0) Fail("negative value " + std::to_string(v));
    if (check == Check::LayerOrModel && v < -1) Fail("value " + std::to_string(v) + " below -1");
  }

  void CheckCoord(Int2 c, Check check) {
    if (!_hasGrid || check == Check::None || check == Check::NonNegative || check == Check::LayerOrModel) return;
    if (check == Check::InGridOrUnset && c == Int2::invalid) return;
    const bool inside = c.IsItHit(0, 0, _width - 1, _height - 1);
    const bool near = c.IsItHit(-1, -1, _width, _height);
    if (check == Check::NearGrid ? near : inside) return;
    Fail(c.ToString() + " is outside the " + std::to_string(_width) + "x" + std::to_string(_height) + " board");
  }

  std::string _source;
  const IEntityModelProvider* _models;
  const Json* _current = nullptr;
  std::string _path;
  bool _hasGrid = false;
  std::int32_t _width = 0;
  std::int32_t _height = 0;
};

class Writer {
 public:
  template <class T>
  Json WriteRoot(const T& value) {
    return Write(value);
  }

  template <class T>
  void operator()(const char* name, const T& value, Check = Check::None) {
    (*_current)[name] = Write(value);
  }

 private:
  Json Write(bool v) { return v; }
  Json Write(std::int32_t v) { return v; }
  Json Write(float v) { return static_cast<double>(v); }
  Json Write(const std::string& v) { return v; }
  Json Write(const Int2& v) {
    Json j = Json::object();
    j["x"] = v.x;
    j["y"] = v.y;
    return j;
  }
  Json Write(const engine::Vector2& v) {
    Json j = Json::object();
    j["x"] = static_cast<double>(v.x);
    j["y"] = static_cast<double>(v.y);
    return j;
  }
  Json Write(const ItemModel* v) { return v ? Json(v->name) : Json(); }
  Json Write(const TileModel* v) { return v ? Json(v->name) : Json(); }

  template <class T>
  Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<std::int32_t>(value);
    } else if constexpr (IsVector<T>::value) {
      Json j = Json::array();
      for (const auto& element : value) j.push_back(Write(element));
      return j;
    } else if constexpr (IsOptional<T>::value) {
      return value ? Write(*value) : Json();
    } else {
      Json j = Json::object();
      Json* saved = _current;
      _current = &j;
      VisitFields(*this, value);
      _current = saved;
      return j;
    }
  }

  Json* _current = nullptr;
};

// Declares VisitFields for both the reader (mutable record) and the writer (const record) from one body.
#define TILVANE_JSON_RECORD(Type)                       \
  template <class F, class R>                           \
  void Visit##Type(F& f, R& r);                         \
  template <class F>                                    \
  void VisitFields(F& f, Type& r) {                     \
    Visit##Type(f, r);                                  \
  }                                                     \
  template <class F>                                    \
  void VisitFields(F& f, const Type& r) {               \
    Visit##Type(f, r);                                  \
  }                                                     \
  template <class F, class R>                           \
  void Visit##Type(F& f, R& r)

TILVANE_JSON_RECORD(EntityModel) {
  f("name", r.name);
  f("skeletonDataAsset", r.skeletonDataAsset);
  f("skin", r.skin);
  f("editorSprite", r.editorSprite);
  f("editorExtraSprite", r.editorExtraSprite);
  f("prefab", r.prefab);
  f("relatedTargetItems", r.relatedTargetItems);
  f("visualSortingLayerName", r.visualSortingLayerName);
  f("visualSortingOrder", r.visualSortingOrder);
  f("layer", r.layer, Check::NonNegative);
  f("secondaryLayer", r.secondaryLayer, Check::NonNegative);
  f("hasCustomLayer", r.hasCustomLayer);
  f("hasSecondaryLayer", r.hasSecondaryLayer);
  f("ignoreLayer", r.ignoreLayer);
  f("hasCustomLayerHandling", r.hasCustomLayerHandling);
  f("hasLayerTransitionQueue", r.hasLayerTransitionQueue);
  f("isFull", r.isFull);
  f("direction", r.direction);
  f("doesBlockMatching", r.doesBlockMatching);
  f("hasManualTargetHandling", r.hasManualTargetHandling);
  f("doesGenerationAffectTargetAmount", r.doesGenerationAffectTargetAmount);
  f("isStationaryTargetObject", r.isStationaryTargetObject);
  f("isHitBasedTargetObject", r.isHitBasedTargetObject);
  f("isGenerationBasedTargetObject", r.isGenerationBasedTargetObject);
  f("needsHittingBeforeTargetGathering", r.needsHittingBeforeTargetGathering);
  f("hasSpineTargetGatheringAnimation", r.hasSpineTargetGatheringAnimation);
  f("hasRandomDelayOnTargetGatheringAnimation", r.hasRandomDelayOnTargetGatheringAnimation);
  f("acceptsDirectHit", r.acceptsDirectHit);
  f("acceptsSideHit", r.acceptsSideHit);
  f("acceptsSideTouchHit", r.acceptsSideTouchHit);
  f("acceptsMechanicHit", r.acceptsMechanicHit);
  f("acceptsFullHit", r.acceptsFullHit);
  f("onlyAcceptsExplosiveHit", r.onlyAcceptsExplosiveHit);
  f("acceptsMultipleHitPerHitGroup", r.acceptsMultipleHitPerHitGroup);
  f("hasManualDestruction", r.hasManualDestruction);
  f("canCoverByCottonCandy", r.canCoverByCottonCandy);
  f("canForceCoverByCottonCandy", r.canForceCoverByCottonCandy);
  f("canAddToExistingItemStackOnSurpriseBoxGeneration", r.canAddToExistingItemStackOnSurpriseBoxGeneration);
  f("blocksOilSpread", r.blocksOilSpread);
  f("relatedPaperPlaneTargets", r.relatedPaperPlaneTargets);
  f("paperPlaneCoefficient", r.paperPlaneCoefficient);
  f("paperPlaneLayerCoefficient", r.paperPlaneLayerCoefficient);
  f("paperPlaneTargetCoefficient", r.paperPlaneTargetCoefficient);
  f("blocksPaperPlane", r.blocksPaperPlane);
  f("defusePaperPlaneBlocker", r.defusePaperPlaneBlocker);
  f("ignoreOtherPaperPlaneScores", r.ignoreOtherPaperPlaneScores);
  f("blocksReplacingAnyItemInItemStack", r.blocksReplacingAnyItemInItemStack);
  f("allowRainbowHitInStack", r.allowRainbowHitInStack);
  f("blockCarpet", r.blockCarpet);
  f("allowMandatoryItemReplacingForRainbow", r.allowMandatoryItemReplacingForRainbow);
}

TILVANE_JSON_RECORD(TileModel) {
  VisitEntityModel(f, r);
  f("tileType", r.tileType);
  f("canContainItem", r.canContainItem);
  f("allowTileFallThrough", r.allowTileFallThrough);
  f("doesBlockSwapping", r.doesBlockSwapping);
  f("blocksNonMatchHitOnItemStack", r.blocksNonMatchHitOnItemStack);
  f("ignoreItemStackToBlockHitPropagationToSlot", r.ignoreItemStackToBlockHitPropagationToSlot);
}

TILVANE_JSON_RECORD(ItemModel) {
  VisitEntityModel(f, r);
  f("parentItemType", r.parentItemType);
  f("itemType", r.itemType);
  f("isPoolable", r.isPoolable);
  f("isSwappable", r.isSwappable);
  f("isMatchable", r.isMatchable);
  f("blockHitPropagationToSlot", r.blockHitPropagationToSlot);
  f("doesPropagatesSideHit", r.doesPropagatesSideHit);
  f("isAffectedByGravity", r.isAffectedByGravity);
  f("isItemAddOn", r.isItemAddOn);
  f("acceptsItemAddOn", r.acceptsItemAddOn);
  f("isExplosive", r.isExplosive);
  f("doesMatchWithRainbow", r.doesMatchWithRainbow);
  f("explosionType", r.explosionType);
  f("hasSingleTapActivation", r.hasSingleTapActivation);
  f("isRocketBlocker", r.isRocketBlocker);
  f("color", r.color);
  f("hintPoint", r.hintPoint);
  f("canReplaceByOtherItems", r.canReplaceByOtherItems);
  f("hasHintAnimation", r.hasHintAnimation);
  f("acceptsIce", r.acceptsIce);
  f("shouldMoveOnPatternMatch", r.shouldMoveOnPatternMatch);
  f("blocksCreepingIvyPropagation", r.blocksCreepingIvyPropagation);
  f("hasGenerationPriority", r.hasGenerationPriority);
  f("hasUnlimitedTotalGenerationAmount", r.hasUnlimitedTotalGenerationAmount);
  f("totalGenerationRelatedItem", r.totalGenerationRelatedItem);
  f("isComposite", r.isComposite);
  f("hasCompositionSizeBasedOnLayer", r.hasCompositionSizeBasedOnLayer);
  f("compositeSize", r.compositeSize);
}

}  // namespace tilvane::board::jsonio
