#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DKeyboardLightCustomEventPage;
}

// On-board page of the back-light events of a key (operateType 20 to 27):
// switch the light-mode list, brightness, speed, direction, colour, a custom
// light, close or stop the back light, light recording. A choice is saved
// into the layer file as the key's item.
class DKeyboardLightCustomEventPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
    ~DKeyboardLightCustomEventPage() override;

    // Stores the operateType the next save writes until an option is clicked.
    void setOperateType(int operateType);
    void setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setFilePath(const char *macroFilePath, const char *layerFilePath);
    // Checks the first option; the stored selection stays.
    void resetSelection();
    // 1 saves on every click and hides OK and Cancel.
    void setApplyMode(int mode);
    void changAppTheme();
    void updataAllUI();

    Ui::DKeyboardLightCustomEventPage *ui;
    // The selection: operateType, value and mode.
    int m_operateType = -1;
    int m_selectValue = -1;
    int m_selectMode = -1;
    int m_applyMode = 0;
    int m_keyDec = -1;
    int m_profileIndex = 1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_macroFilePath;
    QByteArray m_layerFilePath;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    // The key's item could not be written; an empty notice means the usual one.
    void sigCustomKeyInfoSaveFailed(QString notice);
    void sigClickedCancel();

public slots:
    void on_radioButton_OverallLightList_clicked();
    void on_radioButton_InteractionLightList_clicked();
    void on_radioButton_AllLightList_clicked();
    void on_radioButton_StaticMode_clicked();
    void on_radioButton_BrightnessUp_clicked();
    void on_radioButton_BrightnessDown_clicked();
    void on_radioButton_SpeedAdd_clicked();
    void on_radioButton_SpeedLessen_clicked();
    void on_radioButton_DirectionAddOne_clicked();
    void on_radioButton_DirectionLessenOne_clicked();
    void on_radioButton_DirectionLoop_clicked();
    void on_radioButton_FullColor_clicked();
    void on_radioButton_TopColor_clicked();
    void on_radioButton_BottomColor_clicked();
    void on_radioButton_IntoCustomLight01_clicked();
    void on_radioButton_IntoCustomLight02_clicked();
    void on_radioButton_CloseAll_clicked();
    void on_radioButton_CloseBackLight_clicked();
    void on_radioButton_StopBackLight_clicked();
    void on_radioButton_LightRecording_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void choose(int operateType, int value, int mode = -1);
};
