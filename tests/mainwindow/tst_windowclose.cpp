// Closing the main window with "Close to tray" on where there is no system
// tray: the window could never be brought back, so close quits, stopping and
// saving a running recording first. Quitting ends the whole program, so this
// is a test program of its own.

#include "DDataManager.h"
#include "DMacroPage.h"
#include "DMainWidget.h"
#include "getHidListThread.h"
#include "hidsim.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QtTest>

#include <list>
#include <string>

class TstWindowClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        hidsim::reset();
        DDataManager::instance();
    }

    void closeWithoutTrayQuits()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this display has a system tray");
        const QString config = DDataManager::instance()->m_userConfigPath;
        const std::string macroFile = QFile::encodeName(config + "/tavrinMacro.xml").toStdString();
        xmlInterface xml;
        QVERIFY(xml.createXmlFile(macroFile));
        QVERIFY(xml.addMacro(macroFile, "1", "Macro1"));

        auto *window = new DMainWidget();
        window->show();
        {
            QSettings settings(config + "/TavrinConfig.ini", QSettings::IniFormat);
            QCOMPARE(settings.value("CloseToTray/isCloseToTray").toBool(), true);
        }
        window->onCurIndexChanged(12);
        DMacroPage *macro = window->m_macroPage;
        macro->switchRecordMacro();
        QVERIFY(macro->m_isRecording);
        QTest::keyPress(window, Qt::Key_A); // still held when the window closes

        window->on_pushButton_Close_clicked();

        // The recording was stopped and saved, the key released at the stop.
        QVERIFY(!macro->m_isRecording);
        std::list<macroEventInfo> events;
        xml.readMacroItems(macroFile, "1", events);
        QStringList saved;
        for (const macroEventInfo &e : events)
            saved << QStringLiteral("%1/%2").arg(e.keyCode, e.operateExplain);
        QCOMPARE(saved, (QStringList { "4/down", "4/up" }));
        // The quit path ran: polling stopped, stop line logged, window closed.
        QVERIFY(window->m_getHidListThread->isFinished());
        QVERIFY(!window->isVisible());
        const QString logDir = DDataManager::instance()->m_appDataPath + "/LogCollect";
        const QStringList logs = QDir(logDir).entryList(QDir::Files);
        QVERIFY(!logs.isEmpty());
        QFile log(logDir + "/" + logs.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("*** Stop collect log:"));
        delete window;
    }
};

QTEST_MAIN(TstWindowClose)
#include "tst_windowclose.moc"
