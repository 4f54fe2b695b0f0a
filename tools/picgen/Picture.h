#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// One picture the generator draws.
struct Picture
{
    enum Target {
        Builtin, // compiled into the program as the resource ":/<path>"
        OnDisk, // written to <Resources>/<path> beside the program
    };

    Target target;
    QString path; // relative, e.g. "images/home/JD.png"; ".ico" writes an icon
    QSize size; // pixels of the file
    // Draws on a transparent canvas of the given size.
    std::function<void(QPainter &, const QSize &)> draw;
};

// One built-in animated GIF: frame i is drawn by draw(painter, size, i) and
// shown for frameDelayCs hundredths of a second, in the colours of palette.
struct Animation
{
    QString path;
    QSize size;
    int frameCount;
    int frameDelayCs;
    QList<QColor> palette;
    std::function<void(QPainter &, const QSize &, int)> draw;
};

using AnimationList = QList<Animation>;

using PictureList = QList<Picture>;

// The topics of pictures. To add pictures, append them in the topic that fits
// or add a new topic function and call it from collectPictures().
void addChromePictures(PictureList &list);
void addHomePictures(PictureList &list);
void addBackgroundPictures(PictureList &list);
void addDevicePictures(PictureList &list);
void addDevicePagePictures(PictureList &list);
void addMacroPictures(PictureList &list);
void addColorToolPictures(PictureList &list);
void addLcdPictures(PictureList &list);
void addOnboardAnimations(AnimationList &list);
void addAppIconPictures(PictureList &list);

PictureList collectPictures();
AnimationList collectAnimations();
