// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <string>

class QSocketNotifier;

namespace tessaline {

// The line --pick prints, written to standard output while the loop runs:
// a reader that does not read (a full pipe) holds the line back, not the
// program, so the session's end is still taken meanwhile. Whether the line
// arrived is told: written() once it is all out, failed() with the reason
// when it cannot be (a closed pipe, a full disk).
class PickOutput : public QObject {
    Q_OBJECT
public:
    explicit PickOutput(QObject* parent = nullptr);
    ~PickOutput() override;

    PickOutput(const PickOutput&) = delete;
    PickOutput& operator=(const PickOutput&) = delete;

    // Whether standard output is open. Checked before the display opens: the
    // start's first file (the display's connection) would otherwise take
    // its number, and the colour would be written into that.
    static bool standardOutputOpen();

    // Starts writing the line; nothing else may be written meanwhile.
    void write(const std::string& line);

    // Whether some of the line is still to be written.
    bool pending() const { return !m_rest.empty(); }

signals:
    void written();
    void failed(const QString& reason);

private:
    void writeWhatFits();

    std::string m_rest;
    QSocketNotifier* m_notifier = nullptr;
};

// A line on standard error that must not hold the program back: written only
// when standard error takes it at once (it may be the same full pipe).
void tellOnStandardErrorIfReady(const std::string& line);

}  // namespace tessaline
