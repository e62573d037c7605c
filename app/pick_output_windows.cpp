// SPDX-License-Identifier: MIT
// The line of --pick on Windows: written at once, from the loop, and its
// flush checked.
#include <QMetaObject>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/pick_output.h"

namespace tessaline {

PickOutput::PickOutput(QObject* parent) : QObject(parent) {}

PickOutput::~PickOutput() = default;

bool PickOutput::standardOutputOpen() {
    return true;
}

void PickOutput::write(const std::string& line) {
    m_rest = line;
    QMetaObject::invokeMethod(this, &PickOutput::writeWhatFits, Qt::QueuedConnection);
}

void PickOutput::writeWhatFits() {
    const bool done = std::fwrite(m_rest.data(), 1, m_rest.size(), stdout) == m_rest.size() &&
                      std::fflush(stdout) == 0;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    m_rest.clear();
    if (done)
        emit written();
    else
        emit failed(reason);
}

void tellOnStandardErrorIfReady(const std::string& line) {
    std::fputs(line.c_str(), stderr);
}

}  // namespace tessaline
