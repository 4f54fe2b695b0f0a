#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

// On-board page of the side-light events of a key.
// This first form keeps what the device page hands it.
class DSideLightCustomEventPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
    ~DSideLightCustomEventPage() override;

    // operateType the page writes (20 to 25, 30 to 33, or 19).
    void setOperateType(int operateType);
    void setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setFilePath(const char *macroFilePath, const char *layerFilePath);
    // Checks the page's first choice.
    void resetSelection();
    void setApplyMode(int mode);
    void changAppTheme();
    void updataAllUI();

    int m_operateType = 0;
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
    void sigClickedCancel();
};
