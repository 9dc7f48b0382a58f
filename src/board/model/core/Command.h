// A player action on the board (swap, tap, booster use), made from its kind and a payload and executed inside
// the board step. Executing a command only records a request in the step's frame records; the swap, tap and
// booster systems act on it later in the same step, so input is applied at one fixed point of the order.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include "board/model/data/LevelEnums.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board {

class FrameDataContainer;

using CommandParameters = std::unordered_map<std::string, std::any>;

// The payload keys: the touched stack (std::shared_ptr<ItemStack>), the swipe direction (Side) and the touched
// cell (Slot*).
struct Keys {
  static constexpr const char* ItemStack = "ItemStack";
  static constexpr const char* Direction = "Direction";
  static constexpr const char* Slot = "Slot";
};

class Command {
 public:
  class Factory : public di::PlaceholderFactory<std::unique_ptr<Command>, InputCommandType, CommandParameters> {};

  virtual ~Command() = default;

  void Inject(di::Injector& in);

  // Reads the payload into fields; a missing key or a value of the wrong kind throws (see GetProperty).
  virtual void Initialize() {}
  // Records the request in this step's frame records.
  virtual void Execute() = 0;

  InputCommandType CommandType() const { return _commandType; }
  const CommandParameters& Payload() const { return _payload; }

  // The payload's value at key as T. A missing key or a value of another type writes "Unable to get
  // property: <key>" to the error log and throws.
  template <class T>
  T GetProperty(const std::string& key) const {
    try {
      return std::any_cast<T>(_payload.at(key));
    } catch (...) {
      LogMissingProperty(key);
      throw;
    }
  }

 protected:
  FrameDataContainer* _frameDataContainer = nullptr;

 private:
  static void LogMissingProperty(const std::string& key);

  InputCommandType _commandType = InputCommandType::None;
  CommandParameters _payload;
};

}  // namespace tilvane::board
