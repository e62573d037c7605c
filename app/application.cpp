// SPDX-License-Identifier: MIT
#include "app/application.h"

#include <QAbstractSlider>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>
#include <QPointer>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/error_box.h"
#include "app/error_text.h"
#include "app/screen_depth.h"
#include "app/session_end.h"
#include "app/start_show.h"
#include "app/version.h"
#include "picker/errors.h"
#include "ui/setup.h"
#include "ui/tfrm_main.h"

namespace tessaline {

namespace {

// Once a modal box has taken the mouse, the release of a button pressed
// before never reaches the control that took the press: a dragged thumb would
// keep following the mouse and a held arrow keep repeating, even while the
// box is open. Neither releaseMouse() nor setSliderDown(false) ends that; the
// release the control is waiting for does.
void endMouseHold(QWidget* pressed) {
    QList<QPointer<QWidget>> held;
    for (QWidget* widget : {QWidget::mouseGrabber(), pressed})
        if (widget != nullptr && !held.contains(widget)) held.append(widget);
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* slider = qobject_cast<QAbstractSlider*>(widget);
        if (slider != nullptr && slider->isSliderDown() && !held.contains(widget))
            held.append(widget);
    }

    for (const QPointer<QWidget>& widget : held) {
        if (!widget) continue;
        const QPointF global = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, widget->mapFromGlobal(global), global,
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        if (widget && QWidget::mouseGrabber() == widget) widget->releaseMouse();
    }
}

// A message the picker made from a pattern is given in the user's language
// where a catalog has that pattern; any other, and every message in English,
// is shown exactly as made.
QString messageInUserLanguage(const std::exception& error) {
    const auto* convert = dynamic_cast<const EConvertError*>(&error);
    if (convert != nullptr && *convert->pattern() != '\0') {
        const QString pattern = QCoreApplication::translate(convert->context(), convert->pattern());
        if (pattern != QString::fromUtf8(convert->pattern()))
            return QString::fromStdString(withFullStop(
                pattern.arg(QString::fromStdString(convert->argument())).toStdString()));
    }
    return QString::fromStdString(withFullStop(factsOf(error).message));
}

void writeToStandardError(const char* text) noexcept {
    std::fputs(text, stderr);
    std::fputc('\n', stderr);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("tessaline-color-picker"));
    setApplicationVersion(QStringLiteral(TESSALINE_VERSION));
    setDesktopFileName(QStringLiteral("io.github.tessaline.ColorPicker"));
    QIcon icon;
    for (const int size : {32, 64})
        icon.addFile(QStringLiteral(":/icons/tessaline_color_picker_%1.png").arg(size));
    setWindowIcon(icon);
}

// The window goes before the application object it belongs to.
Application::~Application() = default;

// The window's own title, from the same catalog entry as main_window.ui's.
QString Application::title() {
    return QCoreApplication::translate("TfrmMain", "Tessaline Color Picker");
}

int Application::run(const WindowFactory& createMainWindow) {
    if (!screenCanShowTheWindow()) return 1;
    const SessionEnd sessionEnd;
    try {
        // The start-up failure box, too, has the window's look, and the
        // user's language from the title on.
        setUpUi();
        setApplicationDisplayName(title());

        m_frmMain = createMainWindow();
        if (!m_frmMain) throw std::runtime_error("The main window was not created");
        m_frmMain->setErrorReport([this](const std::exception& error) { reportError(error); });
    } catch (const std::exception& error) {
        m_frmMain.reset();
        showStartupFailure(error);
        return 1;
    } catch (...) {
        m_frmMain.reset();
        showStartupFailure(std::runtime_error("Unknown exception"));
        return 1;
    }

    // The stored place and state are the window's own, unless the program was
    // started in another state (start_show.h). Qt applies its
    // -qwindowgeometry argument to this first window, and a window manager
    // its rules for the program, as they do for any program.
    showAtStart(*m_frmMain);
    const int exitCode = exec();
    m_frmMain.reset();
    return exitCode;
}

void Application::reportError(const std::exception& error) noexcept {
    // A failure while a box is open (from a timer, or from the box itself)
    // would stack boxes without end; the user is already reading one.
    if (m_reporting) return;
    m_reporting = true;
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
    try {
        window = activeWindow();
        focus = focusWidget();
        showErrorBox(error);
    } catch (...) {
        writeToStandardError(error.what());
    }
    try {
        if (window) window->activateWindow();
        // Taken at once when the window is active, else when it next becomes
        // active: either way the control that had the focus gets it back.
        if (focus && window && focus->window() == window)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    } catch (...) {
    }
    m_reporting = false;
}

void Application::showErrorBox(const std::exception& error) {
    endMouseHold(m_pressed);
    const QString message = messageInUserLanguage(error);
    // Owned by the active window, the box opens over it, on its screen, and
    // stays above it. The owner deletes the box if it goes first.
    QWidget* owner = activeWindow();
    if (owner == nullptr && m_frmMain && m_frmMain->isVisible()) owner = m_frmMain.get();
    runErrorBox(title(), message, owner);
}

void Application::showStartupFailure(const std::exception& error) noexcept {
    try {
        const ExceptionFacts facts = factsOf(error);
        const QString text =
            QString::fromStdString(startupFailureText(facts, locateCode(facts.raisedAt)));
        // Qt adds a set display name to every window title; this box's
        // title is "Application Error" alone.
        setApplicationDisplayName(QString());
        runStartupFailureBox(text);
    } catch (...) {
        writeToStandardError(error.what());
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Which control waits for a release, should a report have to end its press.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (receiver->isWidgetType()) m_pressed = static_cast<QWidget*>(receiver);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) m_pressed = nullptr;
            break;
        case QEvent::WindowBlocked:
            // Any modal window, the colour dialog too, takes the mouse as the
            // error box does: a held arrow must not go on repeating under it.
            endMouseHold(m_pressed);
            break;
        default:
            break;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(error);
    } catch (...) {
        reportError(std::runtime_error("Unknown exception"));
    }
    return true;
}

}  // namespace tessaline
