# Shared by the project's scripts: the source root, missing packages and the build. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE:PROBE ... -- each probe is a command or an absolute file name that the package provides.
# Installs what is missing when run as root; otherwise names it and stops.
need() {
  local missing=() entry probe
  for entry in "$@"; do
    probe=${entry#*:}
    [ -e "$probe" ] || command -v "$probe" >/dev/null || missing+=("${entry%%:*}")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "missing packages: ${missing[*]}" >&2
  if [ "$(id -u)" -ne 0 ]; then
    echo "install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >&2 </dev/null
}

need_compiler() { need g++:g++ cmake:cmake ninja-build:ninja; }

build_folder() { [ "$1" = release ] && echo "$root/build" || echo "$root/build/$1"; }

# build PRESET [TARGET ...] -- brings the targets up to date, on standard error; silent when they are.
build() (
  preset=$1
  shift
  folder=$(build_folder "$preset")
  # Scripts that start at the same time take turns at building.
  mkdir -p "$folder"
  exec 9<"$folder"
  flock 9
  [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2 </dev/null
  ninja -C "$folder" -j "${JOBS:-$(nproc)}" "$@" </dev/null |
    sed -u -e '/^ninja: Entering/d' -e '/^ninja: no work/d' -e '/Re-checking globbed/d' >&2
)
