// The reports a mouse receives from the device page (DPI table, light of an
// area, polling rate, button functions with acknowledged macro packets,
// profile reset), checked byte for byte on the simulated mouse.
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DMousePerformanceView.h"
#include "DmouseConfigView.h"
#include "DDpiConfigListItem.h"
#include "DevicePageTestSupport.h"
#include "ProfileInfo.h"
#include "SVColorArea.h"
#include "dpiInfoData.h"
#include "hidsim.h"
#include "macroEventInfo.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>

using namespace DevicePageTestSupport;

namespace {

using Bytes = QList<int>;

// A store that refuses every save: writes past a few bytes fail, as on a full disk.
class RefusedWrites
{
public:
    // Lowers only the soft per-process file size limit, so nothing larger than 16 bytes can be
    // written while the hard limit stays as it was. The old limit and the old SIGXFSZ handler are
    // kept so the destructor can put both back.
    RefusedWrites()
    {
        // The current limits are read first so the destructor restores exactly what was in force
        // before, hard limit included.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // A write past the limit raises SIGXFSZ, and its default action ends the process. Ignoring
        // it makes the write fail with an error instead, which is the full-disk case the tests
        // need.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Sixteen bytes is smaller than any profile file, so every save in the object's lifetime
        // is cut short and fails.
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~RefusedWrites()
    {
        // The limit comes back before the signal handler does, so no write between the two can go
        // over the limit while SIGXFSZ has its old action again.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Holds both the soft and the hard limit as they were at construction.
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// Copies count bytes starting at index from into a list that QCOMPARE can print. The caller must
// keep from + count within the report. For example, bytesOf(r, 7, 6) gives bytes 7 to 12, the
// first six-byte level entry of a DPI table.
Bytes bytesOf(const hidsim::WrittenReport &report, int from, int count)
{
    Bytes out;
    for (int i = from; i < from + count; ++i)
        out << report.bytes[size_t(i)];
    return out;
}

} // namespace

// The cases share one page and one simulated mouse. Before each case, init puts the profile file
// back and clears what was written, so each case sees only the reports its own calls produce.
class tst_MouseReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<Page> m_fixture;
    // Handle of the simulated mouse returned by hidsim::plug, used for every fault, injection and
    // written-report query.
    int m_mouse = 0;
    // Path of the mouse's profile file, as the page reports it once the profile has loaded.
    std::string m_profile;

    // Page is owned by m_fixture. Use these accessors only between initTestCase and
    // cleanupTestCase.
    DDevicePage &page() { return *m_fixture->page; }
    xmlInterface &xml() { return *m_fixture->xml; }

    // Polls the reports written to the mouse with the given command every 5 ms, for up to 30
    // seconds, and stops as soon as there are at least count. On timeout it returns whatever it
    // has, possibly fewer, so callers compare the size instead of assuming it.
    std::vector<hidsim::WrittenReport> waitFor(uint8_t command, size_t count)
    {
        std::vector<hidsim::WrittenReport> reports;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            reports = hidsim::written(m_mouse, command);
            if (reports.size() >= count)
                break;
            // qWait keeps the event loop running, so the page's queued sends and the link's writes
            // go ahead while the test waits.
            QTest::qWait(5);
        }
        return reports;
    }

    // Replaces the key item for keyCode in profile 1. Removing it first means a second call for
    // the same key overwrites the item instead of adding a duplicate. mode and repeat default to
    // "0" for the plain functions.
    void addKey(const char *keyCode, const char *operateType, const char *value, const char *mode = "0",
        const char *repeat = "0")
    {
        xml().removeKeyItem(m_profile, "1", keyCode);
        QVERIFY(xml().addKeyItem(m_profile, "1", keyCode, "", operateType, repeat, mode, value));
    }

    // The profile file's bytes exactly as the first load left them. init writes them back before
    // every case.
    QByteArray m_freshProfile;
    // The page's own limits for the mouse's answers to button reports.
    int m_ackTimeoutMs = 0;
    // The page's answer limits as first loaded. They are saved because init raises both to 30
    // seconds for every case.
    int m_resultTimeoutMs = 0;

    // A mouse that never answers: the page waits its own limits for the
    // answers, as it does for a user.
    void useThePagesAnswerLimits()
    {
        // Brings back the limits saved in initTestCase, undoing the 30 seconds that init set.
        page().m_mouseAckTimeoutMs = m_ackTimeoutMs;
        page().m_mouseResultTimeoutMs = m_resultTimeoutMs;
    }

    // Every report sent to the mouse so far has been written to it.
    bool sentSoFar() { return flushed(page().m_currentLink, m_mouse); }

    // The same, and the page has taken the mouse's answers to them: a button
    // answer the mouse sends after them (which no button report waits for
    // now) has reached the page.
    bool answersTaken()
    {
        // Injecting a marker before the earlier writes are flushed could let it overtake them, so
        // the flush is checked first.
        if (!sentSoFar())
            return false;
        bool marked = false;
        // The lambda captures the local marked by reference. It is disconnected before returning
        // so it can never fire after this frame is gone.
        const QMetaObject::Connection connection = connect(
            page().m_currentLink, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, [&marked] { marked = true; });
        // The marker is an unsolicited 0x47 answer. It reaches the page after every answer already
        // queued, so seeing it means those were taken.
        hidsim::injectInput(m_mouse, hidsim::makeReport(0x47));
        const bool taken = QTest::qWaitFor([&marked] { return marked; }, 20000);
        disconnect(connection);
        return taken;
    }

private slots:
    // One mouse is loaded for the whole test; each case starts from its fresh profile file.
    void initTestCase()
    {
        // Models are installed before the mouse is plugged, because hidsim::model looks the model
        // up by its name.
        installDeviceModels();
        hidsim::reset();
        // Removing the macro file keeps any macro file from an earlier run out of the macro cases.
        QFile::remove(DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml");
        m_mouse = hidsim::plug(hidsim::model("MSD001"));
        m_fixture = std::make_unique<Page>();
        // The load waits for the mouse's first answers as long as a busy
        // machine may take, not the short while the program gives a device.
        page().m_linkReadyTimeoutMs = 20000;
        // Read after the Page is built but before init first runs, so these are the page's own
        // limits and not the 30 seconds set for each case.
        m_ackTimeoutMs = page().m_mouseAckTimeoutMs;
        m_resultTimeoutMs = page().m_mouseResultTimeoutMs;
        page().updateHidDeviceList(records({ m_mouse }));
        page().hidDeviceConnectChanged(true, "hidPath");
        // The profile load answers asynchronously, so the test waits on the page's loaded flag
        // with the same 30-second allowance.
        QTRY_VERIFY_WITH_TIMEOUT(page().m_isMouseProfileLoaded, 30000);
        m_profile = profilePathOf(m_mouse).toStdString();
        // The load itself sends a DPI table. Waiting for it makes sure the load's traffic is done
        // before the fresh profile is captured.
        QVERIFY(!waitFor(0x41, 1).empty());
        QFile file(QString::fromStdString(m_profile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Captured after the load has written the profile, so init restores the loaded state and
        // not the state from before the load.
        m_freshProfile = file.readAll();
    }

    // Runs before every data row as well as every case. Truncate plus write restores the profile
    // byte for byte, even if a case made the file shorter.
    void init()
    {
        QFile file(QString::fromStdString(m_profile));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(m_freshProfile);
        file.close();
        // A default Faults object undoes any never-answer setting a previous case left on the
        // mouse.
        hidsim::setFaults(m_mouse, hidsim::Faults());
        // What the last case sent is written and answered before this one counts.
        QVERIFY(answersTaken());
        // The flags a case may have changed are set back to the loaded state. m_mouse0x47Ack =
        // true lets the next button report go without waiting for an earlier answer.
        page().m_currentLink->m_sniperHeld = false;
        page().m_scrollLinked = false;
        page().m_logoLinked = false;
        page().m_isMouseProfileLoaded = true;
        page().m_mouse0x47Ack = true;
        // A mouse that answers is waited for as long as a busy machine may
        // take: each macro packet goes only once the one before was answered.
        page().m_mouseAckTimeoutMs = 30000;
        page().m_mouseResultTimeoutMs = 30000;
        // Cleared last, after answersTaken, so neither the previous case's reports nor the marker
        // are counted in this case.
        hidsim::clearWritten(m_mouse);
    }

    // Destroys the page and its xmlInterface while the test application still exists.
    void cleanupTestCase() { m_fixture.reset(); }

    void dpiTable_data()
    {
        QTest::addColumn<bool>("sniper");
        QTest::addColumn<int>("activeByte");
        QTest::newRow("sniper released") << false << 2;
        QTest::newRow("sniper held") << true << 5;
    }
    // The sniper state changes only byte 6 of the table: 2 when released and 5 when held. Byte 43
    // follows the six six-byte level entries that start at byte 7, so bytes 37 to 42 are the sixth
    // level.
    void dpiTable()
    {
        QFETCH(bool, sniper);
        QFETCH(int, activeByte);
        page().onMouseActivatesSniperKey(sniper);
        const auto reports = waitFor(0x41, 1);
        QCOMPARE(reports.size(), size_t(1));
        const auto &r = reports.front();
        QCOMPARE(bytesOf(r, 0, 7), (Bytes { 1, 0x41, 0, 0, 0, 0x26, activeByte }));
        QCOMPARE(bytesOf(r, 7, 6), (Bytes { 1, 18, 18, 255, 0, 0 }));
        QCOMPARE(bytesOf(r, 37, 6), (Bytes { 1, 13, 13, 128, 0, 255 }));
        QCOMPARE(int(r.bytes[43]), 1);
    }

    void dpiCodes_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("code");
        QTest::newRow("200") << 200 << 4;
        QTest::newRow("1700") << 1700 << 39;
        QTest::newRow("5000") << 5000 << 115;
        QTest::newRow("off the table, nearest") << 5400 << 115;
        QTest::newRow("between two steps") << 1660 << 39;
    }
    // Writes one level with both DPI values set to dpi, then asks the page to send the table.
    // Level 1's entry, bytes 7 to 12, must carry the code twice, followed by the three colour
    // bytes 1, 2, 3 taken unchanged from dpiInfoData.
    void dpiCodes()
    {
        QFETCH(int, dpi);
        QFETCH(int, code);
        // The last three fields are the colour, which appears unchanged as bytes 10 to 12 of the
        // report.
        dpiInfoData level { 1, 1, 0, dpi, dpi, 1, 2, 3 };
        QVERIFY(xml().updateDpiItem(m_profile, "1", 1, level));
        page().onMouseDpiInfoSet();
        const auto reports = waitFor(0x41, 1);
        QCOMPARE(reports.size(), size_t(1));
        QCOMPARE(bytesOf(reports.front(), 7, 6), (Bytes { 1, code, code, 1, 2, 3 }));
        // The simulated mouse keeps the table it was sent.
        QCOMPARE(int(hidsim::spec(m_mouse).data.at("mouseDpi").at(2)), code);
    }

    // The DPI table sent on letting go of the value ring carries the colour shown.
    void dpiColourPickedOnTheRingIsSent()
    {
        DmouseConfigView *view = page().m_mouseConfigView;
        // Loads the profile's levels so m_currentItem points at the selected level, whose index
        // locates its entry in the table.
        view->loadProfileData();
        QVERIFY(view->m_currentItem);
        const int level = view->m_currentItem->m_index;
        view->onColorItemSelcSignal(QColor(0, 0, 200));
        QVERIFY(!waitFor(0x41, 1).empty());
        // Clears the table from the first pick so that only reports from the ring gesture are
        // looked for afterwards.
        hidsim::clearWritten(m_mouse);
        view->onSVColorAreaMouseIsPress(true);
        view->onMoveingStatus(50, 0);
        view->onSVColorAreaMouseIsPress(false);
        // A report of the earlier pick may still be on its way: the last one counts.
        const int at = 7 + 6 * (level - 1);
        const auto lastColour = [this, at] {
            const auto reports = hidsim::written(m_mouse, 0x41);
            return reports.empty() ? Bytes() : bytesOf(reports.back(), at + 3, 3);
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastColour(), (Bytes { 0, 0, 127 }), 30000);
        std::list<dpiInfoData> levels;
        xml().readDpiItems(m_profile, "1", levels);
        // Only the selected level's stored blue is checked. The other levels are not touched by
        // the gesture.
        for (const dpiInfoData &l : levels)
            if (l.index == level)
                QCOMPARE(l.dpiColorB, 127);
    }

    // Once the value ring has been turned and let go, whatever repaints the
    // wheel again saves nothing and sends no DPI table.
    void dpiWheelRepaintWritesAndSendsNothing_data()
    {
        QTest::addColumn<bool>("hideAndShow"); // else the wheel alone repaints
        QTest::newRow("wheel repainted") << false;
        QTest::newRow("page hidden and shown") << true;
    }
    // Captures the save count and clears the written reports after the gesture settles, so any
    // later save or table comes from the repaint alone.
    void dpiWheelRepaintWritesAndSendsNothing()
    {
        QFETCH(bool, hideAndShow);
        DmouseConfigView *view = page().m_mouseConfigView;
        view->loadProfileData();
        QVERIFY(view->m_currentItem);
        // Clicking opens the DPI configuration panel and showing the page makes the wheel visible,
        // so repaint really paints it.
        page().ui->pushButton_MouseDpiConfig->click();
        page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&page()));
        SVColorArea *wheel = view->m_svColorArea;
        QVERIFY(wheel->isVisible());
        view->onColorItemSelcSignal(QColor(0, 0, 200));
        // Half way round the ring: 200 becomes 127.
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QCOMPARE(view->m_currentItem->m_dpiInfo.dpiColorB, 127);
        // The gesture's own table must be written before clearing, or it would be counted as the
        // repaint's.
        QVERIFY(flushed(page().m_currentLink, m_mouse));
        hidsim::clearWritten(m_mouse);
        const int saves = xmlInterface::saveCount(m_profile);

        if (hideAndShow) {
            page().hide();
            page().show();
            QVERIFY(QTest::qWaitForWindowExposed(&page()));
        }
        wheel->repaint();
        // Processes the paint and any queued sends before checking that nothing was saved or sent.
        QCoreApplication::processEvents();
        QVERIFY(flushed(page().m_currentLink, m_mouse));
        QCOMPARE(int(hidsim::written(m_mouse, 0x41).size()), 0);
        QCOMPARE(xmlInterface::saveCount(m_profile), saves);
        QCOMPARE(view->m_currentItem->m_dpiInfo.dpiColorB, 127);
        page().hide();
    }

    void pollingRate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("interval");
        QTest::newRow("125 Hz") << 0 << 8;
        QTest::newRow("1000 Hz") << 3 << 1;
        QTest::newRow("out of range") << 7 << 0;
    }
    // Index 0 gives interval 8 and index 3 gives interval 1. Index 7 is outside the rates and
    // still sends a report, with interval 0, while the index itself is stored as feature 0.
    void pollingRate()
    {
        QFETCH(int, index);
        QFETCH(int, interval);
        page().onCurIndexChanged_MouseRateNumIndex(index);
        const auto reports = waitFor(0x46, 1);
        QCOMPARE(reports.size(), size_t(1));
        QCOMPARE(bytesOf(reports.front(), 0, 7), (Bytes { 1, 0x46, 0, 0, 0, 1, interval }));
        QCOMPARE(xml().getFeature(m_profile, "1", 0), index);
    }

    void applyingAProfileSendsRateOnceOrTwice_data()
    {
        QTest::addColumn<int>("sliderAt");
        QTest::addColumn<size_t>("rateReports");
        QTest::newRow("slider elsewhere") << 0 << size_t(2);
        QTest::newRow("slider already there") << 2 << size_t(1);
    }
    // The rate reports counted depend only on where the slider stood before the profile was
    // applied: two when it moves, one when it is already at the profile's rate.
    void applyingAProfileSendsRateOnceOrTwice()
    {
        QFETCH(int, sliderAt);
        QFETCH(size_t, rateReports);
        {
            // The blocker keeps moving the slider from sending its own rate report. It ends with
            // the inner scope, before the reports are cleared.
            const QSignalBlocker block(page().m_mousePerformanceView);
            page().m_mousePerformanceView->setRateIndex(sliderAt);
        }
        hidsim::clearWritten(m_mouse);
        page().applyMouseProfile(1);
        // Applying a profile ends with three light reports, so waiting for them waits for all its
        // traffic.
        const auto lights = waitFor(0x42, 3);
        QCOMPARE(lights.size(), size_t(3));
        QCOMPARE(hidsim::written(m_mouse, 0x46).size(), rateReports);
        // The DPI table leaves before the rate, the rate before the lights.
        const auto all = hidsim::written(m_mouse);
        std::vector<int> order;
        // Only the three commands whose order matters are kept. Their order in the written list is
        // the order in which the mouse received them.
        for (const auto &r : all)
            if (r.bytes[1] == 0x41 || r.bytes[1] == 0x46 || r.bytes[1] == 0x42)
                order.push_back(r.bytes[1]);
        QCOMPARE(order.front(), 0x41);
        QCOMPARE(order.back(), 0x42);
    }

    // Three light reports are sent: one for area 0 from the colour tool, then area 1 while linked,
    // then area 1 unlinked. Bytes 6 to 17 carry the ring's settings in field order.
    void lightReports()
    {
        colorInfoData ring {};
        ring.ledType = 2;
        ring.ledBrightness = 3;
        ring.ledSpeed = 3;
        ring.ledModeR = 255;
        ring.ledDirection = 1;
        ring.ledModeType = 1;
        ring.ledOpenOrClose = 1;
        page().m_colorWheelTool->m_colorInfoData = ring;
        page().onSendSetMouseColorData(0);
        // The link flag is read at the time of the call, so setting it just before and clearing it
        // after gives one linked and one unlinked report.
        page().m_scrollLinked = true;
        page().setMouseLightConfigLinkChanged(1, ring);
        page().m_scrollLinked = false;
        page().setMouseLightConfigLinkChanged(1, ring);
        const auto reports = waitFor(0x42, 3);
        QCOMPARE(reports.size(), size_t(3));
        QCOMPARE(
            bytesOf(reports[0], 0, 20), (Bytes { 1, 0x42, 0, 0, 0, 0x0E, 2, 3, 3, 255, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0 }));
        QCOMPARE(
            bytesOf(reports[1], 0, 20), (Bytes { 1, 0x42, 1, 0, 0, 0x0E, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0 }));
        // Byte 18 is 0 in the linked area report and 1 once the area is no longer linked.
        QCOMPARE(int(reports[2].bytes[18]), 1);
    }

    void linkingAfterLoadSendsTheArea()
    {
        // Turning the scroll link on and then off sends area 1 twice, with byte 18 going from 0 to
        // 1, the same marking as in lightReports.
        page().onScrollLinkStatus(1);
        page().onScrollLinkStatus(0);
        const auto reports = waitFor(0x42, 2);
        QCOMPARE(reports.size(), size_t(2));
        QCOMPARE(int(reports[0].bytes[2]), 1);
        QCOMPARE(int(reports[0].bytes[18]), 0);
        QCOMPARE(int(reports[1].bytes[18]), 1);
        // Before the mouse has loaded nothing is sent.
        page().m_isMouseProfileLoaded = false;
        hidsim::clearWritten(m_mouse);
        page().onLogoLinkStatus(1);
        // The flush check comes before the empty check, so an unsent report cannot be mistaken for
        // none.
        QVERIFY(sentSoFar());
        QVERIFY(hidsim::written(m_mouse, 0x42).empty());
    }

    void buttonFunctions_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QByteArray>("operateType");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<Bytes>("expected"); // bytes 2 to 16
        QTest::newRow("key A on Right Click")
            << 4 << QByteArray("0") << QByteArray("4") << Bytes { 1, 0, 0, 0x3A, 3, 2, 0, 0, 0, 0, 0, 0, 4, 0, 0 };
        QTest::newRow("ctrl+shift+A on Dpi Loop") << 1 << QByteArray("2") << QByteArray("3,4")
                                                  << Bytes { 4, 0, 0, 0x3A, 4, 3, 0, 0, 0, 0, 0, 0, 224, 225, 4 };
        QTest::newRow("three modifiers keep two") << 1 << QByteArray("2") << QByteArray("7,4")
                                                  << Bytes { 4, 0, 0, 0x3A, 4, 3, 0, 0, 0, 0, 0, 0, 224, 226, 4 };
        QTest::newRow("no modifier") << 1 << QByteArray("2") << QByteArray("0,4")
                                     << Bytes { 4, 0, 0, 0x3A, 4, 2, 0, 0, 0, 0, 0, 0, 0, 4, 0 };
        QTest::newRow("multimedia Browser")
            << 5 << QByteArray("3") << QByteArray("11") << Bytes { 0, 0, 0, 0x3A, 3, 3, 0, 0, 0, 0, 0, 0, 35, 0, 0 };
        QTest::newRow("scroll down on Forward_L")
            << 2 << QByteArray("4") << QByteArray("4") << Bytes { 2, 0, 0, 0x3A, 3, 1, 0, 0, 0, 0, 0, 0, 255, 0, 0 };
        QTest::newRow("sniper key") << 2 << QByteArray("4") << QByteArray("7")
                                    << Bytes { 2, 0, 0, 0x3A, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        QTest::newRow("disable on Backward_L")
            << 3 << QByteArray("5") << QByteArray("0") << Bytes { 3, 0, 0, 0x3A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    }
    // Maps the button to its key value, stores a function for it, selects the button and acts on
    // the save. The single 0x47 report must carry the expected bytes 2 to 16.
    void buttonFunctions()
    {
        QFETCH(int, button);
        QFETCH(QByteArray, operateType);
        QFETCH(QByteArray, value);
        QFETCH(Bytes, expected);
        const int keyValue = DDevicePage::mouseButtonKeyValue(button);
        addKey(QByteArray::number(keyValue).constData(), operateType.constData(), value.constData());
        page().onMouseButtonClicked(button);
        // Selecting the button must choose the key the item was written under, or the save would
        // send another key's function.
        QCOMPARE(page().m_selectedKeyDec, keyValue);
        page().onCustomKeyInfoSaveSuccessful();
        QCOMPARE(lastNotice(page()), QString("Operate successful"));
        const auto reports = waitFor(0x47, 1);
        QCOMPARE(reports.size(), size_t(1));
        QCOMPARE(bytesOf(reports.front(), 2, 15), expected);
    }

    // "Operate successful" only once the mouse answered the button report.
    void buttonResultFollowsTheAnswer_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("notice");
        QTest::newRow("answered") << true << "Operate successful";
        QTest::newRow("never answered") << false << "Operate failed";
    }
    // With no answer, the page's own limits apply. The report is still written once either way,
    // and only the notice differs.
    void buttonResultFollowsTheAnswer()
    {
        QFETCH(bool, answers);
        QFETCH(QString, notice);
        if (!answers) {
            hidsim::Faults faults;
            // A reply delay of -1 makes the simulated mouse never answer command 0x47.
            faults.replyDelayMs[0x47] = -1;
            hidsim::setFaults(m_mouse, faults);
            useThePagesAnswerLimits();
        }
        addKey("2", "0", "4");
        page().onMouseButtonClicked(4);
        // Clears the previous notice, so lastNotice reflects only this save.
        page().m_notice->showText(QString(), QPoint());
        page().onCustomKeyInfoSaveSuccessful();
        QCOMPARE(lastNotice(page()), notice);
        QCOMPARE(waitFor(0x47, 1).size(), size_t(1));
    }

    // Function types 6 to 9 are reported as successful and yet write no 0x47 report for the
    // button.
    void functionsAMouseDoesNotTake()
    {
        for (const char *type : { "6", "7", "8", "9" }) {
            addKey("4", type, "1");
            page().onMouseButtonClicked(5);
            page().onCustomKeyInfoSaveSuccessful();
            QCOMPARE(lastNotice(page()), QString("Operate successful"));
        }
        QVERIFY(sentSoFar());
        QVERIFY(hidsim::written(m_mouse, 0x47).empty());
    }

    void macroPackets_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("empty") << 0 << QList<int> { 0 } << QList<int> { 8 };
        QTest::newRow("12 events") << 12 << QList<int> { 0 } << QList<int> { 56 };
        QTest::newRow("13 events") << 13 << QList<int> { 0, 56 } << QList<int> { 56, 4 };
        QTest::newRow("50 events") << 50 << QList<int> { 0, 56, 104, 152 } << QList<int> { 56, 48, 48, 56 };
    }
    // Stores a macro of the given length under id 3 and binds it to button 1. The page sends
    // packets of at most 56 bytes and then one end packet, so offsets.size() + 1 reports are
    // expected.
    void macroPackets()
    {
        QFETCH(int, events);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, lengths);
        const std::string macroFile = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toStdString();
        QVERIFY(xml().createXmlFile(macroFile));
        QVERIFY(xml().addMacro(macroFile, "3", "m"));
        std::list<macroEventInfo> list;
        for (int i = 0; i < events; ++i)
            list.push_back(i % 2 ? macroEvent("mouse", "514", "up", "20") : macroEvent("key", "4", "down", "300"));
        // An empty macro is not added as items. The stream is then just the 8-byte header, which
        // still goes out as one packet.
        if (!list.empty())
            QVERIFY(xml().addMacroItems(macroFile, list, "3"));
        // Binds key 32 as operate type 1 with mode "2" and repeat "5". The repeat 5 shows up as
        // byte 6 of the end packet and as header bytes 0 and 5.
        addKey("32", "1", "3", "2", "5");
        page().onMouseButtonClicked(1);
        page().onCustomKeyInfoSaveSuccessful();
        const auto reports = waitFor(0x47, size_t(offsets.size() + 1));
        QCOMPARE(reports.size(), size_t(offsets.size() + 1));
        QByteArray stream;
        for (int i = 0; i < offsets.size(); ++i) {
            // Each data packet names slot 4 in byte 2 and gives its offset in byte 4 and its
            // length in byte 5. For 13 events the stream is 8 + 4 × 13 = 60 bytes, which goes as
            // 56 at offset 0 and then 4 at offset 56.
            QCOMPARE(int(reports[size_t(i)].bytes[2]), 4);
            QCOMPARE(int(reports[size_t(i)].bytes[4]), offsets.at(i));
            QCOMPARE(int(reports[size_t(i)].bytes[5]), lengths.at(i));
        }
        QCOMPARE(bytesOf(reports.back(), 0, 7), (Bytes { 1, 0x47, 4, 0xFF, 0xFF, 0x3A, 5 }));
        // The mouse gathered the whole stream: header, then four bytes per event.
        const std::vector<uint8_t> got = hidsim::spec(m_mouse).data.at("mouseMacro4");
        // The header takes 8 bytes and each event 4. For example, 50 events make 208 bytes, split
        // as 56 + 48 + 48 + 56.
        QCOMPARE(int(got.size()), 8 + 4 * events);
        // got[3] is the low byte of the event bytes' length: 4 × 50 = 200 fits in one byte, and
        // larger lengths are masked.
        QCOMPARE((Bytes { got[0], got[1], got[3], got[5] }), (Bytes { 5, 1, (4 * events) & 0xFF, 5 }));
        if (events >= 2) {
            // The last two bytes are the delay, high byte first: 1 × 256 + 44 = 300 for the key
            // event and 0 × 256 + 20 = 20 for the mouse event.
            QCOMPARE((Bytes { got[8], got[9], got[10], got[11] }), (Bytes { 4, 0x10, 1, 44 }));
            QCOMPARE((Bytes { got[12], got[13], got[14], got[15] }), (Bytes { 1, 1, 0, 20 }));
        }
        // The simulated mouse marks slot 4 done only after taking the end packet.
        QVERIFY(hidsim::spec(m_mouse).data.count("mouseMacroDone4"));
        QCOMPARE(lastNotice(page()), QString("Operate successful"));
    }

    // Thirteen events make a 60-byte stream: two data packets and an end packet. None of them is
    // answered, so the timing shows which limit each wait used.
    void macroToAMouseThatDoesNotAnswer()
    {
        hidsim::Faults faults;
        faults.replyDelayMs[0x47] = -1;
        hidsim::setFaults(m_mouse, faults);
        // The page's limit for one packet's answer, and one for the whole
        // macro's answers far longer, so that the two waits are told apart
        // whatever the machine's pace.
        const int ackMs = m_ackTimeoutMs;
        const int resultMs = 3000;
        // The check needs the ack limit well under the result limit, so that the bounds below
        // cannot overlap. For example, ackMs = 500 allows between 4000 and 7000 ms.
        QVERIFY(ackMs > 0 && ackMs < resultMs / 4);
        page().m_mouseAckTimeoutMs = ackMs;
        page().m_mouseResultTimeoutMs = resultMs;
        const std::string macroFile = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toStdString();
        QVERIFY(xml().createXmlFile(macroFile));
        QVERIFY(xml().addMacro(macroFile, "1", "m"));
        std::list<macroEventInfo> list(13, macroEvent("key", "5", "down", "1"));
        QVERIFY(xml().addMacroItems(macroFile, list, "1"));
        addKey("4", "1", "1", "1", "1");
        page().onMouseButtonClicked(5);
        QElapsedTimer timer;
        timer.start();
        page().onCustomKeyInfoSaveSuccessful();
        // The first packet leaves at once; the second and the end packet each
        // wait out the answer, and then the answers of all three are waited
        // for: that long, and no wait longer than its limit. A busy machine
        // adds far less than another whole result wait.
        const qint64 spent = timer.elapsed();
        // The lower bound is two ack waits, before the second packet and before the end packet,
        // plus one full result wait.
        QVERIFY2(spent >= 2 * ackMs + resultMs, qPrintable(QString("%1 ms").arg(spent)));
        QVERIFY2(spent < 2 * ackMs + 2 * resultMs, qPrintable(QString("%1 ms").arg(spent)));
        const std::vector<hidsim::WrittenReport> packets = waitFor(0x47, 3);
        QCOMPARE(packets.size(), size_t(3));
        // Each packet's wait ends at the packet's limit, not the macro's: the
        // mouse got the packets at that pace (by the times it took them in).
        for (size_t i = 1; i < packets.size(); ++i) {
            // The write timestamps are in nanoseconds. A gap of half the result limit or more
            // would mean a packet waited on the macro's limit instead of its own.
            const int64_t gapMs = (packets[i].timeNs - packets[i - 1].timeNs) / 1000000;
            QVERIFY2(gapMs < resultMs / 2, qPrintable(QString("packet %1 came %2 ms after the one before").arg(i).arg(gapMs)));
        }
        QCOMPARE(lastNotice(page()), QString("Operate failed"));
    }

    // Fifty-one events are one more than the 50 that macroPackets sends, and a macro this long
    // writes no packet at all.
    void tooLongAMacroIsNotSent()
    {
        const std::string macroFile = (DDataManager::instance()->m_userConfigPath + "/tavrinMacro.xml").toStdString();
        QVERIFY(xml().createXmlFile(macroFile));
        QVERIFY(xml().addMacro(macroFile, "1", "m"));
        std::list<macroEventInfo> list(51, macroEvent("key", "5", "down", "1"));
        QVERIFY(xml().addMacroItems(macroFile, list, "1"));
        addKey("4", "1", "1", "1", "1");
        page().onMouseButtonClicked(5);
        page().onCustomKeyInfoSaveSuccessful();
        QVERIFY(sentSoFar());
        QVERIFY(hidsim::written(m_mouse, 0x47).empty());
    }

    void macroEventEncoding_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("explain");
        QTest::addColumn<QByteArray>("delay");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("key down") << QByteArray("key") << QByteArray("4") << QByteArray("down") << QByteArray("300")
                                  << QByteArray("\x04\x10\x01\x2c", 4);
        QTest::newRow("right button down") << QByteArray("mouse") << QByteArray("516") << QByteArray("down")
                                           << QByteArray("0") << QByteArray("\x02\x11\x00\x00", 4);
        QTest::newRow("middle button up") << QByteArray("mouse") << QByteArray("520") << QByteArray("up")
                                          << QByteArray("65535") << QByteArray("\x04\x01\xff\xff", 4);
        QTest::newRow("long delay held") << QByteArray("key") << QByteArray("4") << QByteArray("up")
                                         << QByteArray("70000") << QByteArray("\x04\x00\xff\xff", 4);
        QTest::newRow("unknown button left out")
            << QByteArray("mouse") << QByteArray("600") << QByteArray("up") << QByteArray("1") << QByteArray();
        QTest::newRow("unknown kind left out")
            << QByteArray("pen") << QByteArray("1") << QByteArray("up") << QByteArray("1") << QByteArray();
    }
    // mouseMacroEventBytes is static and encodes a list without the page's state. An event of an
    // unknown button or kind yields no bytes, and a delay above 65535, as in 70000, is sent as ff
    // ff.
    void macroEventEncoding()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, explain);
        QFETCH(QByteArray, delay);
        QFETCH(QByteArray, bytes);
        const std::list<macroEventInfo> events { macroEvent(
            type.constData(), code.constData(), explain.constData(), delay.constData()) };
        QCOMPARE(DDevicePage::mouseMacroEventBytes(events), bytes);
    }

    void buttonOpensThePageOfItsFunction_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QByteArray>("operateType"); // empty: no item
        QTest::addColumn<int>("menu");
        QTest::newRow("Center Click, no item") << 5 << QByteArray() << 0;
        QTest::newRow("Forward_L, combination") << 2 << QByteArray("2") << 7;
        QTest::newRow("Dpi Loop, macro") << 1 << QByteArray("1") << 1;
        QTest::newRow("Right Click, text") << 4 << QByteArray("6") << 4;
        QTest::newRow("Backward_L, profile switch") << 3 << QByteArray("7") << 10;
    }
    // Opening a button selects its key value and a menu chosen by the stored operate type. A
    // button with no item opens menu 0, and the key's label must not be empty.
    void buttonOpensThePageOfItsFunction()
    {
        QFETCH(int, button);
        QFETCH(QByteArray, operateType);
        QFETCH(int, menu);
        const QByteArray keyValue = QByteArray::number(DDevicePage::mouseButtonKeyValue(button));
        if (!operateType.isEmpty())
            addKey(keyValue.constData(), operateType.constData(), "1");
        page().onMouseButtonClicked(button);
        QCOMPARE(page().m_keyFunctionMenuId, menu);
        QCOMPARE(page().m_selectedKeyDec, keyValue.toInt());
        QVERIFY(!page().m_selectedKeyChar.isEmpty());
    }

    // Replaces the mouse's two lists of light types, checks which mode buttons are shown, then
    // restores the lists and the buttons for later cases.
    void lightModesTheMouseLists()
    {
        DDeviceKeyboardLink *link = page().m_currentLink;
        QVERIFY(link);
        const QList<int> ring = link->m_lightTypeList;
        const QList<int> scroll = link->m_scrollLightTypeList;
        link->m_lightTypeList = { 0, 1, 7, 12 };
        link->m_scrollLightTypeList = { 0, 3, 9 };
        // The Neon button is hidden beforehand, so the later check shows that the update leaves it
        // hidden when type 9 is not offered.
        page().ui->toolButton_MouseScrollAndLogoNeon->hide();
        page().updateMouseLightModes();
        QVERIFY(!page().ui->toolButton_Static->isHidden());
        QVERIFY(!page().ui->toolButton_Breath->isHidden());
        QVERIFY(!page().ui->toolButton_MouseDPI->isHidden());
        QVERIFY(page().ui->toolButton_Wave->isHidden());
        QVERIFY(page().ui->toolButton_SpeedRespond->isHidden());
        QVERIFY(!page().ui->toolButton_MouseScrollAndLogoDPI->isHidden());
        QVERIFY(page().ui->toolButton_MouseScrollAndLogoNeon->isHidden());
        link->m_lightTypeList = ring;
        link->m_scrollLightTypeList = scroll;
        page().updateMouseLightModes();
    }

    void dpiKeyOfTheMouse_data()
    {
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<int>("activeByte"); // -1: nothing sent
        QTest::newRow("levels 2 and 4, 4 active") << QList<int> { 2, 4 } << 1;
        QTest::newRow("none of 1 to 5") << QList<int> { 6 } << -1;
    }
    // Enables only the listed levels and selects level 4, then presses the DPI key. With levels 2
    // and 4, the next enabled level after 4 wraps to 2: byte 6 is the zero-based 1, and the stored
    // index becomes 2.
    void dpiKeyOfTheMouse()
    {
        QFETCH(QList<int>, enabled);
        QFETCH(int, activeByte);
        std::list<dpiInfoData> levels;
        xml().readDpiItems(m_profile, "1", levels);
        // Each level is taken by value and written back under its own index, so the loop does not
        // change the list it reads.
        for (dpiInfoData level : levels) {
            level.selectStatus = enabled.contains(level.index) ? 1 : 0;
            QVERIFY(xml().updateDpiItem(m_profile, "1", level.index, level));
        }
        QVERIFY(xml().saveDpiUsingIndex(m_profile, "1", 4));
        page().m_mouseConfigView->loadProfileData();
        // Loading the view sends a table. It is waited for and cleared so only the key's report is
        // counted.
        QVERIFY(!waitFor(0x41, 1).empty());
        hidsim::clearWritten(m_mouse);
        page().onMouseTriggeredDPIkey();
        // With no enabled level in 1 to 5, the key sends nothing.
        if (activeByte < 0) {
            QVERIFY(sentSoFar());
            QVERIFY(hidsim::written(m_mouse, 0x41).empty());
            return;
        }
        const auto reports = waitFor(0x41, 1);
        QCOMPARE(reports.size(), size_t(1));
        QCOMPARE(int(reports.front().bytes[6]), activeByte);
        QCOMPARE(xml().getDpiUsingIndex(m_profile, "1"), activeByte + 1);
    }

    void resetQuestion_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    // The confirmation hook stands in for the question put to the user. No leaves the key item and
    // sends no 0x14 report. Yes removes the item, sets feature 0 to 2 and the selected DPI level
    // to 3, and sends one reset report.
    void resetQuestion()
    {
        QFETCH(bool, confirmed);
        // A second profile makes it possible to check that the reset keeps profile 2 ahead of
        // profile 1 in the file.
        QVERIFY(xml().addProfile(m_profile, "2", "second", "", "", 1));
        addKey("4", "0", "5");
        xml().setFeature(m_profile, "1", 0, 3);
        page().m_confirmResetProfile = [confirmed] { return confirmed; };
        page().onResetoreMouseCurrentProfile();
        if (!confirmed) {
            QVERIFY(xml().keyItemExists(m_profile, "1", "4"));
            QVERIFY(sentSoFar());
            QVERIFY(hidsim::written(m_mouse, 0x14).empty());
            return;
        }
        QVERIFY(!xml().keyItemExists(m_profile, "1", "4"));
        QCOMPARE(xml().getFeature(m_profile, "1", 0), 2);
        QCOMPARE(xml().getDpiUsingIndex(m_profile, "1"), 3);
        QFile file(QString::fromStdString(m_profile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The reset writes profile 1 again after profile 2, so its config element now comes later
        // in the file.
        QVERIFY(text.indexOf("<config index=\"2\"") < text.indexOf("<config index=\"1\""));
        const auto reports = waitFor(0x14, 1);
        QCOMPARE(reports.size(), size_t(1));
        QCOMPARE(bytesOf(reports.front(), 0, 7), (Bytes { 1, 0x14, 0, 0, 0, 0, 1 }));
        QCOMPARE(lastNotice(page()), QString("Reset the current profile successful"));
    }

    // A profile file that cannot be written keeps the profile as it was, and the user is told.
    void resetThatCannotBeSaved()
    {
        addKey("4", "0", "5");
        QFile file(QString::fromStdString(m_profile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        page().m_confirmResetProfile = [] { return true; };
        {
            RefusedWrites refused;
            // Only the reset runs under the 16-byte limit. The guard's destructor restores the
            // limit before the file is read back.
            page().onResetoreMouseCurrentProfile();
        }
        QCOMPARE(lastNotice(page()), QString("Reset the current profile failed"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A failed save must leave the file byte for byte as it was, so the old profile is not
        // half replaced.
        QCOMPARE(file.readAll(), before);
        QVERIFY(xml().keyItemExists(m_profile, "1", "4"));
        // The mouse is not reset behind a profile that was kept.
        QVERIFY(sentSoFar());
        QVERIFY(hidsim::written(m_mouse, 0x14).empty());
    }

    // The reset is one save of the profile file: a store that refuses every
    // save after the first one still ends with the whole fresh profile, and
    // the mouse is reset with it.
    void resetIsOneSave()
    {
        addKey("4", "0", "5");
        QVERIFY(xml().setFeature(m_profile, "1", 0, 3));
        page().m_confirmResetProfile = [] { return true; };
        const QString profile = QString::fromStdString(m_profile);
        std::unique_ptr<RefusedWrites> refused;
        int saves = 0;
        const QMetaObject::Connection connection
            = connect(&xml(), &xmlInterface::sigFileWritten, this, [&](const QString &path) {
                  if (path == profile && ++saves == 1)
                      refused = std::make_unique<RefusedWrites>();
              });
        page().onResetoreMouseCurrentProfile();
        disconnect(connection);
        // Restores the file size limit before the checks read the file.
        refused.reset();
        QCOMPARE(saves, 1);
        ProfileInfo info {};
        // The profile must still be readable. If it were removed and added again in two saves, the
        // refused second save would leave it missing.
        QVERIFY2(xml().readProfileInfo(m_profile, "1", info), "the profile left the file");
        QVERIFY(!xml().keyItemExists(m_profile, "1", "4"));
        QCOMPARE(xml().getFeature(m_profile, "1", 0), 2);
        QCOMPARE(xml().getDpiUsingIndex(m_profile, "1"), 3);
        std::list<dpiInfoData> levels;
        xml().readDpiItems(m_profile, "1", levels);
        // The fresh profile holds six DPI levels, the same count as the table's six entries.
        QCOMPARE(int(levels.size()), 6);
        QCOMPARE(waitFor(0x14, 1).size(), size_t(1));
        QCOMPARE(lastNotice(page()), QString("Reset the current profile successful"));
    }

    // Answers to the button report from another mouse do not count. (Last:
    // it plugs a second mouse into the shared page.)
    void anotherMouseAnswerDoesNotCount()
    {
        const int other = hidsim::plug(hidsim::model("MSD001"));
        page().updateHidDeviceList(records({ m_mouse, other }));
        page().hidDeviceConnectChanged(true, "hidPath");
        // Both mice must be linked before the check, while the page keeps the first mouse as the
        // current one.
        QTRY_COMPARE_WITH_TIMEOUT(page().m_deviceLinkMap.size(), 2, 30000);
        QCOMPARE(QString::fromLatin1(page().m_currentHidInfo.hidPath), QString::fromStdString(hidsim::path(m_mouse)));
        hidsim::Faults faults;
        faults.replyDelayMs[0x47] = -1;
        hidsim::setFaults(m_mouse, faults);
        useThePagesAnswerLimits();
        // A 400 ms ack limit is overridden after the page's limits come back, so the 100 injected
        // answers, spaced by 10 ms steps, span the whole wait.
        page().m_mouseAckTimeoutMs = 400;
        for (int i = 0; i < 100; ++i)
            hidsim::injectInput(other, hidsim::makeReport(0x47), 10 * i);
        addKey("2", "0", "4");
        page().onMouseButtonClicked(4);
        page().m_notice->showText(QString(), QPoint());
        page().onCustomKeyInfoSaveSuccessful();
        // Every 0x47 answer comes from the other mouse and the current mouse never answers, so the
        // save must fail.
        QCOMPARE(lastNotice(page()), QString("Operate failed"));
    }
};

// Creates the application and runs the private slots in the order they are declared, calling init
// before each case and each data row.
QTEST_MAIN(tst_MouseReports)
#include "tst_mousereports.moc"
