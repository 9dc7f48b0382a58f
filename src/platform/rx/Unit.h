// The value of a notification that carries no data: Subject<Unit>.
#pragma once

namespace tilvane::rx {

struct Unit {
  friend bool operator==(Unit, Unit) noexcept { return true; }
};

}  // namespace tilvane::rx
