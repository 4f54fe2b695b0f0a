#pragma once

#include <QPixmap>
#include <QWidget>

namespace Ui {
class DGifFrameListItem;
}

// One thumbnail of the GIF frame strip of the LCD dialog.
class DGifFrameListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DGifFrameListItem(QWidget *parent = nullptr);
    ~DGifFrameListItem() override;

    void setRatio(float ratio);
    void setFrameImage(const QPixmap &pixmap, const QString &name);
    QString frameName() const;
    QPixmap frameImage() const { return m_pixmap; }

private:
    Ui::DGifFrameListItem *ui;
    QPixmap m_pixmap;
};
