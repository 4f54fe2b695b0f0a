#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

// Editor page that takes a key back to its default function.
// This first form keeps what the device page hands it.
class DResetDefaultPage : public QWidget
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    // The device's I/O thread and the shared XML store.
    void setInterface(MainHidInterFace *hidInterface, xmlInterface *xml);
    // HID usage and label of the key being edited.
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    // Macro file and the file that holds the key's item.
    void setFilePath(const char *macroFilePath, const char *keyFilePath);
    void setApplyMode(int mode);
    void setThemeStyleSheet();
    void retranslateUi();
    // Reads the key's item from the profile of m_profileIndex.
    void loadKeyInfo();

    int m_profileIndex = 1;
    int m_applyMode = 0;
    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_macroFilePath;
    QByteArray m_keyFilePath;

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();
};
