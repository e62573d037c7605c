#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from the build, as `make package` does, and checks
# it: its control data, its file list, lintian's verdict; then unpacks it and
# starts the unpacked program on an X display of its own until its window
# appears. Then builds the package twice more, as `make package` builds it
# on a fresh machine, from two clones of the source's last commit in two
# folders of their own, and checks that both are one and the same file and
# that its programs are hardened as Debian's are. Those two builds are most
# of the test's time: about 150 s of processor time each (75 s on two
# cores, 40 s on six).
#   package_test.sh CPACK BUILD_DIR VERSION SOURCE_DIR CMAKE [CONFIGURATION...]
# CONFIGURATION: the cache entries the two builds take from the build tree
# (its compiler, its build type when it is one that is released).
set -euo pipefail
cpack=$1
build=$2
version=$3
source=$4
cmake=$5
shift 5
configuration=("$@")

lifetime=60
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

# --- the package ---------------------------------------------------------------
# Into a folder of its own, so the build folder is only read.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
name=tessaline-color-picker
deb=$work/out/${name}_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb"); cpack made: $(cd "$work/out" && ls ./*.deb)"

# --- its control data ------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == "$name" ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture), not $arch"
[[ $(field Section) == graphics ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] ||
  fail "Maintainer is not a name and an address: $(field Maintainer)"
description=$(field Description)
[[ $(head -n 1 <<<"$description") =~ ^[a-z].*[^.]$ ]] ||
  fail "the description's first line is no synopsis: $(head -n 1 <<<"$description")"
(($(wc -l <<<"$description") >= 3)) || fail "the description has no long text: $description"

# Depends: what the program links, computed by dpkg-shlibdeps (so each with
# the lowest version its symbols need), and what it loads by name.
depends=$(field Depends)
echo "Depends: $depends"
mapfile -t entries < <(sed 's/, */\n/g' <<<"$depends")
depends_on() {
  local entry
  for entry in "${entries[@]}"; do [[ $entry == $1 ]] && return 0; done
  return 1
}
duplicates=$(printf '%s\n' "${entries[@]}" | sed 's/ .*//' | sort | uniq -d)
[[ -z $duplicates ]] || fail "Depends names $duplicates more than once"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo; do
  depends_on "$library (>= *)" || fail "Depends names no $library with a version from its symbols"
done
for loaded in qt6-wayland fonts-dejavu-core; do
  depends_on "$loaded" || fail "Depends names no $loaded"
done
# The window is placed through Qt's platform window, which binds to Qt's version.
depends_on "qt6-base-abi (= *)" || fail "Depends does not hold to the Qt it was built with"
# Each is a package this system has installed, or one an installed package
# provides: the picker runs here.
provided=$(dpkg-query -W -f='${Status}|${Provides}\n' | sed -n 's/^install ok installed|//p')
for entry in "${entries[@]}"; do
  dependency=${entry%% *}
  status=$(dpkg-query -W -f='${Status}' "$dependency" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || grep -Eq "(^|, )$dependency( |,|$)" <<<"$provided" ||
    fail "Depends names $dependency, which is not installed"
done
# Listed whole first: grep -q leaving early would break the pipe under pipefail.
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
grep -qx './md5sums' <<<"$control_files" || fail "no md5sums in the control data: $control_files"

# --- its files ---------------------------------------------------------------------
id=io.github.tessaline.ColorPicker
expected=(
  "-rwxr-xr-x root/root ./usr/bin/$name"
  "-rwxr-xr-x root/root ./usr/libexec/$name/$name"
  "-rw-r--r-- root/root ./usr/share/applications/$id.desktop"
  "-rw-r--r-- root/root ./usr/share/doc/$name/changelog.gz"
  "-rw-r--r-- root/root ./usr/share/doc/$name/copyright"
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/$id.png"
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/$id.png"
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/$id.png"
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/$id.png"
  "-rw-r--r-- root/root ./usr/share/man/man1/$name.1.gz"
  "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml"
)
# Mode, owner and path of every entry but the folders, which only hold them.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | LC_ALL=C sort >"$work/files"
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from the list above"

# --- lintian -------------------------------------------------------------------------
# No error and no warning; what it only notes (I:) stays in the log.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.log" || true
((status == 0)) || fail "lintian found errors or warnings"

# --- the unpacked program on a display of its own ------------------------------------------
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/$name
for file in "$program" "$work/root/usr/libexec/$name/$name"; do
  if ldd "$file" | grep 'not found'; then fail "the unpacked $file misses libraries"; fi
done

start_xvfb
use_own_home

timeout -k 2 $lifetime "$program" >"$work/picker.log" 2>&1 &
helpers+=($!)
window_shown() { [[ -n $(xdotool search --onlyvisible --name '^Tessaline Color Picker$' 2>/dev/null) ]]; }
wait_for 20 window_shown || fail "the unpacked program showed no window: $(cat "$work/picker.log")"
echo "package_test: $(basename "$deb") is lintian-clean and its unpacked program shows its window"

# --- reproducible and hardened ---------------------------------------------------------------
# Two copies of the source at paths of different lengths, each with its own
# checkout times: nothing of either may reach the package. A git checkout
# gives its last commit (what is not committed is not built here).
copy_source() {
  if git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
    git clone -q "$source" "$1" && git -C "$1" checkout -q "$(git -C "$source" rev-parse HEAD)"
  else
    mkdir -p "$1"
    tar -C "$source" --exclude="./$(realpath --relative-to="$source" "$build")" -c . | tar -C "$1" -x
  fi
}
jobs=$(nproc)
((jobs <= 6)) || jobs=6
package_from_copy() {
  local copy=$1
  copy_source "$copy" || fail "could not copy the source to $copy"
  {
    "$cmake" -S "$copy" -B "$copy/build" -DBUILD_TESTING=OFF "${configuration[@]}" &&
      "$cmake" --build "$copy/build" -j "$jobs" &&
      (cd "$copy/build" && "$cpack" -G DEB)
  } >"$work/copy.log" 2>&1 || fail "building the package in $copy failed: $(tail -n 20 "$work/copy.log")"
  echo "$copy/build/$(basename "$deb")"
}
first=$(package_from_copy "$work/copies/a/src")
second=$(package_from_copy "$work/copies/second-copy/source-tree")
if ! cmp "$first" "$second"; then
  for package in "$first" "$second"; do
    echo "$package:"
    ar tv "$package"
    dpkg-deb --ctrl-tarfile "$package" | tar -xO ./md5sums
    dpkg-deb --contents "$package" | sed -n 1,3p
  done
  fail "two builds of one source give two different packages"
fi
echo "package_test: two builds in two folders gave the same package, byte for byte"

dpkg-deb -x "$first" "$work/hardened"
# The checks Debian's hardened packages pass: PIE, stack protector, fortified
# calls, read-only relocations, immediate binding. Not control-flow
# protection: a program has it only when every object linked into it is
# marked, and Debian 12's C start files (crt1.o, crti.o) are not, so no
# program here has it, /usr/bin/ls neither.
hardening-check --nocfprotection "$work/hardened/usr/bin/$name" \
  "$work/hardened/usr/libexec/$name/$name" || fail "the packaged programs are not hardened"
