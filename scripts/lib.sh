# Shared by the set-up commands: installs what the build needs and builds a preset.
set -euo pipefail

TILVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

TILVANE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev libjpeg-dev fonts-dejavu-core
  libsqlite3-dev libssl-dev nlohmann-json3-dev libbox2d-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libicu-dev
  clang libclang-rt-14-dev xvfb xauth librsvg2-bin python3
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs only the missing packages; refreshes the package lists only when something is missing.
install_missing_packages() {
  local missing=()
  for pkg in "${TILVANE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
  fi
}

# Build output goes to standard error: standard output belongs to the game (a bot reads its JSON lines).
build_preset() {
  local preset="$1"
  cd "$TILVANE_ROOT"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" >&2
}
