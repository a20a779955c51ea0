#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

// Stands in for the user's browser while it exists: records every address
// the program hands to the desktop to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url)
    {
        opened << url;
        if (onOpen)
            onOpen(url);
    }

public:
    std::function<void(const QUrl &)> onOpen;
};
