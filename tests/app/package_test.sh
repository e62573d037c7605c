#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from the build, as `make package` does, and checks
# it: its control data, its file list, lintian's verdict; then unpacks it and
# starts the unpacked program on an X display of its own until its window
# appears.
#   package_test.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1
build=$2
version=$3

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
