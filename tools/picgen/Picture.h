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
void addAppIconPictures(PictureList &list);

PictureList collectPictures();
