/*
 * Shows and edits per-profile keyboard options: four feature flags and two sleep times, read
 * through xmlInterface from the profile file with the profile index as key. loadProfileSetting
 * fills the check boxes and fields; each check-box click writes all four flags back, while the
 * sleep times are not written here but sent out in seconds by sigLightAndKeyboardSleepTime.
 * setInterface and setFilePath must come first; without both the page shows defaults and saves
 * nothing. The restore button only emits a signal for the owner to act on.
 */
#include "DPerformancePage.h"

#include "DDataManager.h"
#include "ui_DPerformancePage.h"
#include "xmlInterface.h"

#include <QDebug>
#include <QIntValidator>

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    // The validators limit typed light time to 0 to 60000 and keyboard time to 5 to 1000; a field
    // left empty still converts to 0 on submit.
    ui->lineEdit_LightSleep->setValidator(new QIntValidator(0, 60000, ui->lineEdit_LightSleep));
    ui->lineEdit_KeyboardSleep->setValidator(new QIntValidator(5, 1000, ui->lineEdit_KeyboardSleep));
    ui->frame_4->hide();
    ui->label_11->hide();
    ui->pushButton_keyboardProperties->hide();
    ui->pushButton_Restore->setFixedSize(350, 45);
    setThemeStyleSheet();
}

DPerformancePage::~DPerformancePage() { delete ui; }

void DPerformancePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DPerformancePage::setFilePath(const char *macroFilePath, const char *profileFilePath)
{
    // A null path becomes an empty array, which makes loadProfileSetting keep its defaults and
    // saveFeatures return without writing.
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_profileFilePath = QByteArray(profileFilePath ? profileFilePath : "");
}

void DPerformancePage::setDeviceType(int hidDeviceType)
{
    m_hidDeviceType = hidDeviceType;
    ui->frame_8->setVisible(hidDeviceType == 3);
}

void DPerformancePage::loadProfileSetting()
{
    // Defaults used when nothing is read: flags "0" (unchecked), light 600 seconds, keyboard 30
    // minutes; the readers receive these buffers and values to overwrite.
    char feature1[8] = "0", feature2[8] = "0", feature3[8] = "0", feature4[8] = "0";
    int32_t lightSeconds = 600;
    int32_t keyboardMinutes = 30;
    if (m_xmlInterface && !m_profileFilePath.isEmpty()) {
        const QByteArray key = QByteArray::number(m_profileIndex);
        const std::string path = m_profileFilePath.toStdString();
        m_xmlInterface->readFeatures(path, key.constData(), feature1, feature2, feature3, feature4);
        m_xmlInterface->readSleepTime(path, key.constData(), lightSeconds, keyboardMinutes);
    }
    // Any non-zero number checks the box, e.g. "1"; "0" or non-numeric text leaves it unchecked.
    ui->checkBox_disableALT_TAB->setChecked(atoi(feature1) != 0);
    ui->checkBox_disableALT_F4->setChecked(atoi(feature2) != 0);
    ui->checkBox_disableSHIFT_TAB->setChecked(atoi(feature3) != 0);
    ui->checkBox_disableWindowsKey->setChecked(atoi(feature4) != 0);
    ui->lineEdit_LightSleep->setText(QString::number(lightSeconds));
    ui->lineEdit_KeyboardSleep->setText(QString::number(keyboardMinutes));
}

void DPerformancePage::saveFeatures()
{
    if (!m_xmlInterface || m_profileFilePath.isEmpty())
        return;
    // Each flag is written as the string "1" or "0", the form loadProfileSetting parses back with
    // atoi.
    auto flag = [](QCheckBox *box) { return box->isChecked() ? "1" : "0"; };
    const QByteArray key = QByteArray::number(m_profileIndex);
    // All four flags are written together, so one click also rewrites the three untouched ones
    // from their current boxes.
    m_xmlInterface->setFeatures(m_profileFilePath.toStdString(), key.constData(), flag(ui->checkBox_disableALT_TAB),
        flag(ui->checkBox_disableALT_F4), flag(ui->checkBox_disableSHIFT_TAB), flag(ui->checkBox_disableWindowsKey));
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    qDebug() << "--------------- disableALT_TAB -----------------";
    saveFeatures();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    qDebug() << "--------------- disableALT_F4 -----------------";
    saveFeatures();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    qDebug() << "--------------- disableSHIFT_TAB -----------------";
    saveFeatures();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    qDebug() << "--------------- disableWindowsKey -----------------";
    saveFeatures();
}

void DPerformancePage::on_pushButton_Restore_clicked() { emit sigResetoreCurrentProfile(); }

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // The keyboard properties of the system control panel exist on Windows
    // only; there is nothing to open here.
    qDebug() << "Keyboard properties are not available on this system";
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    const int light = ui->lineEdit_LightSleep->text().toInt();
    const int keyboardMinutes = ui->lineEdit_KeyboardSleep->text().toInt();
    // Minutes become seconds for the signal, e.g. 30 gives 1800; the light time is sent as typed.
    emit sigLightAndKeyboardSleepTime(light, keyboardMinutes * 60);
}

void DPerformancePage::retranslateUi() { ui->retranslateUi(this); }

void DPerformancePage::setThemeStyleSheet()
{
    const ThemeColor &t = DDataManager::instance()->m_themeColor;
    // %1 is the default text colour, %2 the checked colour and %3 the font; QString::arg with
    // several strings fills the lowest-numbered markers in order.
    setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);font:75 10pt \"%3\";}"
                                 "QCheckBox{color:rgb(%1);font:75 10pt \"%3\";}"
                                 "QCheckBox:checked{color:rgb(%2);}"
                                 "QCheckBox::indicator{width:13px;height:13px;}"
                                 "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                                 "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
                      .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border-radius:8px;border:0px solid rgb(%1);background-color:rgb(%2);}")
            .arg(t.DeviceBorderColor, t.DeviceBottomBgColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QFrame#frame_4{border:none;border-right:1px solid rgb(%1);}").arg(t.DeviceControlDefaultColor));
    // Built once and used twice so frame_5 and frame_8 share the same button look.
    const QString button
        = QStringLiteral("QPushButton{border-radius:8px;border:1px solid rgb(%1);background-color:rgb(%2);"
                         "color:rgb(%3);font:75 10pt \"%6\";}"
                         "QPushButton:hover{background-color:rgba(%4,130);border:1px solid rgb(%5);}"
                         "QPushButton:pressed{color:rgb(%5);border:1px solid rgb(%5);background-color:rgb(%4);}")
              .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, t.DeviceControlHoverColor,
                  t.TextCheckedColor, t.TextFont);
    ui->frame_5->setStyleSheet(button);
    // frame_8 gets its line-edit rules followed by the same button rules as frame_5.
    ui->frame_8->setStyleSheet(
        QStringLiteral("QLineEdit{color:rgb(%1);border:1px solid rgb(%1);background-color:rgb(%2);"
                       "font:75 8pt \"%4\";}"
                       "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%3);}")
            .arg(t.TextDefaultColor, t.MacroLeftBgColor, t.TextCheckedColor, t.TextFont)
        + button);
}
