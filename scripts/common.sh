# Shared by play.sh and test.sh, which source it from the project's root.

announce() { printf '\n== %s\n' "$*"; }

is_installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }

# Prints the first of the packages in "a|b" that apt can install.
first_offered() {
  local name
  for name in ${1//|/ }; do
    if apt-cache policy "$name" | grep 'Candidate: [^(]' >/dev/null; then break; fi
  done
  echo "$name"
}

install_packages() {
  local wanted entry name missing=() chosen=() as_root=()
  wanted=$(sed -e 's/#.*//' -e '/^ *$/d' packages.txt)

  if ! command -v apt-get >/dev/null; then
    announce "This is not Debian or Ubuntu. The build needs your system's equivalents of:"
    echo $wanted | fold -s
    return
  fi

  for entry in $wanted; do
    for name in ${entry//|/ }; do
      if is_installed "$name"; then continue 2; fi
    done
    missing+=("$entry")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  announce "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update || echo "Some package lists could not be updated; trying anyway."
  for entry in "${missing[@]}"; do chosen+=("$(LC_ALL=C first_offered "$entry")"); done
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${chosen[@]}"
}

# build PRESET [TARGET]
build() {
  announce "Building ($1)"
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
  cmake --build --preset "$1" --target "${2:-all}"
}
