/*
 * Hosts the custom-function list in a stacked widget, with one page holding a scrolling grid of
 * rows and another holding the empty-list tip. updateCustomEventList creates the grid on first use
 * and forwards each load to it. The grid's empty signal switches to the tip page, and its row
 * clicks are re-emitted as this page's own signal. holdUpdates and releaseUpdates bracket a span
 * in which loads are only noted, keeping just the latest; showEvent or the last release then fills
 * it.
 */
#include "DCustomEventListPage.h"

#include "DCustomEventWidget.h"
#include "DDataManager.h"
#include "ui_DCustomEventListPage.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    // The theme is applied before any grid exists; the grid themes itself when created and is
    // re-themed on later calls.
    changAppTheme();
}

DCustomEventListPage::~DCustomEventListPage() { delete ui; }

void DCustomEventListPage::updateCustomEventList(
    xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNameMap)
{
    // A null interface or an empty path notes nothing and leaves any pending list as it was.
    if (!xml || !profilePath || !*profilePath)
        return;
    // During a hold only the last request survives; the path text is copied because only a pointer
    // is passed in.
    if (m_holds > 0) {
        m_pending = { xml, QByteArray(profilePath), profileIndex, keyNameMap };
        return;
    }
    // The note is cleared before loading so that a later show or release does not fill the same
    // list again.
    m_pending = PendingList();
    // The list page is chosen first; if the load finds no items, the empty signal flips to the tip
    // page within this same call.
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);
    m_listLayout = ui->verticalLayout;
    // One grid for the page's life: its rows are filled again for each list.
    if (!m_customEventWidget) {
        m_customEventWidget = new DCustomEventWidget(ui->scrollAreaWidgetContents);
        // Inserted before the layout's last item, so that item stays below the grid.
        m_listLayout->insertWidget(m_listLayout->count() - 1, m_customEventWidget);
        connect(m_customEventWidget, SIGNAL(sigCustomEventItemMouseClicked(int, QString)), this,
            SIGNAL(sigCustomEventItemMouseClicked(int, QString)));
        connect(m_customEventWidget, SIGNAL(sigCustomEventListIsEmpty()), this, SLOT(onCustomEventListIsEmpty()));
    }
    m_customEventWidget->loadCustomEventList(xml, profilePath, profileIndex, keyNameMap);
}

void DCustomEventListPage::holdUpdates() { ++m_holds; }

void DCustomEventListPage::releaseUpdates()
{
    // A release without a matching hold is ignored; when the page is hidden, showEvent fills the
    // list later.
    if (m_holds > 0 && --m_holds == 0 && isVisible())
        fillPending();
}

// A list noted while hidden is filled before the page is first painted.
void DCustomEventListPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // While a hold is active, showing fills nothing; the final release does it.
    if (m_holds == 0)
        fillPending();
}

void DCustomEventListPage::fillPending()
{
    if (!m_pending.xml)
        return;
    // Copied first because updateCustomEventList resets m_pending, and the path pointer passed on
    // would otherwise point into the member being reset.
    const PendingList list = m_pending;
    updateCustomEventList(list.xml, list.profilePath.constData(), list.profileIndex, list.keyNameMap);
}

void DCustomEventListPage::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor &t = data->m_themeColor;
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{ border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2); }")
            .arg(t.DeviceBorderColor, t.DeviceBottomBgColor));
    ui->page_NoHave->setStyleSheet(
        QStringLiteral("QWidget#page_NoHave{ border-radius: 8px; background-color: rgb(0,0,0,1); }"));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{ color: rgb(%1); }").arg(t.TextCheckedColor));
    QFont font = data->appFont(0);
    font.setPointSize(16);
    ui->label_Tip->setFont(font);
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{ background-color: rgb(0,0,0,1); }"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(0,0,0,1); }"));
    ui->widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{ background:transparent; width:3px; margin: 3px 0px 3px 0px; } "
        "QScrollBar::handle:vertical{ background:rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px; } "
        "QScrollBar::handle:vertical:hover{ background:rgba(0, 0, 0, 30%); } "
        "QScrollBar::add-line:vertical{ height: 0px; } QScrollBar::sub-line:vertical{ height: 0px; } "
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:rgb(%1); "
        "border-radius:3px; }")
                                    .arg(t.HomeScrollBarBgColor));
    // Before the first update there is no grid to re-theme.
    if (m_customEventWidget)
        m_customEventWidget->changAppTheme();
}

// Row texts built with tr() keep their language until the rows are filled again.
void DCustomEventListPage::updataAllUI() { ui->retranslateUi(this); }

// The tip page stays until the next unheld update switches back to the list.
void DCustomEventListPage::onCustomEventListIsEmpty() { ui->stackedWidget->setCurrentWidget(ui->page_NoHave); }
