#pragma once

#include <QByteArray>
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

    // Fills the list with the key items of a profile; while updates are held,
    // only notes the profile, and the list is filled when it is shown.
    void updateCustomEventList(
        xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap);
    // Holds are counted; when the last ends, a noted list is filled if the
    // page is on screen, else when it is shown.
    void holdUpdates();
    void releaseUpdates();
    bool hasPendingUpdate() const { return m_pending.xml != nullptr; }
    void changAppTheme();
    void updataAllUI();

    QVBoxLayout *m_listLayout = nullptr;
    DCustomEventWidget *m_customEventWidget = nullptr;
    Ui::DCustomEventListPage *ui;

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

public slots:
    void onCustomEventListIsEmpty();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct PendingList
    {
        xmlInterface *xml = nullptr;
        QByteArray profilePath;
        int profileIndex = 0;
        QMap<int, QString> keyNameMap;
    };
    void fillPending();

    int m_holds = 0;
    PendingList m_pending;
};
