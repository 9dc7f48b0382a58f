// Where the inbox reads its remote letters and the server's clock: the game binds the server connection's
// storage and time calls behind it, tests a scripted source. Answers arrive on the main thread, possibly
// after the asker is gone: askers guard their callbacks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tilvane::meta {

class IRemoteLetterSource {
 public:
  virtual ~IRemoteLetterSource() = default;
  // The public document's JSON text at (collection, key); empty when it does not exist or cannot be read.
  virtual void ReadDocument(const std::string& collection, const std::string& key,
                            std::function<void(std::string)> onRead) = 0;
  // The server's time in Unix seconds, or onFail.
  virtual void GetServerTime(std::function<void(std::int64_t)> onTime, std::function<void()> onFail) = 0;
};

}  // namespace tilvane::meta
