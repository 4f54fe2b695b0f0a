#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DKeyCombinationPage;
}

// Editor page of a key combination: one or two modifiers and one other key,
// recorded from the computer's keyboard or the on-screen keyboard, modifiers
// first. OK stores the modifier bits and the key's usage as "bits,usage".
class DKeyCombinationPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
    ~DKeyCombinationPage() override;

    void setThemeStyleSheet();
    void retranslateUi();
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, QString keyCharacter);
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);
    void loadKeyInfo();
    void clearLineEdit();

    void addCombinationKey(int hidUsage);
    // A key clicked on the on-screen keyboard: the same as addCombinationKey.
    void takeSoftKey(int hidUsage) { addCombinationKey(hidUsage); }
    void captureKeyEvent(int nativeVirtualKey, int nativeModifiers, int qtKey, bool pressed);
    void appendKeyName(QString name);
    void saveKeyInfo();

    // Display name of a modifier bit (0 to 7).
    static QString modifierName(int bit);

    Ui::DKeyCombinationPage *ui;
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
    bool m_isCombinationRecording = false;
    QStringList m_combinationKeyNames;
    int m_combinationKeyCount = 0;
    int m_SpeciaKeyDec = 0;
    int m_NormalKeyDec = 0;
    bool m_isLineEditFocusIn = false;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // The save was refused or could not be written; notice is the reason
    // to show, empty for a failed write.
    void sigCustomKeyInfoSaveFailed(QString notice);
    void sigSoftKeyboardClickedKeyReset();
    void sigResetSoftKeyStatusToDefault(int charDec);

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetRecording();
};
