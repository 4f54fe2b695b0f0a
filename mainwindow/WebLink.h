#pragma once

#include <QString>
#include <QUrl>

// Opens web addresses with the desktop's handler. Only http and https
// addresses with a host are opened; anything else (files, programs, custom
// schemes) is refused.
class WebLink
{
public:
    static bool isWebAddress(const QUrl &url);
    // True when the address was handed to the desktop and it accepted it.
    static bool open(const QUrl &url);
    static bool open(const QString &address);
};
