// SPDX-License-Identifier: MIT
#include "app/bus_answer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QList>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace tessaline {

// The text is cut at ';' and ',' before percent-decoding, so an encoded separator inside a value
// cannot split it. "unix:path=/run/user/1000/bus,guid=ab" gives "/run/user/1000/bus"; a first
// entry with neither key gives the empty string.
std::string unixSocketOf(const QByteArray& address) {
    const QByteArray first = address.split(';').value(0);
    if (!first.startsWith("unix:")) return {};
    for (const QByteArray& pair : first.mid(5).split(',')) {
        if (pair.startsWith("path="))
            return QByteArray::fromPercentEncoding(pair.mid(5)).toStdString();
        if (pair.startsWith("abstract="))
            return QByteArray("@")
                .append(QByteArray::fromPercentEncoding(pair.mid(9)))
                .toStdString();
    }
    return {};
}

namespace {

using Clock = std::chrono::steady_clock;

// The bus's Hello, the first message every client sends: a method call of
// org.freedesktop.DBus with no arguments, little-endian, serial 1.
std::string helloMessage() {
    // The explicit length 4 keeps the zero byte in the string: little-endian mark, type 1 (method
    // call), no flags, protocol version 1.
    std::string message("l\1\0\1", 4);
    const auto put32 = [&message](quint32 value) {
        for (int i = 0; i < 4; ++i) message.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto align = [&message](std::size_t to) {
        while (message.size() % to != 0) message.push_back('\0');
    };
    put32(0);  // no body
    put32(1);  // serial
    put32(0);  // the header fields' length, filled in below
    const std::size_t fieldsStart = message.size();
    // Each field starts on an 8-byte boundary: its code, a one-letter signature with its length
    // and ending zero, then the text, whose 32-bit length leaves out the ending zero.
    const auto field = [&](char code, char type, const std::string& text) {
        align(8);
        message.push_back(code);
        message.push_back('\1');
        message.push_back(type);
        message.push_back('\0');
        put32(static_cast<quint32>(text.size()));
        message += text;
        message.push_back('\0');
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    field(6, 's', "org.freedesktop.DBus");
    // Measured before the last padding, which D-Bus does not count in this length. The four fields
    // end 30, 61, 78 and 109 bytes after the 16-byte start, so 109 is written and the message is
    // padded from 125 to 128 bytes.
    const auto fieldsLength = static_cast<quint32>(message.size() - fieldsStart);
    for (int i = 0; i < 4; ++i)
        message[fieldsStart - 4 + i] = static_cast<char>((fieldsLength >> (8 * i)) & 0xff);
    align(8);
    return message;
}

// One connection whose connect, sends and receives all draw on a single deadline, so a bus that
// answers in small pieces cannot stretch the total wait. The destructor closes the socket, also
// after a connectTo that failed half-way.
class BusTalk {
public:
    BusTalk(Clock::time_point deadline, int stopEarly)
        : m_deadline(deadline), m_stopEarly(stopEarly) {}
    ~BusTalk() {
        if (m_socket >= 0) ::close(m_socket);
    }

    // False when nobody listens there: libdbus then fails at once by itself.
    bool connectTo(const std::string& name) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, name.data(), name.size());
        socklen_t length = sizeof address;
        if (name.starts_with('@')) {
            address.sun_path[0] = '\0';
            // Every byte within the length belongs to an abstract name, so the length must stop at
            // the name's end. The leading zero replaces the '@', which name.size() already counts.
            length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
        }
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_socket < 0) return false;
        if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0) return true;
        return errno == EINPROGRESS || errno == EAGAIN ? waitFor(POLLOUT) : false;
    }

    bool send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            if (!waitFor(POLLOUT)) return false;
            const ssize_t sent =
                ::send(m_socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            // EAGAIN and EINTR lead back to the wait, and a partial send only moves `done` on.
            // With MSG_NOSIGNAL a closed peer is an error here, not a SIGPIPE that would end the
            // program.
            if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
            if (sent > 0) done += static_cast<std::size_t>(sent);
        }
        return true;
    }

    // Whatever the bus sends next, at least one byte; empty when it sends
    // nothing in time or closes the connection.
    std::string receive() {
        char buffer[512];
        while (waitFor(POLLIN)) {
            const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (got > 0) return std::string(buffer, static_cast<std::size_t>(got));
            if (got == 0 || (errno != EAGAIN && errno != EINTR)) return {};
        }
        return {};
    }

    // A line of the authentication, "\r\n" ending it.
    std::string receiveLine() {
        std::string line;
        // The line may arrive in several reads. Anything received after its "\r\n" is returned
        // with it.
        while (line.find("\r\n") == std::string::npos) {
            const std::string more = receive();
            if (more.empty()) return {};
            line += more;
        }
        return line;
    }

private:
    bool waitFor(short events) {
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
            // Less than a millisecond left rounds down to 0 and counts as expired. This also keeps
            // a negative timeout, which means no limit, away from poll().
            if (left.count() <= 0) return false;
            pollfd watched[2] = {{m_socket, events, 0}, {m_stopEarly, POLLIN, 0}};
            // With m_stopEarly at -1 only the first entry is polled; the second keeps the revents
            // of 0 it was given, so the test below stays false for it.
            const int ready =
                ::poll(watched, m_stopEarly >= 0 ? 2 : 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0 || (watched[1].revents & POLLIN) != 0) return false;
            // A hang-up or an error counts as ready too: the send() or recv() that follows then
            // meets it and returns.
            return (watched[0].revents & (events | POLLHUP | POLLERR)) != 0;
        }
    }

    Clock::time_point m_deadline;
    int m_stopEarly;
    int m_socket = -1;
};

// EXTERNAL takes the user's id as the hex of its decimal digits: 1000 becomes "31303030".
std::string hexOf(const std::string& text) {
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 15]);
    }
    return hex;
}

}  // namespace

BusAnswer busAnswer(const QByteArray& address, std::chrono::milliseconds bound, int stopEarly) {
    const std::string socket = unixSocketOf(address);
    if (socket.empty()) return BusAnswer::Answers;
    BusTalk bus(Clock::now() + bound, stopEarly);
    if (!bus.connectTo(socket)) return BusAnswer::Answers;
    // The credentials go with the socket; the bus asks for the user's id.
    const std::string auth =
        std::string(1, '\0') + "AUTH EXTERNAL " + hexOf(std::to_string(::getuid())) + "\r\n";
    if (!bus.send(auth)) return BusAnswer::Silent;
    const std::string answer = bus.receiveLine();
    if (answer.empty()) return BusAnswer::Silent;
    // A bus that refuses us answers all the same: libdbus then fails by itself.
    if (!answer.starts_with("OK ")) return BusAnswer::Answers;
    // BEGIN gets no reply of its own, so the Hello goes out in the same send, and whatever arrives
    // next counts as the answer without its content being read.
    if (!bus.send("BEGIN\r\n" + helloMessage())) return BusAnswer::Silent;
    return bus.receive().empty() ? BusAnswer::Silent : BusAnswer::Answers;
}

}  // namespace tessaline
