#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace Ui {
class WidgetImageOperate;
}

// The crop editor of the LCD dialog: a frame of the screen's aspect, 150 pixels
// high, with the image centred in it. The wheel zooms, a drag moves the image,
// and after every change the frame's content is grabbed and handed out: one
// pixmap for a picture, one per frame (same zoom and position) for a GIF.
class WidgetImageOperate : public QWidget
{
    Q_OBJECT
public:
    enum OperateType { OperateNone = 0, OperateZoomOut = 1, OperateZoomIn = 2, OperateMove = 7 };

    explicit WidgetImageOperate(QWidget *parent = nullptr);
    ~WidgetImageOperate() override;

    void setCutRatio(float ratio);
    void loadImage(const QString &path);
    void setGifImagePaths(const QStringList &paths);
    // Back to the empty editor: the default picture, and no input taken.
    void clearImage();
    // One pass over the GIF frames: 0 first, 1 after a drag, 2 zoom out, 3 zoom in.
    void cutGifImages(int reason);

    float scale() const { return m_scale; }
    QPoint imageOffset() const { return m_imageOffset; }
    QSize cutSize() const { return m_cutSize; }
    QRect cutRect() const { return m_cutRect; }
    QSize imageSize() const { return m_imageSize; }
    bool hasImage() const { return m_hasImage; }
    bool isGifMode() const { return m_isGifMode; }

signals:
    void sigBackDealAfterImage(QPixmap pixmap);
    void sigBackDealAfterImageGif(QList<QPixmap> pixmapList);

public slots:
    void onCutImageClicked();

protected:
    bool event(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void reloadScaled();
    QSize scaledSize() const;

    Ui::WidgetImageOperate *ui;
    QPixmap m_imagePixmap;
    QString m_imagePath;
    QSize m_imageSize;
    float m_scale = 1.0f;
    int m_operateType = OperateNone;
    QPoint m_moveDelta;
    QPoint m_imageOffset;
    QSize m_cutSize { 250, 150 };
    QSize m_cutThird { 83, 50 };
    QPoint m_cutOrigin;
    QRect m_cutRect;
    bool m_isGrabbing = false;
    QColor m_backgroundColor { 0, 0, 0, 255 };
    bool m_hasImage = false;
    bool m_isGifMode = false;
    QStringList m_gifPathList;
    QList<QPixmap> m_gifCutList;
    int m_gifIndex = -1;
    // m_imagePixmap is the unscaled image, drawn scaled region by region.
    bool m_drawFromSource = false;

    // Only one editor exists at a time; the drag is kept for the program.
    static bool s_isDragging;
    static QPoint s_lastDragPos;
};
