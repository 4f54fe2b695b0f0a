/*
 * Edits one light item of a zone (effect type, two colours, brightness, speed, direction) of a
 * keyboard, side light or mouse, kept in a profile file through xmlInterface. Every control writes
 * into the working copy m_workInfo; commitLightChange copies it into m_colorInfoData, emits
 * sigLightConfigHaveChanged and updates the stored item if one exists. setXmlPath chooses the file
 * and profile, and setLedSelMode or setLedType then load an item through loadLightItem, which sets
 * the visible controls and their values. applyLightConfig saves the item, marks it in use and
 * emits the device's set signal as one batch. The custom swatches are read in setXmlPath and
 * written as the swatch block reports added and deleted slots.
 */
#include "ColorWheelTool.h"
#include "ui_ColorWheelTool.h"

#include "BasicColorArea.h"
#include "ColorBuildUpToolArea.h"
#include "DDataManager.h"
#include "SVColorArea.h"
#include "SliderToolArea.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <list>

namespace {

// Returns part i trimmed as an int, or 0 when it is missing or not a number: for "12, 34", i = 1
// gives 34 and i = 2 gives 0.
int leadingComponent(const QStringList &parts, int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; }

} // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ColorWheelTool)
{
    ui->setupUi(this);

    m_svColorArea = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_9->addWidget(m_svColorArea);
    connect(m_svColorArea, SIGNAL(svChangedSignal(int, int, int)), this, SLOT(onSvChangedSlot(int, int, int)));
    connect(m_svColorArea, SIGNAL(sigGetRGB(int, int, int)), this, SLOT(onGetRGB(int, int, int)));
    connect(m_svColorArea, SIGNAL(sigGetHexRGB(QString)), this, SLOT(onGetHexRGB(QString)));
    connect(m_svColorArea, SIGNAL(sigMoveingStatus(int, int)), this, SLOT(onMoveingStatus(int, int)));
    connect(m_svColorArea, SIGNAL(sigMouseIsPress(bool)), this, SLOT(onSVColorAreaMouseIsPress(bool)));

    m_colorBuildUp = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    // setColorStops spaces the stops by the current width, so the size is fixed first: six stops
    // sit 34 px apart.
    m_colorBuildUp->setFixedSize(185, 65);
    ui->horizontalLayout->addWidget(m_colorBuildUp);
    const QColor pointer(204, 0, 0);
    QList<ColorBuildUpToolArea::ColorPair> stops;
    // All six stops share the pointer colour and have alpha 180.
    for (const QColor &stop : { QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
             QColor(0, 0, 255, 180), QColor(255, 0, 255, 180), QColor(0, 255, 255, 180) })
        stops.append(qMakePair(pointer, stop));
    m_colorBuildUp->setColorStops(stops, stops.size());
    // Each gradient change is forwarded as this panel's own signal and also reaches
    // onUpdataColorBuildUp.
    connect(m_colorBuildUp, SIGNAL(sigUpdataColorBuildUp(QList<double>, QList<QColor>)), this,
        SIGNAL(sigSendUpdataColorBuildUp(QList<double>, QList<QColor>)));
    connect(m_colorBuildUp, SIGNAL(sigUpdataColorBuildUp(QList<double>, QList<QColor>)), this,
        SLOT(onUpdataColorBuildUp(QList<double>, QList<QColor>)));
    ui->frame_colorBuildUp->hide();

    m_brightnessSlider = new SliderToolArea(ui->frame_SliderBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    ui->horizontalLayout_5->addWidget(m_brightnessSlider);
    m_brightnessSlider->setMaxValue(4);
    m_brightnessSlider->setValue(3);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    connect(m_brightnessSlider, SIGNAL(sigValueChanged(int)), this, SLOT(onBrightnessSliderValueChanged(int)));

    m_speedSlider = new SliderToolArea(ui->frame_SliderSpeed);
    m_speedSlider->setFixedSize(165, 55);
    ui->horizontalLayout_4->addWidget(m_speedSlider);
    m_speedSlider->setMaxValue(4);
    m_speedSlider->setValue(3);
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    connect(m_speedSlider, SIGNAL(sigValueChanged(int)), this, SLOT(onSpeedSliderValueChanged(int)));

    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->setExclusive(true);
    // Button ids are the Dir values, so buttonClicked(int) hands onCurIndexChanged_LedDirection
    // the direction itself.
    m_directionGroup->addButton(ui->pushButton_Right, DirRight);
    m_directionGroup->addButton(ui->pushButton_Left, DirLeft);
    m_directionGroup->addButton(ui->pushButton_Up, DirUp);
    m_directionGroup->addButton(ui->pushButton_Down, DirDown);
    m_directionGroup->addButton(ui->pushButton_Dispersion, DirDispersion);
    m_directionGroup->addButton(ui->pushButton_Gather, DirGather);
    m_directionGroup->addButton(ui->pushButton_CW, DirClockwise);
    m_directionGroup->addButton(ui->pushButton_UnCW, DirAnticlockwise);
    connect(m_directionGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_LedDirection(int)));
    // setChecked emits no click, so this starting choice commits nothing.
    ui->pushButton_Left->setChecked(true);

    m_beforeAfterGroup = new QButtonGroup(this);
    m_beforeAfterGroup->addButton(ui->pushButton_beforeColor, 0);
    m_beforeAfterGroup->addButton(ui->pushButton_afterColor, 1);
    connect(m_beforeAfterGroup, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged_LedBeforeOrAfterColor(int)));
    ui->pushButton_beforeColor->setChecked(true);

    m_basicColorArea = ui->widget_BasicColor;
    // Mode 1 gives nine add slots, the ones onAddColor and onDeleteColor handle.
    m_basicColorArea->setShowMode(1);
    connect(m_basicColorArea, SIGNAL(colorItemSelcSignal(QColor)), this, SLOT(onColorItemSelcSignal(QColor)));
    connect(m_basicColorArea, SIGNAL(sigAddColor(int)), this, SLOT(onAddColor(int)));
    connect(m_basicColorArea, SIGNAL(sigDeleteColor(int)), this, SLOT(onDeleteColor(int)));

    // The filter on the RGB fields records a field's value when it is pressed; the filter on the
    // panel clears their focus.
    ui->lineEdit_R->installEventFilter(this);
    ui->lineEdit_G->installEventFilter(this);
    ui->lineEdit_B->installEventFilter(this);
    installEventFilter(this);
    ui->lineEdit_R->clearFocus();
    ui->lineEdit_G->clearFocus();
    ui->lineEdit_B->clearFocus();

    emit sigInitColorOver();
    qDebug() << "------------------------------------------- [ ColorWheelTool Init OVER ] "
                "-------------------------------------------------";
    // styleColorButton reads this colour for the swatch button borders.
    m_themeCheckedColor = DDataManager::instance()->m_themeColor.TextCheckedColor;
}

ColorWheelTool::~ColorWheelTool() { delete ui; }

// ---------------------------------------------------------------- defaults

int ColorWheelTool::defaultKeyboardDirection(int ledType)
{
    // The direction a keyboard effect type starts with: for example 7 gives DirDispersion, and any
    // type not listed gives DirRight.
    switch (ledType) {
    case 4:
    case 5:
    case 15:
        return DirClockwise;
    case 7:
    case 8:
    case 14:
    case 16:
        return DirDispersion;
    case 12:
    case 100:
        return DirUp;
    default:
        return DirRight;
    }
}

colorInfoData ColorWheelTool::defaultLightItem(int deviceKind, int zone, int ledType)
{
    // The braces zero the rest of the item, so the second colour starts black.
    colorInfoData item {};
    item.ledKeyboardOrSide = zone;
    item.ledType = ledType;
    item.ledBrightness = 3;
    item.ledSpeed = 3;
    // A side zone with type 5 starts with a black first colour, every other item with red; only
    // device kind 0 gets a direction.
    const bool sideClose = zone == LedSelSide && ledType == 5;
    item.ledModeR = sideClose ? 0 : 255;
    item.ledModeG = 0;
    item.ledModeB = 0;
    item.ledDirection = deviceKind == 0 ? defaultKeyboardDirection(ledType) : 0;
    item.ledModeType = 1;
    item.ledOpenOrClose = 0;
    item.ledUpdate = 0;
    return item;
}

// ---------------------------------------------------------------- zones and maxima

bool ColorWheelTool::zoneExists(int zone) const
{
    // Device kind 1 has zones 0 to 2; every other kind has 0 and 1.
    if (m_deviceKind == 1)
        return zone >= 0 && zone <= 2;
    return zone == 0 || zone == 1;
}

void ColorWheelTool::zoneMaxima(int zone, int &speedMax, int &brightnessMax) const
{
    // Both maxima stay 0 for a zone the device kind lacks.
    speedMax = 0;
    brightnessMax = 0;
    if (m_deviceKind == 1) {
        if (zone == 0) {
            speedMax = mouseAroundSpeedMax;
            brightnessMax = mouseAroundBrightnessMax;
        } else if (zone == 1) {
            speedMax = mouseScrollSpeedMax;
            brightnessMax = mouseScrollBrightnessMax;
        } else if (zone == 2) {
            speedMax = mouseLogoSpeedMax;
            brightnessMax = mouseLogoBrightnessMax;
        }
    } else if (zone == 0) {
        speedMax = keyboardSpeedMax;
        brightnessMax = keyboardBrightnessMax;
    } else if (zone == 1) {
        speedMax = sideSpeedMax;
        brightnessMax = sideBrightnessMax;
    }
}

QByteArray ColorWheelTool::profileKey() const
{
    // The key under which the profile's light items and custom colours are read and written; the
    // zeroed buffer keeps the text terminated.
    char key[16] = {};
    DDataManager::numberToChars(m_profileIndex, key, 10);
    return QByteArray(key);
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    qDebug() << "-------------------- *** setSpeedAndBrightnessMaxNum [Keyboard] *** -------------------";
    // Stores without emitting; the side setter below sends these values with its own, so the
    // keyboard maxima must be set before it to be reported.
    keyboardSpeedMax = speedMax;
    keyboardBrightnessMax = brightnessMax;
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    qDebug() << "-------------------- *** setSideLightSpeedAndBrightnessMaxNum [Side] *** -------------------";
    sideSpeedMax = speedMax;
    sideBrightnessMax = brightnessMax;
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(
        keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax, sideBrightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    // The mouse maxima are only stored; zoneMaxima hands them to the sliders when a mouse zone
    // loads.
    mouseAroundSpeedMax = speedMax;
    mouseAroundBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    mouseScrollSpeedMax = speedMax;
    mouseScrollBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    mouseLogoSpeedMax = speedMax;
    mouseLogoBrightnessMax = brightnessMax;
}

// ---------------------------------------------------------------- selection and loading

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose)
{
    // The zone and type are stored even for a zone that does not exist; then nothing loads.
    m_ledSelMode = ledSelMode;
    m_workInfo.ledType = ledType;
    m_ledOpenOrClose = ledOpenOrClose;
    if (!zoneExists(ledSelMode))
        return;

    // Loading a zone commits its item again, control by control: the file
    // takes only the item as loaded, in one save.
    xmlInterface::Batch batch;
    // With commits off, any change the slider calls cause is not written; the sliders end one
    // below their maximum (maximum 5 gives 4).
    m_commitEnabled = false;
    int speedMax = 0, brightnessMax = 0;
    zoneMaxima(ledSelMode, speedMax, brightnessMax);
    m_speedSlider->setMaxValue(speedMax);
    m_speedSlider->setValue(speedMax - 1);
    m_brightnessSlider->setMaxValue(brightnessMax);
    m_brightnessSlider->setValue(brightnessMax - 1);
    m_commitEnabled = true;

    // The load sets the controls to the stored item and, with commits back on, writes it again
    // inside the batch.
    loadLightItem(ledSelMode);
}

void ColorWheelTool::setLedType(int ledType, int ledOpenOrClose)
{
    m_workInfo.ledType = ledType;
    m_ledOpenOrClose = ledOpenOrClose;
    // Each new type shows its first colour.
    m_beforeOrAfterColor = 0;
    // A new mode's default item and the commits of its load are one save; the
    // load passes through states (the previous mode's values under the new
    // mode) that never reach the file.
    xmlInterface::Batch batch;
    if (m_xml) {
        const QByteArray key = profileKey();
        // A missing item is created with defaults, so the load finds it and later commits have an
        // item to update.
        if (!m_xml->lightItemExists(m_profilePath, key.constData(), m_ledSelMode, ledType))
            m_xml->addLightItem(m_profilePath, key.constData(), defaultLightItem(m_deviceKind, m_ledSelMode, ledType));
    }
    loadLightItem(m_ledSelMode);
}

void ColorWheelTool::emitZoneSelectSignal(int zone, int ledType)
{
    // Device kind 1 uses the three mouse signals; other kinds use the keyboard and side signals; a
    // zone outside these emits nothing.
    if (m_deviceKind == 1) {
        if (zone == 0)
            emit sigSelectightTypeMouseAround(ledType);
        else if (zone == 1)
            emit sigSelectightTypeMouseScroll(ledType);
        else if (zone == 2)
            emit sigSelectightTypeMouseLogo(ledType);
    } else {
        if (zone == 0)
            emit sigSelectKeyboardLightType(ledType);
        else if (zone == 1)
            emit sigSelectSideLightType(ledType);
    }
}

void ColorWheelTool::loadLightItem(int zone)
{
    // The flag stays true for the whole load and is restored on every return, early ones included.
    const QScopedValueRollback<bool> loading(m_loadingItem, true);
    // The knob turned for the item shown before darkens nothing of this one.
    m_svColorArea->resetRotate();
    colorInfoData item {};
    const QByteArray key = profileKey();
    const bool found = m_xml && m_xml->readLightItem(m_profilePath, key.constData(), zone, m_workInfo.ledType, item);
    // With no stored item the controls show defaults and the zone is reported with type 2.
    if (!found) {
        resetLightItem();
        emitZoneSelectSignal(zone, 2);
        ui->frame_Direction->hide();
        return;
    }

    // Mouse zones have no direction and always open on the first colour.
    if (m_deviceKind == 1) {
        ui->frame_Direction->hide();
        m_beforeOrAfterColor = 0;
        ui->pushButton_beforeColor->setChecked(true);
        setMouseControls(zone, item.ledType);
    } else {
        setKeyboardControls(item.ledType);
    }

    m_colorInfoData = item;
    m_ledSelMode = zone;
    // The working copy takes the loaded item but keeps its own zone field; commits set the zone of
    // the stored copy from m_ledSelMode.
    const int zoneOfWork = m_workInfo.ledKeyboardOrSide;
    m_workInfo = item;
    m_workInfo.ledKeyboardOrSide = zoneOfWork;

    emitZoneSelectSignal(zone, item.ledType);
    ui->checkBox_FullColorMode->setChecked(item.ledModeType == 1);
    emit sigLightOpenOrCloseType(m_ledOpenOrClose);
    // The item is already in m_workInfo, so any commit these calls make writes the loaded values
    // and not the previous item's. The direction call commits directly and also replaces any
    // direction setKeyboardControls chose.
    m_brightnessSlider->setValue(item.ledBrightness);
    m_speedSlider->setValue(item.ledSpeed);
    if (m_deviceKind != 1)
        onCurIndexChanged_LedDirection(item.ledDirection);

    // The knob darkens from this base colour.
    m_wheelBaseColor[0] = item.ledModeR;
    m_wheelBaseColor[1] = item.ledModeG;
    m_wheelBaseColor[2] = item.ledModeB;
    styleColorButton(0, item.ledModeR, item.ledModeG, item.ledModeB);
    styleColorButton(1, item.ledBgR, item.ledBgG, item.ledBgB);
    if (m_beforeOrAfterColor == 1)
        setRgbFields(item.ledBgR, item.ledBgG, item.ledBgB);
    else
        setRgbFields(item.ledModeR, item.ledModeG, item.ledModeB);

    // setKeyboardControls leaves the colour rows alone, so keyboard zones show them here.
    if (m_deviceKind != 1)
        setColorRowsVisible(true);
}

void ColorWheelTool::resetLightItem()
{
    m_wheelBaseColor[0] = 255;
    m_wheelBaseColor[1] = 0;
    m_wheelBaseColor[2] = 0;
    setRgbFields(255, 0, 0);

    int speedMax = 0, brightnessMax = 0;
    zoneMaxima(m_ledSelMode, speedMax, brightnessMax);
    // The sliders go to one below their maximum while the working copy keeps 3 for both.
    m_brightnessSlider->setValue(brightnessMax - 1);
    m_speedSlider->setValue(speedMax - 1);

    ui->checkBox_FullColorMode->setChecked(true);
    styleColorButton(0, 255, 0, 0);
    styleColorButton(1, 0, 0, 0);

    m_workInfo.ledBrightness = 3;
    m_workInfo.ledSpeed = 3;
    m_workInfo.ledModeR = 255;
    m_workInfo.ledModeG = 0;
    m_workInfo.ledModeB = 0;
    m_workInfo.ledBgR = 0;
    m_workInfo.ledBgG = 0;
    m_workInfo.ledBgB = 0;
    m_workInfo.ledModeType = 1;
    m_workInfo.ledOpenOrClose = 0;
    m_workInfo.ledUpdate = 0;

    m_colorInfoData = { m_ledSelMode, m_workInfo.ledType, 3, 3, 255, 0, 0, 0, 0, 0, m_workInfo.ledDirection, 1, 0, 0 };

    // The fields end on the colour selected for editing, so a selected second colour shows black.
    if (m_beforeOrAfterColor == 1)
        setRgbFields(0, 0, 0);
    else
        setRgbFields(255, 0, 0);
}

void ColorWheelTool::setSecondColorVisible(bool visible)
{
    ui->pushButton_afterColor->setVisible(visible);
    ui->pushButton->setVisible(visible);
    ui->checkBox_FullColorMode->setVisible(visible);
    // The check state follows visibility, so hiding the second colour also turns full-colour mode
    // off at the next commit.
    ui->checkBox_FullColorMode->setChecked(visible);
}

void ColorWheelTool::setColorRowsVisible(bool visible)
{
    ui->frame->setVisible(visible);
    ui->frame_2->setVisible(visible);
    ui->frame_4->setVisible(visible);
    ui->frame_Color->setVisible(visible);
}

void ColorWheelTool::setMouseControls(int zone, int ledType)
{
    // Everything is shown unless the zone and type hide it: in zone 0, type 0 hides the second
    // colour and speed, type 7 also the colour rows, and type 8 only speed. In other zones, type 0
    // acts as in zone 0 and type 3 hides all three.
    bool second = true, speed = true, rows = true;
    if (zone == 0) {
        if (ledType == 0) {
            second = false;
            speed = false;
        } else if (ledType == 7) {
            second = false;
            speed = false;
            rows = false;
        } else if (ledType == 8) {
            speed = false;
        }
    } else {
        if (ledType == 0) {
            second = false;
            speed = false;
        } else if (ledType == 3) {
            second = false;
            speed = false;
            rows = false;
        }
    }
    setSecondColorVisible(second);
    ui->frame_SliderSpeed->setVisible(speed);
    setColorRowsVisible(rows);
}

void ColorWheelTool::setKeyboardControls(int ledType)
{
    m_beforeOrAfterColor = 0;
    ui->pushButton_beforeColor->setChecked(true);

    // Types 0 and 10 have one colour.
    setSecondColorVisible(ledType != 0 && ledType != 10);

    // Choosing a direction stores it and commits it through onCurIndexChanged_LedDirection.
    auto select = [this](int direction) {
        m_workInfo.ledDirection = direction;
        onCurIndexChanged_LedDirection(direction);
    };
    switch (ledType) {
    // These types have no direction buttons; speed is hidden only for 0, 10 and 100.
    case 0:
    case 1:
    case 3:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 16:
    case 100:
        ui->frame_Direction->hide();
        ui->frame_SliderSpeed->setVisible(!(ledType == 0 || ledType == 10 || ledType == 100));
        break;
    default: {
        // All buttons are hidden first so that only the chosen type's set shows.
        for (QAbstractButton *button : m_directionGroup->buttons())
            button->hide();
        ui->frame_Direction->show();
        // Types 2, 4 and 5 show directions only in the keys zone; in the side zone the frame is
        // hidden again.
        const bool keys = m_ledSelMode == LedSelKeys;
        if (ledType == 2) {
            if (keys) {
                for (QPushButton *b : { ui->pushButton_Right, ui->pushButton_Left, ui->pushButton_Up,
                         ui->pushButton_Down, ui->pushButton_Gather, ui->pushButton_Dispersion })
                    b->show();
                select(DirRight);
            } else {
                ui->frame_Direction->hide();
            }
        } else if (ledType == 4 || ledType == 5) {
            if (keys) {
                ui->pushButton_CW->show();
                ui->pushButton_UnCW->show();
                select(DirClockwise);
            } else {
                ui->frame_Direction->hide();
            }
        } else if (ledType == 7) {
            ui->pushButton_Gather->show();
            ui->pushButton_Dispersion->show();
            select(DirDispersion);
        } else if (ledType == 12) {
            ui->pushButton_Up->show();
            ui->pushButton_Down->show();
            select(DirUp);
            ui->frame_SliderSpeed->hide();
        } else if (ledType == 15) {
            ui->pushButton_CW->show();
            ui->pushButton_UnCW->show();
            select(DirClockwise);
        }
        // Every type in this branch except 12 shows speed.
        if (ledType != 12)
            ui->frame_SliderSpeed->show();
        break;
    }
    }

    // Side type 5 comes last so it overrides the choices above, leaving no second colour, speed or
    // brightness.
    if (ledType == 5 && m_ledSelMode == LedSelSide) {
        setSecondColorVisible(false);
        ui->frame_SliderSpeed->hide();
        ui->frame_SliderBrightness->hide();
    } else {
        ui->frame_SliderBrightness->show();
    }
}

// ---------------------------------------------------------------- commits and saving

void ColorWheelTool::commitLightChange(int changedFrom)
{
    // Nothing is written while commits are off or the wheel is held; the release commits the final
    // colour.
    if (!m_commitEnabled || wheelHeld())
        return;
    // On keyboards, side zone changes are written only while m_sideLedSelected is set.
    if (m_deviceKind != 1 && m_ledSelMode == LedSelSide && !m_sideLedSelected)
        return;

    m_workInfo.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_colorInfoData = m_workInfo;
    m_colorInfoData.ledKeyboardOrSide = m_ledSelMode;
    // The signal goes out before any file work, even with no xml interface.
    emit sigLightConfigHaveChanged(changedFrom, m_ledSelMode);

    if (!m_xml)
        return;
    const QByteArray key = profileKey();
    // Only existing items are updated; setLedType and saveLightConfig are the ones that create
    // them.
    if (m_xml->lightItemExists(m_profilePath, key.constData(), m_ledSelMode, m_workInfo.ledType)) {
        qDebug() << "------------------- isHave == true ------------------ m_ledSelMode" << m_ledSelMode
                 << " m_ledType:" << m_workInfo.ledType;
        m_xml->updateLightItem(m_profilePath, key.constData(), m_ledSelMode, m_workInfo.ledType, m_colorInfoData);
    } else {
        qDebug() << "------------------- isHave == false ------------------ m_ledType:" << m_workInfo.ledType;
    }
}

bool ColorWheelTool::saveLightConfig()
{
    m_workInfo.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_colorInfoData = m_workInfo;
    m_colorInfoData.ledKeyboardOrSide = m_ledSelMode;
    // With no xml interface nothing is written and the result is true.
    bool saved = true;
    if (m_xml) {
        const QByteArray key = profileKey();
        if (m_xml->lightItemExists(m_profilePath, key.constData(), m_ledSelMode, m_workInfo.ledType))
            saved = m_xml->updateLightItem(
                m_profilePath, key.constData(), m_ledSelMode, m_workInfo.ledType, m_colorInfoData);
        else
            saved = m_xml->addLightItem(m_profilePath, key.constData(), m_colorInfoData);
    }
    return saved;
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    // The signal carries whether the save and its commit succeeded.
    emit sigSetLightEffectSuccessful(applyLightConfig());
}

bool ColorWheelTool::applyLightConfig()
{
    // The setting, what the page stores with it (a custom scheme's keys) and
    // the mode in use are one save of the profile file.
    xmlInterface::Batch batch;
    // The item is stored before the device signal, so receivers reading the profile see it.
    bool applied = saveLightConfig();
    if (m_deviceKind == 1)
        emit sigSendSetMouseColorData(m_ledSelMode);
    else if (m_ledSelMode == LedSelKeys)
        emit sigSendSetKeyboardColorData();
    else
        emit sigSendSetSideColorData();
    if (m_xml) {
        const QByteArray key = profileKey();
        // applied comes last in the condition, so the item in use is set even when the save
        // failed.
        applied = m_xml->setLightUsingIndex(m_profilePath, key.constData(), m_ledSelMode, m_colorInfoData.ledType)
            && applied;
    }
    // The batch's own commit is what reaches the file; its failure also fails the apply.
    const bool saved = batch.commit() && applied;
    qDebug() << "------------------- Light Config Save" << (saved ? "OK" : "Failed") << "------------------";
    return saved;
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qDebug() << "------------------- Cancel ------------------";
    emit sigLightCancelSettings(m_ledSelMode);
}

// ---------------------------------------------------------------- controls

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qDebug() << "----------------selIndex:" << selIndex;
    m_workInfo.ledDirection = selIndex;
    // An exclusive group cannot uncheck its checked button, so exclusivity is lifted to clear them
    // all and then restored; an id with no button leaves none checked.
    const bool exclusive = m_directionGroup->exclusive();
    m_directionGroup->setExclusive(false);
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setChecked(false);
    m_directionGroup->setExclusive(exclusive);
    if (QAbstractButton *button = m_directionGroup->button(selIndex))
        button->setChecked(true);
    commitLightChange(ChangedDirection);
}

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qDebug() << "------------------------------------valueBrightness:" << valueBrightness;
    // The value's range is set by the slider's maximum.
    m_workInfo.ledBrightness = valueBrightness;
    commitLightChange(ChangedBrightness);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qDebug() << "------------------------------------valueSpeed:" << valueSpeed;
    m_workInfo.ledSpeed = valueSpeed;
    commitLightChange(ChangedSpeed);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    m_workInfo.ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    commitLightChange(ChangedFullColor);
}

void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qDebug() << "------------------onCurIndexChanged_LedBeforeOrAfterColor->selIndex:" << selIndex;
    // Switching between the colours shows the other one and commits nothing.
    m_beforeOrAfterColor = selIndex;
    // The knob turned for the other colour darkens nothing of this one.
    m_svColorArea->resetRotate();
    int r, g, b;
    if (selIndex != 0) {
        r = m_workInfo.ledBgR;
        g = m_workInfo.ledBgG;
        b = m_workInfo.ledBgB;
    } else {
        r = m_workInfo.ledModeR;
        g = m_workInfo.ledModeG;
        b = m_workInfo.ledModeB;
    }
    m_wheelBaseColor[0] = r;
    m_wheelBaseColor[1] = g;
    m_wheelBaseColor[2] = b;
    styleColorButton(selIndex != 0 ? 1 : 0, r, g, b);
    // Blocking the fields keeps their text handlers from feeding the shown colour back in as an
    // edit.
    const QSignalBlocker blockR(ui->lineEdit_R);
    const QSignalBlocker blockG(ui->lineEdit_G);
    const QSignalBlocker blockB(ui->lineEdit_B);
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
}

void ColorWheelTool::onColorItemSelcSignal(QColor color)
{
    // While the wheel is held the base colour stays, so the knob still darkens the hue picked at
    // the press.
    const bool held = wheelHeld();
    if (!held) {
        m_wheelBaseColor[0] = color.red();
        m_wheelBaseColor[1] = color.green();
        m_wheelBaseColor[2] = color.blue();
    }
    setRgbFields(color.red(), color.green(), color.blue());

    bool differs;
    if (m_beforeOrAfterColor == 1) {
        differs = m_workInfo.ledBgR != color.red() || m_workInfo.ledBgG != color.green()
            || m_workInfo.ledBgB != color.blue();
        m_workInfo.ledBgR = color.red();
        m_workInfo.ledBgG = color.green();
        m_workInfo.ledBgB = color.blue();
        styleColorButton(1, color.red(), color.green(), color.blue());
    } else {
        differs = m_workInfo.ledModeR != color.red() || m_workInfo.ledModeG != color.green()
            || m_workInfo.ledModeB != color.blue();
        m_workInfo.ledModeR = color.red();
        m_workInfo.ledModeG = color.green();
        m_workInfo.ledModeB = color.blue();
        styleColorButton(0, color.red(), color.green(), color.blue());
    }
    if (!held)
        m_svColorArea->resetRotate();
    // A swatch click commits every time; an edit commits only a new colour. Typing 255 into R when
    // it is already 255 commits nothing.
    if (differs || !m_colorFromEdits)
        commitLightChange(ChangedColor);
    m_colorFromEdits = false;
}

// ---------------------------------------------------------------- RGB fields

int ColorWheelTool::fieldValue(QLineEdit *edit) const { return qBound(0, edit->text().toInt(), 255); }

void ColorWheelTool::setRgbFields(int r, int g, int b)
{
    // Signals stay on: each changed text runs its textChanged handler, which comes back through
    // applyChannel with m_colorFromEdits set.
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
}

void ColorWheelTool::rgbTextChanged(QLineEdit *edit, const QString &text, void (ColorWheelTool::*apply)(int))
{
    // toInt gives 0 for empty or non-numeric text, so clearing a field applies 0.
    const int v = text.toInt();
    if (v < 0) {
        // A minus sign gives no colour value: the field shows 0 and 0 applies.
        edit->setText(QStringLiteral("0"));
        return;
    }
    // A value over 255 restores the last good value, kept for all three fields; entering 300 over
    // 128 shows 128 again.
    if (v < 256) {
        m_lastRgbValue = v;
        (this->*apply)(v);
    } else {
        edit->setText(QString::number(m_lastRgbValue));
    }
}

void ColorWheelTool::on_lineEdit_R_textChanged(QString text)
{
    rgbTextChanged(ui->lineEdit_R, text, &ColorWheelTool::onRedValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_G_textChanged(QString text)
{
    rgbTextChanged(ui->lineEdit_G, text, &ColorWheelTool::onGreenValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_B_textChanged(QString text)
{
    rgbTextChanged(ui->lineEdit_B, text, &ColorWheelTool::onBlueValueChangedSlot);
}

void ColorWheelTool::applyChannel(int channel, int value)
{
    // The other two channels come from the fields, clamped; a field reading "abc" counts as 0.
    QColor color(fieldValue(ui->lineEdit_R), fieldValue(ui->lineEdit_G), fieldValue(ui->lineEdit_B), 255);
    if (channel == 0)
        color.setRed(value);
    else if (channel == 1)
        color.setGreen(value);
    else
        color.setBlue(value);
    m_colorFromEdits = true;
    onColorItemSelcSignal(color);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qDebug() << "------------------- *** redNum:" << redNum;
    applyChannel(0, qBound(0, redNum, 255));
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qDebug() << "------------------- *** greenNum:" << greenNum;
    applyChannel(1, qBound(0, greenNum, 255));
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qDebug() << "------------------- *** blueNum:" << blueNum;
    applyChannel(2, qBound(0, blueNum, 255));
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a field records its value as the fallback for out-of-range input; a press on the
    // panel itself drops the fields' focus.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->lineEdit_R || watched == ui->lineEdit_G || watched == ui->lineEdit_B) {
            auto *edit = static_cast<QLineEdit *>(watched);
            m_lastRgbValue = edit->text().toInt();
            edit->setFocus();
        } else if (watched == this) {
            ui->lineEdit_R->clearFocus();
            ui->lineEdit_G->clearFocus();
            ui->lineEdit_B->clearFocus();
        }
    }
    // Events are never consumed here.
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- colour wheel

void ColorWheelTool::onSvChangedSlot(int, int, int) { }

void ColorWheelTool::onGetHexRGB(QString) { }

void ColorWheelTool::onUpdataColorBuildUp(QList<double>, QList<QColor>) { }

bool ColorWheelTool::wheelHeld()
{
    // A true answer from takeMissedRelease clears a held flag whose release never arrived.
    if (m_isMousePress && m_svColorArea->takeMissedRelease())
        m_isMousePress = false;
    return m_isMousePress;
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // On release the commit writes the colour the drag ended on; on press wheelHeld makes it
    // return early.
    m_isMousePress = isMousePress;
    commitLightChange(ChangedColor);
}

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    qDebug() << "----------------onGetRGB --->>> r:" << r << "  g:" << g << "  b:" << b;
    m_wheelBaseColor[0] = r;
    m_wheelBaseColor[1] = g;
    m_wheelBaseColor[2] = b;
    setRgbFields(r, g, b);
    if (m_beforeOrAfterColor == 1) {
        m_workInfo.ledBgR = r;
        m_workInfo.ledBgG = g;
        m_workInfo.ledBgB = b;
    } else {
        m_workInfo.ledModeR = r;
        m_workInfo.ledModeG = g;
        m_workInfo.ledModeB = b;
    }
    styleColorButton(m_beforeOrAfterColor == 1 ? 1 : 0, r, g, b);
}

void ColorWheelTool::onMoveingStatus(int valueRotate, int)
{
    if (valueRotate == 0)
        return;
    // The knob value turns into HSV value: rotate 40 gives 60 * 2.55 = 153, and rotate 100 gives
    // black. Rotate 0 returns early.
    const int v = int((100 - valueRotate) * 2.55);
    const QColor base(m_wheelBaseColor[0], m_wheelBaseColor[1], m_wheelBaseColor[2]);
    // Hue and saturation come from the base colour, so only brightness changes.
    const QColor color = QColor::fromHsv(base.hsvHue(), base.hsvSaturation(), qBound(0, v, 255));
    setRgbFields(color.red(), color.green(), color.blue());
    if (m_beforeOrAfterColor == 1) {
        m_workInfo.ledBgR = color.red();
        m_workInfo.ledBgG = color.green();
        m_workInfo.ledBgB = color.blue();
    } else {
        m_workInfo.ledModeR = color.red();
        m_workInfo.ledModeG = color.green();
        m_workInfo.ledModeB = color.blue();
    }
    styleColorButton(m_beforeOrAfterColor == 1 ? 1 : 0, color.red(), color.green(), color.blue());
}

// ---------------------------------------------------------------- swatches

void ColorWheelTool::setXmlPath(const char *profilePath, xmlInterface *xml, int profileIndex)
{
    // A null path becomes empty.
    m_profilePath = profilePath ? profilePath : "";
    m_xml = xml;
    m_profileIndex = profileIndex;
    m_ledSelMode = 0;
    ui->lineEdit_R->clearFocus();
    ui->lineEdit_G->clearFocus();
    ui->lineEdit_B->clearFocus();
    ui->pushButton_beforeColor->setFocus();
    // The previous profile's swatches go before this profile's are read.
    m_basicColorArea->clearCustomColors();
    m_svColorArea->resetRotate();
    if (!m_xml)
        return;
    const QByteArray key = profileKey();
    // The values the controls edit are the shown profile's from now on (the
    // item in use of its first zone until a zone is loaded), never those of
    // the profile or device shown before, which a save would store here.
    if (!m_profilePath.empty()) {
        const int inUse = m_xml->getLightUsingIndex(m_profilePath, key.constData(), 0);
        colorInfoData shown = defaultLightItem(m_deviceKind, 0, inUse);
        // The result is not checked: when nothing is stored the defaults stay in the working copy.
        m_xml->readLightItem(m_profilePath, key.constData(), 0, inUse, shown);
        m_workInfo = shown;
    }
    std::list<CustomColorItem> items;
    m_xml->readCustomColors(m_profilePath, key.constData(), items);
    // Each stored colour returns to its slot; a repeated index replaces the swatch already there.
    for (const CustomColorItem &item : items)
        m_basicColorArea->addColorItem(item.index, item.colorR, item.colorG, item.colorB);
}

void ColorWheelTool::onAddColor(int addIndex)
{
    // The new swatch takes the colour shown in the fields, clamped to 0 to 255.
    const int r = fieldValue(ui->lineEdit_R);
    const int g = fieldValue(ui->lineEdit_G);
    const int b = fieldValue(ui->lineEdit_B);
    m_basicColorArea->addColorItem(addIndex, r, g, b);
    if (m_xml) {
        const QByteArray key = profileKey();
        m_xml->addCustomColor(m_profilePath, key.constData(), CustomColorItem { addIndex, 1, r, g, b, 128 });
    }
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    if (!m_xml)
        return;
    const QByteArray key = profileKey();
    // The slot is passed as decimal text: slot 4 becomes "4".
    m_xml->removeCustomColor(m_profilePath, key.constData(), QByteArray::number(delIndex).constData());
}

// Only the swatch widgets go; the stored colours stay in the file.
void ColorWheelTool::clearCustomColors() { m_basicColorArea->removeCustomColors(); }

// ---------------------------------------------------------------- theme and texts

void ColorWheelTool::styleColorButton(int which, int r, int g, int b)
{
    // The arg calls fill %1 to %3 with the channels, and %4, used twice, both times with the
    // theme's checked colour text.
    const QString sheet
        = QStringLiteral("QPushButton{background-color: rgb(%1, %2, %3);border:0px solid rgb(65, 115, 130);}"
                         "QPushButton:hover{border:2px solid rgb(%4);}"
                         "QPushButton::unchecked{border:0px solid rgb(65, 115, 130);}"
                         "QPushButton::checked{border:2px solid rgb(%4);}")
              .arg(r)
              .arg(g)
              .arg(b)
              .arg(m_themeCheckedColor);
    (which == 1 ? ui->pushButton_afterColor : ui->pushButton_beforeColor)->setStyleSheet(sheet);
}

void ColorWheelTool::setThemeStyleSheet()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_themeCheckedColor = theme.TextCheckedColor;

    // The parts of the checked colour text become the wheel's theme colour; a missing part counts
    // as 0.
    const QStringList checked = theme.TextCheckedColor.split(QLatin1Char(','));
    m_svColorArea->setThemeColor(
        QColor(leadingComponent(checked, 0), leadingComponent(checked, 1), leadingComponent(checked, 2), 255));

    // Both colour buttons are restyled so their borders take the new checked colour.
    styleColorButton(0, m_workInfo.ledModeR, m_workInfo.ledModeG, m_workInfo.ledModeB);
    styleColorButton(1, m_workInfo.ledBgR, m_workInfo.ledBgG, m_workInfo.ledBgB);

    // The multi-argument arg fills %1 to %4 in order.
    setStyleSheet(QStringLiteral("QLabel{color: rgb(%1);font: 75 11pt \"%4\";}"
                                 "QLineEdit{color: rgb(%1);font: 75 8pt \"%4\";background-color: rgb(%2);"
                                 "border:1px solid rgb(%1);}"
                                 "QLineEdit:hover{border:1px solid rgb(%3);}"
                                 "QLineEdit:pressed{border:1px solid rgb(%3);}")
                      .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, theme.TextCheckedColor, theme.TextFont));

    ui->frame_5->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color: rgb(%2);"
                       "color: rgb(%4);font: 75 10pt \"%6\";}"
                       "QPushButton:hover{background-color: rgb(%3, 130);border:1px solid rgb(%5);}"
                       "QPushButton:pressed{color: rgb(%5);background-color: rgb(%3);border:1px solid rgb(%5);}")
            .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
                theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));

    // The slider text colour is parsed the same way, part by part.
    const QStringList text = theme.DeviceColorToolSliderTextColor.split(QLatin1Char(','));
    for (SliderToolArea *slider : { m_brightnessSlider, m_speedSlider })
        slider->setThemeStyle(leadingComponent(text, 0), leadingComponent(text, 1), leadingComponent(text, 2),
            theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

void ColorWheelTool::updataAllUI()
{
    ui->retranslateUi(this);
    // The slider texts are set in code, not by the form, so they are set again after
    // retranslation.
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
}
