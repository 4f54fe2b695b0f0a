#pragma once

#include "customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

class DCustomEventListItem;
class FlowLayout;
struct ThemeColor;
class xmlInterface;

namespace Ui {
class DCustomEventWidget;
}

// The grid of the custom-function list: one row per key item of a profile, in
// file order. Rows are kept and filled again when another profile is shown;
// only the rows a longer list needs are made.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventWidget(QWidget *parent = nullptr);
    ~DCustomEventWidget() override;

    void loadCustomEventList(
        xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap);
    void addCustomEventItem(customKeyInfo info);
    // Drops every row.
    void clearRows();
    // Takes the colours and font of the current theme.
    void changAppTheme();

    // The look of all rows, set once on the grid.
    static QString rowStyleSheet(const ThemeColor &theme);

    FlowLayout *m_flowLayout = nullptr;
    QMap<int, QString> m_keyNameMap;
    QString m_switchProfileName;
    // The rows in the order shown; the first m_shownRows hold the current list.
    QVector<DCustomEventListItem *> m_rows;
    int m_shownRows = 0;
    Ui::DCustomEventWidget *ui;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

private:
    void dropRowsFrom(int count);
};
