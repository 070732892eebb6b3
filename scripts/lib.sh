# Shared by scripts/run and scripts/test: installs what is missing from Debian's
# packages and builds the project. Sourced, not run.

TORVIK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the program and the tests need.
TORVIK_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgtest-dev
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream groff-base
  xvfb xauth dbus at-spi2-core python3 python3-pyatspi
  dpkg-dev
  locales
)

# What the web module torvik.wasm needs besides: the wasm32-wasi cross toolchain (clang,
# wasm-ld, llvm-ar, wasi-libc, libc++, compiler-rt, and binaryen's wasm-opt, which makes
# the module about 30 KB smaller), node to test it, and librsvg's rsvg-convert, which
# draws the page's installable PNG icons from its SVG at build time.
TORVIK_WEB_PACKAGES=(
  clang lld llvm
  wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
  binaryen
  nodejs
  librsvg2-bin
)

# What the browser tests need besides: Debian's Chromium, which playwright-core (from
# npm, pinned in tests/web/) drives; nothing downloads a browser of its own.
TORVIK_BROWSER_PACKAGES=(chromium fonts-liberation fonts-dejavu-core)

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

# npm: part of some nodejs builds, a package of its own in Debian's.
torvik_install_npm() {
  command -v npm >/dev/null 2>&1 || torvik_install_missing npm
}

torvik_jobs() {
  nproc 2>/dev/null || echo 2
}
