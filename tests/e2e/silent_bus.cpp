// SPDX-License-Identifier: MIT
// A session bus that lets every client in and then answers nothing, as a
// hung bus daemon does once it has taken the connection: it listens on a
// Unix socket, accepts the client's authentication and then reads and drops
// whatever comes, for each client that connects.
//   silent_bus PATH
// Prints "ready" on standard output once it listens.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

void sendText(int client, const char* text) {
    [[maybe_unused]] const ssize_t sent = ::send(client, text, std::strlen(text), MSG_NOSIGNAL);
}

// The authentication's lines, answered as a bus would; after BEGIN the
// client's messages go unanswered until it leaves.
void serve(int client) {
    std::string lines;
    bool begun = false;
    char buffer[4096];
    while (true) {
        const ssize_t got = ::read(client, buffer, sizeof buffer);
        if (got <= 0) break;
        if (begun) continue;
        lines.append(buffer, static_cast<std::size_t>(got));
        std::size_t end = 0;
        while ((end = lines.find("\r\n")) != std::string::npos) {
            std::string line = lines.substr(0, end);
            lines.erase(0, end + 2);
            line.erase(0, line.find_first_not_of('\0'));
            if (line.starts_with("AUTH"))
                sendText(client, "OK 0123456789abcdef0123456789abcdef\r\n");
            if (line.starts_with("NEGOTIATE_UNIX_FD")) sendText(client, "AGREE_UNIX_FD\r\n");
            if (line.starts_with("BEGIN")) begun = true;
        }
    }
    ::close(client);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: silent_bus PATH\n");
        return 2;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "silent_bus: path too long\n");
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 ||
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0) {
        std::perror("silent_bus");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (true) {
        const int client = ::accept(listener, nullptr, nullptr);
        if (client >= 0) std::thread(serve, client).detach();
    }
}
