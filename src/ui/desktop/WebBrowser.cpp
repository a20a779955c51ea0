#include "ui/desktop/WebBrowser.h"

#include <QDesktopServices>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace ui {

namespace {

// The address being handed over on this thread, and the message handler
// that was in place before: while the desktop works on it, its messages
// that quote the address are held back.
thread_local QString t_withheldAddress;
thread_local QString t_withheldEncodedAddress;
QtMessageHandler g_previousHandler = nullptr;

void withholdAddress(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!t_withheldAddress.isEmpty()
        && (message.contains(t_withheldAddress) || message.contains(t_withheldEncodedAddress)))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Standard error goes to the null device while the browser is started: the
// launcher (xdg-open and what it runs) inherits it and quotes the address
// when it fails.
class QuietStandardError
{
public:
    QuietStandardError()
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0)
            return;
        m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (m_saved >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
            ::close(m_saved);
            m_saved = -1;
        }
        ::close(null);
    }
    ~QuietStandardError()
    {
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int m_saved = -1;
};

} // namespace

bool openWebAddress(const QUrl &address)
{
    const QByteArray encoded = address.toEncoded();
    if (encoded.size() > links::kLongestWebAddress)
        return false;
    t_withheldAddress = address.toString();
    t_withheldEncodedAddress = QString::fromLatin1(encoded);
    g_previousHandler = qInstallMessageHandler(withholdAddress);
    bool opened = false;
    {
        const QuietStandardError quiet;
        opened = QDesktopServices::openUrl(address);
    }
    qInstallMessageHandler(g_previousHandler);
    t_withheldAddress.clear();
    t_withheldEncodedAddress.clear();
    return opened;
}

void openPage(links::WebPage page)
{
    openWebAddress(links::pageAddress(page));
}

} // namespace ui
