#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks that desktops find
# the program there: binary, launcher, icons in the hicolor theme, AppStream
# description, each valid and naming the others; and that what bin/ holds
# runs the installed program.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.github.tessaline.ColorPicker
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
fail() { echo "install_test: $*" >&2; exit 1; }

[[ -x $prefix/bin/tessaline-color-picker ]] || fail "no program in bin/"
# On Linux bin/ holds the starter, and the program lies in libexec/, where
# the starter finds it from its own place, whatever the prefix.
if [[ $(uname -s) == Linux ]]; then
  [[ -x $prefix/libexec/tessaline-color-picker/tessaline-color-picker ]] ||
    fail "no program in libexec/tessaline-color-picker/"
fi
answer=$("$prefix/bin/tessaline-color-picker" --version 2>&1) ||
  fail "the installed bin/tessaline-color-picker --version failed: $answer"
[[ $answer == "tessaline-color-picker $version" ]] ||
  fail "the installed bin/tessaline-color-picker --version answered: $answer"
[[ -f $desktop ]] || fail "no launcher in share/applications/"
[[ -f $metainfo ]] || fail "no description in share/metainfo/"

# Each validator's findings go to the test log; warnings fail as errors do.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
if grep -Eq "error|warning" <<<"$out"; then fail "desktop-file-validate: $out"; fi
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejected $metainfo"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $prefix/bin/$exec_name ]] || fail "Exec=$exec_name is not the installed program"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ $icon_name == "$id" ]] || fail "Icon=$icon_name is not the application id"
for size in 32 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  [[ -f $png ]] || fail "no ${size}x${size} icon"
  read -r w h < <(identify -format '%w %h\n' "$png")
  [[ "$w $h" == "$size $size" ]] || fail "$png is ${w}x${h}"
done

grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the description does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
# What software centres show besides the text: screenshots, links, who
# makes it, and what the release brings.
for element in '<screenshot type="default">' '<url type="homepage">https://' '<developer id="'; do
  grep -qF "$element" "$metainfo" || fail "the description has no $element"
done
sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" | grep -q '<li>' ||
  fail "release $version has no notes"
grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "the description names no $exec_name"
echo "installed and valid: $prefix"
