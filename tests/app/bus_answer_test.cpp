// SPDX-License-Identifier: MIT
// Whether a session bus answers, asked with a bound: the address's socket,
// and buses that never answer. (A real bus's answer is seen by every test
// that runs the program on a session bus of its own.)
#include "app/bus_answer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstring>

namespace tessaline {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(BusAnswer, TheAddressNamesItsFirstUnixSocket) {
    const struct {
        const char* address;
        const char* socket;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
        {"unix:path=/tmp/a%20b,guid=0123", "/tmp/a b"},
        {"unix:abstract=/tmp/dbus-XYZ,guid=0123", "@/tmp/dbus-XYZ"},
        {"unix:guid=0123,path=/tmp/bus", "/tmp/bus"},
        {"unix:path=/tmp/first;unix:path=/tmp/second", "/tmp/first"},
        {"tcp:host=localhost,port=1234", ""},
        {"tcp:host=localhost,port=1;unix:path=/tmp/second", ""},
        {"disabled:", ""},
        {"", ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(unixSocketOf(each.address), each.socket) << each.address;
}

// A socket that takes connections into its queue and never reads them, as
// a stopped bus daemon's does.
class SilentSocket {
public:
    explicit SilentSocket(const QString& path) : m_path(path.toStdString()) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        m_listening =
            m_socket >= 0 &&
            ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_socket, 4) == 0;
    }
    ~SilentSocket() {
        if (m_socket >= 0) ::close(m_socket);
    }
    bool listening() const { return m_listening; }
    QByteArray address() const { return QByteArray("unix:path=") + m_path.c_str(); }

private:
    std::string m_path;
    int m_socket = -1;
    bool m_listening = false;
};

TEST(BusAnswer, ABusThatNeverAnswersIsSilentOnceTheBoundIsOver) {
    QTemporaryDir folder;
    SilentSocket bus(folder.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.listening());
    const auto started = Clock::now();
    EXPECT_EQ(busAnswer(bus.address(), 300ms, -1), BusAnswer::Silent);
    const auto took = Clock::now() - started;
    EXPECT_GE(took, 290ms);
    EXPECT_LT(took, 5s);
}

TEST(BusAnswer, TheSessionsEndCutsTheWaitShort) {
    QTemporaryDir folder;
    SilentSocket bus(folder.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.listening());
    int ending[2];
    ASSERT_EQ(::pipe(ending), 0);
    ASSERT_EQ(::write(ending[1], "x", 1), 1);
    const auto started = Clock::now();
    EXPECT_EQ(busAnswer(bus.address(), 60s, ending[0]), BusAnswer::Silent);
    EXPECT_LT(Clock::now() - started, 5s);
    ::close(ending[0]);
    ::close(ending[1]);
}

// libdbus finds these out at once by itself: nothing to wait for.
TEST(BusAnswer, NoListenerAndOtherTransportsAreLeftToTheBusLibrary) {
    QTemporaryDir folder;
    for (const QByteArray& address :
         {QByteArray("unix:path=") + folder.filePath(QStringLiteral("nobody")).toUtf8(),
          QByteArray("tcp:host=localhost,port=9"), QByteArray("disabled:")})
        EXPECT_EQ(busAnswer(address, 60s, -1), BusAnswer::Answers) << address.constData();
}

}  // namespace
}  // namespace tessaline
