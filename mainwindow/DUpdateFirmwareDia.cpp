/*
 * Runs the firmware upgrade dialog: setUpgradeDeviceList builds one row per candidate whose link
 * is open, and a row's Upgrade click starts a session in onStartUpgradeing. The session sends the
 * enter-upgrade report and listens only to the 0x0B answers of the current device's link. When
 * answer 3 arrives it sends the confirmation, and a single-shot answer timer restarts on every
 * accepted answer and on every progress report. Success, failure or the timer's expiry all end in
 * endUpgrade, which detaches the link and makes the dialog closable again; done refuses to close
 * before that. Links are found by HID path on each use, through the optional lookup or the guarded
 * pointers kept from the last list.
 */
#include "DUpdateFirmwareDia.h"

#include "LayoutTools.h"
#include "ui_DUpdateFirmwareDia.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "UpdateFirmwareInfoItem.h"
#include "hidReportFrame.h"

#include <QDebug>
#include <QTimer>

#include <cstring>

namespace {

// Values written into the first parameter byte of the firmware-upgrade report by
// sendUpgradeReport: EnterUpgrade opens a session, and ConfirmUpgrade replies to the device's
// ready answer.
enum UpgradeStep { EnterUpgrade = 0x00, ConfirmUpgrade = 0x01 };
// The device's answer that asks for the confirmation.
const int kReadyAnswer = 3;

// A toast colour from a theme entry: its first three comma-separated parts
// with the given alpha.
QColor toastColor(const QString &entry, int alpha)
{
    // Splits an "R,G,B" theme entry; e.g. " 10, 20,30" with alpha 200 gives QColor(10, 20, 30,
    // 200). Fewer than three parts falls back to black at the given alpha, extra parts are
    // ignored, and a part that is not a number becomes 0 through toInt.
    const QStringList parts = entry.split(QLatin1Char(','));
    if (parts.size() < 3)
        return QColor(0, 0, 0, alpha);
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(), alpha);
}

QString pathOf(const hidVersionInfo &info)
{
    // hidPath is a fixed-size char array that may fill its whole size with no terminating NUL, so
    // the length is the offset of the first NUL, or the full array size when there is none; the
    // read never leaves the array.
    const void *end = std::memchr(info.hidPath, 0, sizeof(info.hidPath));
    const int length = end ? static_cast<int>(static_cast<const char *>(end) - info.hidPath)
                           : static_cast<int>(sizeof(info.hidPath));
    return QString::fromUtf8(info.hidPath, length);
}

} // namespace

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);
    setAttribute(Qt::WA_TranslucentBackground);
    // Offsets the 730 x 460 dialog by half the size difference; e.g. a 1230 x 760 parent gives
    // move(250, 150).
    if (parent)
        move((parent->width() - 730) / 2, (parent->height() - 460) / 2);

    // New rows are inserted before this layout's last entry, which clearLayoutKeepingLast leaves
    // in place.
    m_itemLayout = ui->verticalLayout_17;

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);
    // setThemeStyle also styles m_notice, so the notice must be created before this call.
    setThemeStyle();

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    ui->widget_Tip->setBackground(QColor(0, 0, 0, 1));
    ui->widget_Tip->setForeground(QColor(255, 200, 0, 255));
    ui->widget_Tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));

    // One timer watches for device silence: accepted answers and progress reports restart it, and
    // its expiry fails the running session.
    m_answerTimer = new QTimer(this);
    m_answerTimer->setSingleShot(true);
    connect(m_answerTimer, SIGNAL(timeout()), this, SLOT(onAnswerTimeout()));

    // Direct connections run these slots inside the emit, so the row and notice are updated before
    // notify* goes on to endUpgrade.
    connect(this, SIGNAL(sigUpgradeFirmwareSuc()), this, SLOT(onUpgradeFirmwareSuc()), Qt::DirectConnection);
    connect(this, SIGNAL(sigUpgradeFirmwareFailed()), this, SLOT(onUpgradeFirmwareFailed()), Qt::DirectConnection);
    connect(this, SIGNAL(sigUpgradeProgress(int)), this, SLOT(onUpgradeProgress(int)), Qt::DirectConnection);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia() { delete ui; }

void DUpdateFirmwareDia::setThemeStyle()
{
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("#frame_Bg{background-color:rgb(%1); border:1px solid rgb(%2); border-radius:12px;}")
            .arg(t.UpgradeBgColor, t.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color:rgb(%1); border:none; border-bottom:2px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "#label_Title{color:rgb(%3); font: 75 13pt \"%4\";}")
            .arg(t.UpgradeBgColor, t.UpgradeBorderColor, t.TextCheckedColor, t.TextFont));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:3px; background:transparent; margin-top:3px; margin-bottom:3px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%); min-height:20px; border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background:rgb(%1);"
                       " border-radius:3px;}")
            .arg(t.HomeScrollBarBgColor));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("#scrollArea_2{background-color:transparent;}"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color:transparent;}"));

    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setFont(noticeFont);
    // The first colour comes from TextCheckedColor, opaque; the second comes from AllBgColor at
    // alpha 200.
    m_notice->setColors(toastColor(t.TextCheckedColor, 255), toastColor(t.AllBgColor, 200));
}

void DUpdateFirmwareDia::setLinkLookup(LinkLookup lookup) { m_linkLookup = std::move(lookup); }

DDeviceKeyboardLink *DUpdateFirmwareDia::liveLink(const QString &hidPath) const
{
    // An installed lookup takes precedence for every call. Otherwise the QPointer map yields null
    // for an unknown path or for a link that has since been destroyed.
    if (m_linkLookup)
        return m_linkLookup(hidPath);
    return m_links.value(hidPath).data();
}

// The result is 1 when the HID name equals "Dongle" within its field size. It is also 1 when the
// VID and PID match a supported-device entry whose chip name contains "Dongle" in any case. It is
// 0 otherwise, and for null.
int DUpdateFirmwareDia::connectionOf(const DDeviceKeyboardLink *link)
{
    if (!link)
        return 0;
    if (qstrncmp(link->m_hidInfo.hidName, "Dongle", sizeof(link->m_hidInfo.hidName)) == 0)
        return 1;
    // The receiver keeps its own USB identity whichever keyboard is behind it.
    for (const HidSupportItem &item : DDataManager::instance()->m_hidSupportList) {
        bool vidOk = false;
        bool pidOk = false;
        // qstrnlen bounds each fixed-size field. Values parse as hexadecimal, e.g. "1A2B" gives
        // 6699, and an entry whose VID or PID does not parse is skipped.
        const int vid = QString::fromLatin1(item.Vid, int(qstrnlen(item.Vid, sizeof(item.Vid)))).toInt(&vidOk, 16);
        const int pid = QString::fromLatin1(item.Pid, int(qstrnlen(item.Pid, sizeof(item.Pid)))).toInt(&pidOk, 16);
        if (!vidOk || !pidOk || vid != link->m_hidInfo.vid || pid != link->m_hidInfo.pid)
            continue;
        const QString chip = QString::fromLatin1(item.nucName, int(qstrnlen(item.nucName, sizeof(item.nucName))));
        if (chip.contains(QLatin1String("Dongle"), Qt::CaseInsensitive))
            return 1;
    }
    return 0;
}

// -1 when no session has started since the rows were last built or cleared.
int DUpdateFirmwareDia::currentConnection() const { return m_currentItem ? m_currentItem->connection() : -1; }

void DUpdateFirmwareDia::clearDeviceItems()
{
    clearLayoutKeepingLast(m_itemLayout);
    m_items.clear();
    // With no current row, later answers and progress reports are ignored until the next start.
    m_currentItem = nullptr;
}

void DUpdateFirmwareDia::setUpgradeDeviceList(
    const QList<hidVersionInfo> &candidates, const QMap<QString, DDeviceKeyboardLink *> &linksByPath)
{
    clearDeviceItems();
    m_links.clear();
    // Storing QPointers means a link destroyed after this call reads as null rather than dangling.
    for (auto it = linksByPath.constBegin(); it != linksByPath.constEnd(); ++it)
        m_links.insert(it.key(), QPointer<DDeviceKeyboardLink>(it.value()));

    for (const hidVersionInfo &candidate : candidates) {
        const QString path = pathOf(candidate);
        DDeviceKeyboardLink *link = liveLink(path);
        // A candidate with no link, no HID interface or a closed interface gets no row and is only
        // logged.
        if (!link || !link->m_hidInterface || !link->m_hidInterface->isOpen()) {
            qDebug() << "---------- upgrade candidate without an open device skipped:" << path;
            continue;
        }
        auto *item = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        item->setDeviceInfo(link->m_strSN, candidate, connectionOf(link));
        connect(item, SIGNAL(sigStartUpgradeing()), this, SLOT(onStartUpgradeing()));
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, item);
        m_items.append(item);
    }
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    // Only a row of the current list may start a session; any other sender is ignored.
    auto *item = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!item || !m_items.contains(item))
        return;

    // Closing is locked, and the progress baseline is reset to -1 so the first report, even 0 %,
    // is shown.
    m_closable = false;
    m_lastPercent = -1;
    m_currentItem = item;
    // m_currentItem is already set, so receivers can read currentConnection() for this row during
    // the emit.
    emit sigStartHidUpgrade(item->hidPath(), item->serialNumber(), item->modelName());
    // Only the selected row's button stays enabled while the session runs.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_items))
        row->setUpgradeEnabled(row == m_currentItem);

    // Answers count only from the link of the device being upgraded.
    if (m_currentLink)
        disconnect(m_currentLink, nullptr, this, nullptr);
    // If no link is found here, the send below also finds none and the session fails at once.
    m_currentLink = liveLink(item->hidPath());
    if (m_currentLink)
        connect(m_currentLink, SIGNAL(sigQN9080Recv0x0bCmd(int)), this, SLOT(onCurrentLinkRecv0x0bCmd(int)));

    // A failed write ends the session right away; otherwise the timer waits for the device's first
    // answer.
    if (!sendUpgradeReport(EnterUpgrade)) {
        notifyUpgradeFailed();
        return;
    }
    m_answerTimer->start(m_answerTimeoutMs);
}

bool DUpdateFirmwareDia::sendUpgradeReport(int step)
{
    // The link is looked up by path on every write, and a missing row, link or interface counts as
    // a failed write (-1).
    DDeviceKeyboardLink *link = m_currentItem ? liveLink(m_currentItem->hidPath()) : nullptr;
    MainHidInterFace *hid = link ? link->m_hidInterface : nullptr;
    hidReportFrame frame(HidCmd::FirmwareUpgrade);
    frame.param[0] = static_cast<uint8_t>(step);
    const int result = hid ? hid->hidWriteData(frame.data(), hidReportFrame::Size) : -1;
    // Any non-negative write result counts as success.
    if (result >= 0)
        qDebug() << "USB serial port [Into firmware] Successful ...";
    else
        qDebug() << "USB serial port [Into firmware] Failed ...";
    return result >= 0;
}

void DUpdateFirmwareDia::onCurrentLinkRecv0x0bCmd(int recvNum)
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    // Only answers from the link connected in onStartUpgradeing, while a row is current, are
    // passed on to the path-checked handler.
    if (!link || link != m_currentLink || !m_currentItem)
        return;
    onRecv0x0bCmd(m_currentItem->hidPath(), recvNum);
}

void DUpdateFirmwareDia::onRecv0x0bCmd(const QString &hidPath, int recvNum)
{
    // Ignored once the session has ended or when the path is not the current row's.
    if (m_closable || !m_currentItem || hidPath != m_currentItem->hidPath())
        return;
    // Every accepted answer, ready or not, is a sign of life and restarts the silence timer.
    m_answerTimer->start(m_answerTimeoutMs);
    if (recvNum != kReadyAnswer)
        return;
    if (!sendUpgradeReport(ConfirmUpgrade))
        notifyUpgradeFailed();
}

void DUpdateFirmwareDia::onRecv0x0bCmd(int recvNum)
{
    qDebug() << "---------- 0x0B answer without its device ignored:" << recvNum;
}

void DUpdateFirmwareDia::onAnswerTimeout()
{
    // A timeout that fires after the session has ended is ignored.
    if (m_closable)
        return;
    qDebug() << "---------- firmware upgrade: the device did not answer in" << m_answerTimeoutMs << "ms";
    notifyUpgradeFailed();
}

void DUpdateFirmwareDia::setAnswerTimeout(int ms)
{
    m_answerTimeoutMs = ms;
    // A running wait restarts with the new length, counted from now; an idle timer uses it at its
    // next start.
    if (m_answerTimer->isActive())
        m_answerTimer->start(m_answerTimeoutMs);
}

void DUpdateFirmwareDia::setUpgradeProgress(int total, int done)
{
    // A non-positive total is ignored, which also avoids dividing by zero.
    if (total <= 0)
        return;
    // Truncated toward zero: total 300 and done 200 give 66.67, so the result is 66.
    const int percent = static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
    // Progress also proves the device is alive, but it restarts the timer only while a session
    // runs.
    if (!m_closable)
        m_answerTimer->start(m_answerTimeoutMs);
    // Only a rise is emitted; e.g. reports of 66, 66 and 67 emit 66 and 67.
    if (percent > m_lastPercent) {
        m_lastPercent = percent;
        emit sigUpgradeProgress(percent);
    }
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentItem)
        m_currentItem->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::endUpgrade()
{
    // This is the common end of success and failure: it stops the timer and detaches the link so
    // late answers are not delivered.
    m_answerTimer->stop();
    if (m_currentLink)
        disconnect(m_currentLink, nullptr, this, nullptr);
    m_currentLink = nullptr;
    m_closable = true;
}

void DUpdateFirmwareDia::notifyUpgradeSuccess()
{
    // Emitting first lets the directly connected slot update the row while closing is still
    // locked.
    emit sigUpgradeFirmwareSuc();
    endUpgrade();
}

void DUpdateFirmwareDia::notifyUpgradeFailed()
{
    emit sigUpgradeFirmwareFailed();
    endUpgrade();
}

void DUpdateFirmwareDia::showNotice(const QString &text)
{
    // Centred on the dialog; e.g. 730 x 460 gives (364, 229).
    m_notice->showText(text, QPoint((width() - 1) / 2, (height() - 1) / 2));
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    // The current row is marked complete, and every row's button is re-enabled for another
    // upgrade.
    if (m_currentItem)
        m_currentItem->showComplete();
    for (UpdateFirmwareInfoItem *row : qAsConst(m_items))
        row->setUpgradeEnabled(true);
    showNotice(tr("Upgrade successful"));
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed() { showNotice(tr("Upgrade failed")); }

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    // During a session this click does nothing; done() applies the same rule to every other way of
    // closing.
    if (m_closable)
        close();
}

void DUpdateFirmwareDia::done(int result)
{
    if (!m_closable)
        return;
    // m_closeAnnounced is never reset, so the signal is emitted at most once per dialog even if
    // done runs again.
    if (!m_closeAnnounced) {
        m_closeAnnounced = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::done(result);
}
