/*
 * Edits the DPI levels of one profile in the profile file, reached through xmlInterface at the
 * path given to setXmlPath and under the key made from m_profileIndex; reads and writes are
 * skipped while no interface is set. loadDpiItems builds one DDpiConfigListItem row per level and
 * selects the level in use. selectItem makes a row m_currentItem and loads its DPI into the X/Y
 * sliders and its colour into the RGB fields. Slider moves, the XY box, the colour ring, the
 * swatches and the typed fields then change m_currentItem, and saveDpiItem writes that row and
 * emits sigDpiConfigChanged.
 */
#include "DmouseConfigView.h"

#include "BasicColorArea.h"
#include "CustomColorItem.h"
#include "DDataManager.h"
#include "DDpiConfigListItem.h"
#include "SVColorArea.h"
#include "SliderHold.h"
#include "dpiInfoData.h"
#include "ui_DmouseConfigView.h"
#include "xmlInterface.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QSlider>

#include <cstring>
#include <list>

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    setFixedSize(700, 205);
    m_svColorArea = new SVColorArea(ui->frame_Color);
    connect(m_svColorArea, SIGNAL(sigGetRGB(int, int, int)), this, SLOT(onGetRGB(int, int, int)));
    connect(m_svColorArea, SIGNAL(sigMoveingStatus(int, int)), this, SLOT(onMoveingStatus(int, int)));
    connect(m_svColorArea, SIGNAL(sigMouseIsPress(bool)), this, SLOT(onSVColorAreaMouseIsPress(bool)));
    ui->frame_Color->layout()->addWidget(m_svColorArea);
    m_basicColorArea = new BasicColorArea(ui->widget_BasicColor);
    m_basicColorArea->setShowMode(0);
    connect(m_basicColorArea, SIGNAL(colorItemSelcSignal(QColor)), this, SLOT(onColorItemSelcSignal(QColor)));
    connect(m_basicColorArea, SIGNAL(sigAddColor(int)), this, SLOT(onAddColor(int)));
    connect(m_basicColorArea, SIGNAL(sigDeleteColor(int)), this, SLOT(onDeleteColor(int)));
    ui->widget_BasicColor->layout()->addWidget(m_basicColorArea);
    ui->frame_Y->hide();
    setRangeLabels();
    for (QSlider *slider : { ui->horizontalSlider_X, ui->horizontalSlider_Y }) {
        slider->setOrientation(Qt::Horizontal);
        // Slider units are steps of m_dpiStep (100): 2 is 200 DPI and 50 is 5000, the figures
        // setRangeLabels shows.
        slider->setRange(2, 50);
        // Steps of 0 make arrow keys and page steps leave the value as it is.
        slider->setSingleStep(0);
        slider->setPageStep(0);
    }
    connect(ui->horizontalSlider_X, SIGNAL(valueChanged(int)), this, SLOT(onSetValueX(int)));
    connect(ui->horizontalSlider_Y, SIGNAL(valueChanged(int)), this, SLOT(onSetValueY(int)));
    // Moves only change the row in memory; it is saved when either slider is let go.
    connect(ui->horizontalSlider_X, SIGNAL(sliderReleased()), this, SLOT(onSliderReleased()));
    connect(ui->horizontalSlider_Y, SIGNAL(sliderReleased()), this, SLOT(onSliderReleased()));
    m_sliderHolds = { new SliderHold(ui->horizontalSlider_X), new SliderHold(ui->horizontalSlider_Y) };
    changeAppTheme();
}

DmouseConfigView::~DmouseConfigView() { delete ui; }

std::string DmouseConfigView::profileKey() const { return std::to_string(m_profileIndex); }

void DmouseConfigView::setXmlPath(const char *profilePath, xmlInterface *xml)
{
    // A path that does not fit is refused rather than cut into another path.
    const char *path = profilePath ? profilePath : "";
    // Up to 255 characters fit with the terminator; a null path is stored as empty.
    if (std::strlen(path) < sizeof m_xmlPath)
        std::strcpy(m_xmlPath, path);
    else
        m_xmlPath[0] = '\0';
    m_xml = xml;
}

void DmouseConfigView::setRangeLabels()
{
    ui->label_Min->setText(QStringLiteral("200"));
    ui->label_Max->setText(QStringLiteral("5000"));
}

void DmouseConfigView::setEnableXYVisible(bool visible) { ui->checkBox_EnableXY->setVisible(visible); }

void DmouseConfigView::loadProfileData()
{
    loadDpiItems();
    m_basicColorArea->clearCustomColors();
    if (!m_xml)
        return;
    std::list<CustomColorItem> swatches;
    m_xml->readCustomColors(m_xmlPath, profileKey().c_str(), swatches);
    for (const CustomColorItem &item : swatches)
        m_basicColorArea->addColorItem(item.index, item.colorR, item.colorG, item.colorB);
}

void DmouseConfigView::loadDpiItems()
{
    QLayout *list = ui->verticalLayout_List;
    // Everything but the last layout item is removed; rows are always inserted in front of that
    // item.
    while (list->count() > 1) {
        QLayoutItem *item = list->takeAt(0);
        if (QWidget *row = item->widget()) {
            // The row leaves the list at once and is deleted later from the event loop; the taken
            // layout item is the caller's to delete.
            row->setParent(nullptr);
            row->deleteLater();
        }
        delete item;
    }
    // Cleared together so no list, map entry or m_currentItem points at a removed row.
    m_dpiItemList.clear();
    m_dpiItemMap.clear();
    m_currentItem = nullptr;
    ui->verticalLayout_List->setSpacing(3);

    std::list<dpiInfoData> levels;
    if (m_xml) {
        m_xml->readDpiItems(m_xmlPath, profileKey().c_str(), levels);
        // Without an interface no levels are read and m_usingIndex keeps its last value.
        m_usingIndex = m_xml->getDpiUsingIndex(m_xmlPath, profileKey().c_str());
    }
    for (const dpiInfoData &level : levels) {
        auto *row = new DDpiConfigListItem(level.index, ui->scrollAreaWidgetContents_2);
        row->setDpiInfo(m_usingIndex, level);
        // When two levels share an index, m_currentItem and the map entry end on the later row,
        // while the list holds both.
        if (level.index == m_usingIndex)
            m_currentItem = row;
        connect(row, SIGNAL(sigDpiConfigItemMouseClicked(int)), this, SLOT(onDpiConfigItemMouseClicked(int)));
        connect(row, SIGNAL(sigDpiConfigSetToMouse()), this, SLOT(onDpiConfigSetToMouse()));
        connect(row, SIGNAL(sigDpiConfigHaveChanged()), this, SLOT(onDpiConfigHaveChanged()));
        ui->verticalLayout_List->insertWidget(ui->verticalLayout_List->count() - 1, row);
        m_dpiItemList.append(row);
        m_dpiItemMap.insert(level.index, row);
    }
    // The rows are connected before these calls. If no level matches m_usingIndex, no row is
    // selected and the sliders and colour fields keep what they showed.
    if (DDpiConfigListItem *current = m_currentItem) {
        current->emitMouseClicked();
        current->emitSetToMouse();
    }
}

void DmouseConfigView::onDpiConfigItemMouseClicked(int selIndex)
{
    // Only a row's signal selects; the index it carries is not used, since the sender decides
    // which row.
    Q_UNUSED(selIndex)
    if (auto *sender = qobject_cast<DDpiConfigListItem *>(QObject::sender()))
        selectItem(sender);
}

void DmouseConfigView::selectItem(DDpiConfigListItem *item)
{
    m_svColorArea->resetRotate();
    // One pass deselects every other row; an item not in the list leaves all rows deselected and
    // m_currentItem unchanged.
    for (DDpiConfigListItem *row : qAsConst(m_dpiItemList)) {
        if (row != item) {
            row->setSelected(false);
            continue;
        }
        row->setSelected(true);
        m_currentItem = row;
        const bool xy = row->m_xyMode != 0;
        ui->checkBox_EnableXY->setChecked(xy);
        ui->frame_Y->setVisible(xy);
        // dpiY is read before the X slider is set, so what onSetValueX does to the row cannot
        // change the Y shown. Values are whole steps held to the slider range: 1650 shows as 16
        // and 6000 as 50. Because m_currentItem is already this row, a changed slider value goes
        // back into it, so 6000 returns as 5000.
        const int y = row->m_dpiInfo.dpiY / m_dpiStep;
        ui->horizontalSlider_X->setValue(row->m_dpiInfo.dpiX / m_dpiStep);
        ui->horizontalSlider_Y->setValue(y);
        const QColor color = row->m_color;
        // showColor blocks the fields' signals, so showing the row's colour does not run the
        // typed-colour path; m_colorR/G/B become the base the value ring works from.
        showColor(color.red(), color.green(), color.blue());
        m_colorR = color.red();
        m_colorG = color.green();
        m_colorB = color.blue();
    }
}

void DmouseConfigView::saveDpiItem(DDpiConfigListItem *item)
{
    // Without an interface nothing is written, but the change is still announced.
    if (m_xml)
        m_xml->updateDpiItem(m_xmlPath, profileKey().c_str(), item->m_index, item->m_dpiInfo);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        saveDpiItem(row);
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *sender = qobject_cast<DDpiConfigListItem *>(QObject::sender());
    if (!sender)
        return;
    if (m_xml)
        m_xml->saveDpiUsingIndex(m_xmlPath, profileKey().c_str(), sender->m_index);
    m_usingIndex = sender->m_index;
    // Only the sending row is marked as set; every other row is cleared.
    for (DDpiConfigListItem *row : qAsConst(m_dpiItemList))
        row->setHasSet(row == sender);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::selectNextDpiLevel()
{
    int level = m_usingIndex;
    DDpiConfigListItem *found = nullptr;
    // Tries up to five levels after m_usingIndex, wrapping 5 to 1, and skips missing rows and rows
    // whose selectStatus is not 1. From 4 with level 5 off, it takes 1. The fifth try is the level
    // in use itself, so a sole enabled level is taken again; with none enabled nothing changes.
    for (int tries = 0; tries < 5 && !found; ++tries) {
        level = level < 5 ? level + 1 : 1;
        DDpiConfigListItem *row = m_dpiItemMap.value(level);
        if (row && row->m_dpiInfo.selectStatus == 1)
            found = row;
    }
    if (!found)
        return;
    m_usingIndex = level;
    found->emitMouseClicked();
    found->emitSetToMouse();
}

void DmouseConfigView::showUsingLevel(int level)
{
    DDpiConfigListItem *row = m_dpiItemMap.value(level);
    if (!row)
        return;
    m_usingIndex = level;
    selectItem(row);
    for (DDpiConfigListItem *item : qAsConst(m_dpiItemList))
        item->setHasSet(item == row);
}

void DmouseConfigView::dropDrag()
{
    for (SliderHold *hold : m_sliderHolds)
        hold->drop();
    // The colour ring's press ends too: the level's colour as it was dragged
    // is neither saved nor sent, and typed colours count again.
    m_svColorArea->dropPress();
    m_isMousePress = false;
    if (m_currentItem)
        m_currentItem->m_isMousePress = false;
}

void DmouseConfigView::onSetValueX(int ValueX)
{
    if (!m_currentItem)
        return;
    // Slider units times the step give the DPI: 16 gives 1600, passed to both setters.
    m_currentItem->setValueXY(ValueX * m_dpiStep);
    m_currentItem->setValueX(ValueX * m_dpiStep);
}

void DmouseConfigView::onSetValueY(int ValueY)
{
    if (m_currentItem)
        m_currentItem->setValueY(ValueY * m_dpiStep);
}

void DmouseConfigView::onSliderReleased()
{
    if (m_currentItem)
        saveDpiItem(m_currentItem);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    const bool ticked = ui->checkBox_EnableXY->isChecked();
    ui->frame_Y->setVisible(ticked);
    if (!m_currentItem)
        return;
    m_currentItem->setXYMode(ticked ? 1 : 0);
    // Whether the box is ticked or unticked, Y is set to X in the row and on the slider: with X at
    // 1600, Y becomes 1600 and its slider 16. The row is then saved.
    m_currentItem->setValueY(m_currentItem->m_dpiInfo.dpiX);
    ui->horizontalSlider_Y->setValue(m_currentItem->m_dpiInfo.dpiX / m_dpiStep);
    saveDpiItem(m_currentItem);
}

void DmouseConfigView::showColor(int r, int g, int b)
{
    {
        // Blocked so the new text does not reach on_lineEdit_*_textChanged, which would re-enter
        // onColorItemSelcSignal and reset the ring; the blockers end with this scope.
        const QSignalBlocker blockR(ui->lineEdit_R);
        const QSignalBlocker blockG(ui->lineEdit_G);
        const QSignalBlocker blockB(ui->lineEdit_B);
        ui->lineEdit_R->setText(QString::number(r));
        ui->lineEdit_G->setText(QString::number(g));
        ui->lineEdit_B->setText(QString::number(b));
    }
    ui->frame_SelectColor->setStyleSheet(
        QStringLiteral("#frame_SelectColor{border-radius:3px;border:1px solid rgba(230,230,230,128);"
                       "background-color:rgb(%1,%2,%3);}")
            .arg(r)
            .arg(g)
            .arg(b));
}

bool DmouseConfigView::ringHeld()
{
    // A press that SVColorArea says lost its release is ended here, on the level's row too.
    if (m_isMousePress && m_svColorArea->takeMissedRelease()) {
        m_isMousePress = false;
        if (m_currentItem)
            m_currentItem->m_isMousePress = false;
    }
    return m_isMousePress;
}

void DmouseConfigView::giveCurrentColor(const QColor &color)
{
    // Called for its side effect of ending a stale press before the row takes the colour; the
    // result is not used.
    ringHeld();
    if (m_currentItem)
        m_currentItem->setColor(color);
}

void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    m_colorR = r;
    m_colorG = g;
    m_colorB = b;
    showColor(r, g, b);
    giveCurrentColor(QColor(r, g, b));
    if (m_currentItem)
        m_currentItem->emitHaveChanged();
}

void DmouseConfigView::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    if (valueRotate == 0)
        return;
    // The ring gives 0 to 100 and sets the HSV value: 40 gives (100 - 40) * 2.55 = 153, and 100
    // gives 0; anything past the ends is held to 0..255. Hue and saturation come from
    // m_colorR/G/B, which this does not change, so each step starts from the last picked colour,
    // not from the previous step.
    const int value = int((100 - valueRotate) * 2.55);
    const QColor base(m_colorR, m_colorG, m_colorB);
    const QColor color = QColor::fromHsv(base.hsvHue(), base.hsvSaturation(), qBound(0, value, 255), 255);
    showColor(color.red(), color.green(), color.blue());
    giveCurrentColor(color);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    m_isMousePress = isMousePress;
    if (m_currentItem)
        m_currentItem->m_isMousePress = isMousePress;
    if (isMousePress)
        return;
    // The value ring changes the row only while the button is held; the
    // colour shown is saved, and so sent, when it is let go.
    if (m_currentItem)
        saveDpiItem(m_currentItem);
    else
        emit sigDpiConfigChanged();
}

void DmouseConfigView::onColorItemSelcSignal(QColor color)
{
    m_colorR = color.red();
    m_colorG = color.green();
    m_colorB = color.blue();
    showColor(m_colorR, m_colorG, m_colorB);
    giveCurrentColor(QColor(m_colorR, m_colorG, m_colorB));
    // The picked or typed colour is the new base, so the ring starts over.
    m_svColorArea->resetRotate();
}

void DmouseConfigView::typedComponent(QLineEdit *edit, const QString &text)
{
    const int value = text.toInt();
    // Text that is not a number counts as 0, and a minus sign passes here. A value of 256 or more
    // puts back m_lastColorValue, the last value accepted from any of the three fields, and that
    // new text runs this check again.
    if (value < 256) {
        m_lastColorValue = value;
        applyTypedColor();
    } else {
        edit->setText(QString::number(m_lastColorValue));
    }
}

void DmouseConfigView::applyTypedColor()
{
    if (ringHeld())
        return;
    // Components outside 0..255 (a typed minus sign) are held at the nearest end.
    const auto component = [](QLineEdit *edit) { return qBound(0, edit->text().toInt(), 255); };
    // Going through onColorItemSelcSignal makes the typed colour the ring's base, and showColor
    // writes the bounded numbers back: -5 shows as 0.
    onColorItemSelcSignal(QColor(component(ui->lineEdit_R), component(ui->lineEdit_G), component(ui->lineEdit_B)));
}

void DmouseConfigView::on_lineEdit_R_textChanged(QString text) { typedComponent(ui->lineEdit_R, text); }

void DmouseConfigView::on_lineEdit_G_textChanged(QString text) { typedComponent(ui->lineEdit_G, text); }

void DmouseConfigView::on_lineEdit_B_textChanged(QString text) { typedComponent(ui->lineEdit_B, text); }

void DmouseConfigView::onAddColor(int addIndex)
{
    // The swatch takes what the typed fields show, held to 0..255 as the
    // colour they set.
    const auto component = [](QLineEdit *edit) { return qBound(0, edit->text().toInt(), 255); };
    const int r = component(ui->lineEdit_R);
    const int g = component(ui->lineEdit_G);
    const int b = component(ui->lineEdit_B);
    // The swatch is shown even without an interface; only the file write needs one.
    m_basicColorArea->addColorItem(addIndex, r, g, b);
    if (m_xml)
        m_xml->addCustomColor(m_xmlPath, profileKey().c_str(), CustomColorItem { addIndex, 1, r, g, b, 128 });
}

void DmouseConfigView::onDeleteColor(int delIndex)
{
    // Only the file loses the colour, keyed by the index as decimal text; nothing is removed from
    // m_basicColorArea here.
    if (m_xml)
        m_xml->removeCustomColor(m_xmlPath, profileKey().c_str(), QByteArray::number(delIndex).constData());
}

void DmouseConfigView::changeAppTheme()
{
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    const QStringList checked = t.TextCheckedColor.split(QLatin1Char(','));
    m_svColorArea->setThemeColor(QColor(checked.value(0).toInt(), checked.value(1).toInt(), checked.value(2).toInt()));
    ui->frame->setStyleSheet(
        QStringLiteral("#frame{border-radius:8px;background-color:rgb(%1);}").arg(t.DeviceBottomBgColor));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,1);"));
    ui->frame_DpiColor->setStyleSheet(
        QStringLiteral("#frame_DpiColor{border-left:1px solid rgb(%1);}").arg(t.DeviceControlDefaultColor));
    ui->frame_BottomXY->setStyleSheet(QStringLiteral("#frame_BottomXY{border-top:1px solid rgb(%1);}"
                                                     "QLabel,QCheckBox{color:rgb(%2);font:8pt \"%3\";}")
                                          .arg(t.DeviceControlDefaultColor, t.TextCheckedColor, t.TextFont));
    ui->frame_9->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);font:11pt \"%2\";}"
                                              "QLineEdit{color:rgb(%1);font:8pt \"%2\";border:1px solid rgb(%1);"
                                              "background-color:rgb(%3);}"
                                              "QLineEdit:hover,QLineEdit:focus{border-color:rgb(%4);}")
                                   .arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.TextCheckedColor));
    ui->frame_BottomRight->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{height:4px;}"
                       "QSlider::sub-page:horizontal{background:rgb(%1);}"
                       "QSlider::add-page:horizontal{background:rgb(%2);}"
                       "QSlider::handle:horizontal{width:8px;margin:-2px 0;background:rgb(%1);}")
            .arg(t.TextCheckedColor, t.DeviceColorToolSliderBottomColor));
    ui->frame_XYnum->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font:8pt \"%2\";}").arg(t.TextDefaultColor, t.TextFont));
    setRangeLabels();
    // A theme change rebuilds the rows and swatches from the file, which selects the level in use
    // again.
    loadProfileData();
}

void DmouseConfigView::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi rewrites the form's texts, so the fixed range labels are set again after it.
    setRangeLabels();
    loadProfileData();
}
