/*
 * Lists each sprite renderer while it lives, and keeps one process-wide table of sorting layers in
 * which a layer's value is its index.
 */
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>

#include "platform/engine/InstanceList.h"

namespace tilvane::engine {
namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}
}  // namespace

SpriteRenderer::SpriteRenderer() { InstanceList<SpriteRenderer>::Add(this); }
SpriteRenderer::~SpriteRenderer() { InstanceList<SpriteRenderer>::Remove(this); }

void SortingLayer::SetLayers(std::vector<std::string> namesInOrder) {
  // {"Board", "UI"} becomes Default 0, Board 1, UI 2. The fallback in GetLayerValueFromName relies
  // on "Default" being present.
  if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end()) namesInOrder.insert(namesInOrder.begin(), "Default");
  Layers() = std::move(namesInOrder);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& layers = Layers();
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  auto def = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(def - layers.begin());
}

}  // namespace tilvane::engine
