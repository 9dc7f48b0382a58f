// Where errors of tasks that nobody awaits end up: forgotten tasks that fault, and faulted tasks destroyed
// without their error being read. Called on the main thread.
#pragma once
#include <exception>
#include <functional>
#include <string>

namespace tilvane::async {

using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;

// Installs the handler and returns the previous one. An empty handler restores the default, which writes the
// error to the engine's log (core::Log::Error). Scheduler::Reset also restores the default.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);

// The message of an exception, for logs: what() for standard exceptions, a fixed text otherwise.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace tilvane::async
