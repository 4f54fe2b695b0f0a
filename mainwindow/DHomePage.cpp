/*
 * Shows either a tip page or the list of device cards, depending on the device list relayed from
 * the device page. The last list is kept for two reasons: an identical repeat is skipped, and the
 * cards can be rebuilt after a theme change. Shop, web and company addresses start from defaults;
 * each key present in the built-in ini replaces its default. Link buttons open the stored
 * addresses, and the two QR buttons pop an arrow bubble above themselves. A no-permission flag
 * swaps the tip text and shows a notice below the cards.
 */
#include "DHomePage.h"
#include "ui_DHomePage.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DHomeDeviceListWidget.h"
#include "DeviceAccessNotice.h"
#include "QRcodeShowTool.h"
#include "WebLink.h"

#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cstring>

DHomePage::DHomePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomePage)
{
    ui->setupUi(this);
    m_webUrl = QStringLiteral("https://www.example.com/");
    m_jdUrl = QStringLiteral("https://shop1.example.com/");
    m_taoBaoUrl = QStringLiteral("https://shop2.example.com/");
    m_companyLink = m_webUrl;
    m_companyLinkEN = m_webUrl;

    for (QPushButton *button : { ui->pushButton_Tavrin, ui->pushButton_JD, ui->pushButton_TaoBao,
             ui->pushButton_WeChatPublic, ui->pushButton_WeiBo })
        button->setCursor(Qt::PointingHandCursor);
    ui->page_DeviceListShow->setFixedWidth(1000);
    ui->gridLayout->setVerticalSpacing(60);

    m_deviceListWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->scrollAreaWidgetContents->layout()->addWidget(m_deviceListWidget);

    connect(m_deviceListWidget, SIGNAL(sigHidStructInfoListWidget(QString)), this, SIGNAL(sigHomePage(QString)));
    // The page's own signal is its input: the main window relays the device page's list into it,
    // and this connection lands the list in onHidDeviceListUpdateHome.
    connect(this, SIGNAL(sigHidDeviceListUpdateHome(QList<hidStructInfo>)), this,
        SLOT(onHidDeviceListUpdateHome(QList<hidStructInfo>)));

    // The settings are read from the resource ini. When a key is absent, or the file cannot be
    // read, the defaults set above stay.
    QSettings config(QStringLiteral(":/images/configDir/TavrinDefaultConfig.ini"), QSettings::IniFormat);
    if (config.contains(QStringLiteral("Web/WebUrl")))
        m_webUrl = config.value(QStringLiteral("Web/WebUrl")).toString();
    if (config.contains(QStringLiteral("Jd/JdUrl")))
        m_jdUrl = config.value(QStringLiteral("Jd/JdUrl")).toString();
    if (config.contains(QStringLiteral("TaoBao/TaoBaoUrl")))
        m_taoBaoUrl = config.value(QStringLiteral("TaoBao/TaoBaoUrl")).toString();

    // Both link frames stay hidden unless the ini turns them on.
    ui->frame_Link->setVisible(config.value(QStringLiteral("HomeLinkFrame/showStatus"), false).toBool());

    connect(ui->label_CompanyLink, SIGNAL(linkActivated(QString)), this, SLOT(onLickActivited(QString)),
        Qt::DirectConnection);
    connect(ui->label_CompanyLink_EN, SIGNAL(linkActivated(QString)), this, SLOT(onLickActivited_EN(QString)),
        Qt::DirectConnection);

    if (config.value(QStringLiteral("MainPageCompanyLinkFrame/showStatus"), false).toBool()) {
        if (config.contains(QStringLiteral("MainPageCompanyLink/ComLink")))
            m_companyLink = config.value(QStringLiteral("MainPageCompanyLink/ComLink")).toString();
        if (config.contains(QStringLiteral("MainPageCompanyLinkEN/ComLink")))
            m_companyLinkEN = config.value(QStringLiteral("MainPageCompanyLinkEN/ComLink")).toString();
        // The labels are filled here only when the frame is shown, but updateAllUI and
        // changeAppTheme refill them in every case.
        fillCompanyLinks();
        ui->frame_4->show();
    } else {
        ui->frame_4->hide();
    }
    // The English link label is always hidden here, and nothing in this class shows it again.
    ui->label_CompanyLink_EN->hide();
}

DHomePage::~DHomePage() { delete ui; }

QString DHomePage::companyLinkText(const QString &link) const
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // The address fills both the href and the visible text. The slots ignore the activated href
    // and open the stored address instead. %3 supplies the theme's font family.
    return tr("<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span><a "
              "href=\"Company|%1|\"><span style=\"font-size:14pt; text-decoration:underline; "
              "color:rgb(%2);\">%1</span>")
        .arg(link, theme.TextCheckedColor, theme.TextFont);
}

void DHomePage::fillCompanyLinks()
{
    ui->label_CompanyLink->setText(companyLinkText(m_companyLink));
    ui->label_CompanyLink->setAlignment(Qt::AlignCenter);
    ui->label_CompanyLink_EN->setText(companyLinkText(m_companyLinkEN));
    ui->label_CompanyLink_EN->setAlignment(Qt::AlignCenter);
}

namespace {

// Lists match only with the same length and the same order, so [A, B] against [B, A] counts as a
// change. Text fields are compared up to their first zero byte within the field size, so leftover
// bytes after the terminator do not matter.
bool sameDevices(const QList<hidStructInfo> &a, const QList<hidStructInfo> &b)
{
    const auto sameText = [](const char *x, const char *y, size_t size) { return std::strncmp(x, y, size) == 0; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const hidStructInfo &x, const hidStructInfo &y) {
        return x.vid == y.vid && x.pid == y.pid && x.hidType == y.hidType
            && sameText(x.hidPath, y.hidPath, sizeof x.hidPath)
            && sameText(x.manufacturer, y.manufacturer, sizeof x.manufacturer)
            && sameText(x.product, y.product, sizeof x.product) && sameText(x.hidName, y.hidName, sizeof x.hidName)
            && sameText(x.chipName, y.chipName, sizeof x.chipName);
    });
}

} // namespace

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    // The list comes again after every look for devices (every few seconds
    // while a device cannot be opened): the cards are built again only when
    // it changed.
    if (m_hasDeviceList && sameDevices(hidStructInfoList, m_hidStructInfoList))
        return;
    // Without this flag, an empty first list would equal the empty stored list and the view would
    // never be set from the signal.
    m_hasDeviceList = true;
    m_hidStructInfoList = hidStructInfoList;
    updateDeviceView(hidStructInfoList);
}

void DHomePage::updateDeviceView(QList<hidStructInfo> list)
{
    // Bare receivers have hidden cards. A list made only of them, like an empty list, shows the
    // tip page.
    int receivers = 0;
    for (const hidStructInfo &info : list) {
        if (DHomeDeviceListWidget::isBareReceiver(info))
            ++receivers;
    }
    if (list.isEmpty() || receivers == list.size()) {
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }

    // The spacer frames depend on the number of visible cards. With 1 card, all four frames show;
    // with 2, only top and bottom show; with 3 or more, none show. For example, one receiver plus
    // one keyboard counts as 1.
    const int devices = list.size() - receivers;
    const bool vertical = devices <= 2;
    const bool horizontal = devices == 1;
    ui->frame_Top->setVisible(vertical);
    ui->frame_Bottom->setVisible(vertical);
    ui->frame_Left->setVisible(horizontal);
    ui->frame_Right->setVisible(horizontal);

    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    // The full list is passed on, receivers included; the list widget hides their cards itself.
    m_deviceListWidget->setDeviceList(list);
}

void DHomePage::updateAllUI()
{
    ui->retranslateUi(this);
    fillCompanyLinks();
    showTipText();
}

void DHomePage::setNoPermissionDevice(bool present)
{
    m_noPermissionDevice = present;
    showTipText();
}

// Without a card the notice takes the place of "Device not connected"; with
// cards of devices that opened it stands below them.
void DHomePage::showTipText()
{
    ui->label_Tip->setWordWrap(true);
    // label_Tip sits on the tip page, and label_AccessNotice sits with the cards. Both carry the
    // notice while the flag is set, so it appears whichever page is current.
    ui->label_Tip->setText(m_noPermissionDevice ? DeviceAccessNotice::text() : tr("Device not connected"));
    ui->label_AccessNotice->setText(m_noPermissionDevice ? DeviceAccessNotice::text() : QString());
    ui->label_AccessNotice->setVisible(m_noPermissionDevice);
}

void DHomePage::changeAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width: 3px; background: transparent; margin-top: 3px; "
                       "margin-bottom: 3px;}"
                       "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; "
                       "border-radius: 1px;}"
                       "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1); "
                       "border-radius: 3px;}")
            .arg(theme.HomeScrollBarBgColor));
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea{background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->frame_Link->setStyleSheet(QStringLiteral("QFrame#frame_Link{border: none; border-left: 3px solid rgb(%1);}")
                                      .arg(theme.HomeScrollBarBgColor));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(theme.TextCheckedColor));
    ui->label_AccessNotice->setStyleSheet(
        QStringLiteral("QLabel#label_AccessNotice { color:rgb(%1);}").arg(theme.TextCheckedColor));

    // The cards read the theme only when they are built, so they are rebuilt from the stored list
    // to pick up the new colours.
    updateDeviceView(m_hidStructInfoList);

    QFont tipFont = DDataManager::instance()->appFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);
    QFont noticeFont = DDataManager::instance()->appFont(0);
    noticeFont.setPointSize(12);
    ui->label_AccessNotice->setFont(noticeFont);
    fillCompanyLinks();
}

void DHomePage::openLink(const QString &address)
{
    // Only web addresses are handed to the desktop; anything else opens nothing.
    WebLink::open(QUrl(address, QUrl::TolerantMode));
}

void DHomePage::onCloseMenuWidow()
{
    // The bubble is only hidden here and stays a child of the page.
    if (m_qrCodeBubble)
        m_qrCodeBubble->hide();
}

// The activated string is ignored; the stored address is opened.
void DHomePage::onLickActivited(QString) { openLink(m_companyLink); }

void DHomePage::onLickActivited_EN(QString) { openLink(m_companyLinkEN); }

void DHomePage::on_pushButton_Tavrin_clicked() { openLink(m_webUrl); }

void DHomePage::on_pushButton_JD_clicked() { openLink(m_jdUrl); }

void DHomePage::on_pushButton_TaoBao_clicked() { openLink(m_taoBaoUrl); }

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrBubble(ui->pushButton_WeChatPublic, QStringLiteral(":/images/LoadImages/WeChatQR.png"));
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrBubble(ui->pushButton_WeiBo, QStringLiteral(":/images/LoadImages/WeiBoQR.png"));
}

void DHomePage::showQrBubble(QPushButton *button, const QString &imagePath)
{
    auto *tool = new QRcodeShowTool(this);
    tool->setWindowOpacity(1.0);
    tool->setImage(imagePath);

    m_qrCodeBubble = new ArrowWidget(1, this);
    m_qrCodeBubble->setFixedSize(200, 200);
    m_qrCodeBubble->setStartPos(93);
    m_qrCodeBubble->setCenterWidget(tool);

    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 5));
    // The bubble is 200x200 and centred on the button by subtracting half its width. For example,
    // a button of height 40 whose top is at global y 600 gives anchor y 635, so the bubble's top
    // lands at 635 - 40 - 195 = 400 and its bottom at 600, the button's top.
    m_qrCodeBubble->move(anchor.x() - 100, anchor.y() - button->height() - 195);
    m_qrCodeBubble->show();
}

// The empty override leaves move events accepted, so moves over this page do not propagate to the
// parent window's handler.
void DHomePage::mouseMoveEvent(QMouseEvent *) { }
