/*
 * Drives the settings dialog through its widgets and checks the effects: the stored INI settings,
 * the data manager's theme colours, the toast notice, the autostart desktop entry, web links and
 * the firmware list. The helpers read and write the same INI file the dialog uses. Each helper
 * opens a fresh QSettings, so every read sees what was last synced to disk. For the whole run,
 * desktop URL opening for six schemes goes to a recorder, which init empties before each test and
 * data row. The data manager singleton, the settings file and the environment are shared, so tests
 * first store the values they rely on, and some set them back afterwards.
 */
#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "DFirwareInfoItem.h"
#include "DFirwareInfoShow.h"
#include "DSettingsDia.h"
#include "WebLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

// Receives the addresses the desktop would have opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to QDesktopServices::openUrl for a redirected scheme, in call order; tests
    // compare its size or contents with what should have opened.
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};

class tst_Settings : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so it outlives every dialog and stays valid as the
    // registered handler until cleanupTestCase unregisters it.
    UrlRecorder m_recorder;

    // The dialog's INI file inside the data manager's user configuration folder; it only makes
    // sense after initTestCase has created the manager.
    static QString settingsPath() { return DDataManager::instance()->m_userConfigPath + "/TavrinConfig.ini"; }
    // Returns an invalid QVariant when the key is absent, which storedLanguageSelectsRow relies on
    // to tell a removed key from a stored zero.
    static QVariant stored(const QString &key)
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        return settings.value(key);
    }
    // An invalid value removes the key instead of writing it, so a data row can start from an
    // absent setting.
    static void store(const QString &key, const QVariant &value)
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        if (value.isValid())
            settings.setValue(key, value);
        else
            settings.remove(key);
        // Flushes to disk before the object is destroyed, so a dialog constructed next, with its
        // own QSettings, reads the new value.
        settings.sync();
    }
    // A missing child aborts the whole run through qFatal rather than failing one test, so
    // renaming a widget in the dialog stops every later test too.
    template <typename T> static T *child(QObject *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // A dialog whose language loader records the numbers it is asked for.
    static DSettingsDia *newDialog(QList<int> *asked = nullptr, bool loads = true)
    {
        // Callers own the result; most wrap it in QScopedPointer, while the closing test uses
        // QPointer because the dialog deletes itself there.
        auto *dialog = new DSettingsDia(nullptr);
        // Replacing the loader keeps real translations out of the tests; "loads" decides whether
        // the dialog sees a successful load.
        dialog->setLanguageLoader([asked, loads](int language) {
            if (asked)
                asked->append(language);
            return loads;
        });
        return dialog;
    }
    // The theme colour of a key as the data manager loads it (no background image).
    static QString themeValue(const QString &file, const QString &key)
    {
        QSettings theme(file, QSettings::IniFormat);
        QString value = theme.value("ThemeColor/" + key).toString().replace('.', ',');
        if (value.count(',') == 3)
            value = value.left(value.lastIndexOf(','));
        return value;
    }

private slots:
    void initTestCase()
    {
        // Set before the data manager is first created; the autostart entry expected later is
        // named "tavrin.desktop".
        QCoreApplication::setApplicationName("tavrin");
        DDataManager::instance();
        // Routes openUrl for these schemes to the recorder's slot, so no browser or other program
        // starts and the tests can count what would have opened.
        for (const char *scheme : { "http", "https", "file", "ftp", "javascript", "mailto" })
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "openUrl");
    }

    void cleanupTestCase()
    {
        // Unregisters the recorder so no handler is left pointing at an object that is about to be
        // destroyed.
        for (const char *scheme : { "http", "https", "file", "ftp", "javascript", "mailto" })
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // QtTest calls init before every test function and every data row, so each row sees only its
    // own URLs.
    void init() { m_recorder.urls.clear(); }

    // ---- language ---------------------------------------------------------

    void storedLanguageSelectsRow_data()
    {
        // An invalid storedValue means the key is removed before the dialog is made.
        QTest::addColumn<QVariant>("storedValue");
        QTest::addColumn<int>("row");
        // "absent", 0 and 16 all fall back to the first row, the same as a missing key.
        QTest::newRow("absent") << QVariant() << 0;
        QTest::newRow("0") << QVariant(0) << 0;
        QTest::newRow("16") << QVariant(16) << 0;
        QTest::newRow("English") << QVariant(3) << 1;
        QTest::newRow("Traditional Chinese") << QVariant(2) << 2;
        QTest::newRow("Arabic") << QVariant(7) << 12;
        QTest::newRow("Czech") << QVariant(15) << 14;
    }

    // The selection made at construction stores nothing and loads nothing.
    void storedLanguageSelectsRow()
    {
        QFETCH(QVariant, storedValue);
        QFETCH(int, row);
        store("Language/selectLanguageIndex", storedValue);
        QList<int> asked;
        QScopedPointer<DSettingsDia> dialog(newDialog(&asked));
        // Stored values and rows differ: the data pairs e.g. value 3 with row 1 and value 7 with
        // row 12, so the dialog maps between the two.
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBox_Language")->currentIndex(), row);
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBox_Language")->count(), 15);
        // Construction must not call the loader, even for a stored language it would select.
        QVERIFY(asked.isEmpty());
        const QVariant after = stored("Language/selectLanguageIndex");
        // Constructing the dialog neither writes a default nor removes the key.
        QCOMPARE(after.isValid(), storedValue.isValid());
        if (storedValue.isValid())
            QCOMPARE(after.toInt(), storedValue.toInt());
    }

    void pickingALanguage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("value");
        QTest::newRow("English") << 1 << true << 3;
        QTest::newRow("Korean") << 3 << true << 5;
        QTest::newRow("Arabic entry") << 12 << true << 7;
        QTest::newRow("Czech") << 14 << true << 15;
        QTest::newRow("German without translation") << 8 << false << 10;
    }

    // The value is stored either way; only a loaded translation retranslates
    // the dialog and tells the window.
    void pickingALanguage()
    {
        QFETCH(int, row);
        QFETCH(bool, loads);
        QFETCH(int, value);
        // Starting from a fixed stored value means every row is a real change from what the dialog
        // showed at construction.
        store("Language/selectLanguageIndex", 1);
        QList<int> asked;
        QScopedPointer<DSettingsDia> dialog(newDialog(&asked, loads));
        QSignalSpy updated(dialog.data(), SIGNAL(sigUpdataAllUI()));
        QSignalSpy theme(dialog.data(), SIGNAL(sigChangAppTheme(int)));

        child<QComboBox>(dialog.data(), "comboBox_Language")->setCurrentIndex(row);

        // Each pick asks the loader exactly once, with the stored value for the row (row 14 gives
        // 15, for example), not with the row itself.
        QCOMPARE(asked, QList<int> { value });
        QCOMPARE(stored("Language/selectLanguageIndex").toInt(), value);
        // The German row's loader returns false: the value is still stored, but sigUpdataAllUI
        // stays silent.
        QCOMPARE(updated.count(), loads ? 1 : 0);
        // Refilling the theme selector in the new language changes no theme.
        QCOMPARE(theme.count(), 0);
        // The theme selector still holds its two entries after being refilled.
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBox_Theme")->count(), 2);
    }

    void languageOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("English") << "English" << 3;
        // Text naming no known language gives 1, the same value the language tests use as their
        // English-like starting point.
        QTest::newRow("unknown") << "Klingon" << 1;
        // A text containing both names yields English's value, not the one for the word that comes
        // first.
        QTest::newRow("contains English first") << QString::fromUtf8("Deutsch English") << 3;
        QTest::newRow("Portuguese") << QString::fromUtf8("Portugu\xC3\xAAs") << 9;
    }

    void languageOfText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QCOMPARE(dialog->languageValueForText(text), value);
    }

    // ---- theme ------------------------------------------------------------

    void pickingATheme()
    {
        // Start from Dark (index 0) so the first pick below is a real change.
        store("Theme/selectThemeIndex", 0);
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QCOMPARE(dialog->themeIndex(), 0);
        QSignalSpy theme(dialog.data(), SIGNAL(sigChangAppTheme(int)));

        QComboBox *combo = child<QComboBox>(dialog.data(), "comboBox_Theme");
        QCOMPARE(combo->currentText(), QString("Dark"));
        combo->setCurrentIndex(combo->findText("Light"));

        QCOMPARE(theme.count(), 1);
        // The signal carries the theme index: Light is 1 and Dark is 0.
        QCOMPARE(theme.at(0).at(0).toInt(), 1);
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 1);
        QCOMPARE(dialog->themeIndex(), 1);
        const QString light = ":/images/StyleQss/LightThemeConfig.ini";
        // The data manager reloads its colours from the Light resource at once, compared in the
        // same three-part form themeValue produces.
        QCOMPARE(DDataManager::instance()->m_themeColor.SettingsBgColor, themeValue(light, "SettingsBgColor"));

        combo->setCurrentIndex(combo->findText("Dark"));
        QCOMPARE(theme.count(), 2);
        QCOMPARE(theme.at(1).at(0).toInt(), 0);
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 0);
        QCOMPARE(DDataManager::instance()->m_themeColor.SettingsBgColor,
            themeValue(":/images/StyleQss/BlackThemeConfig.ini", "SettingsBgColor"));
    }

    // The toast takes the theme it opens with and each theme picked later:
    // text in the checked colour, box in the background colour at alpha 200.
    void toastTakesTheTheme()
    {
        // Builds a QColor from a theme's three components with the given alpha, e.g. "30,30,30" at
        // 200 gives QColor(30, 30, 30, 200).
        auto colour = [](const QString &file, const QString &key, int alpha) {
            const QStringList parts = themeValue(file, key).split(',');
            return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), alpha);
        };
        const QString dark = ":/images/StyleQss/BlackThemeConfig.ini";
        const QString light = ":/images/StyleQss/LightThemeConfig.ini";
        store("Theme/selectThemeIndex", 0);
        // Reset the data manager to Dark; an earlier test may have left other colours loaded, and
        // the toast takes its colours at construction.
        DDataManager::instance()->loadThemeColor(0);
        QScopedPointer<DSettingsDia> dialog(newDialog());
        CbNotice *toast = dialog->notice();
        QCOMPARE(toast->textColor(), colour(dark, "TextCheckedColor", 255));
        QCOMPARE(toast->bgColor(), colour(dark, "AllBgColor", 200));
        // The toast's pixel size is 14 whichever theme is active.
        QCOMPARE(toast->font().pixelSize(), 14);

        QComboBox *combo = child<QComboBox>(dialog.data(), "comboBox_Theme");
        combo->setCurrentIndex(combo->findText("Light"));
        QCOMPARE(toast->textColor(), colour(light, "TextCheckedColor", 255));
        QCOMPARE(toast->bgColor(), colour(light, "AllBgColor", 200));
        // The font family follows the theme's TextFont entry as well as its colours.
        QCOMPARE(toast->font().family(), themeValue(light, "TextFont"));

        combo->setCurrentIndex(combo->findText("Dark"));
        QCOMPARE(toast->bgColor(), colour(dark, "AllBgColor", 200));
    }

    // A stored theme the selector does not offer shows "Dark" but stays the
    // theme the background-image switch reloads and announces.
    void unofferedThemeKeepsItsIndex()
    {
        // Index 2 is stored although the selector only offers Dark and Light.
        store("Theme/selectThemeIndex", 2);
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QCOMPARE(dialog->themeIndex(), 2);
        QCOMPARE(child<QComboBox>(dialog.data(), "comboBox_Theme")->currentText(), QString("Dark"));
        QSignalSpy theme(dialog.data(), SIGNAL(sigChangAppTheme(int)));

        QCheckBox *image = child<QCheckBox>(dialog.data(), "checkBox_UsingBgImage");
        image->setChecked(true);
        // setChecked does not emit clicked, so the slot is called directly to run the switch as a
        // click would.
        dialog->on_checkBox_UsingBgImage_clicked();
        QCOMPARE(theme.count(), 1);
        // The announced theme is the stored 2, not the Dark entry the selector shows.
        QCOMPARE(theme.at(0).at(0).toInt(), 2);
        QCOMPARE(stored("ThemeBgImage/BgImageIsUsing").toBool(), true);
        QVERIFY(DDataManager::instance()->m_bgImageIsUsing);

        image->setChecked(false);
        dialog->on_checkBox_UsingBgImage_clicked();
        QVERIFY(!DDataManager::instance()->m_bgImageIsUsing);
        QCOMPARE(stored("ThemeBgImage/BgImageIsUsing").toBool(), false);
        // Toggling the background image never rewrites the stored theme index.
        QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 2);
        // Put Dark back in the file and the data manager so later tests start from it.
        store("Theme/selectThemeIndex", 0);
        DDataManager::instance()->loadThemeColor(0);
    }

    // ---- tray and auto start ----------------------------------------------

    void closeToTrayIsStored()
    {
        store("CloseToTray/isCloseToTray", true);
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QCheckBox *box = child<QCheckBox>(dialog.data(), "checkBox_Close");
        QVERIFY(box->isChecked());
        // Checks only that the box would be shown with the dialog; the dialog itself is never
        // shown here.
        QVERIFY(box->isVisibleTo(dialog.data()));

        // click() toggles the box and emits clicked, so the dialog's slot writes the setting.
        box->click();
        QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), false);
        QCOMPARE(dialog->notice()->text(), QString("Set config success"));
        box->click();
        // A second click writes true again, which also leaves the setting as the test found it.
        QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), true);
    }

    // A setting that cannot be written is reported as such.
    void unwritableSettingsAreReported()
    {
        QScopedPointer<DSettingsDia> dialog(newDialog());
        const QString path = settingsPath();
        const QString saved = path + ".saved";
        QFile::remove(saved);
        // Needs the settings file to already exist; a directory then takes its path, so the
        // dialog's write fails.
        QVERIFY(QFile::rename(path, saved));
        QVERIFY(QDir().mkdir(path));

        child<QCheckBox>(dialog.data(), "checkBox_Close")->click();
        // The text is read before restoring the file; the QCOMPARE comes after the restore, so a
        // failed compare still leaves the real file in place.
        const QString shown = dialog->notice()->text();

        QVERIFY(QDir().rmdir(path));
        QVERIFY(QFile::rename(saved, path));
        QCOMPARE(shown, QString("Set config failed"));
    }

    void autoStartWritesTheEntry()
    {
        const QString entry = AutoStartEntry().entryPath();
        // Expects XDG_CONFIG_HOME to be set to an absolute folder in the test environment; the
        // entry goes in its autostart folder.
        QCOMPARE(entry, QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/autostart/tavrin.desktop");
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QCheckBox *box = child<QCheckBox>(dialog.data(), "checkBox_AutoStart");

        box->setChecked(true);
        dialog->on_checkBox_AutoStart_clicked();
        QCOMPARE(stored("AutoStart/isAutoStart").toBool(), true);
        QCOMPARE(dialog->notice()->text(), QString("Set config success"));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(
            text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" --AutoUp\n"), qPrintable(text));
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        file.close();

        box->setChecked(false);
        dialog->on_checkBox_AutoStart_clicked();
        QCOMPARE(stored("AutoStart/isAutoStart").toBool(), false);
        // Unchecking deletes the entry file, not just the setting.
        QVERIFY(!QFile::exists(entry));
    }

    void autoStartEntryText_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("execLine");
        QTest::newRow("plain") << "/usr/bin/tavrin"
                               << "Exec=\"/usr/bin/tavrin\" --AutoUp";
        QTest::newRow("blank") << "/opt/Tavrin App/tavrin"
                               << "Exec=\"/opt/Tavrin App/tavrin\" --AutoUp";
        QTest::newRow("quote and dollar") << "/opt/a\"b$c/tavrin"
                                          << "Exec=\"/opt/a\\\\\"b\\\\$c/tavrin\" --AutoUp";
        QTest::newRow("backslash") << "/opt/a\\b/tavrin"
                                   << "Exec=\"/opt/a\\\\\\\\b/tavrin\" --AutoUp";
        QTest::newRow("percent and backtick") << "/opt/50%`x/tavrin"
                                              << "Exec=\"/opt/50%%\\\\`x/tavrin\" --AutoUp";
        // An empty execLine marks a program path the entry must refuse.
        QTest::newRow("relative path refused") << "bin/tavrin" << QString();
        QTest::newRow("line break refused") << "/opt/x\nExec=/bin/sh/tavrin" << QString();
    }

    void autoStartEntryText()
    {
        QFETCH(QString, program);
        QFETCH(QString, execLine);
        AutoStartEntry entry(program, "tavrin");
        const QString text = entry.entryText();
        if (execLine.isEmpty()) {
            QVERIFY(text.isEmpty());
            // A refused path writes no file, and setEnabled(true) reports failure.
            QVERIFY(!entry.setEnabled(true));
            QVERIFY(!QFile::exists(entry.entryPath()));
            return;
        }
        QVERIFY2(text.split('\n').contains(execLine), qPrintable(text));
        // Exactly one Exec line means no character in the program path started a new line in the
        // entry text.
        QCOMPARE(text.count("Exec="), 1);
    }

    // The entry never lands relative to the working directory: a relative
    // XDG_CONFIG_HOME is ignored for the home folder's .config.
    void autoStartEntryPathIsAbsolute()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // Changed for this test only; it is restored before the compare, so a failure does not
        // leave it set.
        qputenv("XDG_CONFIG_HOME", "relative/config");
        AutoStartEntry entry("/usr/bin/tavrin", "../evil name");
        const QString path = entry.entryPath();
        qputenv("XDG_CONFIG_HOME", saved);
        // The name "../evil name" becomes "_evil_name", so the entry stays inside the autostart
        // folder.
        QCOMPARE(path, QDir::homePath() + "/.config/autostart/_evil_name.desktop");
    }

    // ---- closing ----------------------------------------------------------

    void everyCloseTellsTheOpenerOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close()") << "close";
    }

    void everyCloseTellsTheOpenerOnce()
    {
        QFETCH(QString, how);
        // QPointer turns null when the dialog deletes itself, which QTRY_VERIFY waits for below.
        QPointer<DSettingsDia> dialog = newDialog();
        QSignalSpy closed(dialog.data(), SIGNAL(sigSettingsWindowClose()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        if (how == "button")
            child<QPushButton>(dialog.data(), "pushButton_Close")->click();
        else if (how == "escape")
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
        else
            dialog->close();
        // The signal has already been emitted by the time the close call returns, for each of the
        // three ways of closing.
        QCOMPARE(closed.count(), 1);
        // The dialog frees itself.
        QTRY_VERIFY(dialog.isNull());
        // Deleting the dialog must not emit the signal a second time.
        QCOMPARE(closed.count(), 1);
    }

    // ---- pages, About and links --------------------------------------------

    void aboutPage()
    {
        QScopedPointer<DSettingsDia> dialog(newDialog());
        child<QPushButton>(dialog.data(), "pushButton_About")->click();
        QCOMPARE(child<QStackedWidget>(dialog.data(), "stackedWidget")->currentWidget()->objectName(),
            QString("page_TipInfo"));
        // The About page shows values from the default configuration resource.
        QSettings defaults(":/images/configDir/TavrinDefaultConfig.ini", QSettings::IniFormat);
        QCOMPARE(
            child<QLabel>(dialog.data(), "label_AppVersion")->text(), defaults.value("AppVersion/Version").toString());
        QCOMPARE(
            child<QLabel>(dialog.data(), "label_AppName")->text(), defaults.value("CompanyName/ComName").toString());
        QVERIFY(child<QLabel>(dialog.data(), "label_Link")->text().contains(dialog->companyName()));
        QCOMPARE(dialog->linkUrl(), defaults.value("CompanyLink/ComLink").toString());

        // The link opens the configured address whatever its anchor says.
        dialog->onLickActivited("file:///etc/passwd");
        // The recorder holds exactly one URL, the configured one, and nothing for the argument.
        QCOMPARE(m_recorder.urls, QList<QUrl> { QUrl(dialog->linkUrl()) });

        child<QPushButton>(dialog.data(), "pushButton_General")->click();
        QCOMPARE(child<QStackedWidget>(dialog.data(), "stackedWidget")->currentWidget()->objectName(),
            QString("page_Settings"));
    }

    void webLinks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.example.com/support" << true;
        QTest::newRow("http") << "http://example.com" << true;
        // Scheme case is ignored; only http and https with a host open, and the recorder counts
        // one URL per opened link.
        QTest::newRow("upper-case scheme") << "HTTPS://EXAMPLE.COM/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://example.com/x" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:a@example.com" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("relative") << "/usr/bin/xterm" << false;
        QTest::newRow("empty") << "" << false;
    }

    void webLinks()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QCOMPARE(WebLink::open(address), opened);
        QCOMPARE(m_recorder.urls.size(), opened ? 1 : 0);
    }

    void noUpgradeableDevicesNotice()
    {
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QSignalSpy check(dialog.data(), SIGNAL(sigFirmwareUpgradeCheck()));
        // The button only asks for a check through the signal; the notice comes from
        // showNoUpgradeableDevices, which the test calls itself.
        dialog->on_pushButton_UpgradeCheck_clicked();
        QCOMPARE(check.count(), 1);
        dialog->showNoUpgradeableDevices();
        QCOMPARE(dialog->notice()->text(), QString("No upgradeable devices found"));
    }

    // ---- firmware information ---------------------------------------------

    // The logo answers double-clicks only once the dialog has settled, half a
    // second after it was made: a click every few milliseconds opens the
    // list no sooner (a little sooner only as far as a timer may end early).
    void logoAnswersHalfASecondAfterTheDialogWasMade()
    {
        QElapsedTimer age;
        age.start();
        QScopedPointer<DSettingsDia> dialog(newDialog());
        dialog->show();
        QFrame *logo = child<QFrame>(dialog.data(), "frame_LogoSet");
        // -1 means "not yet"; clickedAt is the time of the latest click since age started.
        qint64 clickedAt = -1;
        qint64 openedAt = -1;
        QTimer clicker;
        clicker.setInterval(5);
        // Double-clicks every 5 ms until the list has opened once.
        connect(&clicker, &QTimer::timeout, this, [&] {
            if (openedAt < 0) {
                clickedAt = age.elapsed();
                QTest::mouseDClick(logo, Qt::LeftButton);
            }
        });
        // The list runs its own event loop inside the click that opened it.
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, this, [&] {
            // The list opens modally inside mouseDClick, so this timer fires in that nested loop
            // and credits the click that is still running.
            if (auto *shown = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget())) {
                openedAt = clickedAt;
                shown->reject();
            }
        });
        clicker.start();
        closer.start();
        // The 30 s timeout only stops a hang; the list normally opens just after half a second.
        QTRY_VERIFY_WITH_TIMEOUT(openedAt >= 0, 30000);
        clicker.stop();
        closer.stop();
        // 450 rather than 500 leaves room for a timer ending early.
        QVERIFY2(openedAt >= 450, qPrintable(QString("opened by a click %1 ms after it was made").arg(openedAt)));
    }

    // A left double-click on the title-bar logo opens the firmware list
    // modally; it is freed when it closes.
    void logoDoubleClickOpensFirmwareInfo()
    {
        QScopedPointer<DSettingsDia> dialog(newDialog());
        QMap<QString, QString> info;
        // QMap orders keys as strings, so the "10-" entry comes before "2-" in the list below.
        info.insert("2-NUC121BKV,KBD101RGB", "V1.05---2020/12/04 09:30:00");
        info.insert("10-M252SKV,KBD157BTRGB", "V1.07---2022/06/13 11:02:45");
        dialog->setFirmwareInfoMap(info);
        QFrame *logo = child<QFrame>(dialog.data(), "frame_LogoSet");
        // A list that opens where none should is closed again and counted,
        // instead of waiting for a click that never comes.
        int openedTooEarly = 0;
        QTimer closer;
        closer.setInterval(5);
        // Counts and closes any list that opens during the steps that must not open one, so a
        // modal list cannot block the test.
        connect(&closer, &QTimer::timeout, this, [&openedTooEarly] {
            if (auto *shown = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget())) {
                ++openedTooEarly;
                shown->reject();
            }
        });
        closer.start();

        // Before the filter is installed nothing opens. The dialog installs
        // it half a second after it was made, from the event loop: no event
        // is handled between its making and this click.
        QTest::mouseDClick(logo, Qt::LeftButton);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // Nor for other clicks.
        dialog->onInstallEventFilterOpen();
        // A single left click and a right double-click open nothing.
        QTest::mouseClick(logo, Qt::LeftButton);
        QTest::mouseDClick(logo, Qt::RightButton);
        closer.stop();
        QCOMPARE(openedTooEarly, 0);
        // No list was left alive as a child of the dialog.
        QVERIFY(dialog->findChildren<DFirwareInfoShow *>().isEmpty());

        QStringList rows;
        bool seen = false;
        // Runs in the list's modal event loop, started by the double-click below; it reads the
        // rows, then closes the list so mouseDClick can return.
        QTimer::singleShot(0, this, [&]() {
            auto *shown = qobject_cast<DFirwareInfoShow *>(QApplication::activeModalWidget());
            if (shown) {
                seen = true;
                for (DFirwareInfoItem *item : shown->items())
                    rows << item->identityText() + " | " + item->buildText();
                shown->reject();
            }
        });
        QTest::mouseDClick(logo, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(rows,
            QStringList({ "M252SKV,KBD157BTRGB | V1.07---2022/06/13 11:02:45",
                "NUC121BKV,KBD101RGB | V1.05---2020/12/04 09:30:00" }));
        // The closed list was freed, so no DFirwareInfoShow child remains.
        QVERIFY(dialog->findChildren<DFirwareInfoShow *>().isEmpty());
    }
};

// Creates the application object and runs every private slot in declaration order, so the shared
// state one test leaves is what the next test sees.
QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
