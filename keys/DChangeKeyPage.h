#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DChangeKeyPage;
}

// Editor page of a remap: the key acts as another key. The target is named by
// pressing it while the line edit has the focus, or by a click on the
// on-screen keyboard; OK stores the target's HID usage.
class DChangeKeyPage : public QWidget
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
    ~DChangeKeyPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);
    void loadKeyInfo();

    void setCapturedKey(int hidUsage);
    // A key clicked on the on-screen keyboard: the same as setCapturedKey.
    void takeSoftKey(int hidUsage) { setCapturedKey(hidUsage); }
    void captureKeyEvent(int nativeVirtualKey, int nativeModifiers, int qtKey, bool pressed);
    // Qt key code to virtual-key code; 0 for a key without one.
    static int qtKeyToVirtualKey(int qtKey);

    Ui::DChangeKeyPage *ui;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    char m_macroFilePath[256] = {};
    char m_keyFilePath[256] = {};
    int m_applyMode = 0;
    QMap<int, QString> hidKeyNameMap;
    QMap<int, int> vkToHidMap;
    int m_targetKeyDec = -1;
    QString m_targetKeyText;
    bool m_isLineEditFocusIn = false;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // The save was refused or could not be written; notice is the reason
    // to show, empty for a failed write.
    void sigCustomKeyInfoSaveFailed(QString notice);

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void onSetTextToLineEdit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
