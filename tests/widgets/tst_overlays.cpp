// Dimming overlays and the small main menu.
#include "MaskForm.h"
#include "MaskWidget.h"
#include "mainMenuToolWidget.h"

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TstOverlays : public QObject
{
    Q_OBJECT
private slots:
    void maskWidgetFollowsNamedDialogs_data();
    void maskWidgetFollowsNamedDialogs();
    void maskWidgetCoversMainWidget();
    void maskFormFollowsWatchedDialog();
    void maskFormIgnoresInvalidColour();
    void maskFormForgetsDestroyedDialog();
    void menuReleaseCloses_data();
    void menuReleaseCloses();
};

void TstOverlays::maskWidgetFollowsNamedDialogs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("covers");
    QTest::newRow("first name") << QStringLiteral("A") << true;
    QTest::newRow("second name") << QStringLiteral("B") << true;
    QTest::newRow("case matters") << QStringLiteral("b") << false;
    QTest::newRow("other dialog") << QStringLiteral("C") << false;
}

// The mask shows while a shown dialog's object name is exactly one of the registered names; "b"
// does not match "B", so matching is case-sensitive. Hiding the dialog hides the mask again.
void TstOverlays::maskWidgetFollowsNamedDialogs()
{
    QFETCH(QString, name);
    QFETCH(bool, covers);
    MaskWidget mask;
    mask.setDialogNames({ QStringLiteral("A"), QStringLiteral("B") });
    QDialog dialog;
    dialog.setObjectName(name);
    dialog.show();
    QCOMPARE(mask.isVisible(), covers);
    dialog.hide();
    QVERIFY(!mask.isVisible());
}

void TstOverlays::maskWidgetCoversMainWidget()
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("DMainWidget"));
    mainWindow.setGeometry(100, 80, 640, 480);
    // MaskWidget defaults to 0.7 window opacity over a black window palette, and setOpacity
    // changes the window opacity.
    MaskWidget mask;
    mask.setMainWidget(&mainWindow);
    mask.setDialogNames({ QStringLiteral("DSettingsDia") });
    QVERIFY(qAbs(mask.windowOpacity() - 0.7) < 0.01);
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(0, 0, 0));
    mask.setOpacity(0.4);
    QVERIFY(qAbs(mask.windowOpacity() - 0.4) < 0.01);

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("DSettingsDia"));
    // When a named dialog appears, the mask takes the main widget's geometry and covers that
    // window exactly.
    dialog.show();
    QVERIFY(mask.isVisible());
    QCOMPARE(mask.geometry(), mainWindow.geometry());
    dialog.hide();
}

void TstOverlays::maskFormFollowsWatchedDialog()
{
    QWidget mainWindow;
    mainWindow.setGeometry(50, 60, 500, 400);
    // MaskForm follows one dialog by pointer rather than by name, and its default window colour is
    // (245,125,0).
    MaskForm mask;
    mask.setMainWidget(&mainWindow);
    mask.setMainWidget(nullptr); // ignored
    QCOMPARE(mask.mainWidget(), &mainWindow);
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(245, 125, 0));

    QDialog dialog;
    mask.watchDialog(nullptr); // ignored
    QVERIFY(!mask.watchedDialog());
    // Only the watched dialog drives the overlay: showing it shows the mask over the main widget's
    // geometry, and hiding it hides the mask.
    mask.watchDialog(&dialog);
    dialog.show();
    QVERIFY(mask.isVisible());
    QCOMPARE(mask.geometry(), mainWindow.geometry());
    dialog.hide();
    QVERIFY(!mask.isVisible());

    // Another dialog is not watched.
    QDialog other;
    other.show();
    QVERIFY(!mask.isVisible());
}

void TstOverlays::maskFormIgnoresInvalidColour()
{
    MaskForm mask;
    // setMaskColor sets both the window palette colour and the window opacity.
    mask.setMaskColor(QColor(10, 20, 30), 0.3f);
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(10, 20, 30));
    const qreal opacity = mask.windowOpacity();
    QVERIFY(qAbs(opacity - 0.3) < 0.01);
    // An invalid colour is rejected as a whole: neither the colour nor the 0.9 opacity is applied.
    mask.setMaskColor(QColor(), 0.9f);
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(mask.windowOpacity(), opacity);
}

void TstOverlays::maskFormForgetsDestroyedDialog()
{
    MaskForm mask;
    auto *dialog = new QDialog;
    mask.watchDialog(dialog);
    dialog->show();
    QVERIFY(mask.isVisible());
    // The mask is hidden by hand first, so the later visibility check reflects only the next
    // dialog.
    mask.hide();
    // Deleting the watched dialog resets the watch to null.
    delete dialog;
    QVERIFY(!mask.watchedDialog());
    // Nothing is watched any more: another dialog leaves the overlay alone.
    QDialog next;
    next.show();
    QVERIFY(!mask.isVisible());
}

// The rows name the two menu entry labels by object name.
void TstOverlays::menuReleaseCloses_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("Setting") << QStringLiteral("label_Setting");
    QTest::newRow("About") << QStringLiteral("label_AboutTavrin");
}

void TstOverlays::menuReleaseCloses()
{
    QFETCH(QString, label);
    mainMenuToolWidget menu;
    menu.show();
    QSignalSpy spy(&menu, SIGNAL(sigCloseMenuWidow()));
    auto *entry = menu.findChild<QLabel *>(label);
    QVERIFY(entry);
    // The close signal is emitted on release, not on press.
    QTest::mousePress(entry, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(entry, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The labels carry these display texts.
    QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("label_Setting"))->text(), QStringLiteral("Setting"));
    QCOMPARE(menu.findChild<QLabel *>(QStringLiteral("label_AboutTavrin"))->text(), QStringLiteral("About Tavrin"));
}

QTEST_MAIN(TstOverlays)
#include "tst_overlays.moc"
