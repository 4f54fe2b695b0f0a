#pragma once

#include "colorInfoData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <string>

class BasicColorArea;
class ColorBuildUpToolArea;
class QButtonGroup;
class QLineEdit;
class SVColorArea;
class SliderToolArea;
class xmlInterface;

namespace Ui {
class ColorWheelTool;
}

// The "Light Setting" panel of the device page: colour wheel, RGB fields, top
// and bottom colour, full colour, swatches, brightness, speed and direction,
// OK and Cancel. It edits one light zone of one device at a time and keeps
// that zone's item of the current light mode in the profile file up to date.
//
// m_colorInfoData is the zone's current setting, which the device page reads
// to preview, send and restore light; m_workInfo holds the values the controls
// edit, always those of the profile shown. An edit is committed (signalled and
// written to an existing item) only while commits are enabled, the zone is
// shown by the page and the wheel is not held down.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    // Light zones (the value of m_ledSelMode and ledKeyboardOrSide).
    enum ledSelMode { LedSelKeys = 0, LedSelSide = 1, LedSelMouseLogo = 2 };
    // Direction codes, the ids of the direction buttons.
    enum ledDirection {
        DirRight = 0,
        DirLeft = 1,
        DirUp = 2,
        DirDown = 3,
        DirDispersion = 4,
        DirGather = 5,
        DirClockwise = 6,
        DirAnticlockwise = 7
    };
    // First argument of sigLightConfigHaveChanged: what was edited.
    enum lightConfigChangedFrom {
        ChangedColor = 0,
        ChangedFullColor = 1,
        ChangedBrightness = 2,
        ChangedSpeed = 3,
        ChangedDirection = 4
    };

    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int sideSpeedMax, int sideBrightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setXmlPath(const char *profilePath, xmlInterface *xml, int profileIndex);
    void clearCustomColors();
    void setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose);
    void setLedType(int ledType, int ledOpenOrClose);
    // Stores the setting being edited; false when the store refused it.
    bool saveLightConfig();
    // OK: stores the setting, has the page store and send what goes with it,
    // and records the mode in use, all in one save; true when it was saved.
    bool applyLightConfig();
    void setThemeStyleSheet();
    void updataAllUI();

    // The item a mode gets when the profile has none for it.
    static colorInfoData defaultLightItem(int deviceKind, int zone, int ledType);
    // The direction a keyboard mode starts with.
    static int defaultKeyboardDirection(int ledType);

    Ui::ColorWheelTool *ui = nullptr;

    int m_deviceKind = 0;
    // Kept whole, however long.
    std::string m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int keyboardSpeedMax = 0;
    int keyboardBrightnessMax = 0;
    int sideSpeedMax = 0;
    int sideBrightnessMax = 0;
    int mouseAroundSpeedMax = 0;
    int mouseAroundBrightnessMax = 0;
    int mouseScrollSpeedMax = 0;
    int mouseScrollBrightnessMax = 0;
    int mouseLogoSpeedMax = 0;
    int mouseLogoBrightnessMax = 0;
    colorInfoData m_colorInfoData {};
    colorInfoData m_workInfo { 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0 };
    int m_ledSelMode = -1;
    int m_ledOpenOrClose = 0;
    int m_beforeOrAfterColor = 0;
    int m_wheelBaseColor[3] = { 0, 0, 0 };
    bool m_isMousePress = false;
    bool m_colorFromEdits = false;
    int m_lastRgbValue = 0;
    bool m_sideLedSelected = false;
    bool m_commitEnabled = false;
    // Set while an item is loaded into the controls: what they commit then is
    // the stored item, not an edit.
    bool m_loadingItem = false;
    QString m_themeCheckedColor;

    SVColorArea *m_svColorArea = nullptr;
    ColorBuildUpToolArea *m_colorBuildUp = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    BasicColorArea *m_basicColorArea = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_beforeAfterGroup = nullptr;

signals:
    void sigSendUpdataColorBuildUp(QList<double>, QList<QColor>);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigLightConfigHaveChanged(int, int);
    void sigSelectKeyboardLightType(int);
    void sigSelectSideLightType(int);
    void sigLightOpenOrCloseType(int);
    // OK has sent the setting; saved is false when the profile file did not
    // take it.
    void sigSetLightEffectSuccessful(bool saved);
    void sigLightCancelSettings(int);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int);
    void sigSelectightTypeMouseScroll(int);
    void sigSelectightTypeMouseLogo(int);
    void sigSendSetMouseColorData(int);

public slots:
    void onSvChangedSlot(int h, int s, int v);
    void onGetRGB(int r, int g, int b);
    void onGetHexRGB(QString strHexRGB);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(QColor color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the wheel is held down; a press the input says is over (its
    // release went elsewhere) ends here, and the edit at hand commits.
    bool wheelHeld();
    bool zoneExists(int zone) const;
    void zoneMaxima(int zone, int &speedMax, int &brightnessMax) const;
    QByteArray profileKey() const;
    void loadLightItem(int zone);
    void resetLightItem();
    void setKeyboardControls(int ledType);
    void setMouseControls(int zone, int ledType);
    void emitZoneSelectSignal(int zone, int ledType);
    void commitLightChange(int changedFrom);
    void setRgbFields(int r, int g, int b);
    void styleColorButton(int which, int r, int g, int b);
    void setSecondColorVisible(bool visible);
    void setColorRowsVisible(bool visible);
    void rgbTextChanged(QLineEdit *edit, const QString &text, void (ColorWheelTool::*apply)(int));
    void applyChannel(int channel, int value);
    int fieldValue(QLineEdit *edit) const;
};
