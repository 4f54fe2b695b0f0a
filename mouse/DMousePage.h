#pragma once

#include "customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

// The mouse picture with its button assignments. This first form keeps the
// captions of the eight buttons.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    DMousePage(const QString &modelName, QWidget *parent = nullptr);
    ~DMousePage() override;

    // Reads the model's mouse layout and announces that it has loaded.
    void loadMouseInfo(const QString &modelName);
    void updateButtonCaption(int buttonCode, customKeyInfo info);
    void setButtonCaption(int buttonCode, const QString &text);
    void restoreButtonCaption(int buttonCode);
    void resetButtonCaptions();
    void changeAppTheme();

    QString m_modelName;
    QMap<int, QString> m_hidKeyNameMap;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_profilePath;
    // Caption of each button by its key value; empty means the default.
    QMap<int, QString> m_captions;

signals:
    void sigMouseButtonClicked(int buttonIndex);
    void sigMouseInfoAlreadyLoad();
};
