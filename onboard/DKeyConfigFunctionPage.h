#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class QButtonGroup;
class xmlInterface;

namespace Ui {
class DKeyConfigFunctionPage;
}

// On-board page of the keyboard functions of a key (operateType 19): lock the
// keyboard, the Windows key, switch layer, power query, switch the
// connection, lock F1 to F12 and, on some models, LCD and logo functions.
// A choice is saved into the layer file as the key's item.
class DKeyConfigFunctionPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
    ~DKeyConfigFunctionPage() override;

    // The page always writes operateType 19; the call changes nothing it saves.
    void setOperateType(int operateType);
    // Stores both and shows the LCD and logo options by the device's model.
    void setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setFilePath(const char *macroFilePath, const char *layerFilePath);
    // Checks the first option; the stored selection stays.
    void resetSelection();
    // 1 saves on every click and hides OK and Cancel.
    void setApplyMode(int mode);
    void changAppTheme();
    void updataAllUI();
    // Non-zero hides the USB and 2.4G switching options.
    void setUsb24GSwitchHidden(int hidden);

    Ui::DKeyConfigFunctionPage *ui;
    int m_operateType = 0;
    int m_applyMode = 0;
    int m_keyDec = -1;
    int m_profileIndex = 1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_macroFilePath;
    QByteArray m_layerFilePath;
    // The selection: mode, value and (for the connection switch) pattern.
    int m_selectMode = -1;
    int m_selectValue = -1;
    int m_selectPattern = -1;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    // The key's item could not be written; an empty notice means the usual one.
    void sigCustomKeyInfoSaveFailed(QString notice);
    void sigClickedCancel();

public slots:
    void on_radioButton_LockKeyboard_clicked();
    void on_radioButton_SwitchLoopKey_clicked();
    void on_radioButton_SixKey_clicked();
    void on_radioButton_FullKey_clicked();
    void on_radioButton_SwitchLoopWin_clicked();
    void on_radioButton_LockWin_clicked();
    void on_radioButton_UnlockWin_clicked();
    void on_pushButton_PressingTimeSave_clicked();
    void on_radioButton_MacroKeyEnable_clicked();
    void on_radioButton_DefaultLayer_clicked();
    void on_radioButton_FNLayer_clicked();
    void on_radioButton_FN1Layer_clicked();
    void on_radioButton_Windows_clicked();
    void on_radioButton_MacOS_clicked();
    void on_radioButton_IOS_clicked();
    void on_radioButton_Android_clicked();
    void on_radioButton_PowerQuery_clicked();
    void on_radioButton_USB_clicked();
    void on_radioButton_24G_clicked();
    void on_radioButton_Bluetooth_clicked();
    void on_radioButton_Pattern1_clicked();
    void on_radioButton_Pattern2_clicked();
    void on_radioButton_Pattern3_clicked();
    void on_radioButton_LockF1toF12_clicked();
    void on_radioButton_Lcd_OpenOrClose_clicked();
    void on_radioButton_Lcd_HomeOrView_clicked();
    void on_radioButton_LogoAllLight_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void choose(int mode, int value, int pattern = 0);
    void choosePattern(int pattern);
    void setLogoText();
    QButtonGroup *m_mainGroup = nullptr;
};
