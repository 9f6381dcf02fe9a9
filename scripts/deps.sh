# Sourced by run.sh and test.sh: installs the Debian packages the build needs,
# or, when not root, prints the one line that installs them.
tarvento_packages="cmake make ninja-build g++ qt6-base-dev fonts-liberation"
# Another compiler, chosen with CXX (CXX=clang++), comes from Debian too.
case "$(basename "${CXX:-g++}")" in
  clang++*) tarvento_packages="$tarvento_packages clang" ;;
esac

# The build folder: build/ for the default compiler; a compiler chosen with
# CXX builds in a folder of its own, since a build folder keeps the compiler
# it was made with.
tarvento_build_dir() {
  local root=$1
  if [ -n "${CXX:-}" ]; then
    echo "$root/build-$(basename "$CXX")"
  else
    echo "$root/build"
  fi
}

tarvento_ensure_packages() {
  local missing=()
  for p in $tarvento_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

tarvento_build() {
  local src=$1 build=$2
  # Ninja keeps every core busy; a build folder made before keeps its own
  # generator.
  local generator=()
  [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S "$src" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)"
}
