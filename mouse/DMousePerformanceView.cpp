/*
 * Shows the report-rate slider and the profile restore button and turns their use into signals; it
 * sends nothing to the device itself. Each change of the slider's value, whether by the user or
 * through setRateIndex, is emitted as sigCurIndexChanged_MouseRateNumIndex. The restore button
 * becomes sigResetoreMouseCurrentProfile. Colours and the font come from DDataManager's shared
 * theme, applied at construction and again on each changeAppTheme call. A SliderHold built on the
 * slider lets dropDrag end a press that is still going on.
 */
#include "DMousePerformanceView.h"

#include "DDataManager.h"
#include "SliderHold.h"
#include "ui_DMousePerformanceView.h"

#include <QDebug>

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    ui->frame_3->hide();
#ifndef Q_OS_WIN
    // Only Windows has a mouse settings panel for this button to open.
    ui->pushButton_MouseProperties->hide();
#endif
    ui->horizontalSlider_RateReturn->setOrientation(Qt::Horizontal);
    // With a page step of 1, page steps such as Page Up/Down move the rate one position at a time.
    ui->horizontalSlider_RateReturn->setMinimum(0);
    ui->horizontalSlider_RateReturn->setPageStep(1);
    // Setting the value the slider already has emits nothing, so setRateIndex with the current
    // index sends no signal.
    connect(ui->horizontalSlider_RateReturn, SIGNAL(valueChanged(int)), this, SLOT(onValueChanged(int)));
    // Press and release are only logged; the rate is sent from valueChanged alone, so a drag sends
    // each position it passes.
    connect(ui->horizontalSlider_RateReturn, SIGNAL(sliderPressed()), this, SLOT(onSliderPressed()));
    connect(ui->horizontalSlider_RateReturn, SIGNAL(sliderReleased()), this, SLOT(onSliderReleased()));
    // Built after the connections and kept for dropDrag, which uses it without a null check.
    m_rateHold = new SliderHold(ui->horizontalSlider_RateReturn);
    changeAppTheme();
}

DMousePerformanceView::~DMousePerformanceView() { delete ui; }

void DMousePerformanceView::setRateIndex(int index) { ui->horizontalSlider_RateReturn->setValue(index); }

int DMousePerformanceView::rateIndex() const { return ui->horizontalSlider_RateReturn->value(); }

void DMousePerformanceView::dropDrag() { m_rateHold->drop(); }

void DMousePerformanceView::changeAppTheme()
{
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    const QString font = t.TextFont;
    // Theme colours are spliced into rgb(...) and so must be comma-separated triples; the
    // multi-argument arg fills %1 and %2 in one pass.
    setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);font:75 10pt \"%2\";}").arg(t.TextDefaultColor, font));
    ui->frame->setStyleSheet(
        QStringLiteral("#frame{border-radius:8px;background-color:rgb(%1);border:0px solid rgb(%2);}")
            .arg(t.DeviceBottomBgColor, t.DeviceBorderColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("#frame_4{border-right:1px solid rgb(%1);}").arg(t.DeviceControlDefaultColor));
    ui->frame_RateReturn->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal{background:transparent;height:8px;border-radius:4px;}"
                       "QSlider::sub-page:horizontal{background:rgb(%1);border-radius:4px;}"
                       "QSlider::add-page:horizontal{background:rgb(%2);border-radius:4px;}"
                       "QSlider::handle:horizontal{width:20px;height:16px;margin:-4px 0;"
                       "border-image:url(:/images/deviceLed/sliderDef.png);}")
            .arg(t.DeviceColorToolSliderBottomColor, t.DeviceColorToolSliderTopColor));
    // %6 appears three times and one argument fills every one; hover uses the hover colour at
    // alpha 130, pressed the same colour opaque.
    ui->frame_5->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);color:rgb(%3);"
                       "font:75 10pt \"%4\";}"
                       "QPushButton:hover{background-color:rgba(%5,130);border-color:rgb(%6);}"
                       "QPushButton:pressed{color:rgb(%6);border-color:rgb(%6);background-color:rgb(%5);}")
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, font, t.DeviceControlHoverColor,
                t.TextCheckedColor));
}

void DMousePerformanceView::retranslate() { ui->retranslateUi(this); }

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked() { emit sigResetoreMouseCurrentProfile(); }

// The system's own mouse settings panel; this platform has none to open.
void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    qDebug() << "-----------------------mouse properties panel: not available on this platform";
}

// The slider position is sent as it is, an index and not a rate.
void DMousePerformanceView::onValueChanged(int valueNum)
{
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qDebug() << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qDebug() << "-----------------------ui->horizontalSlider_RateReturn->value[Press]:"
             << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qDebug() << "-----------------------ui->horizontalSlider_RateReturn->value[Release]:"
             << ui->horizontalSlider_RateReturn->value();
}
