/*
 * Pairs the arguments of a factory's Create with the requests made by the new object's Inject,
 * using the taken flag both to hand each out once and to detect leftovers.
 */
#include "platform/di/Injector.h"

#include <string>

#include "platform/di/TypeName.h"

namespace tilvane::di {

detail::FactoryArgument& Injector::TakeArgument(const std::type_info& type) {
  for (auto& argument : _arguments) {
    // Types must match exactly, without conversions; with two ints, the second request gets the
    // second int.
    if (!argument.taken && *argument.type == type) {
      argument.taken = true;
      return argument;
    }
  }
  throw std::invalid_argument("[DI]: " + TypeName(_consumer) + " asked for a factory argument of type " +
                              TypeName(type) + " that was not passed to Create");
}

void Injector::CheckArgumentsTaken() const {
  for (std::size_t i = 0; i < _arguments.size(); ++i) {
    // A template path argument is marked taken beforehand, so it passes.
    if (!_arguments[i].taken) {
      throw std::invalid_argument("[DI]: " + TypeName(_consumer) + " did not take factory argument #" +
                                  std::to_string(i + 1) + " (" + TypeName(*_arguments[i].type) +
                                  "); add in.Arg(...) to its Inject");
    }
  }
}

}  // namespace tilvane::di
