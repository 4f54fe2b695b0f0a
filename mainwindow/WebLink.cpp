/*
 * Hands an address to QDesktopServices only when it is valid, has a host and its scheme is http or
 * https in any letter case; the string form is trimmed and parsed strictly first.
 */
#include "WebLink.h"

#include <QDebug>
#include <QDesktopServices>

bool WebLink::isWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebLink::open(const QUrl &url)
{
    if (!isWebAddress(url)) {
        qDebug() << "---------- web link refused:" << url.toString();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool WebLink::open(const QString &address) { return open(QUrl(address.trimmed(), QUrl::StrictMode)); }
