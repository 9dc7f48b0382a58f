/*
 * Gives each object a process-wide unique number, counting up atomically from 1.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace tilvane::engine {
namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::~Object() = default;

}  // namespace tilvane::engine
