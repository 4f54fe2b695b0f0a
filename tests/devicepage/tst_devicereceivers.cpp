// Receivers and the keyboards behind them, found by the program's own
// enumeration, across runs of the program: a receiver is never written a
// serial number, whatever name its keyboard gives it, so the keyboard keeps
// its folder and what is stored there plays; a folder an earlier version
// named is copied for the keyboard, never taken from another receiver; and a
// device whose serial number comes after the page's wait gets its profile
// file when it comes. A keyboard that wakes and is gone again before the
// receiver is asked for its name leaves the page as it was, and a receiver
// still waiting for that name never takes the page.
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "HidTestSupport.h"
#include "LinkTestSupport.h"
#include "MainHidInterFace.h"
#include "hidsim.h"
#include "profileListItem.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QtTest>

using namespace DevicePageTestSupport;

namespace {

const QString Keyboard = QStringLiteral("KBD155BTRGB");
const QByteArray KeyA = QByteArray::fromHex("0000040000000000");
const QByteArray KeyB = QByteArray::fromHex("0000050000000000");

QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

QDir keyboardFolders() { return QDir(DDataManager::instance()->m_userConfigPath + "/" + Keyboard); }

QStringList folderNames(const QDir &dir) { return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

// The program's enumeration of the plugged devices, as the main window has it.
class Enumeration
{
public:
    Enumeration()
        : m_hid(0, QStringLiteral("mainThread"))
    {
        HidTestSupport::installShippedDeviceLists();
        m_hid.m_supportNameList = DDataManager::instance()->m_hidListMap.keys();
    }
    // Every device (mode 10), or after one was plugged (mode 11).
    QList<hidStructInfo> list(int mode)
    {
        m_hid.getHidList(mode);
        if (!QTest::qWaitFor([this] { return !m_hid.m_isGettingHidList; }, 60000))
            qWarning("the enumeration did not finish");
        return m_hid.m_hidInfoList;
    }

private:
    MainHidInterFace m_hid;
};

// What the device sends back for key A pressed on it (then released).
QByteArray keyAComesOutAs(int deviceId)
{
    const int before = LinkTestSupport::writtenCount(deviceId, 0x04);
    hidsim::injectBytes(deviceId, LinkTestSupport::keyReport(0, { 4 }));
    if (!LinkTestSupport::waitWritten(deviceId, 0x04, before + 1))
        return QByteArray();
    const QByteArray out = LinkTestSupport::bytes(LinkTestSupport::lastWritten(deviceId, 0x04), 6, 13);
    hidsim::injectBytes(deviceId, LinkTestSupport::keyReport(0, {}));
    LinkTestSupport::waitWritten(deviceId, 0x04, before + 2);
    return out;
}

void setKeyboardBehind(int receiverId, bool on)
{
    hidsim::updateSpec(
        receiverId, [on](hidsim::DeviceSpec &spec) { spec.behindModel = on ? Keyboard.toStdString() : ""; });
}

hidsim::DeviceSpec receiverSpec(const QString &serial, bool keyboardOn)
{
    hidsim::DeviceSpec spec = hidsim::model("Dongle");
    spec.serial = serial.toStdString();
    if (keyboardOn)
        spec.behindModel = Keyboard.toStdString();
    return spec;
}

QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

QString linkFile(const DDeviceKeyboardLink *link)
{
    return link ? QString::fromLocal8Bit(link->m_profilePath) : QString();
}

// The profiles the page lists once its profile list is opened.
QStringList listedProfiles(DDevicePage &page)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page.ui->label_currentProfileName, &press);
    QStringList indexes;
    for (const profileListItem *row : qAsConst(page.m_profileItemList))
        indexes << row->m_strProfileIndex;
    return indexes;
}

} // namespace

class tst_DeviceReceivers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    // A first run with the keyboard off at start: it wakes behind its
    // receiver, and key A is remapped to B. A second run finds it the way
    // the row says. The receiver gets no 0x16 in either run; its serial
    // number, the keyboard's folder and the remap are those of the first run.
    void receiverKeepsItsSerialAndItsKeyboardsFolder_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("way");
        const QList<QPair<QString, QString>> serials { { "RX-01", "RX-01" },
            { "32 characters", "1FC9E8D8000000000000000000000001" }, { "empty", "" } };
        for (const auto &serial : serials) {
            for (const QString way : { "keyboard on at start", "plugged with its keyboard on", "asleep and awake" })
                QTest::newRow(qPrintable(serial.first + ", " + way)) << serial.second << way;
        }
    }
    void receiverKeepsItsSerialAndItsKeyboardsFolder()
    {
        QFETCH(QString, serial);
        QFETCH(QString, way);
        hidsim::plug(hidsim::model("MSD001"));
        int receiver = hidsim::plug(receiverSpec(serial, false));
        QList<int> receiverIds { receiver };
        const auto serialWrites = [&receiverIds] {
            int count = 0;
            for (int id : qAsConst(receiverIds))
                count += LinkTestSupport::writtenCount(id, 0x16);
            return count;
        };

        QString firstFile;
        {
            Enumeration enumeration;
            Page fixture;
            DDevicePage &page = *fixture.page;
            page.m_dongleInquiryPauseMs = 20;
            page.updateHidDeviceList(enumeration.list(10));
            setKeyboardBehind(receiver, true);
            QTRY_VERIFY_WITH_TIMEOUT(!page.m_deviceItemMap.value(pathOf(receiver))->isHidden(), 30000);
            DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(receiver));
            QVERIFY(link);
            QCOMPARE(link->m_strSN, serial);
            firstFile = linkFile(link);
            QCOMPARE(firstFile.isEmpty(), serial.isEmpty());
            if (!serial.isEmpty()) {
                LinkTestSupport::setKeyItem(*fixture.xml, firstFile, 1, 4, 0, "5");
                QCOMPARE(keyAComesOutAs(receiver), KeyB);
            }
            QVERIFY(flushed(link, receiver));
            QCOMPARE(serialWrites(), 0);
        }
        const QStringList firstFolders = folderNames(keyboardFolders());

        Enumeration enumeration;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        if (way == "keyboard on at start") {
            page.updateHidDeviceList(enumeration.list(10));
        } else if (way == "plugged with its keyboard on") {
            hidsim::unplug(receiver);
            page.updateHidDeviceList(enumeration.list(10));
            receiver = hidsim::plug(receiverSpec(serial, true));
            receiverIds << receiver;
            QVERIFY(!page.updateHidDeviceList(enumeration.list(11)));
            page.hidDeviceConnectChanged(true, "hidPath");
        } else {
            setKeyboardBehind(receiver, false);
            page.updateHidDeviceList(enumeration.list(10));
            DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(receiver));
            QVERIFY(row && row->isHidden());
            setKeyboardBehind(receiver, true);
            QTRY_VERIFY_WITH_TIMEOUT(!row->isHidden(), 30000);
            setKeyboardBehind(receiver, false);
            QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 30000);
            setKeyboardBehind(receiver, true);
            QTRY_VERIFY_WITH_TIMEOUT(!row->isHidden(), 30000);
        }
        const hidStructInfo record = page.m_hidInfoMap.value(pathOf(receiver));
        QCOMPARE(QString::fromUtf8(record.hidName), Keyboard);
        QCOMPARE(QString::fromUtf8(record.product), QString("Dongle"));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(receiver));
        QVERIFY(link);
        QVERIFY(flushed(link, receiver));
        QCOMPARE(serialWrites(), 0);
        QCOMPARE(link->m_strSN, serial);
        QCOMPARE(QString::fromStdString(hidsim::spec(receiver).serial), serial);
        QCOMPARE(linkFile(link), firstFile);
        QCOMPARE(folderNames(keyboardFolders()), firstFolders);
        if (!serial.isEmpty())
            QCOMPARE(keyAComesOutAs(receiver), KeyB);
    }

    // The receiver's keyboard wakes and is out of reach again before the
    // page asks who it is, so the receiver answers with its own name. The
    // page stays as it was, on the cabled keyboard in on-board mode with an
    // editor open: no row of the receiver is shown, the cabled keyboard is
    // not loaded again (no light inquiry, its handshake stays in on-board
    // mode), a device listed before it does not take the page, and every
    // rename the main window is told of says "Dongle". A later wake finds
    // the keyboard, which plays its own profile (A remapped to B).
    void receiverAnswersWithItsOwnName_data()
    {
        QTest::addColumn<bool>("mouseFirst"); // a mouse listed before the keyboards
        QTest::addColumn<bool>("shownBefore"); // the wireless keyboard was on the page before it slept
        QTest::newRow("asleep from the start") << false << false;
        QTest::newRow("asleep after it was shown") << false << true;
        QTest::newRow("a mouse listed first") << true << false;
    }
    void receiverAnswersWithItsOwnName()
    {
        QFETCH(bool, mouseFirst);
        QFETCH(bool, shownBefore);
        const int mouse = mouseFirst ? hidsim::plug(hidsim::model("MSD001")) : 0;
        const int cabled = hidsim::plug(hidsim::model("KBD100RGB"));
        const int receiver
            = hidsim::plug(receiverSpec(QString::fromStdString(hidsim::model("Dongle").serial), shownBefore));
        const QString file
            = keyboardFolders().filePath(QString::fromStdString(hidsim::spec(receiver).serial) + "/tavrinProFile.xml");
        {
            xmlInterface xml;
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QVERIFY(LinkTestSupport::createProfileFile(xml, file, 1, 0));
            LinkTestSupport::setKeyItem(xml, file, 1, 4, 0, "5");
        }

        Enumeration enumeration;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.show();
        page.updateHidDeviceList(enumeration.list(10));
        if (mouse)
            QCOMPARE(page.m_currentHidPaths.value(0), pathOf(mouse));
        DDeviceListItem *row = page.m_deviceItemMap.value(pathOf(receiver));
        DDeviceListItem *cabledRow = page.m_deviceItemMap.value(pathOf(cabled));
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(receiver));
        DDeviceKeyboardLink *cabledLink = page.m_deviceLinkMap.value(pathOf(cabled));
        QVERIFY(row && cabledRow && link && cabledLink);
        if (shownBefore) {
            QVERIFY(!row->isHidden());
            page.onHomePageDeviceItemClicked(pathOf(receiver));
            QCOMPARE(currentName(page), Keyboard);
            setKeyboardBehind(receiver, false);
            QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), 30000);
        }
        QVERIFY(row->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD100RGB"), 30000);
        QCOMPARE(page.m_oldDeviceItem, cabledRow);
        QCOMPARE(page.m_currentLink, cabledLink);
        QTRY_VERIFY_WITH_TIMEOUT(cabledLink->m_isReady, 30000);

        // On-board mode, with the macro editor open for key A.
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.m_onboardMode, 1);
        page.onOnboardKeyboardClicked(4, "A");
        page.onCurIndexChanged_Key(1);
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_Macro);
        QVERIFY(flushed(cabledLink, cabled));
        hidsim::clearWritten(cabled);

        // What the page shows at the moment it has taken each identity answer.
        struct Answer
        {
            QString name;
            bool rowShown;
            DDeviceListItem *current;
        };
        QList<Answer> answers;
        connect(
            link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, &page, [&](const QString &, const QString &name) {
                answers.append({ name, !row->isHidden(), page.m_oldDeviceItem });
            });
        QSignalSpy statuses(link, &DDeviceKeyboardLink::sigDongleStatus);
        QSignalSpy renamed(&page, SIGNAL(sig24GDongleIsInvalid(QString, QString)));
        const int inquiries = LinkTestSupport::writtenCount(receiver, 0x0D);

        // The keyboard wakes; it is gone once the receiver has answered the
        // page's serial-number inquiry, before the identity inquiry.
        hidsim::Faults faults = hidsim::faults(receiver);
        faults.keyboardLeavesOnCommand = 0x15;
        hidsim::setFaults(receiver, faults);
        setKeyboardBehind(receiver, true);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.at(0).name, QString("Dongle"));
        QVERIFY(!answers.at(0).rowShown);
        QCOMPARE(answers.at(0).current, cabledRow);
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(pathOf(receiver)).hidName), QString("Dongle"));
        // The receiver's next reports say its keyboard is gone.
        const int statusesAtAnswer = statuses.size();
        QTRY_VERIFY_WITH_TIMEOUT(statuses.size() >= statusesAtAnswer + 2, 30000);
        QVERIFY(flushed(cabledLink, cabled));

        QVERIFY(row->isHidden());
        QCOMPARE(page.m_oldDeviceItem, cabledRow);
        QCOMPARE(page.m_currentLink, cabledLink);
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QCOMPARE(page.m_onboardMode, 1);
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_Macro);
        QCOMPARE(page.m_onboardSelectedKeyDec, 4);
        QCOMPARE(LinkTestSupport::writtenCount(cabled, 0x07), 0);
        const std::vector<hidsim::WrittenReport> handshakes = hidsim::written(cabled, 0x01);
        QVERIFY(!handshakes.empty());
        for (const hidsim::WrittenReport &handshake : handshakes)
            QCOMPARE(int(handshake.bytes[6]), 1);
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(pathOf(receiver)).hidName), QString("Dongle"));
        QCOMPARE(QString::fromUtf8(link->m_hidInfo.hidName), QString("Dongle"));
        for (const QList<QVariant> &rename : qAsConst(renamed))
            QCOMPARE(rename.at(1).toString(), QString("Dongle"));
        QCOMPARE(answers.size(), 1);

        // A later wake is asked about again and finds the keyboard.
        setKeyboardBehind(receiver, true);
        QTRY_VERIFY_WITH_TIMEOUT(!row->isHidden(), 30000);
        QCOMPARE(LinkTestSupport::writtenCount(receiver, 0x0D), inquiries + 2);
        QCOMPARE(answers.last().name, Keyboard);
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(pathOf(receiver)).hidName), Keyboard);
        QCOMPARE(renamed.last().at(1).toString(), Keyboard);
        QTRY_COMPARE_WITH_TIMEOUT(linkFile(link), file, 30000);
        QVERIFY(flushed(link, receiver));
        QCOMPARE(keyAComesOutAs(receiver), KeyB);
    }

    // The shown keyboard behind one receiver goes while another receiver,
    // listed first, still waits for its keyboard's name (that answer never
    // comes): the page moves to the cabled keyboard listed after them, not to
    // the waiting receiver.
    void shownReceiverKeyboardGoesWhileAnotherWaits()
    {
        const int waiting = hidsim::plug(receiverSpec("RX-02", true));
        hidsim::Faults faults;
        faults.replyDelayMs[0x0D] = -1;
        hidsim::setFaults(waiting, faults);
        const int receiver = hidsim::plug(receiverSpec("RX-01", false));
        const int cabled = hidsim::plug(hidsim::model("KBD100RGB"));

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records({ waiting, receiver, cabled }));
        QTRY_COMPARE_WITH_TIMEOUT(
            QString::fromUtf8(page.m_hidInfoMap.value(pathOf(waiting)).hidName), QString("DongleWait"), 30000);
        setKeyboardBehind(receiver, true);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_currentLink == page.m_deviceLinkMap.value(pathOf(receiver)), 30000);
        QCOMPARE(currentName(page), Keyboard);

        setKeyboardBehind(receiver, false);
        QTRY_VERIFY_WITH_TIMEOUT(page.m_deviceItemMap.value(pathOf(receiver))->isHidden(), 30000);
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(cabled)));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(cabled)));
        QCOMPARE(currentName(page), QString("KBD100RGB"));
        QVERIFY(page.m_deviceItemMap.value(pathOf(waiting))->isHidden());
        QCOMPARE(QString::fromUtf8(page.m_hidInfoMap.value(pathOf(waiting)).hidName), QString("DongleWait"));
    }

    // The shown mouse is unplugged while a receiver without a keyboard named
    // behind it (asleep, or still waiting for its keyboard's name) is listed
    // first: the page goes on to a device it can show, the cabled keyboard
    // with its own file, or with only the receiver left to the empty page;
    // it never goes on showing the mouse that is gone.
    void shownMouseGoesAfterAReceiverWithoutKeyboard_data()
    {
        QTest::addColumn<bool>("waitsForName");
        QTest::addColumn<bool>("keyboardLeft");
        QTest::newRow("receiver asleep, a cabled keyboard left") << false << true;
        QTest::newRow("receiver waiting for the name, a cabled keyboard left") << true << true;
        QTest::newRow("receiver asleep, nothing else left") << false << false;
        QTest::newRow("receiver waiting for the name, nothing else left") << true << false;
    }
    void shownMouseGoesAfterAReceiverWithoutKeyboard()
    {
        QFETCH(bool, waitsForName);
        QFETCH(bool, keyboardLeft);
        const int receiver = hidsim::plug(receiverSpec("RX-01", waitsForName));
        if (waitsForName) {
            hidsim::Faults faults;
            faults.replyDelayMs[0x0D] = -1;
            hidsim::setFaults(receiver, faults);
        }
        QList<int> left { receiver };
        const int cabled = keyboardLeft ? hidsim::plug(hidsim::model("KBD100RGB")) : 0;
        if (keyboardLeft)
            left << cabled;
        const int mouse = hidsim::plug(hidsim::model("MSD001"));

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.updateHidDeviceList(records(left + QList<int> { mouse }));
        if (waitsForName) {
            QTRY_COMPARE_WITH_TIMEOUT(
                QString::fromUtf8(page.m_hidInfoMap.value(pathOf(receiver)).hidName), QString("DongleWait"), 30000);
        }
        page.onHomePageDeviceItemClicked(pathOf(mouse));
        QCOMPARE(currentName(page), QString("MSD001"));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(mouse)));

        hidsim::unplug(mouse);
        page.updateHidDeviceList(records(left));
        page.hidDeviceConnectChanged(false, "hidPath");
        QVERIFY(!page.m_deviceItemMap.contains(pathOf(mouse)));
        QVERIFY(page.m_deviceItemMap.value(pathOf(receiver))->isHidden());
        if (keyboardLeft) {
            QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD100RGB"), 30000);
            QCOMPARE(page.m_currentHidInfo.hidType, 0);
            QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(cabled)));
            QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(cabled)));
            QCOMPARE(QString(page.m_profileFilePath), profilePathOf(cabled));
            QCOMPARE(linkFile(page.m_currentLink), profilePathOf(cabled));
            QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_KeyboardShow);
            QCOMPARE(page.ui->label_DeviceName->text(), page.m_oldDeviceItem->m_displayName);
        } else {
            QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);
            QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile 1"));
            QVERIFY(!page.m_oldDeviceItem);
            QVERIFY(!page.m_currentInterface);
        }
    }

    // One list removes the shown device and adds another (the poll saw both,
    // or the lost read asked for a list at once): the page ends on the device
    // it made current, with its view, its row and its own file, and the device
    // tab and the home card leave it so. The same change in two lists shows
    // the empty page in between. A receiver without a keyboard is never shown.
    void swapInOneList_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next"); // empty: the shown device under a new node
        QTest::addColumn<bool>("bareReceiver");
        QTest::addColumn<bool>("twoLists");
        for (const bool two : { false, true }) {
            const QString lists = two ? QStringLiteral(", in two lists") : QStringLiteral(", in one list");
            QTest::newRow(qPrintable("a mouse for the shown keyboard" + lists)) << "KBD100RGB"
                                                                                << "MSD001" << false << two;
            QTest::newRow(qPrintable("another keyboard model for the shown keyboard" + lists))
                << "KBD101RGB"
                << "KBD100RGB" << false << two;
            QTest::newRow(qPrintable("beside a bare receiver, the shown keyboard under a new node" + lists))
                << "KBD100RGB"
                << "" << true << two;
            QTest::newRow(qPrintable("beside a bare receiver, a keyboard for the shown mouse" + lists))
                << "MSD001"
                << "KBD100RGB" << true << two;
        }
    }
    void swapInOneList()
    {
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(bool, bareReceiver);
        QFETCH(bool, twoLists);
        QList<int> others;
        if (bareReceiver)
            others << hidsim::plug(receiverSpec("RX-01", false));
        const int shownId = hidsim::plug(hidsim::model(shown.toStdString()));

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        QWidget *const view = page.ui->page_KeyboardShow;
        page.takeHidList(records(others + QList<int> { shownId }));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), shown, 30000);
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), view);

        const hidsim::DeviceSpec nextSpec = next.isEmpty() ? hidsim::spec(shownId) : hidsim::model(next.toStdString());
        const int nextId = hidsim::replace({ shownId }, { nextSpec }).front();
        if (twoLists) {
            page.takeHidList(records(others));
            QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_TipShow);
            QVERIFY(!page.m_oldDeviceItem);
            QVERIFY(!page.m_currentInterface);
        }
        page.takeHidList(records(others + QList<int> { nextId }));

        const QString nextName = next.isEmpty() ? shown : next;
        DDeviceListItem *const row = page.m_deviceItemMap.value(pathOf(nextId), nullptr);
        QVERIFY(row);
        const auto checkShown = [&] {
            QCOMPARE(currentName(page), nextName);
            QCOMPARE(page.m_oldDeviceItem, row);
            QVERIFY(row->isSelected());
            QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(nextId)));
            QVERIFY(page.m_currentInterface && page.m_currentInterface->isOpen());
            QCOMPARE(QString(page.m_profileFilePath), profilePathOf(nextId));
            QCOMPARE(linkFile(page.m_currentLink), profilePathOf(nextId));
            QCOMPARE(page.ui->label_DeviceName->text(), row->m_displayName);
            QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), view);
            for (int id : qAsConst(others))
                QVERIFY(page.m_deviceItemMap.value(pathOf(id))->isHidden());
        };
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), nextName, 30000);
        checkShown();
        if (QTest::currentTestFailed())
            return;
        // The device tab, then the device's home card.
        page.openFirstDevice();
        checkShown();
        if (QTest::currentTestFailed())
            return;
        page.onHomePageDeviceItemClicked(pathOf(nextId));
        checkShown();
    }

    // The shown keyboard goes while a receiver listed first still waits for
    // its keyboard's name and a mouse is listed before another keyboard: the
    // page goes on to the other keyboard, a device of the kind that went.
    void shownKeyboardGoesToAKeyboardFirst()
    {
        const int receiver = hidsim::plug(receiverSpec("RX-01", true));
        hidsim::Faults faults;
        faults.replyDelayMs[0x0D] = -1;
        hidsim::setFaults(receiver, faults);
        const int mouse = hidsim::plug(hidsim::model("MSD001"));
        const int shown = hidsim::plug(hidsim::model("KBD101RGB"));
        const int other = hidsim::plug(hidsim::model("KBD100RGB"));

        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_dongleInquiryPauseMs = 20;
        page.takeHidList(records({ receiver, mouse, shown, other }));
        QTRY_COMPARE_WITH_TIMEOUT(
            QString::fromUtf8(page.m_hidInfoMap.value(pathOf(receiver)).hidName), QString("DongleWait"), 30000);
        page.onHomePageDeviceItemClicked(pathOf(shown));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(shown)));

        hidsim::unplug(shown);
        page.takeHidList(records({ receiver, mouse, other }));
        QTRY_COMPARE_WITH_TIMEOUT(currentName(page), QString("KBD100RGB"), 30000);
        QCOMPARE(page.m_oldDeviceItem, page.m_deviceItemMap.value(pathOf(other)));
        QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(other)));
        QCOMPARE(QString(page.m_profileFilePath), profilePathOf(other));
        QCOMPARE(page.ui->stackedWidget_KeyboardArea->currentWidget(), page.ui->page_KeyboardShow);
        QVERIFY(page.m_deviceItemMap.value(pathOf(receiver))->isHidden());
    }

    // A folder an earlier version named after a receiver's short serial
    // number with other characters than letters and digits (on profile 3, A
    // remapped to B) is copied for its keyboard when the keyboard has no
    // folder under its new name yet. The folder stays: a receiver whose serial
    // number is that name keeps it as its own.
    void earlierFolderOfAShortSerial_data()
    {
        QTest::addColumn<QStringList>("serials"); // receivers, in plug order
        QTest::addColumn<QStringList>("folders"); // the folder each keyboard works in
        QTest::addColumn<QList<int>>("profiles"); // the profile each works on
        QTest::addColumn<bool>("newFolderThere"); // "RX_2D01" there beforehand, on profile 1 without remaps
        QTest::newRow("a short serial with punctuation")
            << QStringList { "RX-01" } << QStringList { "RX_2D01" } << QList<int> { 3 } << false;
        QTest::newRow("a second receiver whose earlier name collided keeps its own")
            << QStringList { "RX-01", "RX2D01" } << QStringList { "RX_2D01", "RX2D01" } << QList<int> { 3, 3 } << false;
        QTest::newRow("a second receiver whose earlier name collided, plugged first, keeps its own")
            << QStringList { "RX2D01", "RX-01" } << QStringList { "RX2D01", "RX_2D01" } << QList<int> { 3, 3 } << false;
        QTest::newRow("a folder under the new name already")
            << QStringList { "RX-01" } << QStringList { "RX_2D01" } << QList<int> { 1 } << true;
    }
    void earlierFolderOfAShortSerial()
    {
        QFETCH(QStringList, serials);
        QFETCH(QStringList, folders);
        QFETCH(QList<int>, profiles);
        QFETCH(bool, newFolderThere);
        const QDir models = keyboardFolders();
        const QString earlierFile = models.filePath("RX2D01/tavrinProFile.xml");
        {
            xmlInterface xml;
            QVERIFY(QDir().mkpath(QFileInfo(earlierFile).path()));
            QVERIFY(LinkTestSupport::createProfileFile(xml, earlierFile, 3, 0));
            LinkTestSupport::setKeyItem(xml, earlierFile, 3, 4, 0, "5");
            QVERIFY(xml.setProfileIndex(earlierFile.toStdString(), 3));
            if (newFolderThere) {
                const QString file = models.filePath("RX_2D01/tavrinProFile.xml");
                QVERIFY(QDir().mkpath(QFileInfo(file).path()));
                QVERIFY(LinkTestSupport::createProfileFile(xml, file, 1, 0));
            }
        }
        QList<int> receivers;
        for (const QString &serial : qAsConst(serials))
            receivers << hidsim::plug(receiverSpec(serial, true));

        Enumeration enumeration;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(enumeration.list(10));
        for (int i = 0; i < receivers.size(); ++i) {
            DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(receivers.at(i)));
            QVERIFY(link);
            QVERIFY(flushed(link, receivers.at(i)));
            QCOMPARE(linkFile(link), models.filePath(folders.at(i) + "/tavrinProFile.xml"));
            QCOMPARE(link->m_currentProfileIndex, profiles.at(i));
            QCOMPARE(keyAComesOutAs(receivers.at(i)), profiles.at(i) == 3 ? KeyB : KeyA);
            QCOMPARE(LinkTestSupport::writtenCount(receivers.at(i), 0x16), 0);
        }
        QStringList expected = folders;
        expected << "RX2D01";
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(folderNames(models), expected);
        QCOMPARE(fixture.xml->getProfileIndex(earlierFile.toStdString()), 3);
    }

    // A keyboard whose serial number answer comes only after the page has
    // stopped waiting for it plays the remap of its own file (A to B, on its
    // current profile 2) once the answer comes, without a click on its row.
    // When the page shows it, the page then loads it as a click would: its
    // file, profile name and profiles are on the page, and a remap made on
    // the page goes into its file. A page that shows another device stays
    // as it is.
    void lateSerialNumberBringsTheProfile_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("the device shown") << "shown";
        QTest::newRow("the device shown by a click on its row") << "clicked";
        QTest::newRow("the device shown, then another one before the answer") << "moved";
        QTest::newRow("a device in the background") << "background";
        QTest::newRow("a device plugged in the background") << "plugged";
    }
    void lateSerialNumberBringsTheProfile()
    {
        QFETCH(QString, place);
        // The page shows the late keyboard first, or when its answer comes.
        const bool shownFirst = place == "shown" || place == "moved";
        const bool shownAtAnswer = place == "shown" || place == "clicked";
        // The page opens the first device of its list, listed by path.
        hidsim::DeviceSpec lateSpec = hidsim::model("KBD100RGB");
        lateSpec.configPath = shownFirst ? "/dev/hidraw-1" : "/dev/hidraw-2";
        // Its 0x15 answer is held back until the test sends it.
        lateSpec.handlers[0x15] = [](hidsim::SimDevice &, const hidsim::Report &) {};
        // The other keyboard: shown from the start, or the one the page moves to.
        hidsim::DeviceSpec otherSpec = hidsim::model("KBD101RGB");
        otherSpec.configPath = shownFirst ? "/dev/hidraw-2" : "/dev/hidraw-1";
        const int other = place == "shown" ? 0 : hidsim::plug(otherSpec);
        const int late = place == "plugged" ? 0 : hidsim::plug(lateSpec);
        const QString file = DDataManager::instance()->m_userConfigPath + "/KBD100RGB/"
            + QString::fromStdString(lateSpec.serial) + "/tavrinProFile.xml";
        {
            xmlInterface xml;
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            QVERIFY(LinkTestSupport::createProfileFile(xml, file, 2, 0));
            LinkTestSupport::setKeyItem(xml, file, 2, 4, 0, "5");
            QVERIFY(xml.setProfileIndex(file.toStdString(), 2));
        }

        Enumeration enumeration;
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.m_linkReadyTimeoutMs = 50;
        page.updateHidDeviceList(enumeration.list(10));
        int lateId = late;
        if (place == "plugged") {
            lateId = hidsim::plug(lateSpec);
            QVERIFY(!page.updateHidDeviceList(enumeration.list(11)));
            page.hidDeviceConnectChanged(true, "hidPath");
        }
        DDeviceKeyboardLink *link = page.m_deviceLinkMap.value(pathOf(lateId));
        QVERIFY(link);
        QVERIFY(link->m_strSN.isEmpty());
        QVERIFY(linkFile(link).isEmpty());
        QCOMPARE(page.m_currentLink == link, shownFirst);
        // Without its serial number the page has no file for it. The other
        // keyboard's may come after the page's short wait too, on a busy
        // machine: its file is on the page once it has come.
        if (shownFirst)
            QVERIFY(QByteArray(page.m_profileFilePath).isEmpty());
        else
            QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(other), 30000);
        QList<profileListItem *> otherRows;
        if (place == "clicked") {
            emit page.m_deviceItemMap.value(pathOf(lateId))->sigDeviceItemPressed();
            QCOMPARE(page.m_currentLink, link);
            QVERIFY(QByteArray(page.m_profileFilePath).isEmpty());
        }
        if (place == "moved") {
            emit page.m_deviceItemMap.value(pathOf(other))->sigDeviceItemPressed();
            QCOMPARE(page.m_currentLink, page.m_deviceLinkMap.value(pathOf(other)));
            QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), profilePathOf(other), 30000);
            QCOMPARE(listedProfiles(page), QStringList { "1" });
            otherRows = page.m_profileItemList;
        }
        DDeviceKeyboardLink *current = page.m_currentLink;
        MainHidInterFace *currentInterface = page.m_currentInterface;
        const QString currentFile = QString::fromLocal8Bit(page.m_profileFilePath);
        const int shownDeviceChanges = page.m_shownDeviceChanges;

        const std::string serial = lateSpec.serial;
        hidsim::injectBytes(lateId, LinkTestSupport::report(0x15, { serial.begin(), serial.end() }));
        QTRY_COMPARE_WITH_TIMEOUT(link->m_strSN, QString::fromStdString(serial), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(linkFile(link), file, 30000);
        QVERIFY(flushed(link, lateId));
        QCOMPARE(keyAComesOutAs(lateId), KeyB);
        QCOMPARE(page.m_currentLink, current);
        QCOMPARE(LinkTestSupport::writtenCount(lateId, 0x16), 0);
        if (other)
            QCOMPARE(keyAComesOutAs(other), KeyA);

        if (!shownAtAnswer) {
            QCOMPARE(page.m_currentInterface, currentInterface);
            QCOMPARE(QString::fromLocal8Bit(page.m_profileFilePath), currentFile);
            QCOMPARE(page.m_shownDeviceChanges, shownDeviceChanges);
            QCOMPARE(page.m_profileItemList, otherRows);
            QCOMPARE(page.ui->frame_Custom->isHidden(), otherRows.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromLocal8Bit(page.m_profileFilePath), file, 30000);
        QCOMPARE(page.m_currentInterface, link->m_hidInterface);
        QCOMPARE(page.ui->label_currentProfileName->text(), QString("Profile 2"));
        // D remapped to C on the page.
        page.onKeyboardClicked(7, "D");
        page.onCurIndexChanged_Key(2);
        page.m_changeKeyPage->setCapturedKey(6);
        page.m_changeKeyPage->on_pushButton_OK_clicked();
        customKeyInfo remap {};
        QVERIFY(fixture.xml->readKeyItem(file.toStdString(), "2", "7", remap));
        QCOMPARE(QByteArray(remap.Value), QByteArray("6"));
        QCOMPARE(listedProfiles(page), QStringList({ "1", "2" }));
        QCOMPARE(keyAComesOutAs(lateId), KeyB);
    }
};

QTEST_MAIN(tst_DeviceReceivers)
#include "tst_devicereceivers.moc"
