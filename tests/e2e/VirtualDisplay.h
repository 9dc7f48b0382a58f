// An X server of its own for a windowed run; empty Display() where Xvfb is not installed or does not start.
// Xvfb picks a free display number itself and writes it when it is ready to take clients, so runs side by
// side (or a stale server on a guessed number) never meet. The server stops when the object goes.
#pragma once
#include <string>
#include <sys/types.h>

namespace tilvane::testing {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when there is no server.
  const std::string& Display() const { return _display; }

 private:
  pid_t _pid = -1;
  std::string _display;
};

}  // namespace tilvane::testing
