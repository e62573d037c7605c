# SPDX-License-Identifier: MIT
# Sourced after x_session.sh by the scripts that need a D-Bus session bus of
# their own and, on it, the real desktop portal (xdg-desktop-portal, the
# frontend every desktop runs) with a stand-in desktop behind it
# (portal_backend, which answers picks as $work/portal-answer says and logs
# every call in $work/portal.log).

frontend=/usr/libexec/xdg-desktop-portal

# A session bus that starts nothing by itself: the system's own services
# (the real portal among them) are not on it unless started here.
start_session_bus() {
  cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/session-bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  timeout -k 2 "$lifetime" dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile \
    --print-address=1 >"$work/bus-address" 2>"$work/bus.log" &
  helpers+=($!)
  wait_for 10 test -s "$work/bus-address" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
}

name_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# What the stand-in desktop answers to the next pick: "colour R G B",
# "response N" or "silent".
portal_answers() { echo "$1" >"$work/portal-answer"; }

# The frontend, choosing the stand-in for this desktop (XDG_CURRENT_DESKTOP)
# from the one .portal file it finds; the stand-in starts first.
start_portal() {
  local backend=$1/tests/support/portal_backend name=org.freedesktop.impl.portal.desktop.tessaline
  [[ -x $frontend ]] || fail "no $frontend (Debian's xdg-desktop-portal)"
  mkdir -p "$work/portals"
  cat >"$work/portals/tessaline.portal" <<PORTAL
[portal]
DBusName=$name
Interfaces=org.freedesktop.impl.portal.Screenshot;org.freedesktop.impl.portal.Access;
UseIn=tessaline
PORTAL
  [[ -e $work/portal-answer ]] || portal_answers "response 2"
  : >"$work/portal.log"
  timeout -k 2 "$lifetime" "$backend" "$name" "$work/portal-answer" "$work/portal.log" \
    >"$work/backend.out" 2>"$work/backend.log" &
  helpers+=($!)
  wait_for 10 name_owned "$name" || fail "the stand-in desktop did not start"
  XDG_DESKTOP_PORTAL_DIR=$work/portals XDG_CURRENT_DESKTOP=tessaline \
    timeout -k 2 "$lifetime" "$frontend" >"$work/frontend.log" 2>&1 &
  helpers+=($!)
  wait_for 10 name_owned org.freedesktop.portal.Desktop || fail "the desktop portal did not start"
  frontend_pid=$!
}

# Ends the frontend (the stand-in desktop stays), and with restart_frontend
# starts another, which takes the portal's name under a new unique name.
stop_frontend() {
  kill "$frontend_pid"
  wait "$frontend_pid" 2>/dev/null || true
  wait_for 10 eval '! name_owned org.freedesktop.portal.Desktop' || fail "the desktop portal did not end"
}
restart_frontend() {
  stop_frontend
  XDG_DESKTOP_PORTAL_DIR=$work/portals XDG_CURRENT_DESKTOP=tessaline \
    timeout -k 2 "$lifetime" "$frontend" >>"$work/frontend.log" 2>&1 &
  helpers+=($!)
  frontend_pid=$!
  wait_for 10 name_owned org.freedesktop.portal.Desktop || fail "the desktop portal did not start again"
}
