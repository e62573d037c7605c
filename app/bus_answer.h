// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <chrono>
#include <string>

namespace tessaline {

// Whether a D-Bus bus answers: the one at `address` (a D-Bus address, as
// in DBUS_SESSION_BUS_ADDRESS) lets the program in and answers its Hello
// within `bound`. libdbus and Qt wait for a bus without a bound, on the
// thread that asks, so a stopped or hung bus daemon would hold the start
// for ever. Only the address's first Unix-socket entry is tried; an address
// of another kind, or a socket nobody listens on (which libdbus finds out at
// once by itself), counts as answering. Gives up early, as not answering,
// when `stopEarly` (a descriptor, or -1) becomes readable: the session is
// ending, and the caller ends the start.
enum class BusAnswer { Answers, Silent };
BusAnswer busAnswer(const QByteArray& address, std::chrono::milliseconds bound, int stopEarly);

// The socket the address names first: a path, or "@" and an abstract name;
// empty when its first entry is not a Unix socket.
std::string unixSocketOf(const QByteArray& address);

}  // namespace tessaline
