/*
 * Shows one device row of the upgrade list. setDeviceInfo stores the path, serial number, model,
 * new version and connection that the dialog reads back, and fills the name and version labels.
 * The Upgrade button emits sigStartUpgradeing once, then holds a busy flag until showComplete or
 * clearBusy releases it. The stacked widget starts on page_1 and switches to page_2 on completion.
 */
#include "UpdateFirmwareInfoItem.h"
#include "ui_UpdateFirmwareInfoItem.h"

#include "DDataManager.h"

#include <cstring>

namespace {

// A NUL-terminated UTF-8 text of a fixed-size field, never read past its end.
template <size_t N> QString fieldText(const char (&field)[N])
{
    const void *end = std::memchr(field, 0, N);
    const int length = end ? static_cast<int>(static_cast<const char *>(end) - field) : static_cast<int>(N);
    return QString::fromUtf8(field, length);
}

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UpdateFirmwareInfoItem)
{
    ui->setupUi(this);
    setThemeStyle();
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    // Starting at 0 makes the label read "0%" before any progress arrives.
    setProgress(0);
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem() { delete ui; }

void UpdateFirmwareInfoItem::setThemeStyle()
{
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    // QLabel rules in the frame's sheet apply to every label inside the row.
    ui->frame_Bg->setStyleSheet(QStringLiteral("#frame_Bg{border:none; border-bottom:2px solid rgb(%1);}"
                                               "QLabel{color:rgb(%2); font: 75 12pt \"%3\";}")
                                    .arg(t.UpgradeItemBorderColor, t.TextCheckedColor, t.TextFont));
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color:rgb(%1); border:none; border-radius:6px;}"
                       "QProgressBar::chunk{background-color:rgb(%2); border-radius:6px;}")
            .arg(t.UpgradeProgressBarTopColor, t.UpgradeProgressBarBottomColor));
    // QString::arg with several arguments fills placeholders by number, so %6 gets TextFont, the
    // sixth argument, and %4 and %5 are reused by the hover and pressed states.
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px; border:1px solid rgb(%1); background-color:rgb(%2);"
                       " color:rgb(%3); font: 75 10pt \"%6\";}"
                       "QPushButton:hover{background-color:rgba(%4,130); border:1px solid rgb(%5);}"
                       "QPushButton:pressed{color:rgb(%5); background-color:rgb(%4); border:1px solid rgb(%5);}")
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, t.DeviceControlHoverColor,
                t.TextCheckedColor, t.TextFont));
}

void UpdateFirmwareInfoItem::setDeviceInfo(const QString &sn, const hidVersionInfo &info, int connection)
{
    m_hidPath = fieldText(info.hidPath);
    m_sn = sn;
    m_modelName = fieldText(info.modelName);
    m_newVersion = fieldText(info.newVersion);
    m_connection = connection;

    DDataManager *data = DDataManager::instance();
    const QString product = data->m_productNameMap.value(m_modelName);
    const QString like = data->m_likeNameMap.value(m_modelName);
    // Product name and like name are joined by a space, or the like name stands alone when no
    // product name is mapped; an unmapped model leaves the label empty.
    ui->label_HidLikeName->setText(product.isEmpty() ? like : product + QLatin1Char(' ') + like);
    ui->label_OldVer->setText(fieldText(info.version));
    ui->label_NewVer->setText(m_newVersion);
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    // A second click while busy is ignored, so only one start request goes out per session.
    if (m_busy)
        return;
    m_busy = true;
    emit sigStartUpgradeing();
}

void UpdateFirmwareInfoItem::setUpgradeEnabled(bool enabled) { ui->pushButton_Update->setEnabled(enabled); }

bool UpdateFirmwareInfoItem::isUpgradeEnabled() const { return ui->pushButton_Update->isEnabled(); }

void UpdateFirmwareInfoItem::setProgress(int percent)
{
    ui->progressBar->setValue(percent);
    // repaint() draws at once instead of waiting for the event loop, so each step shows as soon as
    // it is set.
    ui->progressBar->repaint();
    ui->label_ProgressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showComplete()
{
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    // Completion releases the busy state, so the button can start another upgrade.
    m_busy = false;
}

QString UpdateFirmwareInfoItem::likeNameText() const { return ui->label_HidLikeName->text(); }

QString UpdateFirmwareInfoItem::oldVersionText() const { return ui->label_OldVer->text(); }

QString UpdateFirmwareInfoItem::newVersionText() const { return ui->label_NewVer->text(); }

int UpdateFirmwareInfoItem::progressValue() const { return ui->progressBar->value(); }

QString UpdateFirmwareInfoItem::progressText() const { return ui->label_ProgressNum->text(); }

// True once showComplete has switched the stack to page_2.
bool UpdateFirmwareInfoItem::isCompleteShown() const { return ui->stackedWidget->currentWidget() == ui->page_2; }
