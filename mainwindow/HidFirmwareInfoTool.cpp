/*
 * Builds a 150 px panel holding two 60 px high, centred labels in one light, 12 pt style with zero
 * margins; setInfo replaces both texts together.
 */
#include "HidFirmwareInfoTool.h"

#include <QLabel>
#include <QVBoxLayout>

HidFirmwareInfoTool::HidFirmwareInfoTool(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(150);
    const QString style = QStringLiteral("color: rgb(235, 235, 235); font: 75 12pt \"%1\";")
                              .arg(QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_firstLabel = new QLabel(this);
    m_secondLabel = new QLabel(this);
    for (QLabel *label : { m_firstLabel, m_secondLabel }) {
        label->setFixedHeight(60);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(style);
        layout->addWidget(label);
    }
}

void HidFirmwareInfoTool::setInfo(const QString &first, const QString &second)
{
    m_firstLabel->setText(first);
    m_secondLabel->setText(second);
}
