/*
 * Shows one custom-light scheme as a row. setXmlPath and setCustomLightInfo give it the profile
 * file, the xmlInterface and the scheme's indexes, name and in-use state, which it shows as a
 * label and a check box. A press emits the scheme's index and name, a double click turns the
 * stacked widget to an editor, and Save writes the new name to the file before showing it.
 * changAppTheme caches the theme's colours and applyStyle reads only that cache, so a theme switch
 * needs changAppTheme again.
 */
#include "DCustomLightListItem.h"

#include "DDataManager.h"
#include "ui_DCustomLightListItem.h"
#include "xmlInterface.h"

#include <QMouseEvent>

#include <cstdio>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    // Plain text keeps a scheme name that holds markup from being drawn as rich text.
    ui->label_CustomItemName->setTextFormat(Qt::PlainText);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // Fills the colour cache before anything calls applyStyle; without it the first restyle would
    // build style sheets from empty colour strings.
    changAppTheme();
}

DCustomLightListItem::~DCustomLightListItem() { delete ui; }

void DCustomLightListItem::setXmlPath(const char *profilePath, xmlInterface *xml)
{
    // The copy is cut to 255 characters and ends in a nul; a null path is stored as an empty
    // string.
    std::snprintf(m_profilePath, sizeof m_profilePath, "%s", profilePath ? profilePath : "");
    m_xmlInterface = xml;
}

void DCustomLightListItem::setCustomLightInfo(
    QString profileIndex, QString customIndex, QString name, QString isUsing, int usingFlagIndex)
{
    m_profileIndexText = profileIndex;
    m_customIndex = customIndex;
    m_customName = name;
    m_isUsing = isUsing;
    m_usingFlagIndex = usingFlagIndex;
    // Only the exact text "Using" ticks the box; any other text, an empty string included, clears
    // it.
    ui->checkBox->setChecked(isUsing == QLatin1String("Using"));
    ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::setUsingChecked(bool on)
{
    // The box's signals stay silent while its state is set from outside, for as long as the
    // blocker lives.
    const QSignalBlocker blocker(ui->checkBox);
    ui->checkBox->setChecked(on);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    applyStyle();
}

void DCustomLightListItem::changAppTheme()
{
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    m_borderColor = t.DeviceBorderColor;
    m_hoverColor = t.DeviceLeftAreaItemHoverColor;
    m_textDefaultColor = t.DeviceLeftAreaItemTextDefaultColor;
    m_textSelectedColor = t.DeviceLeftAreaItemTextSelectedColor;
    m_font = t.TextFont;
    applyStyle();
    ui->lineEdit_CustomItemName->setStyleSheet(
        QStringLiteral("QLineEdit{ color: rgb(%1); font: 75 9pt \"%2\"; background-color: rgb(%3); border: 1px solid "
                       "rgb(%4); } QLineEdit:hover{ border: 1px solid rgb(%5); } QLineEdit:pressed{ border: 1px solid "
                       "rgb(%5); }")
            .arg(t.TextDefaultColor, t.TextFont, t.DeviceCenterBgColor, t.DeviceBorderColor, t.TextCheckedColor));
}

void DCustomLightListItem::applyStyle()
{
    // A selected row keeps the hover colour as its fill and uses the selected text colour; an
    // unselected row has a fill of alpha 1 and takes the hover colour only under the mouse.
    if (m_selected) {
        ui->frame_5->setStyleSheet(QStringLiteral(
            "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2); }")
                                       .arg(m_borderColor, m_hoverColor));
        ui->label_CustomItemName->setStyleSheet(
            QStringLiteral("QLabel{ color: rgb(%1); font: 75 9pt \"%2\"; }").arg(m_textSelectedColor, m_font));
    } else {
        ui->frame_5->setStyleSheet(QStringLiteral(
            "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(0,0,0,1); } "
            "QFrame#frame_5:hover{ background-color: rgb(%2); }")
                                       .arg(m_borderColor, m_hoverColor));
        ui->label_CustomItemName->setStyleSheet(
            QStringLiteral("QLabel{ color: rgb(%1); font: 75 9pt \"%2\"; }").arg(m_textDefaultColor, m_font));
    }
}

void DCustomLightListItem::on_checkBox_clicked()
{
    emit sigCustomLightUsingStatus(ui->checkBox->isChecked());
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_CustomItemName->text();
    // An empty name is refused before any write, and the editor stays open.
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // The row shows the new name only once the file holds it; a failed write
    // leaves the old name and the editor open.
    const bool written = m_xmlInterface
        && m_xmlInterface->renameCustomLed(m_profilePath, m_profileIndexText.toLatin1().constData(),
            m_customIndex.toLatin1().constData(), name.toUtf8().constData());
    // A missing xmlInterface counts as a failed write; the profile and scheme indexes are passed
    // as Latin-1 text and the name as UTF-8.
    if (!written) {
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    ui->label_CustomItemName->setText(name);
    m_customName = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

// Cancel drops the edited text unsaved; the next double click refills the editor from
// m_customName.
void DCustomLightListItem::on_pushButton_Cancel_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Default); }

void DCustomLightListItem::on_pushButton_CustomOperate_clicked() { }

// A press with any mouse button emits the scheme's index and name.
void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigCustomLightItemMouseClicked(m_customIndex, m_customName);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    ui->lineEdit_CustomItemName->setText(m_customName);
    // The editor, just filled from the last saved name rather than from a cancelled edit, is shown
    // in place of the label.
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}
