/*
 * A fixed-size dialog listing firmware information, one DFirwareInfoItem per map entry.
 * setFirmwareInfo clears the item layout and refills it in the map's key order, and items() reads
 * the rows back by walking the same layout. New rows go before the layout's last item, which
 * clearItems keeps in place.
 */
#include "DFirwareInfoShow.h"

#include "LayoutTools.h"
#include "ui_DFirwareInfoShow.h"

#include "DDataManager.h"
#include "DFirwareInfoItem.h"

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DFirwareInfoShow)
{
    ui->setupUi(this);
    // Removes the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    m_itemLayout = ui->verticalLayout_17;

    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->frame_26->setStyleSheet(
        QStringLiteral("#frame_26{background-color:rgb(%1); border:none; border-bottom:2px solid rgb(%2);}"
                       "#label_10{color:rgb(%3); font: 75 12pt \"%4\";}")
            .arg(theme.SettingsBgColor, theme.SettingsBorderColor, theme.TextDefaultColor,
                QString::fromUtf8("\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91")));
    ui->frame_2->setStyleSheet(
        QStringLiteral("#frame_2{border:none; border-top:2px solid rgb(%1);}").arg(theme.SettingsBorderColor));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color:rgb(%1);}").arg(theme.SettingsBgColor));
}

DFirwareInfoShow::~DFirwareInfoShow() { delete ui; }

void DFirwareInfoShow::clearItems() { clearLayoutKeepingLast(m_itemLayout); }

void DFirwareInfoShow::setFirmwareInfo(const QMap<QString, QString> &info)
{
    m_itemLayout = ui->verticalLayout_17;
    clearItems();
    // QMap iterates in ascending key order, so rows are sorted by key as text: "10-..." comes
    // before "2-...".
    for (auto it = info.constBegin(); it != info.constEnd(); ++it) {
        auto *item = new DFirwareInfoItem(ui->scrollAreaWidgetContents_2);
        item->setInfo(it.key(), it.value());
        // Inserting at count() - 1 keeps the last layout item at the end; with only that item
        // present, the first row goes in at index 0.
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, item);
    }
}

QList<DFirwareInfoItem *> DFirwareInfoShow::items() const
{
    QList<DFirwareInfoItem *> out;
    for (int i = 0; i < m_itemLayout->count(); ++i) {
        // Items that have no widget give null here and, like widgets of any other type, are
        // skipped.
        if (auto *item = qobject_cast<DFirwareInfoItem *>(m_itemLayout->itemAt(i)->widget()))
            out.append(item);
    }
    return out;
}
