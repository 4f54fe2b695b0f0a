// The mouse views: reading the layout file, the button captions, the DPI
// levels and their profile file, the lighting page's area and link buttons and
// the performance view's rate slider.
#include "CustomColorItem.h"
#include "DDataManager.h"
#include "DDpiConfigListItem.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DmouseConfigView.h"
#include "dpiInfoData.h"
#include "mouseLayoutFile.h"
#include "mouseLightButtonCustom.h"
#include "ui_DDpiConfigListItem.h"
#include "ui_DMouseLightPage.h"
#include "ui_DmouseConfigView.h"
#include "xmlInterface.h"

#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Drives the mouse views without any device attached. The mouse page and lighting page are built
// for the model MSD001 and read its layout. The DPI view, the DPI row and the lighting page's link
// buttons work on a profile file that writeLevels creates in m_dir. A test that needs a profile
// calls writeLevels first, which sets m_profile. It then points the view at that file and at m_xml
// with setXmlPath before loadProfileData, and reads the results back through the same m_xml.
// Signal spies count what the views announce, and data rows supply the layout texts, captions, DPI
// key cases and area-button states.
class tst_MouseViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One xmlInterface serves both the views under test and the checks, so what a view writes is
    // read back through the same object.
    xmlInterface m_xml;
    // Empty until writeLevels sets it, and every call uses the same profile.xml path inside m_dir.
    std::string m_profile;

    // A profile 1 with six DPI levels: index, enabled, X, Y, X/Y flag.
    void writeLevels(const QList<QList<int>> &levels, int usingIndex)
    {
        m_profile = m_dir.filePath("profile.xml").toStdString();
        QVERIFY(m_xml.createXmlFile(m_profile));
        QVERIFY(m_xml.addProfile(m_profile, "1", "P", "", "", 1));
        for (const QList<int> &l : levels) {
            // Aggregate order puts the enabled flag first, then index, X/Y flag, X and Y, then
            // red, green and blue. So the row {1,1,1600,800,1} becomes level 1, enabled, with X
            // 1600, Y 800, X/Y on and colour 10,20,30.
            dpiInfoData d { l.at(1), l.at(0), l.at(4), l.at(2), l.at(3), 10, 20, 30 };
            QVERIFY(m_xml.addDpiItem(m_profile, "1", d));
        }
        // The active level need not be one of the written levels; loadingWithoutTheActiveLevel
        // passes 9.
        QVERIFY(m_xml.setDpiUsingIndex(m_profile, "1", usingIndex));
    }

    // Six levels of 800 by 800 with X/Y off, each enabled only if listed. This includes level 6,
    // which the DPI key cases treat as the sniper level.
    static QList<QList<int>> sixLevels(const QList<int> &enabled)
    {
        QList<QList<int>> levels;
        for (int i = 1; i <= 6; ++i)
            levels << QList<int> { i, enabled.contains(i) ? 1 : 0, 800, 800, 0 };
        return levels;
    }

private slots:
    void builtInLayout()
    {
        DMousePage page("MSD001");
        QSignalSpy loaded(&page, SIGNAL(sigMouseInfoAlreadyLoad()));
        // The built-in MSD001 layout is expected to load and announce itself exactly once, giving
        // eight buttons, captions 125 wide and X/Y editing offered.
        page.loadMouseInfo("MSD001");
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(page.m_mouseKeyList.size(), 8);
        QCOMPARE(page.m_showInfoTextWidth, 125);
        QCOMPARE(page.m_supportEnableXY, 1);
        // Caption geometry is checked only after a resize event reaches the page. Caption 0 then
        // sits at 41,15 with the layout's width of 125.
        QResizeEvent resize(page.size(), page.size());
        QCoreApplication::sendEvent(&page, &resize);
        QCOMPARE(page.caption(0)->geometry(), QRect(41, 15, 125, 20));
        QCOMPARE(page.caption(4)->x(), 536);
        QVERIFY(!page.caption(6)->isEnabled() && !page.caption(7)->isEnabled());

        DMouseLightPage light("MSD001");
        light.loadMouseInfo("MSD001");
        QVERIFY(light.m_isLedInfoLoaded);
        // The lighting page reads the same model and gets eighteen LED markers. Marker 9 comes
        // with no size, so it takes no place on the picture.
        QCOMPARE(light.m_ledButtonList.size(), 18);
        QCOMPARE(light.m_ledButtonList.at(7)->geometry(), QRect(346, 47, 10, 10));
        QCOMPARE(light.m_ledButtonList.at(7)->validStatus, 1);
        QCOMPARE(light.m_ledButtonList.at(9)->size(), QSize(0, 0));
        QCOMPARE(light.m_ledInfoList.at(5).SidePosition, 2);
    }

    void badLayoutFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("width");
        // Each row gives the text, whether parsing succeeds, the buttons found and the caption
        // width. Text that is not a JSON object fails and keeps the width of 110.
        QTest::newRow("not JSON") << QByteArray("{\"Mouse\": [") << false << 0 << 110;
        QTest::newRow("array at the top") << QByteArray("[1,2]") << false << 0 << 110;
        // Button rows are read outside the Mouse object, so a file holding only one row still
        // counts as loaded and yields one button.
        QTest::newRow("no Mouse object") << QByteArray("{\"EveryKeyInfo_Row00\":[{\"Index\":2}]}") << true << 1 << 110;
        QTest::newRow("Mouse lacks a key") << QByteArray("{\"Mouse\":{\"showInfoTextHeight\":30}}") << true << 0 << 110;
        // Keys match without regard to case: a lower-case mouse object with an upper-case width
        // key still sets the width to 90.
        QTest::newRow("keys in another case")
            << QByteArray("{\"mouse\":{\"SHOWINFOTEXTWIDTH\":90}}") << true << 0 << 90;
        // Wrongly typed values do not fail the parse; the row still makes a button.
        QTest::newRow("strings where numbers belong")
            << QByteArray("{\"EveryKeyInfo_Row00\":[{\"Index\":\"x\",\"Character\":5}]}") << true << 1 << 110;
    }
    void badLayoutFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, loaded);
        QFETCH(int, buttons);
        QFETCH(int, width);
        DMousePage page("MSD001");
        QSignalSpy spy(&page, SIGNAL(sigMouseInfoAlreadyLoad()));
        QCOMPARE(page.parseMouseInfo(text), loaded);
        QCOMPARE(page.m_isMouseInfoLoaded, loaded);
        QCOMPARE(spy.count(), loaded ? 1 : 0);
        QCOMPARE(page.m_mouseKeyList.size(), buttons);
        QCOMPARE(page.m_showInfoTextWidth, width);
        // Painting after each parse runs the paint code over whatever the parse left, including
        // nothing.
        page.repaint();
    }

    void layoutFileNamesAndSizes()
    {
        // A model name that climbs out of the layout folder gives no path, and neither does an
        // empty name.
        QVERIFY(mouseLayoutFile::pathFor("../../etc/passwd").isEmpty());
        QVERIFY(mouseLayoutFile::pathFor("").isEmpty());
        // A resource that does not exist reads as empty text.
        QVERIFY(mouseLayoutFile::readText(":/images/configDir/mouseInfo_NONE.config").isEmpty());
        QFile big(m_dir.filePath("big.config"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over MaxSize is enough for readText to refuse the file.
        big.write(QByteArray(int(mouseLayoutFile::MaxSize) + 1, ' '));
        big.close();
        QVERIFY(mouseLayoutFile::readText(big.fileName()).isEmpty());
        DMousePage page("NONE");
        QSignalSpy spy(&page, SIGNAL(sigMouseInfoAlreadyLoad()));
        // A model with no layout loads nothing, so no signal is sent.
        page.loadMouseInfo("NONE");
        QCOMPARE(spy.count(), 0);
    }

    void captions_data()
    {
        QTest::addColumn<int>("keyValue");
        QTest::addColumn<QByteArray>("operateType");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // The combination value 5,4 uses key 4, which the test names A. The caption is expected to
        // read L_CTRL+L_ALT+A.
        QTest::newRow("combination") << 16 << QByteArray("2") << QByteArray("5,4") << 2 << "L_CTRL+L_ALT+A";
        // Neither part of 0,99 is known, so the expected caption is empty.
        QTest::newRow("combination, nothing known") << 8 << QByteArray("2") << QByteArray("0,99") << 3 << "";
        QTest::newRow("multimedia 7") << 2 << QByteArray("3") << QByteArray("7") << 4 << "Unknow";
        QTest::newRow("shortcut 1") << 4 << QByteArray("9") << QByteArray("1") << 5 << "";
        // An application path shows only its last part, Tool.app.
        QTest::newRow("application") << 32 << QByteArray("8") << QByteArray("/Apps/Tool.app") << 1 << "Tool.app";
        QTest::newRow("sniper") << 6 << QByteArray("4") << QByteArray("7") << 6 << "Sniper Key";
        // An operate type with no caption rule is expected to show Unknow.
        QTest::newRow("unknown function") << 7 << QByteArray("10") << QByteArray("0") << 7 << "Unknow";
    }
    void captions()
    {
        QFETCH(int, keyValue);
        QFETCH(QByteArray, operateType);
        QFETCH(QByteArray, value);
        QFETCH(int, position);
        QFETCH(QString, text);
        DMousePage page("MSD001");
        // Names key 4 as A for the combination row's caption.
        page.m_keyNameMap.insert(4, "A");
        customKeyInfo info {};
        std::strcpy(info.operateType, operateType.constData());
        std::strcpy(info.Value, value.constData());
        page.updateButtonCaption(keyValue, info);
        // The label shows the text elided to 110, while the tooltip keeps it whole.
        QCOMPARE(page.caption(position)->text(), DDataManager::elideText(page.m_captionFont, text, 110));
        QCOMPARE(page.caption(position)->toolTip(), text);
        page.updateButtonCaption(64, info); // no such button: nothing changes
        // Resetting puts back a non-empty caption, even where the expected text was empty.
        page.resetButtonCaptions();
        QVERIFY(!page.caption(position)->text().isEmpty());
    }

    void dpiKey_data()
    {
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("next"); // 0: nothing happens
        // The key moves from the active level to the next enabled one and wraps. With 2 and 4
        // enabled and 4 active, it goes to 2.
        QTest::newRow("skips disabled levels") << QList<int> { 2, 4 } << 4 << 2;
        // From level 6 the key goes to the first enabled level, 1.
        QTest::newRow("from the sniper level") << QList<int> { 1 } << 6 << 1;
        // Level 6 is never a target. With 5 and 6 enabled and 5 active, the key lands on 5 again
        // and still announces one change.
        QTest::newRow("never the sniper level") << QList<int> { 5, 6 } << 5 << 5;
        // With only level 6 enabled there is no target, so no signal is sent and level 3 stays
        // active.
        QTest::newRow("nothing enabled") << QList<int> { 6 } << 3 << 0;
    }
    void dpiKey()
    {
        QFETCH(QList<int>, enabled);
        QFETCH(int, active);
        QFETCH(int, next);
        writeLevels(sixLevels(enabled), active);
        DmouseConfigView view;
        view.setXmlPath(m_profile.c_str(), &m_xml);
        view.loadProfileData();
        QCOMPARE(view.m_dpiItemList.size(), 6);
        QSignalSpy changed(&view, SIGNAL(sigDpiConfigChanged()));
        view.selectNextDpiLevel();
        QCOMPARE(changed.count(), next ? 1 : 0);
        // When next is 0, the file must still hold the level that was active before the key.
        QCOMPARE(m_xml.getDpiUsingIndex(m_profile, "1"), next ? next : active);
        if (next)
            QCOMPARE(view.m_currentItem, view.m_dpiItemMap.value(next));
    }

    void loadingWithoutTheActiveLevel()
    {
        // Active level 9 names no written level. The view still lists all six rows, selects none
        // and stays silent.
        writeLevels(sixLevels({ 1, 2 }), 9);
        DmouseConfigView view;
        view.setXmlPath(m_profile.c_str(), &m_xml);
        QSignalSpy changed(&view, SIGNAL(sigDpiConfigChanged()));
        view.loadProfileData();
        QCOMPARE(view.m_dpiItemList.size(), 6);
        QVERIFY(!view.m_currentItem);
        QCOMPARE(changed.count(), 0);
    }

    void editsReachTheProfileFile()
    {
        // Level 1 has X 1600, Y 800 and X/Y on; level 2 is a plain 800 level.
        writeLevels({ { 1, 1, 1600, 800, 1 }, { 2, 1, 800, 800, 0 } }, 1);
        DmouseConfigView view;
        view.setXmlPath(m_profile.c_str(), &m_xml);
        view.loadProfileData();
        QVERIFY(view.ui->checkBox_EnableXY->isChecked());
        // Clearing "Enable X/Y" gives Y the value of X, in the file too.
        view.ui->checkBox_EnableXY->click();
        std::list<dpiInfoData> levels;
        m_xml.readDpiItems(m_profile, "1", levels);
        QCOMPARE(levels.front().dpiY, 1600);
        QCOMPARE(levels.front().isXY, 0);
        // A slider move changes the row only; the release saves it.
        view.ui->horizontalSlider_X->setValue(16 + 4);
        // The slider position 20 set above reads as 2000. With X/Y now off, the row's Y follows X.
        QCOMPARE(view.m_currentItem->m_dpiInfo.dpiY, 2000);
        levels.clear();
        m_xml.readDpiItems(m_profile, "1", levels);
        QCOMPARE(levels.front().dpiX, 1600);
        view.onSliderReleased();
        levels.clear();
        m_xml.readDpiItems(m_profile, "1", levels);
        QCOMPARE(levels.front().dpiX, 2000);
        QCOMPARE(levels.front().dpiY, 2000);
        // Typed colour components: 300 is refused and the field shows 30 again.
        view.ui->lineEdit_G->setText("");
        // The field is filled one character at a time, as typing would, so each step passes the
        // field's check.
        view.ui->lineEdit_G->setText("3");
        view.ui->lineEdit_G->setText("30");
        view.ui->lineEdit_G->setText("300");
        QCOMPARE(view.ui->lineEdit_G->text(), QString("30"));
        QCOMPARE(view.m_currentItem->m_dpiInfo.dpiColorG, 30);
        // Disabling the second level from its row.
        DDpiConfigListItem *second = view.m_dpiItemMap.value(2);
        second->ui->checkBox_Select->click();
        levels.clear();
        m_xml.readDpiItems(m_profile, "1", levels);
        // Level 2 is the last level in the file, so back() is the row just disabled.
        QCOMPARE(levels.back().selectStatus, 0);
        // The disabled row's radio button is disabled along with it.
        QVERIFY(!second->ui->radioButton_hasSet->isEnabled());
    }

    // A colour picked on the value ring while the button is held is what the
    // release saves, and the change is announced once.
    void valueRingColourIsSavedOnRelease()
    {
        // Two levels with level 2 active, so the picked colour goes to the back() row and level 1
        // keeps red 10.
        writeLevels({ { 1, 1, 800, 800, 0 }, { 2, 1, 800, 800, 0 } }, 2);
        DmouseConfigView view;
        view.setXmlPath(m_profile.c_str(), &m_xml);
        view.loadProfileData();
        QVERIFY(view.m_currentItem);
        // Picking the swatch saves red 255 to the active level at once. The spy is made after
        // this, so only the release is counted.
        view.onColorItemSelcSignal(QColor(255, 0, 0));
        QSignalSpy changed(&view, SIGNAL(sigDpiConfigChanged()));
        view.onSVColorAreaMouseIsPress(true);
        // Two moves while pressed; the field shows 102 after the last one.
        view.onMoveingStatus(50, 0);
        view.onMoveingStatus(60, 0);
        std::list<dpiInfoData> levels;
        m_xml.readDpiItems(m_profile, "1", levels);
        QCOMPARE(levels.back().dpiColorR, 255); // not saved while held
        QCOMPARE(view.ui->lineEdit_R->text(), QString("102"));
        view.onSVColorAreaMouseIsPress(false);
        // The release saves and announces once, however many moves came before it.
        QCOMPARE(changed.count(), 1);
        levels.clear();
        m_xml.readDpiItems(m_profile, "1", levels);
        QCOMPARE((QList<int> { levels.back().dpiColorR, levels.back().dpiColorG, levels.back().dpiColorB }),
            (QList<int> { 102, 0, 0 }));
        QCOMPARE(levels.front().dpiColorR, 10); // the other level is left alone
    }

    // "Add colour" stores the typed components held to 0..255, as the colour
    // they set; a typed minus sign or a lone "-" gives 0. The fields keep what
    // was typed while the colour area is held (otherwise they show the colour
    // at once), so the area is held here.
    void addColourTakesComponentsInRange_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("in range") << QStringList { "10", "0", "255" } << QList<int> { 10, 0, 255 };
        QTest::newRow("negative") << QStringList { "-5", "-255", "7" } << QList<int> { 0, 0, 7 };
        // A lone minus sign stores 0, as does -1.
        QTest::newRow("minus sign alone") << QStringList { "-", "200", "-1" } << QList<int> { 0, 200, 0 };
    }
    void addColourTakesComponentsInRange()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, stored);
        writeLevels(sixLevels({ 1, 2, 3, 4, 5, 6 }), 1);
        DmouseConfigView view;
        view.setXmlPath(m_profile.c_str(), &m_xml);
        view.loadProfileData();
        view.onSVColorAreaMouseIsPress(true);
        view.ui->lineEdit_R->setText(typed.at(0));
        view.ui->lineEdit_G->setText(typed.at(1));
        view.ui->lineEdit_B->setText(typed.at(2));
        // Stores one swatch under index 4 from the three fields.
        view.onAddColor(4);
        view.onSVColorAreaMouseIsPress(false);
        std::list<CustomColorItem> swatches;
        m_xml.readCustomColors(m_profile, "1", swatches);
        // The swatch list read back holds exactly this one swatch.
        QCOMPARE(int(swatches.size()), 1);
        const CustomColorItem &swatch = swatches.front();
        QCOMPARE(swatch.index, 4);
        QCOMPARE((QList<int> { swatch.colorR, swatch.colorG, swatch.colorB }), stored);
    }

    void sniperRow()
    {
        // A row built for index 6 shows the sniper page.
        DDpiConfigListItem row(6);
        QCOMPARE(row.ui->stackedWidget_2->currentWidget(), row.ui->page_Sniper);
        // Even when enabled, the sniper row's radio button stays disabled.
        row.setDpiInfo(1, dpiInfoData { 0, 6, 0, 600, 600, 1, 2, 3 });
        QVERIFY(!row.ui->radioButton_hasSet->isEnabled());
        QSignalSpy changed(&row, SIGNAL(sigDpiConfigHaveChanged()));
        // With the press flag set, setColor changes the row's data but announces nothing.
        row.m_isMousePress = true;
        row.setColor(QColor(9, 8, 7));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(row.m_dpiInfo.dpiColorR, 9);
    }

    void lightAreaButtons_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("logo");
        QTest::addColumn<int>("selected"); // area selected before the click
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("checked"); // around, scroll, logo, link scroll, link logo
        QTest::addColumn<QList<int>>("areaSignals");
        // With scroll and logo both linked, clicking scroll checks all five buttons and announces
        // area 1.
        QTest::newRow("both linked, scroll clicked") << 1 << 1 << 0 << "toolButton_ScrollType"
                                                     << "11111" << QList<int> { 1 };
        // Linking scroll while the logo is selected leaves the logo as the only checked area and
        // announces area 2.
        QTest::newRow("logo selected, link scroll") << 0 << 0 << 2 << "pushButton_LinkScroll"
                                                    << "00110" << QList<int> { 2 };
        // Linking scroll while the ring is selected checks the ring and scroll together and
        // announces area 0.
        QTest::newRow("ring selected, link scroll") << 0 << 0 << 0 << "pushButton_LinkScroll"
                                                    << "11010" << QList<int> { 0 };
        // Unlinking scroll while both were linked and scroll was selected leaves the ring and logo
        // checked, with logo still linked. No area is announced.
        QTest::newRow("both linked, unlink scroll") << 1 << 1 << 1 << "pushButton_LinkScroll"
                                                    << "10101" << QList<int> {};
    }
    void lightAreaButtons()
    {
        QFETCH(int, scroll);
        QFETCH(int, logo);
        QFETCH(int, selected);
        QFETCH(QString, click);
        QFETCH(QString, checked);
        QFETCH(QList<int>, areaSignals);
        // An empty profile is enough to hold the link states.
        writeLevels({}, 1);
        QVERIFY(m_xml.setLightLinkStatus(m_profile, "1", 1, scroll));
        QVERIFY(m_xml.setLightLinkStatus(m_profile, "1", 2, logo));
        DMouseLightPage page("MSD001");
        page.setXmlPath(m_profile.c_str(), &m_xml);
        QSignalSpy links(&page, SIGNAL(sigScrollLinkStatus(int)));
        // Loading announces the scroll link once, with its stored value.
        page.loadLinkStatus();
        QCOMPARE(links.count(), 1);
        QCOMPARE(links.at(0).at(0).toInt(), scroll);
        // The area is selected before the area spy is made, so only the clicked button's signals
        // are counted.
        if (selected == 1)
            page.ui->toolButton_ScrollType->click();
        else if (selected == 2)
            page.ui->toolButton_LogoType->click();
        QSignalSpy areas(&page, SIGNAL(sigSelectMouseLightType(int)));
        page.findChild<QAbstractButton *>(click)->click();
        QList<int> got;
        for (const QList<QVariant> &args : areas)
            got << args.at(0).toInt();
        QCOMPARE(got, areaSignals);
        QString state;
        for (QAbstractButton *b : { static_cast<QAbstractButton *>(page.ui->toolButton_AroundType),
                 static_cast<QAbstractButton *>(page.ui->toolButton_ScrollType),
                 static_cast<QAbstractButton *>(page.ui->toolButton_LogoType),
                 static_cast<QAbstractButton *>(page.ui->pushButton_LinkScroll),
                 static_cast<QAbstractButton *>(page.ui->pushButton_LinkLogo) })
            state += b->isChecked() ? '1' : '0';
        QCOMPARE(state, checked);
        // Clicking the scroll link button is expected to write its new checked state to the file
        // as area 1's link.
        if (click == "pushButton_LinkScroll")
            QCOMPARE(m_xml.getLightLinkStatus(m_profile, "1", 1), page.ui->pushButton_LinkScroll->isChecked() ? 1 : 0);
    }

    // The lighting page: the picture frame under the LED markers, and the row
    // of area and link buttons with their pictures, left to right.
    void lightingPageForm()
    {
        DMouseLightPage page("MSD001");
        page.loadMouseInfo("MSD001");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.ui->frame_Mouse->size(), QSize(120, 216));
        QCOMPARE(page.ui->frame_LightTypeSelect->height(), 60);
        const QRect picture(page.ui->frame_Mouse->mapTo(&page, QPoint()), page.ui->frame_Mouse->size());
        for (mouseLightButtonCustom *led : qAsConst(page.m_ledButtonList)) {
            // Markers of width 0 are not placed, so only the others must sit on the picture.
            if (led->width() > 0)
                QVERIFY2(picture.contains(led->geometry().center()), qPrintable(QString::number(led->Index)));
        }

        // The five buttons in left-to-right order, with the pictures matched by position.
        const QList<QAbstractButton *> row { page.ui->toolButton_ScrollType, page.ui->pushButton_LinkScroll,
            page.ui->toolButton_AroundType, page.ui->pushButton_LinkLogo, page.ui->toolButton_LogoType };
        const QStringList pictures { ":/images/MouseImg/mouse_Scroll", ":/images/publicIco/Link",
            ":/images/MouseImg/mouse_Around", ":/images/publicIco/Link", ":/images/MouseImg/mouse_Logo" };
        for (int i = 0; i < row.size(); ++i) {
            QAbstractButton *button = row.at(i);
            QVERIFY(button->text().isEmpty());
            QVERIFY(button->isCheckable());
            // Whole, not cut by the row's frames.
            QCOMPARE(button->visibleRegion().boundingRect().size(), button->size());
            // No button is smaller than its minimum size.
            QVERIFY(button->size().expandedTo(button->minimumSize()) == button->size());
            if (i > 0)
                QVERIFY(button->x() > row.at(i - 1)->x());
            // Each button's style sheet names a default and a selected picture, and both must
            // load.
            for (const char *state : { "Def.png", "Sel.png" }) {
                const QString file = pictures.at(i) + QLatin1String(state);
                QVERIFY2(button->styleSheet().contains(file), qPrintable(file));
                QVERIFY2(!QPixmap(file).isNull(), qPrintable(file));
            }
        }
        QCOMPARE(page.ui->toolButton_AroundType->toolTip(), QString("Light Around"));
        QCOMPARE(page.ui->toolButton_ScrollType->toolTip(), QString("Scroll"));
        QCOMPARE(page.ui->toolButton_LogoType->toolTip(), QString("Logo"));
        QVERIFY(page.ui->toolButton_AroundType->isChecked());
        QVERIFY(page.ui->toolButton_AroundType->width() >= 32 && page.ui->pushButton_LinkLogo->width() >= 25);
        // After a language change the buttons still show pictures only, and their tooltips are
        // back.
        page.retranslate();
        QVERIFY(page.ui->toolButton_LogoType->text().isEmpty());
        QCOMPARE(page.ui->toolButton_LogoType->toolTip(), QString("Logo"));

        // Lights off: none of the five buttons reacts.
        for (const int lightsOff : { 1, 0, 2 }) {
            // Only the value 1 disables the row; 0 and 2 leave it enabled. Going from 1 to 0 also
            // checks that the buttons come back.
            page.setLightTypeFrameDisabled(lightsOff);
            for (QAbstractButton *button : row)
                QCOMPARE(button->isEnabled(), lightsOff != 1);
        }
    }

    void rateSlider()
    {
        DMousePerformanceView view;
        QSignalSpy rate(&view, SIGNAL(sigCurIndexChanged_MouseRateNumIndex(int)));
        view.setRateIndex(2);
        // Setting the same rate index a second time sends no second signal.
        view.setRateIndex(2);
        QCOMPARE(rate.count(), 1);
        QCOMPARE(rate.at(0).at(0).toInt(), 2);
        QSignalSpy reset(&view, SIGNAL(sigResetoreMouseCurrentProfile()));
        view.on_pushButton_MouseProfileRestore_clicked();
        QCOMPARE(reset.count(), 1);
        // This platform has no mouse settings panel: its button is not offered,
        // not even after a change of language.
        view.show();
        view.retranslate();
        QVERIFY(view.findChild<QPushButton *>("pushButton_MouseProfileRestore")->isVisible());
        QVERIFY(!view.findChild<QPushButton *>("pushButton_MouseProperties")->isVisible());
    }
};

QTEST_MAIN(tst_MouseViews)
#include "tst_mouseviews.moc"
