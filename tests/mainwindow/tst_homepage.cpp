// Home page: layout by device count, the cards' pictures and labels, clicks,
// QR bubbles and the company link.
#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DHomeDeviceListItem.h"
#include "DHomeDeviceListWidget.h"
#include "DHomePage.h"
#include "FlowLayout.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <cstring>

namespace {

// Zero-fills the array, then copies at most N-1 bytes, so the field always ends in a NUL. For
// example, a 10-byte text in a char[8] keeps 7 bytes and byte 7 stays 0.
template <size_t N> void setField(char (&field)[N], const QByteArray &text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), size_t(qMin(text.size(), int(N) - 1)));
}

// Only the name, path and type vary between the records the tests build; the ids, maker, product
// and chip are fixed. The type defaults to 0.
hidStructInfo device(const QByteArray &name, const QByteArray &path, int type = 0)
{
    hidStructInfo info;
    // Zeroing the whole record first makes every field not set below read as an empty string.
    std::memset(&info, 0, sizeof info);
    info.vid = 0x0C45;
    info.pid = 0x7011;
    setField(info.hidPath, path);
    setField(info.manufacturer, "Maker");
    setField(info.product, "Gaming Keyboard");
    setField(info.hidName, name);
    setField(info.chipName, "chip");
    info.hidType = type;
    return info;
}

// Lists the cards in the flow layout's order, hidden ones included. An item whose widget is not a
// card appears as null.
QList<DHomeDeviceListItem *> cardsOf(DHomePage &page)
{
    QList<DHomeDeviceListItem *> cards;
    FlowLayout *layout = page.deviceListWidget()->flowLayout();
    for (int i = 0; i < layout->count(); ++i)
        cards.append(qobject_cast<DHomeDeviceListItem *>(layout->itemAt(i)->widget()));
    return cards;
}

// Aborts the whole run with qFatal when the named child is absent, so the static_casts at the
// callers never see null.
QWidget *child(QWidget &page, const char *name)
{
    QWidget *w = page.findChild<QWidget *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

} // namespace

// Lets a list of device records go into a QTest data column.
Q_DECLARE_METATYPE(QList<hidStructInfo>)

class TstHomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutByDeviceCount_data();
    void layoutByDeviceCount();
    void cardPictureAndLabels_data();
    void cardPictureAndLabels();
    void unterminatedFieldsStayInside();
    void clickOnCardReportsPath_data();
    void clickOnCardReportsPath();
    void listArrivesBySignalAndThemeRebuilds();
    void qrBubbleAboveButton();
    void companyLinks();
    void devicePicturesExist_data();
    void devicePicturesExist();
};

// Fills the data manager's name maps once for all tests. KBD107BTRGB maps to empty names, which
// cardPictureAndLabels expects to hide the product label and show the model name, the same as a
// model missing from the maps.
void TstHomePage::initTestCase()
{
    DDataManager *data = DDataManager::instance();
    data->m_productNameMap.insert(QStringLiteral("KBD101RGB"), QStringLiteral("K101 Pro"));
    data->m_likeNameMap.insert(QStringLiteral("KBD101RGB"), QStringLiteral("Vortex 101"));
    data->m_productNameMap.insert(QStringLiteral("KBD107BTRGB"), QString());
    data->m_likeNameMap.insert(QStringLiteral("KBD107BTRGB"), QString());
    data->m_productNameMap.insert(QStringLiteral("MSD001"), QStringLiteral("M1"));
    data->m_likeNameMap.insert(QStringLiteral("MSD001"), QStringLiteral("Swift Mouse"));
}

// The columns give the expected page (list or tip), whether the top/bottom and left/right frames
// are visible, and the number of visible cards. Going by the rows: one visible card shows all four
// frames, two show only top and bottom, and three show none. "Dongle" and "DongleWait" records
// never count as visible.
void TstHomePage::layoutByDeviceCount_data()
{
    QTest::addColumn<QList<hidStructInfo>>("list");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<int>("visibleCards");

    const hidStructInfo k1 = device("KBD101RGB", "/dev/hidraw1@2");
    const hidStructInfo k2 = device("KBD155BTRGB", "/dev/hidraw2@2");
    const hidStructInfo k3 = device("KBD157BTRGB", "/dev/hidraw3@2");
    const hidStructInfo dongle = device("Dongle", "/dev/hidraw4@2");
    // A receiver that has asked its keyboard for its name and not heard it yet.
    const hidStructInfo waiting = device("DongleWait", "/dev/hidraw5@2");
    // On rows where the tip page is expected, the test returns before the frames are checked, so
    // the two frame columns there are not used.
    QTest::newRow("none") << QList<hidStructInfo>() << false << true << true << 0;
    QTest::newRow("receiver only") << QList<hidStructInfo> { dongle } << false << true << true << 0;
    QTest::newRow("one") << QList<hidStructInfo> { k1 } << true << true << true << 1;
    QTest::newRow("one with receiver") << QList<hidStructInfo> { dongle, k1 } << true << true << true << 1;
    QTest::newRow("receiver waiting for its keyboard's name only")
        << QList<hidStructInfo> { waiting } << false << true << true << 0;
    QTest::newRow("one with a receiver waiting for its keyboard's name")
        << QList<hidStructInfo> { waiting, k1 } << true << true << true << 1;
    // The layout follows the two visible keyboards, not the four records.
    QTest::newRow("two with both kinds of receiver")
        << QList<hidStructInfo> { k1, dongle, waiting, k2 } << true << true << false << 2;
    QTest::newRow("two") << QList<hidStructInfo> { k1, k2 } << true << true << false << 2;
    QTest::newRow("three") << QList<hidStructInfo> { k1, k2, k3 } << true << false << false << 3;
}

void TstHomePage::layoutByDeviceCount()
{
    QFETCH(QList<hidStructInfo>, list);
    QFETCH(bool, listShown);
    QFETCH(bool, topBottom);
    QFETCH(bool, leftRight);
    QFETCH(int, visibleCards);

    DHomePage page;
    page.resize(1200, 789);
    page.show();
    page.updateDeviceView(list);

    auto *stack = static_cast<QStackedWidget *>(child(page, "stackedWidget"));
    QCOMPARE(stack->currentWidget(), child(page, listShown ? "page_DeviceListShow" : "page_TipShow"));
    // Without a visible device, only the tip text and the not-connected picture in frame_30's
    // style sheet are checked.
    if (!listShown) {
        QCOMPARE(static_cast<QLabel *>(child(page, "label_Tip"))->text(), QStringLiteral("Device not connected"));
        QVERIFY(child(page, "frame_30")->styleSheet().contains(QLatin1String(":/images/NoConnect.png")));
        return;
    }
    QCOMPARE(child(page, "frame_Top")->isVisibleTo(&page), topBottom);
    QCOMPARE(child(page, "frame_Bottom")->isVisibleTo(&page), topBottom);
    QCOMPARE(child(page, "frame_Left")->isVisibleTo(&page), leftRight);
    QCOMPARE(child(page, "frame_Right")->isVisibleTo(&page), leftRight);

    // One card per record, receivers included but hidden.
    const QList<DHomeDeviceListItem *> cards = cardsOf(page);
    // Receivers get cards too, so there is one card per record.
    QCOMPARE(cards.size(), list.size());
    int visible = 0;
    for (DHomeDeviceListItem *card : cards) {
        QCOMPARE(card->size(), QSize(460, 210));
        // Pending events run before the card's hidden state is read.
        QCoreApplication::processEvents();
        const bool shown = !card->isHidden();
        // A card is hidden exactly when its name is one of the two receiver names.
        QCOMPARE(shown, card->hidName != QLatin1String("Dongle") && card->hidName != QLatin1String("DongleWait"));
        visible += shown;
    }
    QCOMPARE(visible, visibleCards);
}

// Going by the rows, type 0 widths depend on the model: 305, 155 and 90. Type 1 gives 80. Type 5
// keeps the form's width even for KBD083RGB, which is 90 wide as type 0.
void TstHomePage::cardPictureAndLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fixedWidth"); // -1: keeps the form's minimum width 300
    QTest::addColumn<QString>("productText"); // empty: label hidden
    QTest::addColumn<QString>("deviceText");
    QTest::newRow("keyboard with names") << "KBD101RGB" << 0 << -1 << "K101 Pro"
                                         << "Vortex 101";
    QTest::newRow("wide keyboard, empty names") << "KBD107BTRGB" << 0 << 305 << ""
                                                << "KBD107BTRGB";
    QTest::newRow("small keyboard, unknown model") << "KBD011RGB" << 0 << 155 << ""
                                                   << "KBD011RGB";
    QTest::newRow("number pad") << "KBD083RGB" << 0 << 90 << ""
                                << "KBD083RGB";
    QTest::newRow("mouse") << "MSD001" << 1 << 80 << "M1"
                           << "Swift Mouse";
    // The same model as "number pad" but with type 5, so the width depends on the type as well as
    // the name.
    QTest::newRow("other device type keeps the form") << "KBD083RGB" << 5 << -1 << ""
                                                      << "KBD083RGB";
}

void TstHomePage::cardPictureAndLabels()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, fixedWidth);
    QFETCH(QString, productText);
    QFETCH(QString, deviceText);

    DHomeDeviceListItem card;
    card.setDeviceInfo(1, 2, QStringLiteral("/dev/x"), QStringLiteral("m"), QStringLiteral("p"), name, type);
    // The "Keyboard_" prefix is expected for every type, the mouse included.
    const QString picture
        = DDataManager::resourcesDir() + QStringLiteral("/images/hidImages/Keyboard_") + name + QStringLiteral(".png");
    QCOMPARE(
        card.logoFrame()->styleSheet(), QStringLiteral("QFrame#frame_DeviceLogo{border-image: url(%1);}").arg(picture));
    // -1 means the minimum width stays 300 and the maximum is unbounded. Otherwise the minimum and
    // maximum are equal, which fixes the width.
    if (fixedWidth < 0) {
        QCOMPARE(card.logoFrame()->minimumWidth(), 300);
        QCOMPARE(card.logoFrame()->maximumWidth(), QWIDGETSIZE_MAX);
    } else {
        QCOMPARE(card.logoFrame()->minimumWidth(), fixedWidth);
        QCOMPARE(card.logoFrame()->maximumWidth(), fixedWidth);
    }
    // The product label is hidden exactly when the expected text is empty. Its font size is only
    // checked when it is shown.
    QCOMPARE(card.productLabel()->isHidden(), productText.isEmpty());
    if (!productText.isEmpty()) {
        QCOMPARE(card.productLabel()->text(), productText);
        QCOMPARE(card.productLabel()->font().pointSize(), 14);
    }
    QCOMPARE(card.deviceNameLabel()->text(), deviceText);
    QCOMPARE(card.deviceNameLabel()->font().pointSize(), 14);
    QCOMPARE(card.hidName, name);
    QCOMPARE(card.hidType, type);
}

// hidPath, hidName and product are filled to the end with no NUL. The expected lengths 256, 128
// and 64 are those arrays' sizes, so a read that ran past a field would give a longer string. The
// unchanged "Maker" in manufacturer shows that neighbouring fields are read on their own.
void TstHomePage::unterminatedFieldsStayInside()
{
    hidStructInfo info = device("x", "y");
    std::memset(info.hidPath, 'P', sizeof info.hidPath);
    std::memset(info.hidName, 'K', sizeof info.hidName);
    setField(info.chipName, "CHIP");
    std::memset(info.product, 'Q', sizeof info.product);

    DHomeDeviceListWidget list;
    list.setDeviceList({ info });
    auto *card = qobject_cast<DHomeDeviceListItem *>(list.flowLayout()->itemAt(0)->widget());
    QVERIFY(card);
    QCOMPARE(card->hidPath, QString(256, QLatin1Char('P')));
    QCOMPARE(card->hidName, QString(128, QLatin1Char('K')));
    QCOMPARE(card->product, QString(64, QLatin1Char('Q')));
    QCOMPARE(card->manufacturer, QStringLiteral("Maker"));
    QCOMPARE(card->deviceNameLabel()->text(), QString(128, QLatin1Char('K')));
}

void TstHomePage::clickOnCardReportsPath_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("where");
    // Left, right and middle presses at the picture, the name and the margin of a 460x210 card
    // must all report the card.
    QTest::newRow("left on the picture") << int(Qt::LeftButton) << QPoint(200, 80);
    QTest::newRow("right on the name") << int(Qt::RightButton) << QPoint(230, 185);
    QTest::newRow("middle on the margin") << int(Qt::MiddleButton) << QPoint(3, 3);
}

void TstHomePage::clickOnCardReportsPath()
{
    QFETCH(int, button);
    QFETCH(QPoint, where);
    DHomePage page;
    page.resize(1200, 789);
    page.show();
    QSignalSpy spy(&page, SIGNAL(sigHomePage(QString)));
    // The second card's path, hidraw7, tells it apart from the first card's path.
    page.updateDeviceView({ device("KBD101RGB", "/dev/hidraw1@2"), device("KBD155BTRGB", "/dev/hidraw7@2") });
    const QList<DHomeDeviceListItem *> cards = cardsOf(page);
    QTest::mouseClick(cards.at(1), Qt::MouseButton(button), {}, where);
    // Reported once the press has been handled.
    QCOMPARE(spy.count(), 0);
    // QTRY_COMPARE runs the event loop until the signal arrives, and a single press and release
    // report exactly once.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/dev/hidraw7@2"));
}

void TstHomePage::listArrivesBySignalAndThemeRebuilds()
{
    DHomePage page;
    page.resize(1200, 789);
    page.show();
    // Emitting the signal directly feeds the page a list the same way the device side does.
    emit page.sigHidDeviceListUpdateHome({ device("KBD101RGB", "/dev/a@2") });
    QCOMPARE(cardsOf(page).size(), 1);
    // The QPointer lets the test see the old card's deletion without touching freed memory.
    QPointer<DHomeDeviceListItem> old = cardsOf(page).at(0);

    page.changeAppTheme();
    QCOMPARE(cardsOf(page).size(), 1);
    // A theme change builds a new card object rather than restyling the old one.
    QVERIFY(cardsOf(page).at(0) != old.data());
    QTRY_VERIFY(old.isNull()); // the replaced card is deleted later
    // The tip label's colour is taken from the current theme's TextCheckedColor.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    QCOMPARE(child(page, "label_Tip")->styleSheet(),
        QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(theme.TextCheckedColor));
    QCOMPARE(child(page, "label_Tip")->font().pointSize(), 22);

    // An empty list switches the page back to the tip view.
    emit page.sigHidDeviceListUpdateHome({});
    auto *stack = static_cast<QStackedWidget *>(child(page, "stackedWidget"));
    QCOMPARE(stack->currentWidget(), child(page, "page_TipShow"));
}

void TstHomePage::qrBubbleAboveButton()
{
    DHomePage page;
    page.resize(1200, 789);
    // The link column is shown by hand because the default configuration hides it (see
    // companyLinks). Activation is waited for so that the later activation checks mean something.
    child(page, "frame_Link")->show();
    page.show();
    page.activateWindow();
    QTRY_VERIFY(page.isActiveWindow());
    auto *button = static_cast<QPushButton *>(child(page, "pushButton_WeChatPublic"));
    QCOMPARE(button->size(), QSize(75, 75));

    QMetaObject::invokeMethod(&page, "on_pushButton_WeChatPublic_clicked");
    ArrowWidget *first = page.qrCodeBubble();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // The bubble does not take the activation (and the keyboard) from the
    // window: on X11 an activated tool-tip window is deactivated again at once.
    QCoreApplication::processEvents();
    QVERIFY(page.isActiveWindow());
    QVERIFY(!first->isActiveWindow());
    // The bubble is 200x200, centred on the 75-pixel button and sitting directly above it: x =
    // left + 37 - 100 = left - 63 and y = top - 200.
    QCOMPARE(first->size(), QSize(200, 200));
    QCOMPARE(first->direction(), 1);
    QCOMPARE(first->startPos(), 93);
    const QPoint top = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(first->pos(), QPoint(top.x() + 75 / 2 - 100, top.y() - 200));

    // A second button makes a second bubble without deleting the first, so the page has two
    // ArrowWidget children. onCloseMenuWidow hides only the newer bubble, and the first one is
    // hidden by hand.
    QMetaObject::invokeMethod(&page, "on_pushButton_WeiBo_clicked");
    ArrowWidget *second = page.qrCodeBubble();
    QVERIFY(second != first);
    QCOMPARE(page.findChildren<ArrowWidget *>().size(), 2);
    page.onCloseMenuWidow();
    QVERIFY(!second->isVisible());
    QVERIFY(first->isVisible());
    first->hide();
}

void TstHomePage::companyLinks()
{
    // The shipped default configuration hides the link column and shows the
    // company line with one label.
    DHomePage page;
    page.resize(1200, 789);
    page.show();
    QVERIFY(!child(page, "frame_Link")->isVisibleTo(&page));
    QVERIFY(child(page, "frame_4")->isVisibleTo(&page));
    auto *link = static_cast<QLabel *>(child(page, "label_CompanyLink"));
    QVERIFY(link->isVisibleTo(&page));
    QVERIFY(!child(page, "label_CompanyLink_EN")->isVisibleTo(&page));
    // The link's href has the form "Company|url|" and its visible text is the URL itself.
    QVERIFY(link->text().contains(QLatin1String("href=\"Company|https://www.example.com/|\"")));
    QVERIFY(link->text().contains(QLatin1String(">https://www.example.com/</span>")));
    // Updating the texts again keeps the English label hidden and keeps the same link.
    page.updateAllUI();
    QVERIFY(!child(page, "label_CompanyLink_EN")->isVisibleTo(&page));
    QVERIFY(link->text().contains(QLatin1String("Company|https://www.example.com/|")));
}

void TstHomePage::devicePicturesExist_data()
{
    QTest::addColumn<QString>("model");
    // There is one row per model, including the receiver's "Dongle".
    for (const char *model : { "KBD101RGB", "KBD100RGB", "Dongle", "KBD155BTRGB", "KBD157BTRGB", "KBD156BTRGB",
             "MSD001", "KBD104BTRGB", "KBD082BTRGB" })
        QTest::newRow(model) << QString::fromLatin1(model);
}

void TstHomePage::devicePicturesExist()
{
    QFETCH(QString, model);
    // A null QImage means the file is missing or unreadable. Each picture must be at least
    // 160x200.
    const QImage picture(DHomeDeviceListItem::imagePath(model));
    QVERIFY2(!picture.isNull(), qPrintable(DHomeDeviceListItem::imagePath(model)));
    QVERIFY(picture.width() >= 160 && picture.height() >= 200);
}

QTEST_MAIN(TstHomePage)
#include "tst_homepage.moc"
