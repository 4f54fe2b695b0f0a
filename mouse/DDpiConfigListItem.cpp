/*
 * Shows one DPI level as a row and keeps an editable copy of its dpiInfoData. setDpiInfo loads a
 * level into the copy and the labels, the setValue, setColor and setXYMode calls change both, and
 * three signals tell the owner of a click on the row, a request to make this level the active one,
 * and an edit. Colours and font are copied from DDataManager's theme once, in the constructor, and
 * every later stylesheet is built from those copies.
 */
#include "DDpiConfigListItem.h"

#include "DDataManager.h"
#include "ui_DDpiConfigListItem.h"

#include <QMouseEvent>

DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_index(index)
{
    ui->setupUi(this);
    // Level 6 gets the Sniper page instead of the enable box. The active-level button starts
    // disabled and becomes usable only once the level is enabled, through setDpiInfo or the
    // checkbox.
    ui->frame_3->hide();
    ui->checkBox_Select->setEnabled(true);
    ui->radioButton_hasSet->setEnabled(false);
    ui->stackedWidget_2->setCurrentWidget(index == 6 ? ui->page_Sniper : ui->page_Select);

    // Theme colours are "r,g,b" text that is pasted into rgb(...) in the stylesheets below.
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    m_hoverColor = theme.DeviceMouseDpiConfigItemHoverColor;
    m_selectedColor = theme.DeviceMouseDpiConfigItemSelectedColor;
    m_textColor = theme.TextDefaultColor;
    m_textSelectedColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;

    // %1 takes the colour and %2 the font family, so arg("255,255,255", "Arial") gives
    // color:rgb(255,255,255);font:75 8pt "Arial";.
    const QString labelStyle = QStringLiteral("color:rgb(%1);font:75 8pt \"%2\";");
    if (index == 6)
        ui->label_Sniper->setStyleSheet(labelStyle.arg(m_textSelectedColor, m_fontFamily));
    for (QLabel *label : { ui->label, ui->label_X, ui->label_3, ui->label_Y, ui->label_8, ui->label_XandY })
        label->setStyleSheet(labelStyle.arg(m_textColor, m_fontFamily));
    ui->checkBox_Select->setStyleSheet(
        QStringLiteral("QCheckBox::indicator{width:12px;height:11px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}"));
    ui->radioButton_hasSet->setStyleSheet(
        QStringLiteral("QRadioButton::indicator{width:12px;height:11px;}"
                       "QRadioButton::indicator:unchecked{image:url(:/images/publicIco/radioDef.png);}"
                       "QRadioButton::indicator:checked{image:url(:/images/publicIco/radioSel.png);}"));
    ui->frame_DpiMain->setStyleSheet(normalLook());
}

DDpiConfigListItem::~DDpiConfigListItem() { delete ui; }

QString DDpiConfigListItem::normalLook() const
{
    // %3 is m_bgColor inside rgba(), so that string needs four parts. The hover rule swaps in
    // m_hoverColor and exists only in this normal look.
    return QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";}"
                          "#frame_DpiMain{background-color:rgba(%3);border-radius:5px;}"
                          "#frame_DpiMain:hover{background-color:rgb(%4);border-radius:5px;}")
        .arg(m_textColor, m_fontFamily, m_bgColor, m_hoverColor);
}

void DDpiConfigListItem::setSquareColor(int r, int g, int b)
{
    ui->frame_DpiColor->setStyleSheet(
        QStringLiteral("#frame_DpiColor{border-radius:3px;background-color:rgb(%1,%2,%3);}").arg(r).arg(g).arg(b));
}

// Both label sets are filled whatever the mode, so a later setXYMode shows current numbers. isXY 1
// selects the page with separate X and Y labels. Any other value selects the page with one shared
// label.
void DDpiConfigListItem::setDpiInfo(int usingIndex, dpiInfoData info)
{
    m_dpiInfo = info;
    m_xyMode = info.isXY;
    ui->stackedWidget->setCurrentWidget(info.isXY == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
    ui->label_XandY->setText(QString::number(info.dpiX));
    ui->label_X->setText(QString::number(info.dpiX));
    ui->label_Y->setText(QString::number(info.dpiY));
    // Any nonzero selectStatus ticks the box, but only exactly 1 enables the active-level button.
    ui->checkBox_Select->setChecked(info.selectStatus != 0);
    if (info.selectStatus == 1)
        ui->radioButton_hasSet->setEnabled(true);
    ui->radioButton_hasSet->setChecked(false);
    // The level that is in use hides its enable box and shows its button as set.
    if (info.index == usingIndex) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    setSquareColor(info.dpiColorR, info.dpiColorG, info.dpiColorB);
    // Masking keeps each channel in QColor's 0..255 range, so 300 becomes 44. The square above is
    // drawn from the unmasked values.
    m_color = QColor(info.dpiColorR & 0xFF, info.dpiColorG & 0xFF, info.dpiColorB & 0xFF, 255);
}

// Only the page and the mode are changed here; the label texts stay as they were.
void DDpiConfigListItem::setXYMode(int mode)
{
    m_dpiInfo.isXY = mode;
    m_xyMode = mode;
    ui->stackedWidget->setCurrentWidget(mode == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

// In combined mode (isXY 0) one value stands for both axes, so dpiY follows dpiX. In XY mode only
// X changes. label_X is not refreshed here.
void DDpiConfigListItem::setValueXY(int dpi)
{
    m_dpiInfo.dpiX = dpi;
    if (m_dpiInfo.isXY == 0)
        m_dpiInfo.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setValueX(int dpi)
{
    m_dpiInfo.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setValueY(int dpi)
{
    m_dpiInfo.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

void DDpiConfigListItem::setColor(const QColor &color)
{
    m_dpiInfo.dpiColorR = color.red();
    m_dpiInfo.dpiColorG = color.green();
    m_dpiInfo.dpiColorB = color.blue();
    m_color = color;
    setSquareColor(color.red(), color.green(), color.blue());
    // The change signal is held back while the public m_isMousePress is true. The owner can send
    // it later through emitHaveChanged.
    if (!m_isMousePress)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::setSelected(bool selected)
{
    // The selected sheet replaces the whole normal sheet, hover rule included, so a selected row
    // keeps its colour under the pointer.
    if (selected)
        ui->frame_DpiMain->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);font:75 8pt \"%2\";}"
                                                        "#frame_DpiMain{background-color:rgb(%3);border-radius:5px;}")
                                             .arg(m_textSelectedColor, m_fontFamily, m_selectedColor));
    else
        ui->frame_DpiMain->setStyleSheet(normalLook());
}

void DDpiConfigListItem::setHasSet(bool hasSet)
{
    ui->radioButton_hasSet->setChecked(hasSet);
    // The active row hides its enable box; every other row shows it.
    ui->checkBox_Select->setVisible(!hasSet);
}

// Sends the level index from the loaded data, whereas a mouse press sends the index given to the
// constructor.
void DDpiConfigListItem::emitMouseClicked() { emit sigDpiConfigItemMouseClicked(m_dpiInfo.index); }

void DDpiConfigListItem::emitSetToMouse() { emit sigDpiConfigSetToMouse(); }

void DDpiConfigListItem::emitHaveChanged() { emit sigDpiConfigHaveChanged(); }

// Unticking also clears and disables the active-level button, so a disabled level cannot stay
// marked as set. The change signal is sent in both branches.
void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    if (ui->checkBox_Select->isChecked()) {
        m_dpiInfo.selectStatus = 1;
        ui->radioButton_hasSet->setEnabled(true);
    } else {
        m_dpiInfo.selectStatus = 0;
        ui->radioButton_hasSet->setEnabled(false);
        ui->radioButton_hasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked() { emit sigDpiConfigSetToMouse(); }

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from reaching the parent widget.
    event->accept();
    emit sigDpiConfigItemMouseClicked(m_index);
}

// A double click is swallowed so that it does not reach the parent widget.
void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
