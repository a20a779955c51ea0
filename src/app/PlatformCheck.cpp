#include "app/PlatformCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QList>
#include <QPluginLoader>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

constexpr auto kPlatformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

QByteArray programName(char **argv)
{
    const QByteArray path = argv && argv[0] ? QByteArray(argv[0]) : QByteArray("zantor-reflexology");
    return path.mid(path.lastIndexOf('/') + 1);
}

// The value of a command-line option Qt reads ("-platform xcb" or "--platform xcb").
QByteArray option(int argc, char **argv, const char *name)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray arg = argv[i];
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg == name)
            value = argv[i + 1];
    }
    return value;
}

// The platforms Qt tries, in its order: the one asked for (a list separated
// by ";" is tried in turn), else Wayland in a Wayland session and X where
// there is a display, X by default.
QList<QByteArray> requestedPlatforms(int argc, char **argv)
{
    QByteArray asked = option(argc, argv, "-platform");
    if (asked.isEmpty())
        asked = qgetenv("QT_QPA_PLATFORM");
    QList<QByteArray> names;
    if (!asked.isEmpty()) {
        for (const QByteArray &name : asked.split(';')) {
            if (!name.trimmed().isEmpty())
                names << name.trimmed();
        }
        return names;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        names << "wayland";
    names << "xcb";
    return names;
}

// The folders Qt looks for platform plugins in.
QStringList pluginFolders(int argc, char **argv)
{
    QStringList folders;
    const QByteArray asked = option(argc, argv, "-platformpluginpath");
    if (!asked.isEmpty())
        folders << QFile::decodeName(asked);
    for (const QString &folder : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << folder;
    for (const QString &folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << folder + QLatin1String("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1String("/platforms");
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!program.isEmpty())
        folders << QFileInfo(program).absolutePath() + QLatin1String("/platforms");
    return folders;
}

// Whether a plugin for this platform is installed: its keys are read from
// the plugin file without loading it.
bool pluginExists(const QByteArray &platform, const QStringList &folders)
{
    const QString key = QString::fromLatin1(platform);
    for (const QString &folder : folders) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files);
        for (const QFileInfo &file : files) {
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (meta.value(QLatin1String("IID")).toString() != QLatin1String(kPlatformInterface))
                continue;
            const QJsonArray keys = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &k : keys) {
                if (k.toString().compare(key, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// Whether a Wayland compositor listens where the wayland plugin will look.
QByteArray waylandProblem()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return "no Wayland compositor found (XDG_RUNTIME_DIR is not set)";
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return "no Wayland compositor at \"" + path + '"';
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    const bool answers = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers ? QByteArray() : "no Wayland compositor at \"" + path + '"';
}

// What keeps one platform ("name" or "name:options") from starting, as far
// as can be told without starting it. Only cheap looks, taken at every
// start: the plugin files are read only for a platform asked for by name,
// and a display that is set but does not answer is left to the watch.
QByteArray problemOf(const QByteArray &platform, bool asked, int argc, char **argv)
{
    const QByteArray name = platform.split(':').first().toLower();
    if (asked && !pluginExists(name, pluginFolders(argc, argv)))
        return "the windowing platform \"" + name + "\" is not installed";
    if (name == "xcb" && option(argc, argv, "-display").isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return "no X display is set (DISPLAY is empty)";
    if (name.startsWith("wayland"))
        return waylandProblem();
    return {};
}

QByteArray howToRun(const QByteArray &program)
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    const QByteArray prefix = asked.isEmpty() || asked == "xcb" ? QByteArray() : QByteArray("QT_QPA_PLATFORM=xcb ");
    return "to run it without a desktop, use: " + prefix + "xvfb-run -a " + program;
}

// The watch's state: one watch at a time, on the main thread, before any
// other thread runs.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};
QList<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;
QByteArray g_failureLine;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(g_failureLine.constData(), stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    g_held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

QByteArray platformProblem(int argc, char **argv)
{
    const QList<QByteArray> platforms = requestedPlatforms(argc, argv);
    const bool asked = !option(argc, argv, "-platform").isEmpty() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    QByteArray first;
    for (const QByteArray &platform : platforms) {
        const QByteArray problem = problemOf(platform, asked, argc, argv);
        if (problem.isEmpty())
            return {};
        if (first.isEmpty())
            first = problem;
    }
    const QByteArray program = programName(argv);
    return program + ": " + first + "; " + howToRun(program) + '\n';
}

PlatformStartWatch::PlatformStartWatch(int argc, char **argv)
{
    const QByteArray program = programName(argv);
    const QList<QByteArray> platforms = requestedPlatforms(argc, argv);
    QByteArray display = option(argc, argv, "-display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    const bool usesX = std::any_of(platforms.begin(), platforms.end(),
                                   [](const QByteArray &p) { return p.startsWith("xcb"); });
    g_failureLine = program + ": the windowing platform \"" + platforms.join(';') + "\" could not start"
        + (usesX && !display.isEmpty() ? " on the X display \"" + display + '"' : QByteArray()) + "; "
        + howToRun(program) + '\n';
    g_previous = qInstallMessageHandler(holdMessage);
}

PlatformStartWatch::~PlatformStartWatch()
{
    if (g_previous)
        qInstallMessageHandler(g_previous);
}

void PlatformStartWatch::platformRuns()
{
    const QtMessageHandler handler = std::exchange(g_previous, nullptr);
    qInstallMessageHandler(handler);
    const QList<HeldMessage> held = std::exchange(g_held, {});
    // A platform may start without a screen to show windows on (a frame
    // buffer that is not there); the first window would abort.
    if (!QGuiApplication::primaryScreen()) {
        // Ended at once: such a platform may not even shut down cleanly.
        std::fputs(g_failureLine.constData(), stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        handler(m.type, context, m.text);
    }
}

} // namespace app
