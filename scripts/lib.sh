# Shared by scripts/run and scripts/test: installs what is missing from Debian's
# packages and builds the project. Sourced, not run.

TORVIK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the program and the tests need.
TORVIK_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgtest-dev
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream
  xvfb xauth dbus at-spi2-core python3 python3-pyatspi
  dpkg-dev
  locales
)

# What fuzz/run needs besides: clang and its libFuzzer.
TORVIK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

torvik_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

torvik_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    torvik_as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive torvik_as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

torvik_jobs() {
  nproc 2>/dev/null || echo 2
}
