/*
 * Keeps the home page's device cards in a wrapping flow layout. setDeviceList first throws away
 * every old card, then builds one fixed-size card per list entry. Each card's click is forwarded
 * as sigHidStructInfoListWidget carrying the card's HID path.
 */
#include "DHomeDeviceListWidget.h"
#include "ui_DHomeDeviceListWidget.h"

#include "DHomeDeviceListItem.h"
#include "FlowLayout.h"

DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(5, 0, 0, 0);
}

DHomeDeviceListWidget::~DHomeDeviceListWidget() { delete ui; }

void DHomeDeviceListWidget::clearDeviceItems()
{
    // The count is taken once, and item 0 is taken each round, because takeAt shifts the remaining
    // items down.
    const int n = m_flowLayout->count();
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_flowLayout->takeAt(0);
        if (!item)
            break;
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            // The widget is detached at once so it leaves the layout, and it is deleted only when
            // control returns to the event loop.
            widget->deleteLater();
        }
        delete item;
    }
}

void DHomeDeviceListWidget::setDeviceList(QList<hidStructInfo> list)
{
    clearDeviceItems();
    for (const hidStructInfo &info : list) {
        auto *card = new DHomeDeviceListItem(this);
        card->setDeviceInfo(info.vid, info.pid, fieldText(info.hidPath), fieldText(info.manufacturer),
            fieldText(info.product), fieldText(info.hidName), info.hidType);
        connect(card, SIGNAL(sigHomeDeviceListItemMouseClicked(QString)), this,
            SIGNAL(sigHidStructInfoListWidget(QString)));
        card->setFixedSize(460, 210);
        m_flowLayout->addWidget(card);
        // Bare receivers still get a card, but it stays hidden, so the layout's count includes
        // them.
        if (isBareReceiver(info))
            card->hide();
    }
}
