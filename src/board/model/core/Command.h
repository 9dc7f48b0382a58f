// A player action on the board (swap, tap, booster use), made from its kind and a payload and executed inside
// the board step. What each command does arrives with the board's input.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include "board/model/data/LevelEnums.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board {

using CommandParameters = std::unordered_map<std::string, std::any>;

class Command {
 public:
  class Factory : public di::PlaceholderFactory<std::unique_ptr<Command>, InputCommandType, CommandParameters> {};

  virtual ~Command() = default;

  void Inject(di::Injector& in) { in.Arg(_commandType).Arg(_parameters); }

  InputCommandType CommandType() const { return _commandType; }
  const CommandParameters& Parameters() const { return _parameters; }

  // The payload's value at key as T. A missing key or a value of another type writes "Unable to get
  // property: <key>" to the error log and throws.
  template <class T>
  T GetProperty(const std::string& key) const {
    try {
      return std::any_cast<T>(_parameters.at(key));
    } catch (...) {
      LogMissingProperty(key);
      throw;
    }
  }

 private:
  static void LogMissingProperty(const std::string& key);

  InputCommandType _commandType = InputCommandType::None;
  CommandParameters _parameters;
};

}  // namespace tilvane::board
