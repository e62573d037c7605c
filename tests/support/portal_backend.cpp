// SPDX-License-Identifier: MIT
// A stand-in desktop for the tests: the backend the real xdg-desktop-portal
// frontend hands a pick to. It offers what the frontend wants before it
// offers Screenshot (org.freedesktop.impl.portal.Screenshot with version 2
// and org.freedesktop.impl.portal.Access) under the bus name it is given,
// and answers each PickColor as its answer file says at that moment:
//   colour R G B    response 0 with the colour (R, G, B fractions, "ddd")
//   response N      response N and no colour
//   silent          no answer at all, until the request is closed
// Each call is added to its log file as a line: "PickColor handle=H
// parent_window=P" or "Close". Once it owns its name it prints "ready" on standard output.
//   portal_backend BUS_NAME ANSWER_FILE LOG_FILE
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QFile>
#include <QTextStream>
#include <QVariantMap>
#include <cstdio>

namespace {

struct UnitColor {
    double red = 0;
    double green = 0;
    double blue = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const UnitColor& color) {
    argument.beginStructure();
    argument << color.red << color.green << color.blue;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, UnitColor& color) {
    argument.beginStructure();
    argument >> color.red >> color.green >> color.blue;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(UnitColor)

namespace {

QString g_answerFile;
QString g_logFile;

void log(const QString& line) {
    QFile file(g_logFile);
    if (!file.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&file) << line << '\n';
}

class ScreenshotAdaptor;

// org.freedesktop.impl.portal.Request of a pick left waiting: its Close
// answers the pick.
class Request : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Request")
public:
    explicit Request(ScreenshotAdaptor& screenshot) : m_screenshot(screenshot) {}
public slots:
    void Close();

private:
    ScreenshotAdaptor& m_screenshot;
};

// The desktop object the frontend calls. QtDBus gives a call's context to
// the object its interfaces' adaptors belong to, not to the adaptors.
class Desktop : public QObject, public QDBusContext {
    Q_OBJECT
};

// The Screenshot interface of the desktop object.
class ScreenshotAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit ScreenshotAdaptor(Desktop* desktop)
        : QDBusAbstractAdaptor(desktop), m_desktop(*desktop) {}
    uint version() const { return 2; }

    // Outside a call of its own: no context, the bus is that of the pick.
    void closed() {
        log(QStringLiteral("Close"));
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(m_request);
        bus.send(m_waiting.createReply(QVariantList{2u, QVariantMap()}));
    }

public slots:
    uint PickColor(const QDBusObjectPath& handle, const QString& app_id,
                   const QString& parent_window, const QVariantMap& options, QVariantMap& results) {
        Q_UNUSED(app_id);
        Q_UNUSED(options);
        log(QStringLiteral("PickColor handle=%1 parent_window=%2")
                .arg(handle.path(), parent_window));
        QFile file(g_answerFile);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return 2;
        const QStringList answer =
            QString::fromUtf8(file.readAll()).simplified().split(QLatin1Char(' '));
        if (answer.value(0) == QLatin1String("colour") && answer.size() == 4) {
            results.insert(QStringLiteral("color"),
                           QVariant::fromValue(UnitColor{answer[1].toDouble(), answer[2].toDouble(),
                                                         answer[3].toDouble()}));
            return 0;
        }
        if (answer.value(0) == QLatin1String("response")) return answer.value(1).toUInt();
        // Silent: the reply waits for the request to be closed.
        m_desktop.setDelayedReply(true);
        m_waiting = m_desktop.message();
        m_request = handle.path();
        m_desktop.connection().registerObject(m_request, new Request(*this),
                                              QDBusConnection::ExportAllSlots);
        return 2;
    }

    uint Screenshot(const QDBusObjectPath&, const QString&, const QString&, const QVariantMap&,
                    QVariantMap&) {
        return 2;
    }

private:
    Desktop& m_desktop;
    QDBusMessage m_waiting;
    QString m_request;
};

void Request::Close() {
    m_screenshot.closed();
    deleteLater();
}

class AccessAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Access")
public:
    explicit AccessAdaptor(QObject* desktop) : QDBusAbstractAdaptor(desktop) {}

public slots:
    uint AccessDialog(const QDBusObjectPath&, const QString&, const QString&, const QString&,
                      const QString&, const QString&, const QVariantMap&, QVariantMap&) {
        return 2;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: portal_backend BUS_NAME ANSWER_FILE LOG_FILE\n");
        return 64;
    }
    g_answerFile = QString::fromLocal8Bit(argv[2]);
    g_logFile = QString::fromLocal8Bit(argv[3]);
    qDBusRegisterMetaType<UnitColor>();

    QDBusConnection bus = QDBusConnection::sessionBus();
    Desktop desktop;
    new ScreenshotAdaptor(&desktop);
    new AccessAdaptor(&desktop);
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &desktop) ||
        !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "portal_backend: cannot take %s on the session bus\n", argv[1]);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "portal_backend.moc"
