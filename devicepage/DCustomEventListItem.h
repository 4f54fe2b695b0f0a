#pragma once

#include "customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>


namespace Ui {
class DCustomEventListItem;
}

// One row of the custom-function list: a key's label and a short text of its
// function. A press opens the key's editor on the device page.
class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListItem(QWidget *parent = nullptr);
    ~DCustomEventListItem() override;

    void setProfileName(const QString &name);
    void setKeyInfo(QMap<int, QString> keyNameMap, customKeyInfo info);

    // The function text of a key item.
    QString functionText() const;
    QString macroModeText(int mode) const;
    QString multimediaText(int value) const;
    QString mouseButtonText(int value) const;
    QString shortcutText(int value) const;
    QString combinationText(const QString &value) const;

    customKeyInfo m_keyInfo {};
    QMap<int, QString> m_keyNameMap;
    bool m_isTextElided = false;
    int m_keyCode = -1;
    QString m_keyCharacter;
    QString m_profileName;
    Ui::DCustomEventListItem *ui;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString elide(const QString &text, int width);
};
