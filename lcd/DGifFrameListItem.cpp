/*
 * Shows one GIF frame as a fixed-height thumbnail with its name, keeps the pixmap for frameImage,
 * and takes its width from the LCD aspect ratio.
 */
#include "DGifFrameListItem.h"
#include "ui_DGifFrameListItem.h"

DGifFrameListItem::DGifFrameListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DGifFrameListItem)
{
    ui->setupUi(this);
    setFixedSize(147, 115);
}

DGifFrameListItem::~DGifFrameListItem() { delete ui; }

void DGifFrameListItem::setRatio(float ratio)
{
    // The width is 90 px for each unit of ratio, and the fraction is cut off, not rounded: a ratio
    // of 2.0 gives 180 px.
    const float width = ratio * 90.0f;
    setFixedSize(static_cast<int>(width), 115);
}

void DGifFrameListItem::setFrameImage(const QPixmap &pixmap, const QString &name)
{
    m_pixmap = pixmap;
    ui->label_ImageShow->setScaledContents(true);
    ui->label_ImageShow->setPixmap(pixmap);
    ui->label_ImageName->setText(name);
}

QString DGifFrameListItem::frameName() const { return ui->label_ImageName->text(); }
