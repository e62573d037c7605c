// SPDX-License-Identifier: MIT
// Linked into a copy of a program so that it leaves as soon as its first
// window has been painted: run under callgrind, the instruction count is then
// the cost of start-up to the first frame and nothing after it. The programs
// themselves get no option for this; only these bench-only copies behave so.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (widget && widget->isWindow()) {
                m_seen = true;
                // Tells the bench which window it was: a start-up failure box
                // paints too, and must not pass for the program's window.
                std::fprintf(stderr, "first painted window: %s\n",
                             qPrintable(widget->windowTitle()));
                // A zero timer fires once the event loop is back, i.e. after
                // the children have been painted and the frame flushed.
                QTimer::singleShot(0, [] {
                    std::fflush(nullptr);
                    // _exit: tearing the window down is not start-up cost.
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Runs inside the application object's constructor, so it works whichever
// start-up code makes the application and its window.
void watchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintExit(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
