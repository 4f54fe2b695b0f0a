#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class keyboardButCustom;
class xmlInterface;

// The drawn keyboard of one model, built from its key-layout file
// KeyInfo_<model>.config. This first form reads the model flags and places one
// key button per layout entry.
class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardPage(int keyCount, QWidget *parent = nullptr);
    ~keyboardPage() override;

    // Stores the model name and loads its key layout.
    void setKeyboardName(const QString &modelName, int keyCount, int unused);
    void setFilePath(const char *profilePath, const char *macroPath, xmlInterface *xml);
    // 0 is the key page.
    void setPageMode(int mode);
    void showSideLightButtons(bool show);
    void setCustomLightMode(bool on);
    void setKeyAssignMode(bool on, bool repaint);
    void clearSelectedKeys();
    void clearCurrentKey();
    void clearKeyToolTips();
    void setThemeColor();

    // Path of the key-layout file of a model.
    static QString layoutFilePath(const QString &modelName);

    enum { Rows = 6, Columns = 22 };
    QString m_modelName;
    bool supportOnboard = false;
    int hidDeviceType = 1;
    keyboardButCustom *m_keyButtons[Rows][Columns] = {};
    QMap<int, keyboardButCustom *> m_keyMap;
    int m_profileIndex = 1;
    QMap<int, QString> m_hidKeyNameMap;
    QByteArray m_profilePath;
    QByteArray m_macroPath;
    xmlInterface *m_xmlInterface = nullptr;
    int m_pageMode = 0;
    bool m_customLightMode = false;
    bool m_keyAssignMode = false;
    keyboardButCustom *m_currentKey = nullptr;

signals:
    void sigKeyboardAlreadyLoad();
    void sigUpdateCustomLight();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardClicked_Special(int keyDec, QString keyCharacter);

private:
    void loadLayout(const QByteArray &json);
};
