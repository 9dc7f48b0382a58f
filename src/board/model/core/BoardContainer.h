// The board's cells by coordinate: a grid sized from the level asset, for constant-time lookups without
// allocation, and a map in insertion order for registration and listing. The container owns its entities;
// everyone else holds plain pointers, which stay valid for the level.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

template <class T>
class BoardContainer : public di::IInitializable {
 public:
  void Inject(di::Injector& in) { in(_levelModel); }

  // Sizes the empty grid from the level; runs once when the board scope starts, before the board is built.
  void Initialize() override {
    width = _levelModel ? _levelModel->boardSizeX : 0;
    height = _levelModel ? _levelModel->boardSizeY : 0;
    if (width < 0 || height < 0) throw std::invalid_argument("The level's board size is negative");
    _grid.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), nullptr);
  }

  // The entity in the cell, or none outside the grid or in an empty cell.
  T* operator()(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return _grid[Index(x, y)];
  }
  T* operator[](Int2 coord) const { return (*this)(coord.x, coord.y); }
  // Stores into the cell; a cell outside the grid is an error.
  void Set(std::int32_t x, std::int32_t y, T* entity) {
    if (x < 0 || y < 0 || x >= width || y >= height)
      throw std::out_of_range("Cell " + Int2(x, y).ToString() + " is outside the board");
    _grid[Index(x, y)] = entity;
  }

  // Inside the grid and the cell holds an entity.
  bool IsInRange(std::int32_t x, std::int32_t y) const { return (*this)(x, y) != nullptr; }
  bool IsInRange(Int2 coord) const { return IsInRange(coord.x, coord.y); }

  // Registers the entity; a coordinate already taken or outside the board is a level-data error.
  T& Add(Int2 position, std::unique_ptr<T> entity) {
    if (!entity) throw std::invalid_argument("No entity to add at " + position.ToString());
    if (_byCoord.count(position) != 0)
      throw std::invalid_argument("The board already has a cell at " + position.ToString());
    Set(position.x, position.y, entity.get());
    T& added = *entity;
    _byCoord.emplace(position, entity.get());
    _entries.emplace_back(position, std::move(entity));
    return added;
  }
  // The entity at the coordinate; a coordinate without one is an error (use the indexer to test).
  T& Get(Int2 coord) const {
    auto it = _byCoord.find(coord);
    if (it == _byCoord.end()) throw std::out_of_range("No cell at " + coord.ToString());
    return *it->second;
  }
  bool HasEntity(Int2 coord) const { return (*this)[coord] != nullptr; }
  // New lists, in the order entities were added.
  std::vector<Int2> GetCoords() const {
    std::vector<Int2> coords;
    coords.reserve(_entries.size());
    for (const auto& entry : _entries) coords.push_back(entry.first);
    return coords;
  }
  std::vector<T*> GetEntities() const {
    std::vector<T*> entities;
    entities.reserve(_entries.size());
    for (const auto& entry : _entries) entities.push_back(entry.second.get());
    return entities;
  }

  std::int32_t width = 0;
  std::int32_t height = 0;

 protected:
  LevelModel* _levelModel = nullptr;

 private:
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }

  std::vector<std::pair<Int2, std::unique_ptr<T>>> _entries;
  std::unordered_map<Int2, T*> _byCoord;
  std::vector<T*> _grid;
};

}  // namespace tilvane::board
