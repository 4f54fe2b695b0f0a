// Draws every picture the program shows. Built-in pictures go to the resource
// folder together with a .qrc listing them; the others go to the Resources
// folder beside the program.
//
//   tavrin_picgen --builtin-dir <dir> --qrc <file> --resources-dir <dir>
#include "GifWriter.h"
#include "Picture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

// The order of these calls fixes the order in which pictures are written and listed in the .qrc.
PictureList collectPictures()
{
    PictureList list;
    addChromePictures(list);
    addHomePictures(list);
    addBackgroundPictures(list);
    addDevicePictures(list);
    addDevicePagePictures(list);
    addMacroPictures(list);
    addColorToolPictures(list);
    addLcdPictures(list);
    addAppIconPictures(list);
    return list;
}

AnimationList collectAnimations()
{
    AnimationList list;
    addOnboardAnimations(list);
    return list;
}

namespace {

// A Windows icon holding one 32-bit image.
QByteArray icoData(const QImage &source)
{
    // Converting to ARGB32 makes each scan line readable as non-premultiplied QRgb values.
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // Each row of the 1-bit mask is padded to 32 bits: a width of 48 gives 2 words, 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray dib;
    QDataStream ds(&dib, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    // A 40-byte bitmap header whose height is doubled to cover the colour image and the mask;
    // planes 1, 32 bits, no compression, then the image size and four zero fields.
    ds << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
       << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Rows are written bottom-up, each pixel in blue, green, red, alpha order.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            ds << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x])) << quint8(qAlpha(line[x]));
    }
    // The mask rows are all zero.
    for (int i = 0; i < maskStride * h; ++i)
        ds << quint8(0);

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Icon directory: reserved 0, type 1, one image.
    out << quint16(0) << quint16(1) << quint16(1);
    // A width or height of 256 or more is stored as 0; the image data starts at 22, after the
    // 6-byte directory and this 16-byte entry.
    out << quint8(w >= 256 ? 0 : w) << quint8(h >= 256 ? 0 : h) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
        << quint32(dib.size()) << quint32(6 + 16);
    ico.append(dib);
    return ico;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // mkpath creates any missing parent folders first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Leave an unchanged file alone so its time stamp does not trigger rebuilds.
    QFile existing(path);
    // A missing file fails to open and falls through to the write.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == data)
        return true;
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}

QByteArray renderAnimation(const Animation &animation)
{
    QList<QImage> frames;
    // Each frame starts from a fresh transparent image, and draw gets the frame index.
    for (int i = 0; i < animation.frameCount; ++i) {
        QImage image(animation.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        animation.draw(painter, animation.size, i);
        // The painter must end before the image is copied into the list, so the frame is complete.
        painter.end();
        frames.append(image);
    }
    return GifWriter::encode(frames, animation.palette, animation.frameDelayCs);
}

QByteArray render(const Picture &picture)
{
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.draw(painter, picture.size);
    }
    if (picture.path.endsWith(QLatin1String(".ico")))
        return icoData(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication is needed for the font and text-path drawing the pictures use.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Returns the word after the flag, or an empty string when the flag is missing or last: for
    // arguments "prog --qrc" the index is 1 and 2 is not below the size 2.
    auto option = [&args](const QString &name) {
        const int i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const QString builtinDir = option(QStringLiteral("--builtin-dir"));
    const QString qrcPath = option(QStringLiteral("--qrc"));
    const QString resourcesDir = option(QStringLiteral("--resources-dir"));
    // Status 2 marks wrong usage; status 1 below marks a failed write.
    if (builtinDir.isEmpty() || qrcPath.isEmpty() || resourcesDir.isEmpty()) {
        std::fprintf(stderr, "usage: tavrin_picgen --builtin-dir DIR --qrc FILE --resources-dir DIR\n");
        return 2;
    }

    QString qrc;
    QTextStream qrcText(&qrc);
    qrcText << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    // rcc resolves file paths relative to the .qrc, so entries are written relative to its folder,
    // while the alias keeps the picture's own path as the resource name.
    const QDir qrcDir = QFileInfo(qrcPath).absoluteDir();
    for (const Picture &picture : collectPictures()) {
        // Only built-in pictures get a .qrc entry; the others go to the Resources folder unlisted.
        const QString dir = picture.target == Picture::Builtin ? builtinDir : resourcesDir;
        const QString path = QDir(dir).filePath(picture.path);
        // The first failed write stops the run before the .qrc is written.
        if (!writeFile(path, render(picture))) {
            std::fprintf(stderr, "tavrin_picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (picture.target == Picture::Builtin)
            qrcText << "    <file alias=\"" << picture.path << "\">" << qrcDir.relativeFilePath(path) << "</file>\n";
    }
    // Animations always go to the built-in folder and are always listed.
    for (const Animation &animation : collectAnimations()) {
        const QString path = QDir(builtinDir).filePath(animation.path);
        if (!writeFile(path, renderAnimation(animation))) {
            std::fprintf(stderr, "tavrin_picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        qrcText << "    <file alias=\"" << animation.path << "\">" << qrcDir.relativeFilePath(path) << "</file>\n";
    }
    qrcText << "  </qresource>\n</RCC>\n";
    // QTextStream buffers its output, so it must be flushed before the string is converted.
    qrcText.flush();
    // The .qrc goes through writeFile too, so an unchanged listing keeps its time stamp.
    if (!writeFile(qrcPath, qrc.toUtf8())) {
        std::fprintf(stderr, "tavrin_picgen: cannot write %s\n", qPrintable(qrcPath));
        return 1;
    }
    return 0;
}
