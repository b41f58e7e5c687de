# Installs the Debian packages the build needs, those that are missing only.
# install_packages play|test
install_packages() {
  local want=(cmake g++ make pkg-config zlib1g-dev libpng-dev console-setup-linux libsdl2-dev
    libadplug-dev libfluidsynth-dev libsndfile1-dev)
  if [ "$1" = play ]; then
    want+=(fluid-soundfont-gm)
  fi
  if [ "$1" = test ]; then
    # The window's tests run the front end on an X server of their own; MIDI
    # plays with the small soundfont there.
    want+=(libgtest-dev xvfb libxtst-dev timgm6mb-soundfont)
    # The fuzz targets are built with clang and its libFuzzer.
    want+=(clang libclang-rt-dev)
  fi
  local missing=()
  for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}
