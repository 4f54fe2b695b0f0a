/*
 * Shows one line of firmware information: setInfo takes the identity out of the key for the top
 * label and puts the value below, and the two getters read the labels back. Text and border colors
 * come from the shared theme.
 */
#include "DFirwareInfoItem.h"
#include "ui_DFirwareInfoItem.h"

#include "DDataManager.h"

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QString labelStyle
        = QStringLiteral("QLabel{color:rgb(%1); font: 75 12pt \"%2\";}")
              .arg(theme.TextDefaultColor, QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91"));
    ui->label_HidInfo->setStyleSheet(labelStyle);
    ui->label_DataTimeInfo->setStyleSheet(labelStyle);
    // Only a bottom border is drawn, separating consecutive items.
    ui->frame->setStyleSheet(
        QStringLiteral("#frame{border:none; border-bottom:1px solid rgb(%1);}").arg(theme.SettingsBorderColor));
}

DFirwareInfoItem::~DFirwareInfoItem() { delete ui; }

void DFirwareInfoItem::setInfo(const QString &key, const QString &value)
{
    // Only the first "-" splits: key "3-ABC-1" shows "ABC-1"; a key without "-" is shown whole.
    const int dash = key.indexOf(QLatin1Char('-'));
    ui->label_HidInfo->setText(dash < 0 ? key : key.mid(dash + 1));
    ui->label_DataTimeInfo->setText(value);
}

QString DFirwareInfoItem::identityText() const { return ui->label_HidInfo->text(); }

QString DFirwareInfoItem::buildText() const { return ui->label_DataTimeInfo->text(); }
