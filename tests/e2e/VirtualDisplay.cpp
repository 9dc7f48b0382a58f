#include "VirtualDisplay.h"

#include <cstdio>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tilvane::testing {

VirtualDisplay::VirtualDisplay() {
  int ready[2];
  if (pipe(ready) != 0) return;
  std::fflush(nullptr);
  _pid = fork();
  if (_pid == 0) {
    close(ready[0]);
    std::freopen("/dev/null", "w", stderr);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  if (_pid < 0) {
    close(ready[0]);
    return;
  }
  std::string number;
  pollfd waiting{ready[0], POLLIN, 0};
  char c = 0;
  // Up to ten seconds for a first start on a cold machine; Xvfb closes the pipe if it fails.
  while (poll(&waiting, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (c == '\n' && !number.empty()) _display = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (_pid > 0) {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }
}

}  // namespace tilvane::testing
