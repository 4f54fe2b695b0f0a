// Every picture the pages name is drawn by the build: built-in ones as
// resources, the others in the Resources folder beside the program.
#include "DDataManager.h"

#include <QImage>
#include <QMovie>
#include <QtTest>

class TstPictures : public QObject
{
    Q_OBJECT
private slots:
    void builtinPictures_data();
    void builtinPictures();
    void picturesOnDisk_data();
    void picturesOnDisk();
    void selectedIconsDifferFromNormal_data();
    void selectedIconsDifferFromNormal();
    void loadingAnimationTurns();
};

// Each row pairs a resource path with a lower bound on its size. Paths are built by substitution,
// so "closeWindow" with state "Sel" becomes ":/images/mainpage/closeWindowSel.png". Every
// two-state icon gets a Def row and a Sel row.
void TstPictures::builtinPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("minimum");
    const QStringList windowButtons { "closeWindow", "minWindow", "maxWindow", "intoMaxWindow", "setting" };
    for (const QString &name : windowButtons) {
        for (const char *state : { "Def", "Sel" }) {
            // arg with two strings fills %1 and %2 in one pass.
            const QString path = QStringLiteral(":/images/mainpage/%1%2.png").arg(name, QLatin1String(state));
            QTest::newRow(qPrintable(path)) << path << QSize(16, 16);
        }
    }
    for (const char *theme : { "Black", "Light", "Blue", "Pink", "Other" }) {
        const QString path = QStringLiteral(":/images/mainpage/leftTopLogo_%1.png").arg(QLatin1String(theme));
        QTest::newRow(qPrintable(path)) << path << QSize(200, 30);
    }
    QTest::newRow("title logo") << ":/images/leftTopLogo.png" << QSize(200, 30);
    QTest::newRow("logo") << ":/images/tavrinLogo.png" << QSize(65, 65);
    QTest::newRow("tray icon") << ":/images/trayLogo.ico" << QSize(16, 16);
    for (const char *name : { "Tavrin", "JD", "TaoBao", "WeChatPublic", "WeiBo" }) {
        const QString path = QStringLiteral(":/images/home/%1.png").arg(QLatin1String(name));
        QTest::newRow(qPrintable(path)) << path << QSize(75, 75);
    }
    QTest::newRow("QR 1") << ":/images/LoadImages/WeChatQR.png" << QSize(145, 145);
    QTest::newRow("QR 2") << ":/images/LoadImages/WeiBoQR.png" << QSize(145, 145);
    QTest::newRow("not connected") << ":/images/NoConnect.png" << QSize(160, 160);
    QTest::newRow("default card") << ":/images/deviceLogo/Keyboard_Gameing.png" << QSize(300, 100);
    QTest::newRow("menu icon") << ":/images/device/defaultDef.png" << QSize(16, 16);
    QTest::newRow("menu icon selected") << ":/images/device/defaultSel.png" << QSize(16, 16);
    // Names with a folder part, such as "macro/add", give paths like ":/images/macro/addDef.png".
    for (const char *name : { "customMade", "led", "device/macro", "device/SwitchProfile",
             "device/onboardLight/keyConfig", "deviceLed/Static", "deviceLed/Fireworks", "deviceLed/Close",
             "macro/download", "macro/add", "macro/sure", "macro/cancel", "publicIco/dian" }) {
        for (const char *state : { "Def", "Sel" }) {
            const QString path = QStringLiteral(":/images/%1%2.png").arg(QLatin1String(name), QLatin1String(state));
            QTest::newRow(qPrintable(path)) << path << QSize(16, 16);
        }
    }
    // Single-state icons, checked only against a 12 by 14 floor.
    for (const char *name : { "capabilityDef", "softKeyboardDef", "MouseDef", "deviceLed/ledOn", "deviceLed/ledOff",
             "publicIco/question", "publicIco/Charging" }) {
        const QString path = QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
        QTest::newRow(qPrintable(path)) << path << QSize(12, 14);
    }
    QTest::newRow("combo arrow") << ":/images/publicIco/comboxDef.png" << QSize(12, 12);
    QTest::newRow("combo arrow hover") << ":/images/publicIco/comboxSel.png" << QSize(12, 12);
    QTest::newRow("check box") << ":/images/publicIco/checkBoxDef.png" << QSize(13, 13);
    QTest::newRow("check box checked") << ":/images/publicIco/checkBoxSel.png" << QSize(13, 13);
    // The animation is loaded as a still here, so QImage reads its first frame.
    QTest::newRow("busy animation") << ":/images/Loading.gif" << QSize(22, 22);
}

void TstPictures::builtinPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, minimum);
    // Loaded from the Qt resource system; a null image means the file is missing or cannot be
    // read.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // The sizes are lower bounds only, so larger pictures pass.
    QVERIFY(image.width() >= minimum.width() && image.height() >= minimum.height());
    // Not an empty canvas.
    bool drawn = false;
    // Scans until the first pixel with nonzero alpha; a fully transparent canvas fails.
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(drawn);
}

void TstPictures::picturesOnDisk_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const char *model :
        { "KBD101RGB", "KBD100RGB", "Dongle", "KBD155BTRGB", "KBD157BTRGB", "KBD156BTRGB", "MSD001", "KBD104BTRGB",
            "KBD082BTRGB" }) {
        const QString file = QStringLiteral("/images/hidImages/Keyboard_%1.png").arg(QLatin1String(model));
        // The sizes are exact: the MSD001 picture is 160 by 258, and every other model 816 by 258.
        QTest::newRow(model) << file << (QByteArray(model) == "MSD001" ? QSize(160, 258) : QSize(816, 258));
    }
    // Each theme has a title strip of 1192 by 45 and a main background of 1192 by 618.
    for (const char *theme : { "Black", "Light", "Blue", "Pink", "Other" }) {
        QTest::newRow(qPrintable(QStringLiteral("title %1").arg(QLatin1String(theme))))
            << QStringLiteral("/images/bgImageTitle_%1.png").arg(QLatin1String(theme)) << QSize(1192, 45);
        QTest::newRow(qPrintable(QStringLiteral("main %1").arg(QLatin1String(theme))))
            << QStringLiteral("/images/bgImageMain_%1.png").arg(QLatin1String(theme)) << QSize(1192, 618);
    }
}

void TstPictures::picturesOnDisk()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // Paths are joined to resourcesDir at run time rather than read from the resource system.
    const QString path = DDataManager::resourcesDir() + file;
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TstPictures::selectedIconsDifferFromNormal_data()
{
    QTest::addColumn<QString>("normal");
    QTest::newRow("close") << ":/images/mainpage/closeWindowDef.png";
    QTest::newRow("menu") << ":/images/device/defaultDef.png";
    QTest::newRow("check box") << ":/images/publicIco/checkBoxDef.png";
}

void TstPictures::selectedIconsDifferFromNormal()
{
    QFETCH(QString, normal);
    QString selected = normal;
    // The selected variant differs only by the Sel.png suffix, and the two images must not compare
    // equal pixel for pixel.
    selected.replace(QLatin1String("Def.png"), QLatin1String("Sel.png"));
    const QImage a(normal);
    const QImage b(selected);
    QVERIFY(!a.isNull() && !b.isNull());
    QVERIFY(a != b);
}

// The busy picture of the on-board download is an animation whose frames differ.
void TstPictures::loadingAnimationTurns()
{
    // QMovie reads the animation from resources; jumpToFrame returns false when a frame cannot be
    // reached.
    QMovie movie(QStringLiteral(":/images/Loading.gif"));
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() >= 4);
    QVERIFY(movie.jumpToFrame(0));
    const QImage first = movie.currentImage();
    QVERIFY(movie.jumpToFrame(1));
    const QImage second = movie.currentImage();
    QCOMPARE(first.size(), QSize(22, 22));
    // Consecutive frames must differ, or the animation would look still.
    QVERIFY(first != second);
    // Transparent around the dots, so it sits on any theme.
    QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
    // A positive delay after the current frame means the movie advances on its own.
    QVERIFY(movie.nextFrameDelay() > 0);
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
