#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

#include <string>

class BasicColorArea;
class QLineEdit;
class DDpiConfigListItem;
class SVColorArea;
class SliderHold;
class xmlInterface;

namespace Ui {
class DmouseConfigView;
}

// The DPI levels of the current mouse profile: one row per level, the X/Y
// sliders and a colour picker. Every edit is written into the profile file at
// once and announced with sigDpiConfigChanged().
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    void setXmlPath(const char *profilePath, xmlInterface *xml);
    void loadProfileData();
    void loadDpiItems();
    // The mouse's DPI key: the next enabled level among 1 to 5 becomes active.
    void selectNextDpiLevel();
    // Shows level (1 to 5) as the active one, as the mouse's own DPI key made
    // it: the row is selected and marked; nothing is saved or sent.
    void showUsingLevel(int level);
    void setEnableXYVisible(bool visible);
    // Ends a slider drag or a press on the colour ring held while the page
    // lets go of the mouse: what they do until they are pressed again changes
    // and saves nothing.
    void dropDrag();
    void saveDpiItem(DDpiConfigListItem *item);
    void changeAppTheme();
    void retranslate();

    Ui::DmouseConfigView *ui;
    int m_usingIndex = 0;
    int m_profileIndex = 1;
    SVColorArea *m_svColorArea = nullptr;
    BasicColorArea *m_basicColorArea = nullptr;
    bool m_isMousePress = false;
    int m_colorR = 0;
    int m_colorG = 0;
    int m_colorB = 0;
    int m_lastColorValue = 0;
    char m_xmlPath[256] = {};
    xmlInterface *m_xml = nullptr;
    QList<DDpiConfigListItem *> m_dpiItemList;
    QMap<int, DDpiConfigListItem *> m_dpiItemMap;
    DDpiConfigListItem *m_currentItem = nullptr;
    int m_dpiStep = 100;
    // The X and Y sliders' presses, which a change of device ends.
    QList<SliderHold *> m_sliderHolds;
    int m_xMin = 2;
    int m_xMax = 50;
    int m_yMin = 2;
    int m_yMax = 50;

signals:
    void sigDpiConfigChanged();

public slots:
    void onDpiConfigItemMouseClicked(int selIndex);
    void onDpiConfigSetToMouse();
    void onDpiConfigHaveChanged();
    void onSetValueX(int ValueX);
    void onSetValueY(int ValueY);
    void onSliderReleased();
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_checkBox_EnableXY_clicked();
    void on_lineEdit_R_textChanged(QString text);
    void on_lineEdit_G_textChanged(QString text);
    void on_lineEdit_B_textChanged(QString text);

private:
    // Whether the colour ring is held down; a press the input says is over
    // (its release went elsewhere) ends here, and the change at hand saves
    // the level with the ring's colour.
    bool ringHeld();
    void selectItem(DDpiConfigListItem *item);
    void showColor(int r, int g, int b);
    void giveCurrentColor(const QColor &color);
    void typedComponent(QLineEdit *edit, const QString &text);
    void applyTypedColor();
    void setRangeLabels();
    std::string profileKey() const;
};
