/*
 * Shows a picture or the frames of a GIF behind a fixed crop frame and hands out what the frame
 * shows. Wheel and drag events only record a pending zoom or move, and paintEvent applies it while
 * drawing. onCutImageClicked grabs the frame, and grab() runs paintEvent with the guides hidden,
 * so a zoom set by the wheel takes effect in the grab that follows it. cutGifImages repeats that
 * grab for every frame path and emits all the crops together.
 */
#include "WidgetImageOperate.h"
#include "ui_WidgetImageOperate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cstdlib>

namespace {
// Zoomed copies larger than this are not made; the visible part is drawn
// straight from the unscaled image instead, so a large picture at a high zoom
// does not take gigabytes.
const qint64 MaxScaledPixels = qint64(4096) * 4096;
} // namespace

// These are shared by every instance; the destructor and clearImage reset the flag, so an
// unfinished drag does not outlive the editor or its image.
bool WidgetImageOperate::s_isDragging = false;
QPoint WidgetImageOperate::s_lastDragPos;

WidgetImageOperate::WidgetImageOperate(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WidgetImageOperate)
    , m_imagePath(QStringLiteral(":/images/LcdDefaultImage.png"))
{
    ui->setupUi(this);
    m_imagePixmap.load(m_imagePath);
    m_imageSize = m_imagePixmap.size();
    resize(250, 150);
    m_cutSize = QSize(250, 150);
    m_cutThird = QSize(m_cutSize.width() / 3, m_cutSize.height() / 3);
}

WidgetImageOperate::~WidgetImageOperate()
{
    s_isDragging = false;
    delete ui;
}

void WidgetImageOperate::setCutRatio(float ratio)
{
    // Height stays 150 and width follows the ratio, so 2.0 gives a 300 by 150 frame with thirds of
    // 100 by 50. m_cutRect is set only here; before that it is null, contains no point, and no
    // drag can start.
    const float width = ratio * 150.0f;
    m_cutSize = QSize(static_cast<int>(width), 150);
    resize(m_cutSize);
    m_cutThird = QSize(m_cutSize.width() / 3, m_cutSize.height() / 3);
    m_cutRect = QRect(0, 0, m_cutSize.width(), m_cutSize.height());
    m_imageOffset = QPoint(0, 0);
    m_cutOrigin = QPoint(0, 0);
    update();
}

void WidgetImageOperate::loadImage(const QString &path)
{
    m_imagePath = path;
    m_hasImage = true;
    m_isGifMode = false;
    m_imageOffset = QPoint(0, 0);
    m_scale = 1.0f;
    m_operateType = OperateNone;
    m_imagePixmap = QPixmap(path);
    m_imageSize = m_imagePixmap.size();
    m_drawFromSource = false;
    // Grabs at once, so a new picture is handed out centred at scale 1 without any user action.
    onCutImageClicked();
}

void WidgetImageOperate::setGifImagePaths(const QStringList &paths)
{
    m_hasImage = true;
    m_isGifMode = true;
    m_gifPathList = paths;
    m_imageOffset = QPoint(0, 0);
    m_scale = 1.0f;
    m_operateType = OperateNone;
    cutGifImages(0);
}

void WidgetImageOperate::clearImage()
{
    s_isDragging = false;
    m_hasImage = false;
    m_isGifMode = false;
    m_gifPathList.clear();
    m_gifCutList.clear();
    m_gifIndex = -1;
    m_imagePath = QStringLiteral(":/images/LcdDefaultImage.png");
    m_imageOffset = QPoint(0, 0);
    m_scale = 1.0f;
    m_operateType = OperateNone;
    m_imagePixmap = QPixmap(m_imagePath);
    m_imageSize = m_imagePixmap.size();
    m_drawFromSource = false;
    update();
}

void WidgetImageOperate::cutGifImages(int reason)
{
    if (!m_hasImage)
        return;
    m_gifCutList.clear();
    m_gifIndex = -1;
    for (int i = 0; i < m_gifPathList.size(); ++i) {
        m_gifIndex = i;
        m_imagePath = m_gifPathList.at(i);
        // Only the first pass loads each frame here; later passes rely on reloadScaled in
        // paintEvent to load the current frame path.
        if (reason == 0) {
            m_imagePixmap = QPixmap(m_imagePath);
            m_imageSize = m_imagePixmap.size();
            m_drawFromSource = false;
            update();
        }
        onCutImageClicked();
    }
    // Reset to -1 so that repaints between passes take the move branch of paintEvent instead of
    // reloading a frame.
    m_gifIndex = -1;
    if (!m_gifPathList.isEmpty())
        m_imagePath = m_gifPathList.first();
    emit sigBackDealAfterImageGif(QList<QPixmap>(m_gifCutList));
}

void WidgetImageOperate::onCutImageClicked()
{
    if (!m_hasImage)
        return;
    // The flag hides the dashed guides from the grab.
    m_isGrabbing = true;
    update();
    const QPixmap grab = this->grab(m_cutRect.isNull() ? QRect(QPoint(0, 0), m_cutSize) : m_cutRect);
    m_isGrabbing = false;
    update();
    if (m_isGifMode)
        m_gifCutList.append(grab);
    else
        emit sigBackDealAfterImage(grab);
}

bool WidgetImageOperate::event(QEvent *e)
{
    if (m_hasImage) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            const QPoint pos = me->localPos().toPoint();
            if (me->button() == Qt::LeftButton && m_cutRect.contains(pos)) {
                s_isDragging = true;
                setCursor(Qt::SizeAllCursor);
                s_lastDragPos = pos;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() == Qt::LeftButton && s_isDragging) {
                setCursor(Qt::ArrowCursor);
                s_isDragging = false;
                // Releasing ends the drag and hands out the new crop; for a GIF, every frame is
                // grabbed again at the new offset.
                if (m_isGifMode)
                    cutGifImages(1);
                else
                    onCutImageClicked();
            }
            break;
        }
        case QEvent::MouseMove:
            if (s_isDragging) {
                const QPoint pos = static_cast<QMouseEvent *>(e)->localPos().toPoint();
                // Only the step since the last event is kept, and the next repaint adds it to
                // m_imageOffset.
                m_moveDelta = pos - s_lastDragPos;
                s_lastDragPos = pos;
                m_operateType = OperateMove;
                update();
            }
            break;
        default:
            break;
        }
    }
    return QWidget::event(e);
}

void WidgetImageOperate::wheelEvent(QWheelEvent *e)
{
    if (!m_hasImage)
        return;
    const bool zoomIn = e->angleDelta().y() > 0;
    m_operateType = zoomIn ? OperateZoomIn : OperateZoomOut;
    update();
    // In a GIF pass, the first frame applies the zoom step and the other frames reuse the scale it
    // leaves.
    if (m_isGifMode)
        cutGifImages(zoomIn ? 3 : 2);
    else
        onCutImageClicked();
    e->accept();
}

QSize WidgetImageOperate::scaledSize() const
{
    // Truncated to whole pixels: a 400 by 300 image at scale 1.1 gives 440 by 330.
    const float w = m_scale * static_cast<float>(m_imageSize.width());
    const float h = m_scale * static_cast<float>(m_imageSize.height());
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

void WidgetImageOperate::reloadScaled()
{
    const QSize size = scaledSize();
    // Always reloaded from the file, so repeated zoom steps never rescale a copy that is already
    // rescaled.
    QPixmap file(m_imagePath);
    m_drawFromSource = false;
    // A size truncated to zero, such as a 50-pixel-wide image at scale 0.01, leaves a null pixmap,
    // and nothing is drawn.
    if (file.isNull() || size.isEmpty()) {
        m_imagePixmap = QPixmap();
    } else if (qint64(size.width()) * size.height() > MaxScaledPixels) {
        m_imagePixmap = file;
        m_drawFromSource = true;
    } else {
        m_imagePixmap = file.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    m_operateType = OperateNone;
}

void WidgetImageOperate::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect cut = m_cutRect.isNull() ? QRect(QPoint(0, 0), m_cutSize) : m_cutRect;
    const int W = cut.width();
    const int H = cut.height();
    painter.fillRect(cut, m_backgroundColor);

    const bool scaleNow = !m_isGifMode || m_gifIndex == 0;
    if (m_operateType == OperateZoomIn) {
        if (scaleNow) {
            // Each step is 10% of the current scale: 1.0, 1.1, 1.21 and so on. A result above 2.85
            // snaps to 3.0, the ceiling, and zooming out has a floor of 0.01 in the same way.
            m_scale = static_cast<float>(double(m_scale) + 0.1 * double(m_scale));
            if (m_scale > 2.85f)
                m_scale = 3.0f;
        }
        reloadScaled();
    } else if (m_operateType == OperateZoomOut) {
        if (scaleNow) {
            m_scale = static_cast<float>(double(m_scale) - 0.1 * double(m_scale));
            if (m_scale < 0.018f)
                m_scale = 0.01f;
        }
        reloadScaled();
    } else if (m_isGifMode && m_gifIndex != -1) {
        reloadScaled();
    } else {
        if (m_operateType == OperateMove)
            m_imageOffset += m_moveDelta;
        m_operateType = OperateNone;
    }

    const QSize scaled = scaledSize();
    const int sw = scaled.width();
    const int sh = scaled.height();
    // Keeps about 10 pixels of the image inside the frame: with sw 400 and W 250 the limit is 315,
    // and the image's left edge then sits at 125 + 315 - 200 = 240, 10 short of the frame's right
    // side.
    const int limitX = sw / 2 + W / 2 - 10;
    const int limitY = sh / 2 + H / 2 - 10;
    if (std::abs(m_imageOffset.x()) >= limitX)
        m_imageOffset.setX(m_imageOffset.x() > 0 ? limitX : -limitX);
    if (std::abs(m_imageOffset.y()) >= limitY)
        m_imageOffset.setY(m_imageOffset.y() > 0 ? limitY : -limitY);

    // tx and ty give where the image starts inside the frame, and sx and sy how much of it lies
    // before the frame; centred, with sw 400 and W 250, this gives tx 0, sx 75 and a visible width
    // of 250.
    const int tx = qMax(0, W / 2 + m_imageOffset.x() - sw / 2);
    const int ty = qMax(0, H / 2 + m_imageOffset.y() - sh / 2);
    const int sx = qMax(0, sw / 2 - W / 2 - m_imageOffset.x());
    const int sy = qMax(0, sh / 2 - H / 2 - m_imageOffset.y());
    const int width = qMin(sw - sx, W - tx);
    const int height = qMin(sh - sy, H - ty);
    if (!m_imagePixmap.isNull() && width > 0 && height > 0) {
        const QRect target(cut.left() + tx, cut.top() + ty, width, height);
        if (m_drawFromSource) {
            // The factor between the unscaled and scaled sizes maps the visible region back onto
            // the unscaled pixmap.
            const double fx = double(m_imagePixmap.width()) / sw;
            const double fy = double(m_imagePixmap.height()) / sh;
            painter.drawPixmap(QRectF(target), m_imagePixmap, QRectF(sx * fx, sy * fy, width * fx, height * fy));
        } else {
            painter.drawTiledPixmap(target, m_imagePixmap, QPoint(sx, sy));
        }
    }

    const QColor accent(255, 49, 53, 255);
    painter.setPen(QPen(accent, 1, Qt::SolidLine));
    // The border lies one pixel outside the frame, so grabs of the frame leave it out.
    painter.drawRect(QRect(QPoint(cut.left() - 1, cut.top() - 1), QPoint(cut.right() + 1, cut.bottom() + 1)));

    // The thirds grid follows m_cutOrigin and m_cutSize rather than the frame rectangle.
    if (!m_isGrabbing) {
        QPen dash(accent, 1);
        dash.setDashPattern({ 4, 8 });
        painter.setPen(dash);
        const int ox = m_cutOrigin.x();
        const int oy = m_cutOrigin.y();
        for (int k = 1; k <= 2; ++k) {
            painter.drawLine(ox, oy + k * m_cutThird.height(), ox + m_cutSize.width(), oy + k * m_cutThird.height());
            painter.drawLine(ox + k * m_cutThird.width(), oy, ox + k * m_cutThird.width(), oy + m_cutSize.height());
        }
    }
}
