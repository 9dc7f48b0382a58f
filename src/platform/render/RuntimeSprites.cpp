/*
 * Keeps sprites made while the program runs in one process-wide table, by name and with a count of
 * users. Register and Release move the count, and the entry goes with its last user. The
 * generation number rises whenever a name starts to give another sprite or none, so a caller that
 * remembers it can tell when to look names up again.
 */
#include "platform/render/RuntimeSprites.h"

#include <cmath>
#include <cstring>
#include <map>

namespace tilvane::render {
namespace {

struct Entry {
  std::shared_ptr<const Sprite> sprite;
  int users = 0;
};

struct Store {
  // std::less<> lets Find and Users search by string_view without building a string.
  std::map<std::string, Entry, std::less<>> entries;
  std::uint64_t generation = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

bool RuntimeSprites::Register(const std::string& name, std::shared_ptr<const Sprite> sprite) {
  if (name.empty() || !sprite || !sprite->texture || sprite->texture->pixels.Empty()) return false;
  Store& store = TheStore();
  Entry& entry = store.entries[name];
  // A new entry holds null and so differs too; registering the same sprite again only adds a user.
  if (entry.sprite != sprite) {
    entry.sprite = std::move(sprite);
    ++store.generation;
  }
  ++entry.users;
  return true;
}

void RuntimeSprites::Release(const std::string& name) {
  Store& store = TheStore();
  const auto found = store.entries.find(name);
  if (found == store.entries.end()) return;
  // After two Registers, the first Release leaves 1 and returns; the second reaches 0 and erases.
  if (--found->second.users > 0) return;
  store.entries.erase(found);
  ++store.generation;
}

// The pointer is borrowed: the table's share in the sprite ends when the name is replaced, erased
// or cleared.
const Sprite* RuntimeSprites::Find(std::string_view name) {
  const Store& store = TheStore();
  const auto found = store.entries.find(name);
  return found == store.entries.end() ? nullptr : found->second.sprite.get();
}

int RuntimeSprites::Users(std::string_view name) {
  const Store& store = TheStore();
  const auto found = store.entries.find(name);
  return found == store.entries.end() ? 0 : found->second.users;
}

std::uint64_t RuntimeSprites::Generation() { return TheStore().generation; }

void RuntimeSprites::Clear() {
  Store& store = TheStore();
  if (store.entries.empty()) return;
  store.entries.clear();
  ++store.generation;
}

Bitmap RuntimeSprites::Pixels(const Sprite& sprite) {
  Bitmap out;
  if (!sprite.texture) return out;
  const Bitmap& image = sprite.texture->pixels;
  const int x = static_cast<int>(std::lround(sprite.rect.x));
  const int w = static_cast<int>(std::lround(sprite.rect.width));
  const int h = static_cast<int>(std::lround(sprite.rect.height));
  // The rect counts y upwards from the bottom while rows are stored from the top: in an image 100
  // high, y 10 and height 20 give top 70.
  const int top = image.height - static_cast<int>(std::lround(sprite.rect.y)) - h;
  if (w <= 0 || h <= 0 || x < 0 || top < 0 || x + w > image.width || top + h > image.height) return out;
  if (w == image.width && h == image.height) return image;
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(&out.rgba[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) * 4],
                &image.rgba[(static_cast<std::size_t>(top + row) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4],
                static_cast<std::size_t>(w) * 4);
  return out;
}

}  // namespace tilvane::render
