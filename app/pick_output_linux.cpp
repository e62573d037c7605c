// SPDX-License-Identifier: MIT
// The line of --pick on Linux: written when standard output is ready, in
// the loop.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "app/pick_output.h"

namespace tessaline {

PickOutput::PickOutput(QObject* parent) : QObject(parent) {}

PickOutput::~PickOutput() = default;

bool PickOutput::standardOutputOpen() {
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF;
}

void PickOutput::write(const std::string& line) {
    m_rest = line;
    // Ready means a write of a line this short does not block: the line waits
    // in the loop, where the session's end is read too.
    m_notifier = new QSocketNotifier(STDOUT_FILENO, QSocketNotifier::Write, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PickOutput::writeWhatFits);
}

void PickOutput::writeWhatFits() {
    const ssize_t count = ::write(STDOUT_FILENO, m_rest.data(), m_rest.size());
    if (count < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) return;
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        m_notifier->setEnabled(false);
        m_rest.clear();
        emit failed(reason);
        return;
    }
    m_rest.erase(0, static_cast<std::size_t>(count));
    if (!m_rest.empty()) return;
    m_notifier->setEnabled(false);
    emit written();
}

void tellOnStandardErrorIfReady(const std::string& line) {
    pollfd standardError{STDERR_FILENO, POLLOUT, 0};
    if (::poll(&standardError, 1, 0) != 1 || (standardError.revents & POLLOUT) == 0) return;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace tessaline
