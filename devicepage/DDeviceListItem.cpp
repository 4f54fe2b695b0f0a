/*
 * Shows one connected device as a row of 190 by 30 pixels. setDeviceInfo stores the device's ids,
 * path and names, picks the logo picture by device kind, looks up the product text and display
 * name in DDataManager's maps and elides a long name. setSelected shows or hides the highlight
 * frame, whose visibility isSelected reads back. A press on the row or a click on its logo becomes
 * sigDeviceItemPressed, posted to the event queue rather than emitted at once.
 */
#include "DDeviceListItem.h"

#include "DDataManager.h"
#include "ui_DDeviceListItem.h"

#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    // The picture's click is handed on once the button has handled it, as a
    // press on the row is: what the click opens may take the row away.
    disconnect(ui->pushButton_DeviceLogo, nullptr, this, nullptr);
    // setupUi connects on_pushButton_DeviceLogo_clicked by its name; the disconnect above drops
    // that direct connection, so only this queued one calls the slot and a click emits once.
    connect(ui->pushButton_DeviceLogo, &QPushButton::clicked, this, &DDeviceListItem::on_pushButton_DeviceLogo_clicked,
        Qt::QueuedConnection);
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->frame->hide();
    setFixedSize(190, 30);
}

DDeviceListItem::~DDeviceListItem() { delete ui; }

void DDeviceListItem::setDeviceInfo(int vid, int pid, const QString &hidPath, const QString &manufacturer,
    const QString &product, const QString &hidName, int hidType, const QString &chipName)
{
    m_vid = vid;
    m_pid = pid;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_hidType = hidType;
    m_chipName = chipName;

    // A kind other than 0 or 1 keeps whatever picture the button had before.
    if (hidType == 1)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}"));
    else if (hidType == 0)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));

    DDataManager *data = DDataManager::instance();
    // With no product text for the name, the product label is hidden.
    m_productText = data->m_productNameMap.value(hidName);
    if (!m_productText.isEmpty()) {
        QFont font = data->appFont(0);
        font.setPointSize(12);
        ui->label_ProductName->setFont(font);
        ui->label_ProductName->setText(m_productText);
        ui->label_ProductName->show();
    } else {
        ui->label_ProductName->hide();
    }

    m_displayName = data->m_likeNameMap.value(hidName);
    // A name missing from the map, or mapped to empty text, is shown as the raw hidName.
    if (m_displayName.isEmpty())
        m_displayName = hidName;

    QFont nameFont = data->appFont(1);
    nameFont.setPointSize(12);
    ui->label_DeviceName->setFont(nameFont);
    m_isNameElided = false;
    QString shown = m_displayName;
    const QFontMetrics metrics(ui->label_DeviceName->font());
    // A name 150 pixels wide or more, e.g. one measuring 180 pixels, is cut to fit 150 with an
    // ellipsis at the right, and m_isNameElided records that; the tooltips keep the full name.
    if (metrics.horizontalAdvance(m_displayName) >= 150) {
        m_isNameElided = true;
        shown = metrics.elidedText(m_displayName, Qt::ElideRight, 150);
    }
    ui->label_DeviceName->setText(shown);

    // With no product text the tip starts with a space.
    const QString tip = m_productText + QLatin1Char(' ') + m_displayName;
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

void DDeviceListItem::setSelected(bool selected) { ui->frame->setVisible(selected); }

// Selection is only the frame's visibility, so setSelected and isSelected agree without a separate
// flag.
bool DDeviceListItem::isSelected() const { return !ui->frame->isHidden(); }

void DDeviceListItem::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor &theme = data->m_themeColor;
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ background-color: rgb(%1); }").arg(theme.DeviceListItemHorizontalBgColor));
    ui->frame_Device->setStyleSheet(QStringLiteral("\t\tQFrame#frame_Device:hover{\t\t\tbackground-color: rgb(%1);\t\t}"
                                                   "\t\tQLabel{\t\t\tcolor: rgb(%2);\t\t}\t")
                                        .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor));
    QFont bold = data->appFont(0);
    bold.setPointSize(12);
    ui->label_ProductName->setFont(bold);
    QFont normal = data->appFont(1);
    normal.setPointSize(12);
    ui->label_DeviceName->setFont(normal);
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked() { emit sigDeviceItemPressed(); }

void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    qDebug() << "----------------- *** mousePressEvent *** --------------";
    // The press is handed on after it has been handled: opening the device
    // waits, handling events, and a device change meanwhile may delete this
    // row. A row deleted before then drops the press.
    QMetaObject::invokeMethod(
        this, [this] { emit sigDeviceItemPressed(); }, Qt::QueuedConnection);
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event) { Q_UNUSED(event) }
