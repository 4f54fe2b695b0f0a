/*
 * Builds one device card for the home page. The constructor loads the form and applies the shared
 * theme colours once. setDeviceInfo stores the device's fields, picks the model's picture and its
 * width, and fills both labels from the shared name maps. A mouse press later emits the stored HID
 * path through a queued call, so the signal fires after the press handler has returned.
 */
#include "DHomeDeviceListItem.h"
#include "ui_DHomeDeviceListItem.h"

#include "DDataManager.h"

#include <QMouseEvent>

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomeDeviceListItem)
{
    ui->setupUi(this);
    // Colours are read only here, so a card built before a theme change keeps the old colours
    // until the list rebuilds its cards.
    applyTheme();
}

DHomeDeviceListItem::~DHomeDeviceListItem() { delete ui; }

void DHomeDeviceListItem::applyTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color: rgb(%1); border-radius: 15px;}"
                                            "QFrame#frame:hover{border: 1px solid rgb(%2);}")
                                 .arg(theme.HomeDeviceItemBgColor, theme.HomeDeviceItemBorderColor));
    ui->label_ProductName->setStyleSheet(
        QStringLiteral("QLabel#label_ProductName{color: rgb(%1);}").arg(theme.HomeDeviceItemProductTextColor));
    ui->label_DeviceName->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceName{color: rgb(%1);}").arg(theme.HomeDeviceItemNameTextColor));
}

QString DHomeDeviceListItem::imagePath(const QString &hidName)
{
    // The model name goes into the path as given. For example, hidName "KBD083RGB" gives
    // <resourcesDir>/images/hidImages/Keyboard_KBD083RGB.png.
    return DDataManager::resourcesDir() + QStringLiteral("/images/hidImages/Keyboard_") + hidName
        + QStringLiteral(".png");
}

QFrame *DHomeDeviceListItem::logoFrame() const { return ui->frame_DeviceLogo; }

QLabel *DHomeDeviceListItem::productLabel() const { return ui->label_ProductName; }

QLabel *DHomeDeviceListItem::deviceNameLabel() const { return ui->label_DeviceName; }

void DHomeDeviceListItem::setDeviceInfo(
    int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName, int hidType)
{
    this->vid = vid;
    this->pid = pid;
    this->hidPath = hidPath;
    this->manufacturer = manufacturer;
    this->product = product;
    this->hidName = hidName;
    this->hidType = hidType;

    // The picture is drawn with border-image, which stretches it over the whole frame, so the
    // frame's width set below decides how it looks.
    ui->frame_DeviceLogo->setStyleSheet(
        QStringLiteral("QFrame#frame_DeviceLogo{border-image: url(%1);}").arg(imagePath(hidName)));

    // Type 1 always gets 80 pixels. Type 0 gets a fixed width only for the three listed models.
    // Any other name or type keeps whatever width the frame already had.
    if (hidType == 1) {
        ui->frame_DeviceLogo->setFixedWidth(80);
    } else if (hidType == 0) {
        if (hidName == QLatin1String("KBD011RGB"))
            ui->frame_DeviceLogo->setFixedWidth(155);
        else if (hidName == QLatin1String("KBD083RGB"))
            ui->frame_DeviceLogo->setFixedWidth(90);
        else if (hidName == QLatin1String("KBD107BTRGB"))
            ui->frame_DeviceLogo->setFixedWidth(305);
    }

    DDataManager *data = DDataManager::instance();
    QFont nameFont = data->appFont(1);
    nameFont.setPointSize(14);
    ui->label_DeviceName->setFont(nameFont);

    // A model missing from the product map yields an empty name, and the label is hidden instead
    // of showing blank text. Nothing in this class shows it again.
    const QString productName = data->m_productNameMap.value(hidName);
    if (!productName.isEmpty()) {
        QFont productFont = data->appFont(0);
        productFont.setPointSize(14);
        ui->label_ProductName->setFont(productFont);
        ui->label_ProductName->setText(productName);
    } else {
        ui->label_ProductName->hide();
    }

    const QString likeName = data->m_likeNameMap.value(hidName);
    // When no friendly name is known, the raw model name is shown instead.
    ui->label_DeviceName->setText(likeName.isEmpty() ? hidName : likeName);
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *)
{
    // The press is handed on after it has been handled: opening the device
    // waits, handling events, and a new device list meanwhile rebuilds the
    // cards, this one among them. A card deleted before then drops the press.
    QMetaObject::invokeMethod(
        this, [this, path = hidPath] { emit sigHomeDeviceListItemMouseClicked(path); }, Qt::QueuedConnection);
}
