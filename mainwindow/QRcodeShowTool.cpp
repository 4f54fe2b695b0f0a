/*
 * Holds one 145 x 145 frame in a margin-free layout, and setImage shows a picture by putting the
 * given path into the frame's border-image style.
 */
#include "QRcodeShowTool.h"

#include <QFrame>
#include <QHBoxLayout>

QRcodeShowTool::QRcodeShowTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageFrame = new QFrame(this);
    m_imageFrame->setObjectName(QStringLiteral("frame_QRcode"));
    m_imageFrame->setFixedSize(145, 145);
    layout->addWidget(m_imageFrame);
}

void QRcodeShowTool::setImage(QString path)
{
    m_imageFrame->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(path));
}
