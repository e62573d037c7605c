// SPDX-License-Identifier: MIT
// A display that accepts connections and never answers: listens on a Unix
// socket and does nothing else until it is ended. A connection is accepted
// by the kernel into the listen queue, so a client's connect() succeeds and
// its first read waits for ever.
//   silent_listener PATH        a socket file, as a Wayland display's
//   silent_listener @NAME       an abstract socket, as X servers listen on
//                               @/tmp/.X11-unix/X<n>
// Prints "ready" on standard output once it listens.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: silent_listener PATH|@NAME\n");
        return 2;
    }
    const std::string name = argv[1];
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = name.starts_with('@');
    if (name.size() >= sizeof address.sun_path) {
        std::fprintf(stderr, "silent_listener: name too long\n");
        return 2;
    }
    std::memcpy(address.sun_path, name.data(), name.size());
    if (abstract) address.sun_path[0] = '\0';
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());

    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(listener, 16) != 0) {
        std::perror("silent_listener");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (true) pause();
}
