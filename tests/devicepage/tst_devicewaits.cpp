// Actions that wait for the user (a question, a file dialog, a dialog of the
// page) act on the device they were started for. When that device goes while
// the user is asked, the page moves to another device; the action then
// writes no file, sends the other device nothing and says it failed.
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DSetingSpecialKeyModeDia.h"
#include "DTipInfoDia.h"
#include "DevicePageTestSupport.h"
#include "hidsim.h"
#include "keyboardPage.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace DevicePageTestSupport;

namespace {

// The enumerators between FactoryReset and OnboardKeyMenu are the on-board actions, since the test
// body picks on-board mode by that range, so new on-board actions must go inside it and others
// outside it.
enum Action {
    ProfileReset,
    MouseProfileReset,
    ProfileImport,
    ProfileExport,
    LinkedProgram,
    FactoryReset,
    CleanLayer,
    OnboardExportFolder,
    OnboardExportReplace,
    OnboardImport,
    OnboardKeyMenu,
    SpecialKeyMode,
    UnsavedLightQuestion,
};

// Converts the path hidsim gives a plugged id into the QString form that
// onHomePageDeviceItemClicked selects a device by.
QString pathOf(int id) { return QString::fromStdString(hidsim::path(id)); }

// Reads the page's current device name as UTF-8, to be compared with a row's started or other
// model name.
QString currentName(DDevicePage &page) { return QString::fromUtf8(page.m_currentHidInfo.hidName); }

// Every file below the folders, with its bytes.
QMap<QString, QByteArray> filesIn(const QStringList &folders)
{
    // Keyed by full path, so comparing the keys of two snapshots shows files added or removed, and
    // comparing values shows changed bytes; files that cannot be opened are left out.
    QMap<QString, QByteArray> files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.insert(file.fileName(), file.readAll());
        }
    }
    return files;
}

// Reports that change a device's settings, profile or memory.
const QList<uint8_t> kSettingCommands { 0x07, 0x08, 0x09, 0x13, 0x14, 0x17, 0x18, 0x19, 0x41, 0x42 };

} // namespace

// One data-driven test: each row starts one waiting action and removes its device while the user
// is asked.
class tst_DeviceWaits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDeviceModels(); }
    // Runs before every row, so devices, written reports and files of one row cannot reach the
    // next.
    void init()
    {
        hidsim::reset();
        clearDeviceFolders();
    }

    // The started and other names must be models installed by installDeviceModels; notice is the
    // last notice the page must show once the action gives up.
    void deviceGoneDuringTheWait_data()
    {
        QTest::addColumn<int>("action");
        // The device on the page when the action starts, and the one the page
        // moves to when it goes.
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("notice");
        QTest::newRow("profile reset question") << int(ProfileReset) << "KBD101RGB"
                                                << "MSD001"
                                                << "Reset the current profile failed";
        QTest::newRow("mouse profile reset question") << int(MouseProfileReset) << "MSD001"
                                                      << "KBD101RGB"
                                                      << "Reset the current profile failed";
        QTest::newRow("profile import file") << int(ProfileImport) << "KBD101RGB"
                                             << "KBD100RGB"
                                             << "Import profile failed";
        QTest::newRow("profile export folder") << int(ProfileExport) << "KBD101RGB"
                                               << "MSD001"
                                               << "Export profile failed";
        QTest::newRow("linked program") << int(LinkedProgram) << "KBD101RGB"
                                        << "KBD100RGB"
                                        << "Modify profile info failed";
        QTest::newRow("on-board factory reset question") << int(FactoryReset) << "KBD100RGB"
                                                         << "KBD155BTRGB"
                                                         << "Restore the factory settings failed";
        QTest::newRow("on-board clean layer question") << int(CleanLayer) << "KBD100RGB"
                                                       << "KBD155BTRGB"
                                                       << "Operate failed";
        QTest::newRow("on-board export folder") << int(OnboardExportFolder) << "KBD100RGB"
                                                << "KBD155BTRGB"
                                                << "Export profile failed";
        QTest::newRow("on-board export replace question") << int(OnboardExportReplace) << "KBD100RGB"
                                                          << "KBD155BTRGB"
                                                          << "Export profile failed";
        QTest::newRow("on-board import file") << int(OnboardImport) << "KBD100RGB"
                                              << "KBD155BTRGB"
                                              << "Import profile failed";
        QTest::newRow("on-board key menu, Empty") << int(OnboardKeyMenu) << "KBD100RGB"
                                                  << "KBD155BTRGB"
                                                  << "Empty the key failed";
        QTest::newRow("special key mode dialog") << int(SpecialKeyMode) << "KBD101RGB"
                                                 << "KBD100RGB"
                                                 << "Operate failed";
        QTest::newRow("unsaved light question, save") << int(UnsavedLightQuestion) << "KBD101RGB"
                                                      << "KBD100RGB"
                                                      << "Set light effect failed";
    }
    // Each row plugs the two devices, brings both onto the page, prepares any file the action
    // needs, answers every wait by removing the started device first, and then checks that nothing
    // changed after the move.
    void deviceGoneDuringTheWait()
    {
        QFETCH(int, action);
        QFETCH(QString, started);
        QFETCH(QString, other);
        QFETCH(QString, notice);
        const int a = hidsim::plug(hidsim::model(started.toStdString()));
        const int b = hidsim::plug(hidsim::model(other.toStdString()));
        Page fixture;
        DDevicePage &page = *fixture.page;
        page.updateHidDeviceList(records({ a, b }));
        // Both devices have their files; the started one is on the page.
        page.onHomePageDeviceItemClicked(pathOf(b));
        page.onHomePageDeviceItemClicked(pathOf(a));
        QCOMPARE(currentName(page), started);
        QVERIFY(QFile::exists(profilePathOf(a)) && QFile::exists(profilePathOf(b)));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // For example, CleanLayer is 6 and lies between FactoryReset (5) and OnboardKeyMenu (10),
        // so its row runs in on-board mode; SpecialKeyMode (11) does not.
        const bool onboard = action >= FactoryReset && action <= OnboardKeyMenu;
        if (onboard) {
            // Selecting mode 1 must leave the page in interactive on-board mode, or the on-board
            // actions below would not reach their questions.
            page.onCurIndexChangedSelMode(1);
            QCOMPARE(page.m_onboardMode, 1);
            QVERIFY(page.m_onboardInteractive);
        }

        // Files the actions take: an earlier export of the profile or of the
        // on-board configuration.
        QString exported;
        if (action == ProfileImport) {
            // This folder chooser does not remove the device, so the preparatory export succeeds;
            // it is replaced further down before the action runs.
            page.m_chooseExportFolder = [&folder] { return folder.path(); };
            page.onExportProfileChildList("1", "Profile1");
            exported = folder.filePath("Profile1.xml");
        } else if (action == OnboardExportReplace || action == OnboardImport) {
            page.m_chooseExportFolder = [&folder] { return folder.path(); };
            page.onProfileExport();
            exported = folder.filePath(page.m_currentOnboardProfileName + ".xml");
        }
        if (!exported.isEmpty()) {
            QCOMPARE(lastNotice(page), QString("Export profile successful"));
            QVERIFY(QFile::exists(exported));
        }

        // The stand-in for the question or dialog: the device goes, and its
        // removal is handled, before the user answers.
        const QStringList folders { DDataManager::instance()->m_userConfigPath, folder.path() };
        QMap<QString, QByteArray> files;
        bool moved = false;
        // Removes a, lists only b and reports the disconnection, then records whether the page
        // moved to b with a link. The file snapshot is taken only after the move, so the final
        // comparison counts only what the action did once the device was gone.
        const auto unplugStarted = [&] {
            hidsim::unplug(a);
            page.updateHidDeviceList(records({ b }));
            page.hidDeviceConnectChanged(false, "hidPath");
            moved = currentName(page) == other && page.m_currentLink;
            // What the move to the other device sent and wrote is not the action's.
            if (moved && flushed(page.m_currentLink, b))
                hidsim::clearWritten(b);
            files = filesIn(folders);
        };
        const QString program = QCoreApplication::applicationFilePath();
        // Every hook removes the device before answering as if the user had accepted, so the
        // action resumes with its device gone.
        page.m_confirmResetProfile = [&] {
            unplugStarted();
            return true;
        };
        page.m_confirmFactoryReset = page.m_confirmResetProfile;
        page.m_confirmKeepFn1 = page.m_confirmResetProfile;
        page.m_confirmReplaceExport = page.m_confirmResetProfile;
        page.m_chooseImportFile = [&] {
            unplugStarted();
            return exported;
        };
        page.m_chooseExportFolder = [&] {
            // In the replace row the device has to go at the replace question that follows the
            // folder choice, so the folder choice answers without removing it; otherwise the
            // removal would run twice.
            if (action != OnboardExportReplace)
                unplugStarted();
            return folder.path();
        };
        page.m_chooseLinkedProgram = [&] {
            unplugStarted();
            return program;
        };
        // The page's own dialogs: answered once they run.
        QObject scope; // ends the timers with the test
        // Polls every 10 ms until a modal dialog is active, because the dialog only appears once
        // the call that opens it is already blocked in its own loop. It is a std::function so the
        // timer callback can re-arm itself by name. If the chosen button leaves the dialog open,
        // pushButton_Close ends it.
        std::function<void(const char *)> answerDialog = [&](const char *button) {
            QTimer::singleShot(10, &scope, [&, button] {
                QWidget *dialog = QApplication::activeModalWidget();
                if (!dialog) {
                    answerDialog(button);
                    return;
                }
                unplugStarted();
                dialog->findChild<QPushButton *>(button)->click();
                if (dialog->isVisible())
                    dialog->findChild<QPushButton *>("pushButton_Close")->click();
            });
        };

        switch (action) {
        case ProfileReset:
            page.onResetoreCurrentProfile();
            break;
        case MouseProfileReset:
            page.onResetoreMouseCurrentProfile();
            break;
        case ProfileImport:
            page.on_pushButton_Import_clicked();
            break;
        case ProfileExport:
            page.onExportProfileChildList("1", "Profile1");
            break;
        case LinkedProgram:
            // Cleared first, so the check below shows the program chosen after the move was not
            // written into the page.
            page.ui->textEdit_profileLinkProgram->clear();
            page.on_pushButton_selectAppPath_clicked();
            QVERIFY(!page.ui->textEdit_profileLinkProgram->toPlainText().contains(program));
            break;
        case FactoryReset:
            page.on_toolButton_RestoreFactorySettings_clicked();
            break;
        case CleanLayer:
            page.m_onboardLayer = 1;
            // A false result means the clean was refused.
            QVERIFY(!page.onConfigCleanLayer());
            break;
        case OnboardExportFolder:
        case OnboardExportReplace:
            page.onProfileExport();
            break;
        case OnboardImport:
            page.onProfileImport();
            break;
        case OnboardKeyMenu: {
            // A key with a function, for Empty to take away.
            QVERIFY(fixture.xml->replaceKeyItem(page.onboardLayerPath(0), "1", "4", "A", "0", "1", "1", "5"));
            // The menu only appears for a shown page; the timer runs inside the menu's own loop,
            // picks its first entry and sets chosen, so the check below fails if no menu appeared.
            page.m_onboardLayer = 0;
            page.show();
            bool chosen = false;
            QTimer::singleShot(10, &scope, [&] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    unplugStarted();
                    menu->actions().first()->trigger();
                    menu->close();
                    chosen = true;
                }
            });
            // Code 4 with "A" is the key given a function just above.
            page.onKeyboardMouseRightKeyClicked(4, "A");
            QVERIFY(chosen);
            break;
        }
        case SpecialKeyMode:
            // The answer is armed before the signal because the slot opens a modal dialog and does
            // not return until it is answered.
            answerDialog("pushButton_Submit");
            emit page.m_keyboardPage->sigKeyboardClicked_Special(-10, "Fn");
            break;
        case UnsavedLightQuestion:
            page.onCurIndexChangedMainPage(1);
            page.m_isLightChangeUnsaved = true;
            // Armed before showTipInfoDia, which blocks; a result of 1 is treated as the save
            // answer.
            answerDialog("pushButton_SaveChanged");
            // As the main window does with the answer.
            if (page.showTipInfoDia() == 1)
                page.saveCurrentLightMode();
            break;
        }

        // The action must have run after the move to b; b's link has to be flushed, and none of
        // the setting commands may have reached b since the move, with the failing command shown
        // in hex.
        QVERIFY(moved);
        QVERIFY(flushed(page.m_currentLink, b));
        for (uint8_t command : kSettingCommands)
            QVERIFY2(hidsim::written(b, command).empty(), qPrintable(QString("command %1").arg(command, 0, 16)));
        // The same files with the same bytes as at the move show that the action wrote nothing
        // after the device went.
        const QMap<QString, QByteArray> now = filesIn(folders);
        QCOMPARE(now.keys(), files.keys());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(lastNotice(page), notice);
    }
};

QTEST_MAIN(tst_DeviceWaits)
#include "tst_devicewaits.moc"
