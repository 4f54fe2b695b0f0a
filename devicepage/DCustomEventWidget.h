#pragma once

#include "customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;
class xmlInterface;

namespace Ui {
class DCustomEventWidget;
}

// The grid of the custom-function list: one row per key item of a profile, in
// file order.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

    void loadCustomEventList(
        xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap);
    void addCustomEventItem(customKeyInfo info);

    FlowLayout *m_flowLayout = nullptr;
    QMap<int, QString> m_keyNameMap;
    QString m_switchProfileName;
    Ui::DCustomEventWidget *ui;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();
};
