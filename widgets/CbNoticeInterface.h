#pragma once

#include <QPoint>
#include <QString>

// A short message shown over a page or dialog that fades out by itself.
class CbNoticeInterface
{
public:
    virtual ~CbNoticeInterface() = default;

    // Shows the text centred on pos; a null point means the default point.
    virtual void showText(const QString &text, QPoint pos) = 0;
    // Shows the text centred on the default point.
    virtual void showTextDefault(const QString &text) = 0;
    // Shows the last text again, centred on the default point.
    virtual void showAgain() = 0;

    // Outline shape: 0 radius by height, 1 fixed radius 2, other values no box.
    int m_type = 0;
    // Height of the box in pixels.
    int m_height = 40;
    // Milliseconds the notice stays fully opaque.
    int m_showTime = 1300;
};
