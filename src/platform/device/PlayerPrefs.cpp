/*
 * Holds the process's single preferences store and forwards each static preference call to it.
 * Open and OpenInMemory replace the store, Close drops it, and the forwarding calls reach it
 * through Store, which throws while none is open. The mutex here covers only the pointer; the
 * store locks itself for its own work.
 */
#include "platform/device/PlayerPrefs.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/device/PlayerPrefsStore.h"

namespace tilvane::device {
namespace {

struct Shared {
  std::mutex mutex;
  std::unique_ptr<PlayerPrefsStore> store;
};

Shared& State() {
  static Shared shared;
  return shared;
}

}  // namespace

PlayerPrefsStore& PlayerPrefs::Open(const std::filesystem::path& dataDir) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.store.reset();  // one connection at a time to the file
  // The old store is already gone here, so if the constructor throws, none is open and IsOpen
  // returns false.
  s.store = std::make_unique<PlayerPrefsStore>(dataDir);
  return *s.store;
}

PlayerPrefsStore& PlayerPrefs::OpenInMemory() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.store.reset();
  s.store = std::make_unique<PlayerPrefsStore>(PlayerPrefsStore::InMemory{});
  return *s.store;
}

void PlayerPrefs::Close() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Destroying the store closes its database connection; with none open this does nothing.
  s.store.reset();
}

bool PlayerPrefs::IsOpen() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.store != nullptr;
}

// The lock ends on return, so the reference holds only until the next Open, OpenInMemory or Close.
// Don't run those while another thread is using the store.
PlayerPrefsStore& PlayerPrefs::Store() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.store) throw std::logic_error("PlayerPrefs used before PlayerPrefs::Open");
  return *s.store;
}

// The store's setters return false when a change is only kept in memory. That result is dropped
// here; callers who need it go through Store().
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
std::vector<std::string> PlayerPrefs::Keys() { return Store().Keys(); }
void PlayerPrefs::RenameKey(std::string_view from, std::string_view to) { Store().RenameKey(from, to); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::SetTogether(std::span<const PrefsChange> changes) { Store().SetTogether(changes); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace tilvane::device
