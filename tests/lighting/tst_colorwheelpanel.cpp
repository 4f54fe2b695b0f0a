// The light settings panel over a real profile file: zone and mode selection,
// default items, controls per mode, edits and their commits, OK and Cancel,
// the colour wheel and value ring, swatches and the theme.
#include "BasicColorArea.h"
#include "BasicColorItem.h"
#include "ColorBuildUpToolArea.h"
#include "ColorWheelTool.h"
#include "DDataManager.h"
#include "FileSizeLimit.h"
#include "SVColorArea.h"
#include "SliderToolArea.h"
#include "ui_ColorWheelTool.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Registers colorInfoData with Qt's meta-type system, so a value of it can be held in a QVariant.
Q_DECLARE_METATYPE(colorInfoData)

namespace {

// Renders a light setting as 14 comma-separated numbers: 14 consecutive int32_t fields, starting
// at ledKeyboardOrSide. Two settings then compare as one string, and a failed comparison prints
// every field. For example, item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0) renders as
// "0,2,1,2,10,20,30,40,50,60,0,1,0,0".
QString fields(const colorInfoData &d)
{
    const int32_t *p = &d.ledKeyboardOrSide;
    QStringList out;
    for (int i = 0; i < 14; ++i)
        out << QString::number(p[i]);
    return out.join(',');
}

// Builds a setting in aggregate order: zone, mode, brightness, speed, top RGB, bottom RGB,
// direction, full colour, then two zeros. Full colour defaults to 1, which is what a freshly made
// default item carries.
colorInfoData item(
    int zone, int type, int brightness, int speed, QColor top, QColor bottom, int direction, int fullColour = 1)
{
    return colorInfoData { zone, type, brightness, speed, top.red(), top.green(), top.blue(), bottom.red(),
        bottom.green(), bottom.blue(), direction, fullColour, 0, 0 };
}

} // namespace

// Drives one ColorWheelTool against a real profile file through an xmlInterface that the panel and
// the checks share. Each check rebuilds the file in a fresh temporary directory. The panel itself
// lives across checks, the way the device page keeps one panel per device and profile. So any
// signal connection made here must be dropped in cleanup().
class TstColorWheelPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the profile file, as the 8-bit string that xmlInterface takes. It is set in init(),
    // and longProfilePathIsKeptWhole points it at a deeper directory.
    std::string m_path;
    // The panel gets a pointer to this object through setXmlPath, so panel writes and the stored()
    // reads go through the same interface.
    xmlInterface m_xml;
    // Created on first use in makePanel() and reused after that.
    // zoneBeforeMaximaHasOnlyPositionZero replaces it with a panel that has no maxima.
    // cleanupTestCase() destroys it.
    std::unique_ptr<ColorWheelTool> m_panel;

    // Both accessors dereference m_panel, so they may only be used after makePanel() or after
    // m_panel has been reset to a new panel.
    ColorWheelTool &p() { return *m_panel; }
    Ui::ColorWheelTool &ui() { return *m_panel->ui; }

    // The panel on profile 1 of a fresh profile file, with maxima 4
    // everywhere. Like the device page, the test keeps one panel for every
    // device and profile it shows.
    void makePanel(int kind)
    {
        // Rewrites the file with two profiles of the given device kind. Profile 2 exists so that
        // switching profiles has somewhere to go.
        QVERIFY(m_xml.createXmlFile(m_path));
        QVERIFY(m_xml.addProfile(m_path, "1", "P1", "", "", kind));
        QVERIFY(m_xml.addProfile(m_path, "2", "P2", "", "", kind));
        // The panel is built only once. Every later call reconfigures the same object, so state
        // left by one check (selected colour, knob, swatches) is overwritten by the calls below,
        // not by construction.
        if (!m_panel)
            m_panel.reset(new ColorWheelTool);
        // Kind and the side selection are set before setXmlPath. m_sideLedSelected starts false
        // here, so a side-zone edit commits nothing until a check sets it to true.
        p().m_deviceKind = kind;
        p().m_sideLedSelected = false;
        // All five zones get maxima 4, so brightness or speed values above 4 show clamping, as in
        // loadingKeepsStoredValuesAndClampsToMaxima.
        p().setSpeedAndBrightnessMaxNum(4, 4);
        p().setSideLightSpeedAndBrightnessMaxNum(4, 4);
        p().setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
        p().setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
        p().setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
        // Points the panel at profile 1, which every read in stored() uses unless another profile
        // is named.
        p().setXmlPath(m_path.c_str(), &m_xml, 1);
    }

    // Returns "none" when the profile has no item for that zone and mode. This lets a check tell
    // "never written" apart from "written with default values".
    QString stored(int zone, int type, const char *profile = "1")
    {
        colorInfoData d {};
        if (!m_xml.readLightItem(m_path, profile, zone, type, d))
            return QStringLiteral("none");
        return fields(d);
    }

    // Returns an empty array when the file can't be opened. Checks compare the bytes before and
    // after an action to prove the panel did not write.
    QByteArray fileBytes()
    {
        QFile f(QString::fromStdString(m_path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The three colour fields as "R,G,B" text, the way the panel shows the colour being edited.
    QString rgbFields()
    {
        return QStringList({ ui().lineEdit_R->text(), ui().lineEdit_G->text(), ui().lineEdit_B->text() }).join(',');
    }

    // Selects the whole field first, so typed keys replace the text instead of appending. Each key
    // arrives as its own keystroke, so typing "99" changes the text twice ("9", then "99").
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Waits until the window is exposed, so simulated presses reach widgets that have a real
    // geometry.
    void showPanel()
    {
        p().show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    QPoint wheelPoint(const QPoint &inWheel) { return inWheel; }

private slots:
    // Creates the data manager singleton before any panel is built; the panel reads its theme
    // colours when it is constructed.
    void initTestCase() { DDataManager::instance(); }

    // Each check gets its own temporary directory, so no file state carries over between checks
    // even though the panel does.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // encodeName converts the path to the local 8-bit encoding before it becomes the
        // std::string that xmlInterface and the panel take.
        m_path = QFile::encodeName(m_dir->filePath("tavrinProFile.xml")).toStdString();
    }

    // Lambdas in edits() and okSavesSendsAndRecordsTheMode are connected with this as the context
    // and capture locals by reference. Because the panel outlives each check, a later emit would
    // otherwise reach a dead frame. Disconnecting from this removes them, and then the directory
    // and its file are deleted.
    void cleanup()
    {
        if (m_panel)
            m_panel->disconnect(this);
        m_dir.reset();
    }

    // Destroys the shared panel while the application object still exists.
    void cleanupTestCase() { m_panel.reset(); }

    // Uses a local panel, so it sees only what the constructor sets up. Width is fixed at 200,
    // brightness runs 0 to 4 and starts at 3, there are nine preset swatches, and m_ledSelMode
    // stays -1 until setLedSelMode is called. Each RGB field takes at most three characters.
    void constructionAndForm()
    {
        ColorWheelTool panel;
        QCOMPARE(panel.minimumWidth(), 200);
        QCOMPARE(panel.maximumWidth(), 200);
        QVERIFY(panel.ui->frame_colorBuildUp->isHidden());
        QCOMPARE(panel.m_brightnessSlider->m_slider->maximum(), 4);
        QCOMPARE(panel.m_brightnessSlider->m_slider->value(), 3);
        QCOMPARE(panel.m_brightnessSlider->width(), 166);
        QCOMPARE(panel.m_brightnessSlider->m_title, QStringLiteral("Brightness"));
        QCOMPARE(panel.m_speedSlider->m_title, QStringLiteral("Speed"));
        QVERIFY(panel.ui->pushButton_Left->isChecked());
        QVERIFY(panel.ui->pushButton_beforeColor->isChecked());
        QCOMPARE(panel.m_basicColorArea->m_presetItems.size(), 9);
        QCOMPARE(panel.m_ledSelMode, -1);
        QCOMPARE(panel.m_themeCheckedColor, DDataManager::instance()->m_themeColor.TextCheckedColor);
        for (QLineEdit *e : { panel.ui->lineEdit_R, panel.ui->lineEdit_G, panel.ui->lineEdit_B })
            QCOMPARE(e->maxLength(), 3);
    }

    // Lists only ColorWheelTool's own signals and slots (from methodOffset onwards, not
    // QWidget's), in declaration order. Adding, removing, renaming or reordering any of them
    // breaks this comparison.
    void signalAndSlotOrder()
    {
        const QMetaObject &mo = ColorWheelTool::staticMetaObject;
        const QStringList expected { "sigSendUpdataColorBuildUp", "sigInitColorOver", "sigSendSetKeyboardColorData",
            "sigSendSetSideColorData", "sigLightConfigHaveChanged", "sigSelectKeyboardLightType",
            "sigSelectSideLightType", "sigLightOpenOrCloseType", "sigSetLightEffectSuccessful",
            "sigLightCancelSettings", "sigSendKeyboardAndSideLightSpeedAndBrightness", "sigSelectightTypeMouseAround",
            "sigSelectightTypeMouseScroll", "sigSelectightTypeMouseLogo", "sigSendSetMouseColorData", "onSvChangedSlot",
            "onGetRGB", "onGetHexRGB", "onMoveingStatus", "onSVColorAreaMouseIsPress", "onCurIndexChanged_LedDirection",
            "onUpdataColorBuildUp", "onBrightnessSliderValueChanged", "onSpeedSliderValueChanged",
            "onCurIndexChanged_LedBeforeOrAfterColor", "onColorItemSelcSignal", "onAddColor", "onDeleteColor",
            "on_pushButton_OK_clicked", "on_pushButton_Cancel_clicked", "on_checkBox_FullColorMode_clicked",
            "on_lineEdit_R_textChanged", "on_lineEdit_G_textChanged", "on_lineEdit_B_textChanged",
            "onRedValueChangedSlot", "onGreenValueChangedSlot", "onBlueValueChangedSlot" };
        QStringList names;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            names << QString::fromLatin1(mo.method(i).name());
        QCOMPARE(names, expected);
    }

    // Each row names an empty profile and the default item the panel must write when the mode is
    // chosen. Brightness and speed are 3, top is red, bottom is black and full colour is 1, while
    // the direction depends on the mode (for example radar 6, aurora 4, speed respond 2). Side
    // mode 5 is the only row whose top colour is black.
    void defaultItems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        const QColor red(255, 0, 0), black(0, 0, 0);
        struct Row
        {
            const char *name;
            int kind, zone, type, direction;
            QColor top;
        };
        const Row rows[] = { { "keys static", 0, 0, 0, 0, red }, { "keys wave", 0, 0, 2, 0, red },
            { "keys radar", 0, 0, 4, 6, red }, { "keys snack", 0, 0, 5, 6, red }, { "keys aurora", 0, 0, 7, 4, red },
            { "keys ripple", 0, 0, 8, 4, red }, { "keys speed respond", 0, 0, 12, 2, red },
            { "keys auto ripple", 0, 0, 14, 4, red }, { "keys striation", 0, 0, 15, 6, red },
            { "keys fireworks", 0, 0, 16, 4, red }, { "keys musical rhythm", 0, 0, 100, 2, red },
            { "keys unknown", 0, 0, 13, 0, red }, { "side neon", 0, 1, 4, 6, red },
            { "side close is black", 0, 1, 5, 6, black }, { "mouse ring snack", 1, 0, 4, 0, red },
            { "mouse logo 3", 1, 2, 3, 0, red } };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.kind << r.zone << r.type
                                  << fields(item(r.zone, r.type, 3, 3, r.top, black, r.direction));
    }
    // Selecting the zone at mode 0 and then switching to the mode under test is what writes the
    // default. The "none" check before it proves the item did not exist beforehand.
    void defaultItems()
    {
        QFETCH(int, kind);
        QFETCH(int, zone);
        QFETCH(int, type);
        QFETCH(QString, expected);
        makePanel(kind);
        // Without a selected side zone, zone 1 would commit nothing, so the side rows need this
        // flag to see their default written.
        p().m_sideLedSelected = true;
        QCOMPARE(stored(zone, type), QStringLiteral("none"));
        p().setLedSelMode(zone, 0, 0);
        p().setLedType(type, 0);
        QCOMPARE(stored(zone, type), expected);
        QCOMPARE(fields(p().m_colorInfoData), expected);
        QCOMPARE(p().m_brightnessSlider->m_slider->value(), 3);
        // The fields show the top colour of the new default: 0,0,0 only for side mode 5.
        QCOMPARE(rgbFields(), zone == 1 && type == 5 ? QStringLiteral("0,0,0") : QStringLiteral("255,0,0"));
    }

    // Contrasts with setLedType: calling setLedSelMode on a mode with no stored item (9 here) does
    // not add it. The panel reports 2 once through sigSelectKeyboardLightType, hides the direction
    // frame and fills its working setting with defaults. The file stays byte for byte the same.
    void missingItemResetsAndReportsTwo()
    {
        makePanel(0);
        QSignalSpy keys(m_panel.get(), &ColorWheelTool::sigSelectKeyboardLightType);
        const QByteArray before = fileBytes();
        p().setLedSelMode(0, 9, 0);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.at(0).at(0).toInt(), 2);
        QVERIFY(ui().frame_Direction->isHidden());
        QCOMPARE(fields(p().m_colorInfoData), fields(item(0, 9, 3, 3, Qt::red, Qt::black, 0)));
        QCOMPARE(p().m_brightnessSlider->m_slider->value(), 3);
        QVERIFY(ui().checkBox_FullColorMode->isChecked());
        QCOMPARE(fileBytes(), before);
    }

    // Replaces the shared panel with one that never got maxima, so both sliders have maximum 0 and
    // brightness can only sit at 0. Later checks call makePanel(), which sets the maxima on this
    // new panel again.
    void zoneBeforeMaximaHasOnlyPositionZero()
    {
        QVERIFY(m_xml.createXmlFile(m_path));
        QVERIFY(m_xml.addProfile(m_path, "1", "P1", "", "", 0));
        m_panel.reset(new ColorWheelTool);
        p().setXmlPath(m_path.c_str(), &m_xml, 1);
        p().setLedSelMode(0, 2, 0);
        QCOMPARE(p().m_brightnessSlider->m_slider->maximum(), 0);
        QCOMPARE(p().m_speedSlider->m_slider->maximum(), 0);
        QCOMPARE(p().m_brightnessSlider->m_slider->value(), 0);
    }

    // Zone 2 on a keyboard (kind 0) has no controls. The panel only records zone, mode and on/off,
    // and emits no mode signal.
    void zoneTheDeviceLacksOnlyStores()
    {
        makePanel(0);
        QSignalSpy any(m_panel.get(), &ColorWheelTool::sigSelectKeyboardLightType);
        p().setLedSelMode(2, 7, 1);
        QCOMPARE(p().m_ledSelMode, 2);
        QCOMPARE(p().m_workInfo.ledType, 7);
        QCOMPARE(p().m_ledOpenOrClose, 1);
        QCOMPARE(any.size(), 0);
    }

    // second means the bottom colour button, pushButton and the full-colour box are visible.
    // directions lists the visible direction buttons; empty means the whole direction frame is
    // hidden. defaultDirection is the id of the button that must start checked. speed and
    // brightness tell whether the slider frames are visible.
    void keyboardControls_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("second");
        QTest::addColumn<QStringList>("directions");
        QTest::addColumn<int>("defaultDirection");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("brightness");
        const QStringList none;
        QTest::newRow("static") << 0 << 0 << false << none << 0 << false << true;
        QTest::newRow("custom") << 0 << 10 << false << none << 0 << false << true;
        QTest::newRow("breath") << 0 << 1 << true << none << 0 << true << true;
        QTest::newRow("ripple") << 0 << 8 << true << none << 4 << true << true;
        QTest::newRow("wave") << 0 << 2 << true
                              << QStringList { "pushButton_Right", "pushButton_Left", "pushButton_Up",
                                     "pushButton_Down", "pushButton_Gather", "pushButton_Dispersion" }
                              << 0 << true << true;
        QTest::newRow("radar") << 0 << 4 << true << QStringList { "pushButton_CW", "pushButton_UnCW" } << 6 << true
                               << true;
        QTest::newRow("striation") << 0 << 15 << true << QStringList { "pushButton_CW", "pushButton_UnCW" } << 6 << true
                                   << true;
        QTest::newRow("aurora") << 0 << 7 << true << QStringList { "pushButton_Gather", "pushButton_Dispersion" } << 4
                                << true << true;
        QTest::newRow("speed respond") << 0 << 12 << true << QStringList { "pushButton_Up", "pushButton_Down" } << 2
                                       << false << true;
        QTest::newRow("musical rhythm") << 0 << 100 << true << none << 2 << false << true;
        QTest::newRow("side static") << 1 << 0 << false << none << 0 << false << true;
        QTest::newRow("side wave") << 1 << 2 << true << none << 0 << true << true;
        QTest::newRow("side neon") << 1 << 4 << true << none << 6 << true << true;
        QTest::newRow("side close") << 1 << 5 << false << none << 6 << false << false;
    }
    void keyboardControls()
    {
        QFETCH(int, zone);
        QFETCH(int, type);
        QFETCH(bool, second);
        QFETCH(QStringList, directions);
        QFETCH(int, defaultDirection);
        QFETCH(bool, speed);
        QFETCH(bool, brightness);
        makePanel(0);
        p().m_sideLedSelected = true;
        p().setLedSelMode(zone, 0, 0);
        p().setLedType(type, 0);
        // isHidden reflects the panel's own show/hide calls, so these checks hold even though the
        // panel is never shown here.
        QCOMPARE(!ui().pushButton_afterColor->isHidden(), second);
        QCOMPARE(!ui().pushButton->isHidden(), second);
        QCOMPARE(!ui().checkBox_FullColorMode->isHidden(), second);
        QCOMPARE(!ui().frame_Direction->isHidden(), !directions.isEmpty());
        if (!directions.isEmpty()) {
            QStringList shown;
            for (QAbstractButton *b : p().m_directionGroup->buttons())
                if (!b->isHidden())
                    shown << b->objectName();
            // Both lists are sorted because the order of buttons inside the group says nothing
            // about which ones are shown.
            std::sort(shown.begin(), shown.end());
            std::sort(directions.begin(), directions.end());
            QCOMPARE(shown, directions);
        }
        QCOMPARE(p().m_workInfo.ledDirection, defaultDirection);
        // The group's button ids are the direction codes, so button(defaultDirection) is the one
        // the default item's direction selects.
        QVERIFY(p().m_directionGroup->button(defaultDirection)->isChecked());
        QCOMPARE(!ui().frame_SliderSpeed->isHidden(), speed);
        QCOMPARE(!ui().frame_SliderBrightness->isHidden(), brightness);
        // On a keyboard these four rows are never hidden, whatever the mode.
        for (QWidget *row : { ui().frame, ui().frame_2, ui().frame_4, ui().frame_Color })
            QVERIFY(!row->isHidden());
    }

    // rows says whether frame_Color and frame_2 are visible. The DPI modes (ring 7, scroll 3) hide
    // them, and no mouse mode shows the direction frame.
    void mouseControls_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("rows");
        QTest::newRow("ring static") << 0 << 0 << false << false << true;
        QTest::newRow("ring dpi") << 0 << 7 << false << false << false;
        QTest::newRow("ring speed respond") << 0 << 8 << true << false << true;
        QTest::newRow("ring breath") << 0 << 1 << true << true << true;
        QTest::newRow("scroll static") << 1 << 0 << false << false << true;
        QTest::newRow("scroll dpi") << 1 << 3 << false << false << false;
        QTest::newRow("logo neon") << 2 << 1 << true << true << true;
    }
    void mouseControls()
    {
        QFETCH(int, zone);
        QFETCH(int, type);
        QFETCH(bool, second);
        QFETCH(bool, speed);
        QFETCH(bool, rows);
        makePanel(1);
        QSignalSpy around(m_panel.get(), &ColorWheelTool::sigSelectightTypeMouseAround);
        QSignalSpy scroll(m_panel.get(), &ColorWheelTool::sigSelectightTypeMouseScroll);
        QSignalSpy logo(m_panel.get(), &ColorWheelTool::sigSelectightTypeMouseLogo);
        p().setLedSelMode(zone, 0, 0);
        p().setLedType(type, 0);
        QCOMPARE(!ui().pushButton_afterColor->isHidden(), second);
        QCOMPARE(!ui().checkBox_FullColorMode->isHidden(), second);
        QCOMPARE(!ui().frame_SliderSpeed->isHidden(), speed);
        QCOMPARE(!ui().frame_Color->isHidden(), rows);
        QCOMPARE(!ui().frame_2->isHidden(), rows);
        QVERIFY(ui().frame_Direction->isHidden());
        // Zone 0 reports through the ring signal, zone 1 through the scroll signal and zone 2
        // through the logo signal. The sum check below proves that no other zone's signal fired.
        QSignalSpy *spy = zone == 0 ? &around : zone == 1 ? &scroll : &logo;
        QCOMPARE(spy->last().at(0).toInt(), type);
        QCOMPARE(around.size() + scroll.size() + logo.size(), spy->size());
    }

    // Two items are stored first. Mode 2 has values within the maxima and a full-colour value of
    // 5. Mode 1 has brightness and speed 9, above the maxima of 4.
    void loadingKeepsStoredValuesAndClampsToMaxima()
    {
        makePanel(0);
        // Within the maxima: the stored values stay; full colour is stored as 0 or 1.
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 3, 5)));
        // Above the maxima: the sliders show 4 and it is committed.
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 1, 9, 9, QColor(1, 2, 3), QColor(4, 5, 6), 0)));
        QSignalSpy open(m_panel.get(), &ColorWheelTool::sigLightOpenOrCloseType);
        // Loading mode 2 writes the item back: direction 3 stays and checks pushButton_Down, the
        // full-colour 5 is stored as 0, and both colour buttons take their stored colours. The
        // last argument, 1, comes back out through sigLightOpenOrCloseType.
        p().setLedSelMode(0, 2, 1);
        QCOMPARE(stored(0, 2), fields(item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 3, 0)));
        QCOMPARE(rgbFields(), QStringLiteral("10,20,30"));
        QVERIFY(ui().pushButton_Down->isChecked());
        QVERIFY(ui().pushButton_beforeColor->styleSheet().contains("rgb(10, 20, 30)"));
        QVERIFY(ui().pushButton_afterColor->styleSheet().contains("rgb(40, 50, 60)"));
        QCOMPARE(open.last().at(0).toInt(), 1);

        // Mode 1 is clamped on loading: its brightness shows 4, and 4 for both brightness and
        // speed is written back to the file.
        p().setLedType(1, 0);
        QCOMPARE(p().m_brightnessSlider->m_slider->value(), 4);
        QCOMPARE(stored(0, 1), fields(item(0, 1, 4, 4, QColor(1, 2, 3), QColor(4, 5, 6), 0)));
    }

    // codes holds the first argument of each sigLightConfigHaveChanged, in order: 2 brightness, 3
    // speed, 4 direction, 1 full colour and 0 for any colour change. Preset 6 is 128,0,255 and
    // replaces all three fields plus the swatch itself, giving four commits. Re-picking the colour
    // already shown gives one. An unchanged typed value or a refused 300 gives none.
    void edits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("expected");
        const QColor top(10, 20, 30), bottom(40, 50, 60);
        QTest::newRow("brightness") << "brightness" << QList<int> { 2 } << fields(item(0, 2, 0, 2, top, bottom, 0));
        QTest::newRow("speed") << "speed" << QList<int> { 3 } << fields(item(0, 2, 1, 4, top, bottom, 0));
        QTest::newRow("direction") << "direction" << QList<int> { 4 } << fields(item(0, 2, 1, 2, top, bottom, 5));
        QTest::newRow("full colour off") << "full" << QList<int> { 1 } << fields(item(0, 2, 1, 2, top, bottom, 0, 0));
        QTest::newRow("swatch") << "swatch" << QList<int> { 0, 0, 0, 0 }
                                << fields(item(0, 2, 1, 2, QColor(128, 0, 255), bottom, 0));
        QTest::newRow("same swatch commits")
            << "same swatch" << QList<int> { 0 } << fields(item(0, 2, 1, 2, QColor(255, 0, 0), bottom, 0));
        QTest::newRow("typed value, key by key")
            << "type 99" << QList<int> { 0, 0 } << fields(item(0, 2, 1, 2, QColor(99, 20, 30), bottom, 0));
        QTest::newRow("typed same value") << "type same" << QList<int> {} << fields(item(0, 2, 1, 2, top, bottom, 0));
        QTest::newRow("typed 300 restores") << "type 300" << QList<int> {} << fields(item(0, 2, 1, 2, top, bottom, 0));
        QTest::newRow("letters give 0") << "type letters" << QList<int> { 0, 0 }
                                        << fields(item(0, 2, 1, 2, QColor(0, 20, 30), bottom, 0));
        QTest::newRow("minus gives 0") << "type minus" << QList<int> { 0 }
                                       << fields(item(0, 2, 1, 2, QColor(0, 20, 30), bottom, 0));
        QTest::newRow("bottom swatch") << "bottom swatch" << QList<int> { 0, 0, 0, 0 }
                                       << fields(item(0, 2, 1, 2, top, QColor(128, 0, 255), 0));
    }
    void edits()
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, codes);
        QFETCH(QString, expected);
        makePanel(0);
        // The "same swatch" row stores top red, so clicking preset 0 (red) leaves every field as
        // it was.
        if (edit == QLatin1String("same swatch"))
            QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(255, 0, 0), QColor(40, 50, 60), 0)));
        else
            QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        showPanel();
        QSignalSpy changed(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        QList<int> seen;
        // Runs on every commit. The zone is always 0 here, and m_colorInfoData must already hold
        // the committed setting when the page receives the signal.
        connect(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged, this, [&](int code, int zone) {
            seen << code;
            QCOMPARE(zone, 0);
            // The setting of the same commit is in place when the page hears of it.
            QCOMPARE(p().m_colorInfoData.ledKeyboardOrSide, 0);
        });

        if (edit == QLatin1String("brightness"))
            p().m_brightnessSlider->m_slider->setValue(0);
        else if (edit == QLatin1String("speed"))
            p().m_speedSlider->m_slider->setValue(4);
        else if (edit == QLatin1String("direction"))
            QTest::mouseClick(ui().pushButton_Gather, Qt::LeftButton);
        else if (edit == QLatin1String("full"))
            QTest::mouseClick(ui().checkBox_FullColorMode, Qt::LeftButton, {}, QPoint(5, 5));
        else if (edit.endsWith(QLatin1String("swatch"))) {
            // Switching to the bottom colour commits nothing; the seen check right after proves it
            // before the swatch click.
            if (edit == QLatin1String("bottom swatch"))
                QTest::mouseClick(ui().pushButton_afterColor, Qt::LeftButton);
            QCOMPARE(seen.size(), 0);
            const int preset = edit == QLatin1String("same swatch") ? 0 : 6;
            QTest::mouseClick(p().m_basicColorArea->m_presetItems.at(preset), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (edit == QLatin1String("type 99")) {
            QTest::mouseClick(ui().lineEdit_R, Qt::LeftButton);
            typeInto(ui().lineEdit_R, "99");
        } else if (edit == QLatin1String("type same")) {
            QTest::mouseClick(ui().lineEdit_G, Qt::LeftButton);
            ui().lineEdit_G->setText("20");
        } else if (edit == QLatin1String("type 300")) {
            QTest::mouseClick(ui().lineEdit_B, Qt::LeftButton);
            ui().lineEdit_B->setText("300");
            // 300 is out of range, so the field falls back to the last valid text, "30", and
            // nothing is committed.
            QCOMPARE(ui().lineEdit_B->text(), QStringLiteral("30"));
        } else if (edit == QLatin1String("type letters")) {
            ui().lineEdit_R->setText("ab");
        } else if (edit == QLatin1String("type minus")) {
            ui().lineEdit_R->setText("-5");
            // A negative value is shown and stored as 0.
            QCOMPARE(ui().lineEdit_R->text(), QStringLiteral("0"));
        }
        QCOMPARE(seen, codes);
        QCOMPARE(changed.size(), codes.size());
        QCOMPARE(stored(0, 2), expected);
    }

    // The two colour buttons only change which colour the fields edit (m_beforeOrAfterColor 1 is
    // the bottom one). Neither switch writes or signals a change.
    void switchingTopAndBottomNeverCommits()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        showPanel();
        QSignalSpy changed(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        QTest::mouseClick(ui().pushButton_afterColor, Qt::LeftButton);
        QCOMPARE(rgbFields(), QStringLiteral("40,50,60"));
        QCOMPARE(p().m_beforeOrAfterColor, 1);
        QTest::mouseClick(ui().pushButton_beforeColor, Qt::LeftButton);
        QCOMPARE(rgbFields(), QStringLiteral("10,20,30"));
        QCOMPARE(changed.size(), 0);
    }

    // makePanel left m_sideLedSelected false. Side-zone edits therefore change the working setting
    // only: no signal, file untouched. OK still saves that setting, sends it as side data (not
    // keyboard data) and makes mode 1 the zone's active mode.
    void sideZoneNotShownCommitsNothingButOkSends()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(1, 1, 1, 1, QColor(10, 20, 30), QColor(0, 0, 0), 0)));
        p().setLedSelMode(1, 1, 0);
        QSignalSpy changed(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        const QByteArray before = fileBytes();
        p().m_brightnessSlider->m_slider->setValue(4);
        p().onColorItemSelcSignal(QColor(1, 2, 3));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(fileBytes(), before);

        QSignalSpy side(m_panel.get(), &ColorWheelTool::sigSendSetSideColorData);
        QSignalSpy keys(m_panel.get(), &ColorWheelTool::sigSendSetKeyboardColorData);
        p().on_pushButton_OK_clicked();
        QCOMPARE(side.size(), 1);
        QCOMPARE(keys.size(), 0);
        QCOMPARE(stored(1, 1), fields(item(1, 1, 4, 1, QColor(1, 2, 3), QColor(0, 0, 0), 0)));
        QCOMPARE(m_xml.getLightUsingIndex(m_path, "1", 1), 1);
    }

    void okSavesSendsAndRecordsTheMode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("sent");
        QTest::newRow("keyboard keys") << 0 << 0 << "keyboard";
        QTest::newRow("keyboard side") << 0 << 1 << "side";
        QTest::newRow("mouse logo") << 1 << 2 << "mouse 2";
    }
    void okSavesSendsAndRecordsTheMode()
    {
        QFETCH(int, kind);
        QFETCH(int, zone);
        QFETCH(QString, sent);
        makePanel(kind);
        // Needed so the side row (zone 1) sends on OK like the others.
        p().m_sideLedSelected = true;
        // Mode 1 has no item: OK adds it.
        p().setLedSelMode(zone, 1, 0);
        QCOMPARE(stored(zone, 1), QStringLiteral("none"));
        p().onColorItemSelcSignal(QColor(7, 8, 9));

        QStringList order;
        // Each send handler records its name and checks that the chosen colour (red 7) and zone
        // are already in the saved setting. The page builds its report from that setting.
        auto note = [&](const QString &what) {
            order << what;
            // The page builds its report from the saved setting.
            QCOMPARE(p().m_colorInfoData.ledModeR, 7);
            QCOMPARE(p().m_colorInfoData.ledKeyboardOrSide, zone);
        };
        connect(m_panel.get(), &ColorWheelTool::sigSendSetKeyboardColorData, this, [&] { note("keyboard"); });
        connect(m_panel.get(), &ColorWheelTool::sigSendSetSideColorData, this, [&] { note("side"); });
        connect(m_panel.get(), &ColorWheelTool::sigSendSetMouseColorData, this,
            [&](int z) { note(QStringLiteral("mouse %1").arg(z)); });
        // By the time success is signalled, the profile's active mode for the zone must already be
        // 1.
        connect(m_panel.get(), &ColorWheelTool::sigSetLightEffectSuccessful, this, [&] {
            order << "success";
            QCOMPARE(m_xml.getLightUsingIndex(m_path, "1", zone), 1);
        });
        QTest::mouseClick(ui().pushButton_OK, Qt::LeftButton);
        // Exactly one send, the one matching the zone's device kind, then one success, in that
        // order.
        QCOMPARE(order, QStringList({ sent, "success" }));
        QCOMPARE(stored(zone, 1), fields(item(zone, 1, 3, 3, QColor(7, 8, 9), Qt::black, 0)));
    }

    // OK tells the page whether the profile file took the setting, for a mode
    // whose item it adds and for one whose item it updates; a file that did
    // not take it is left as it was.
    void okTellsWhetherTheFileTookIt_data()
    {
        QTest::addColumn<bool>("itemExists");
        QTest::addColumn<bool>("writable");
        QTest::newRow("added, written") << false << true;
        QTest::newRow("added, not written") << false << false;
        QTest::newRow("updated, written") << true << true;
        QTest::newRow("updated, not written") << true << false;
    }
    void okTellsWhetherTheFileTookIt()
    {
        QFETCH(bool, itemExists);
        QFETCH(bool, writable);
        makePanel(0);
        if (itemExists)
            QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 1, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 1, 0);
        p().onColorItemSelcSignal(QColor(7, 8, 9));
        const QByteArray before = fileBytes();
        QSignalSpy done(m_panel.get(), &ColorWheelTool::sigSetLightEffectSuccessful);
        {
            // The FileSizeLimit is held only across the OK click. The save is the write it
            // affects, and the reads after the block are not.
            std::unique_ptr<FileSizeLimit> refused;
            if (!writable)
                refused = std::make_unique<FileSizeLimit>(16);
            QTest::mouseClick(ui().pushButton_OK, Qt::LeftButton);
        }
        QCOMPARE(done.size(), 1);
        // The success signal carries whether the file took the setting. When it did not, the file
        // must be byte for byte as before the click.
        QCOMPARE(done.at(0).at(0).toBool(), writable);
        if (writable) {
            QCOMPARE(m_xml.getLightUsingIndex(m_path, "1", 0), 1);
            QCOMPARE(stored(0, 1), fields(p().m_colorInfoData));
            QCOMPARE(p().m_colorInfoData.ledModeR, 7);
        } else {
            QCOMPARE(fileBytes(), before);
        }
    }

    // Cancel emits sigLightCancelSettings once, with 0. It leaves both the working setting and the
    // file exactly as they were.
    void cancelChangesNothing()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        const QByteArray before = fileBytes();
        const QString setting = fields(p().m_colorInfoData);
        QSignalSpy cancel(m_panel.get(), &ColorWheelTool::sigLightCancelSettings);
        QTest::mouseClick(ui().pushButton_Cancel, Qt::LeftButton);
        QCOMPARE(cancel.size(), 1);
        QCOMPARE(cancel.at(0).at(0).toInt(), 0);
        QCOMPARE(fields(p().m_colorInfoData), setting);
        QCOMPARE(fileBytes(), before);
    }

    // A press at the wheel centre (80,80) picks near white. The fields follow at once, but the
    // commit (code 0) happens once, only on release.
    void wheelPickCommitsOnceOnRelease()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        showPanel();
        QSignalSpy changed(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        SVColorArea *wheel = p().m_svColorArea;
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(80, 80));
        QVERIFY(p().m_isMousePress);
        // The middle of the wheel is white; fields and button follow at once.
        QVERIFY(ui().lineEdit_R->text().toInt() > 240);
        QVERIFY(ui().lineEdit_B->text().toInt() > 240);
        QCOMPARE(changed.size(), 0);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(80, 80));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        colorInfoData d {};
        QVERIFY(m_xml.readLightItem(m_path, "1", 0, 2, d));
        QVERIFY(d.ledModeR > 240 && d.ledModeG > 240 && d.ledModeB > 240);
    }

    // The ring's position runs 0 at the top, 25 at the left, 50 at the bottom and 75 at the right.
    // The value is int((100 - position) * 2.55) of the base colour, so the left gives 191 and the
    // right gives 63.
    void valueRingDarkensTheLastPick()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(255, 0, 0), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        showPanel();
        QSignalSpy changed(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        SVColorArea *wheel = p().m_svColorArea;
        // Straight below the centre: position 50, value int(50 * 2.55) = 127.
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QCOMPARE(rgbFields(), QStringLiteral("127,0,0"));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(stored(0, 2), fields(item(0, 2, 1, 2, QColor(127, 0, 0), QColor(40, 50, 60), 0)));
        // The ring keeps starting from the colour picked last, not the shade.
        QCOMPARE(p().m_wheelBaseColor[0], 255);
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(0, 79));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(0, 79));
        QCOMPARE(rgbFields(), QStringLiteral("191,0,0"));
        // A swatch brings the knob back to the top.
        QTest::mouseClick(p().m_basicColorArea->m_presetItems.at(3), Qt::LeftButton, {}, QPoint(5, 5));
        // Preset 3 (pure green) resets m_valueRotate to 0.0, so the swatch shows undarkened as
        // 0,255,0.
        QCOMPARE(wheel->m_valueRotate, 0.0);
        QCOMPARE(rgbFields(), QStringLiteral("0,255,0"));
    }

    // The knob goes back to the top whenever another colour or another item
    // is shown, so that no later paint darkens what now shows.
    void ringReturnsToTheTopForAnotherColourOrItem_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown"); // the RGB fields afterwards, if the change loads them
        QTest::newRow("bottom colour chosen") << "bottom"
                                              << "0,0,255";
        QTest::newRow("mode chosen") << "mode"
                                     << "255,0,0";
        QTest::newRow("zone loaded") << "zone"
                                     << "255,0,0";
        QTest::newRow("profile shown") << "profile"
                                       << "";
    }
    // Both modes store red over blue. Darkening mode 1 to 127 first gives the knob a position that
    // the change must clear.
    void ringReturnsToTheTopForAnotherColourOrItem()
    {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 1, 3, 2, QColor(255, 0, 0), QColor(0, 0, 255), 0)));
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 3, 3, 2, QColor(255, 0, 0), QColor(0, 0, 255), 0)));
        p().setLedSelMode(0, 1, 0);
        showPanel();
        SVColorArea *wheel = p().m_svColorArea;
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(79, 150));
        QCOMPARE(rgbFields(), QStringLiteral("127,0,0"));
        if (change == "bottom") {
            QTest::mouseClick(ui().pushButton_afterColor, Qt::LeftButton);
        } else if (change == "mode") {
            p().setLedType(3, 0);
        } else if (change == "zone") {
            p().setLedSelMode(0, 3, 0);
        } else {
            p().setXmlPath(m_path.c_str(), &m_xml, 2);
        }
        QCOMPARE(wheel->m_valueRotate, 0.0);
        // Repainting after the change would darken the fields again if the knob had stayed at the
        // bottom, so the fields are compared after the paint.
        wheel->repaint();
        if (!shown.isEmpty())
            QCOMPARE(rgbFields(), shown);
    }

    // Showing another profile gives the panel that profile's values: a save
    // before its item is loaded stores that item as it is, never the values
    // of the profile shown before.
    void showingAProfileTakesItsValues()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 0, 0, 2, QColor(0, 255, 0), QColor(0, 0, 0), 0)));
        QVERIFY(m_xml.setLightUsingIndex(m_path, "1", 0, 0));
        QVERIFY(m_xml.addLightItem(m_path, "2", item(0, 0, 3, 2, QColor(0, 0, 255), QColor(0, 0, 0), 0)));
        QVERIFY(m_xml.setLightUsingIndex(m_path, "2", 0, 0));
        p().setLedSelMode(0, 0, 0);
        QCOMPARE(rgbFields(), QStringLiteral("0,255,0"));
        const QString second = stored(0, 0, "2");
        p().setXmlPath(m_path.c_str(), &m_xml, 2);
        QVERIFY(p().saveLightConfig());
        QCOMPARE(stored(0, 0, "2"), second);
        QCOMPARE(stored(0, 0, "1"), fields(item(0, 0, 0, 2, QColor(0, 255, 0), QColor(0, 0, 0), 0)));
    }

    // The blue top colour is darkened to 191 by a press at the left, then dragged through the
    // bottom to the right with the left button held. The fields and the button's style follow each
    // move, and only the release commits.
    void ringDragUpdatesFieldsAndCommitsOnRelease()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(0, 0, 255), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        showPanel();
        QSignalSpy changed(m_panel.get(), &ColorWheelTool::sigLightConfigHaveChanged);
        SVColorArea *wheel = p().m_svColorArea;
        QTest::mousePress(wheel, Qt::LeftButton, {}, QPoint(0, 79));
        QCOMPARE(rgbFields(), QStringLiteral("0,0,191"));
        for (const QPoint &pos : { QPoint(79, 159), QPoint(159, 79) }) {
            // The event is built by hand so that buttons() reports the left button held. That
            // makes the wheel treat it as a drag, not a hover.
            QMouseEvent move(
                QEvent::MouseMove, pos, wheel->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(wheel, &move);
        }
        // Position 75: value int(25 * 2.55) = 63.
        QCOMPARE(rgbFields(), QStringLiteral("0,0,63"));
        QVERIFY(ui().pushButton_beforeColor->styleSheet().contains("rgb(0, 0, 63)"));
        QCOMPARE(changed.size(), 0);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, QPoint(159, 79));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(stored(0, 2), fields(item(0, 2, 1, 2, QColor(0, 0, 63), QColor(40, 50, 60), 0)));
    }

    // Add button 2 stores the typed colour in slot 2 with action status 1 and transparency 128,
    // and shows one custom swatch.
    void swatchesPersistPerProfile()
    {
        makePanel(0);
        p().setLedSelMode(0, 2, 0);
        showPanel();
        ui().lineEdit_R->setText("11");
        ui().lineEdit_G->setText("22");
        ui().lineEdit_B->setText("33");
        QTest::mouseClick(p().m_basicColorArea->m_addButtons.at(2), Qt::LeftButton);
        std::list<CustomColorItem> items;
        m_xml.readCustomColors(m_path, "1", items);
        QCOMPARE(items.size(), size_t(1));
        const CustomColorItem &c = items.front();
        QCOMPARE(QList<int>({ c.index, c.actionStatus, c.colorR, c.colorG, c.colorB, c.transparentNum }),
            QList<int>({ 2, 1, 11, 22, 33, 128 }));
        QCOMPARE(p().m_basicColorArea->m_customItems.size(), 1);

        // Profile 2 has its own swatches; coming back shows profile 1's again.
        QVERIFY(m_xml.addCustomColor(m_path, "2", CustomColorItem { 5, 1, 1, 2, 3, 128 }));
        QVERIFY(m_xml.addCustomColor(m_path, "2", CustomColorItem { 0, 1, 4, 5, 6, 128 }));
        p().setXmlPath(m_path.c_str(), &m_xml, 2);
        QCOMPARE(p().m_basicColorArea->m_customItems.size(), 2);
        QCOMPARE(p().m_basicColorArea->m_customItems.at(0)->m_slotIndex, 5);
        p().setXmlPath(m_path.c_str(), &m_xml, 1);
        QCOMPARE(p().m_basicColorArea->m_customItems.size(), 1);
        QCOMPARE(p().m_basicColorArea->m_customItems.at(0)->color(), QColor(11, 22, 33));

        // Deleting forgets the stored colour.
        p().m_basicColorArea->m_rightPressedItem = p().m_basicColorArea->m_customItems.at(0);
        p().m_basicColorArea->onDeleteBasicColor();
        items.clear();
        m_xml.readCustomColors(m_path, "1", items);
        QVERIFY(items.empty());

        p().clearCustomColors();
        QVERIFY(p().m_basicColorArea->m_customItems.isEmpty());
    }

    // The two 120-character directories push the file path past 256 bytes. Writing the default for
    // mode 3 and reading it back shows the path is used whole.
    void longProfilePathIsKeptWhole()
    {
        const QString deep = m_dir->path() + QLatin1Char('/') + QString(120, QLatin1Char('d')) + QLatin1Char('/')
            + QString(120, QLatin1Char('e'));
        QVERIFY(QDir().mkpath(deep));
        m_path = QFile::encodeName(deep + "/tavrinProFile.xml").toStdString();
        QVERIFY(m_path.size() > 256);
        makePanel(0);
        p().setLedSelMode(0, 0, 0);
        p().setLedType(3, 0);
        QCOMPARE(stored(0, 3), fields(item(0, 3, 3, 3, Qt::red, Qt::black, 0)));
    }

    // updataAllUI sets every caption and slider text again, overwriting the ones changed here.
    void languageChangeRestoresCaptions()
    {
        ColorWheelTool panel;
        panel.ui->pushButton_OK->setText("x");
        panel.m_brightnessSlider->setTexts("a", "b", "c");
        panel.m_speedSlider->setTexts("d", "e", "f");
        panel.updataAllUI();
        QCOMPARE(panel.ui->pushButton_OK->text(), QStringLiteral("OK"));
        QCOMPARE(panel.ui->pushButton_afterColor->toolTip(), QStringLiteral("Bottom Color"));
        QCOMPARE(QStringList({ panel.m_brightnessSlider->m_title, panel.m_brightnessSlider->m_minText,
                     panel.m_brightnessSlider->m_maxText }),
            QStringList({ "Brightness", "Dark", "Bright" }));
        QCOMPARE(QStringList(
                     { panel.m_speedSlider->m_title, panel.m_speedSlider->m_minText, panel.m_speedSlider->m_maxText }),
            QStringList({ "Speed", "Slow", "Fast" }));
    }

    void gradientPassesThrough()
    {
        // Registered so that QSignalSpy can store the list arguments of the relayed gradient
        // signal.
        qRegisterMetaType<QList<double>>();
        qRegisterMetaType<QList<QColor>>();
        ColorWheelTool panel;
        QCOMPARE(panel.m_colorBuildUp->size(), QSize(185, 65));
        QCOMPARE(panel.m_colorBuildUp->m_positions, QList<double>({ 0.0, 0.2, 0.4, 0.6, 0.8, 1.0 }));
        QCOMPARE(panel.m_colorBuildUp->m_stopColors.at(0), QColor(255, 255, 0, 180));
        QSignalSpy relay(&panel, &ColorWheelTool::sigSendUpdataColorBuildUp);
        emit panel.m_colorBuildUp->sigUpdataColorBuildUp({ 0.0, 1.0 }, { Qt::red, Qt::blue });
        QCOMPARE(relay.size(), 1);
        QCOMPARE(relay.at(0).at(0).value<QList<double>>(), QList<double>({ 0.0, 1.0 }));
    }

    // Nothing is emitted after the keyboard maxima alone. The side maxima emit one signal carrying
    // keyboard speed and brightness, then side speed and brightness.
    void maximaSignal()
    {
        ColorWheelTool panel;
        QSignalSpy spy(&panel, &ColorWheelTool::sigSendKeyboardAndSideLightSpeedAndBrightness);
        panel.setSpeedAndBrightnessMaxNum(5, 6);
        QCOMPARE(spy.size(), 0);
        panel.setSideLightSpeedAndBrightnessMaxNum(7, 8);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0), QVariantList({ 5, 6, 7, 8 }));
    }

    void themeKeepsWorkingColours()
    {
        makePanel(0);
        QVERIFY(m_xml.addLightItem(m_path, "1", item(0, 2, 1, 2, QColor(10, 20, 30), QColor(40, 50, 60), 0)));
        p().setLedSelMode(0, 2, 0);
        DDataManager *dm = DDataManager::instance();
        // The theme is changed only around setThemeStyleSheet and restored right away, so later
        // checks see the original theme. The panel must have taken its own copies.
        const ThemeColor saved = dm->m_themeColor;
        dm->m_themeColor.TextCheckedColor = "1,2,3";
        dm->m_themeColor.DeviceColorToolSliderTextColor = "9,8,7";
        p().setThemeStyleSheet();
        dm->m_themeColor = saved;
        QCOMPARE(p().m_themeCheckedColor, QStringLiteral("1,2,3"));
        QCOMPARE(p().m_svColorArea->m_themeColor, QColor(1, 2, 3));
        // Each colour button keeps its working colour and also gains the checked-theme colour, and
        // the fixed 200-pixel width survives the restyle.
        QVERIFY(ui().pushButton_beforeColor->styleSheet().contains("rgb(10, 20, 30)"));
        QVERIFY(ui().pushButton_beforeColor->styleSheet().contains("rgb(1,2,3)"));
        QVERIFY(ui().pushButton_afterColor->styleSheet().contains("rgb(40, 50, 60)"));
        QCOMPARE(p().m_brightnessSlider->m_textR, 9);
        QCOMPARE(p().m_speedSlider->m_textB, 7);
        QCOMPARE(p().minimumWidth(), 200);
        QCOMPARE(p().maximumWidth(), 200);
    }
};

QTEST_MAIN(TstColorWheelPanel)
#include "tst_colorwheelpanel.moc"
