#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class DCustomEventWidget;
class QVBoxLayout;
class xmlInterface;

namespace Ui {
class DCustomEventListPage;
}

// Tool-strip panel that lists the keys of the current profile that carry a
// function, or "No custom features added" when none does.
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);
    ~DCustomEventListPage() override;

    void updateCustomEventList(
        xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap);
    void changAppTheme();
    void updataAllUI();

    QVBoxLayout *m_listLayout = nullptr;
    DCustomEventWidget *m_customEventWidget = nullptr;
    Ui::DCustomEventListPage *ui;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

public slots:
    void onCustomEventListIsEmpty();
};
