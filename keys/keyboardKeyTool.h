#pragma once

#include "customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class xmlInterface;

// Content of the bubble shown above a key on the key page: the key's label,
// the kind of function the current profile gives it and the function itself,
// read from the profile file each time it is filled.
class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardKeyTool(QWidget *parent = nullptr);
    ~keyboardKeyTool() override;

    void setFileInfo(const char *profilePath, const char *macroPath, xmlInterface *xml, int profileIndex,
        const QMap<int, QString> &keyNameMap);
    void setTextStyle(const QString &styleSheet);
    void setKeyInfo(const QString &model, int keyDec, const QString &keyCharacter);

    // The names of the modifier bits and the key of a combination value, joined by "+".
    static QString combinationText(const QString &value, const QMap<int, QString> &keyNameMap);

    QLabel *m_keyLabel = nullptr;
    QLabel *m_functionTypeLabel = nullptr;
    QLabel *m_functionLabel = nullptr;
    QMap<int, QString> m_keyNameMap;
    customKeyInfo m_keyInfo {};
    char m_macroPath[256] = {};
    char m_profilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
};
