#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class ArrowWidget;
class buildUpColorShowArea;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;
class xmlInterface;
struct cJSON;

namespace Ui {
class keyboardPage;
}

// The drawn keyboard of the device page: a transparent widget over the model's
// keyboard picture with one clickable key per item of the model's key-layout
// file, the side-light markers and, on one model, a round special key. On the
// key page a click selects one key and hovering shows its function; on the
// lighting page the keys show the engine's colours and, in custom-light mode,
// are picked by clicks or a dragged rectangle.
class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 22;
    // Largest key-layout file read; anything larger is refused.
    static constexpr qint64 MaxLayoutFileSize = 1024 * 1024;

    explicit keyboardPage(QWidget *parent = nullptr);
    ~keyboardPage() override;

    void setKeyboardName(const QString &name);
    void loadKeyboardInfo(const QString &name);
    // The text of a model's key-layout file; false (and no text) when there
    // is none or it cannot be read.
    static bool readLayoutText(const QString &name, QByteArray &text);
    // Builds the view from the text of a key-layout file; false when it does not parse.
    bool parseKeyboardInfo(const char *text);

    void setThemeColor();
    void setPageMode(int mode);
    void setKeyAssignMode(bool currentSelected, bool assignMode);
    void showSideLightButtons(bool show);
    void setCustomLightMode(bool on);
    void clearSelectedKeys();
    void clearCurrentKey();
    void setSelectedKeysColor(int red, int green, int blue);
    void setColorBuildUp(const QList<double> &positions, const QList<QColor> &colors);
    void setFilePath(const char *profilePath, const char *macroPath, xmlInterface *xml);
    void clearKeyToolTips();

    // The key label a layout item's "Character" value gives for a usage.
    static QString labelFromCharacter(const QByteArray &raw);
    static QString overrideLabel(int keyDec, int languageNum, const QString &label);
    // Notch (width, height) of the L-shaped Enter of a model.
    static QSize enterNotchFor(const QString &model);

    QString m_keyboardName;
    bool sideLightHave = false;
    bool supportOnboard = false;
    bool specialEnterKey = false;
    int specialEnterKeyShape = 0;
    bool showOnboardSelect = false;
    int hidDeviceType = 1;
    int LanguageNum = 31;

    keyboardButCustom *m_keyGrid[GridRows * GridColumns] = {};
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    keyboardButCustom *m_specialKey = nullptr;
    QList<sideLightButtonCustom *> m_sideLightButtons;
    int m_sideLightOffsetX = 10;
    int m_sideLightOffsetY = 10;
    int m_pageMode = 0;
    bool m_customLightMode = false;
    keyboardButCustom *m_currentKey = nullptr;
    QList<keyboardButCustom *> m_selectedKeys;
    QList<keyboardButCustom *> m_touchedKeys;
    dragShowArea *m_dragArea = nullptr;
    buildUpColorShowArea *m_colorBuildUpArea = nullptr;
    ArrowWidget *m_toolTipWidget = nullptr;
    QList<ArrowWidget *> m_toolTipWidgets;
    QString m_themeFont;
    QString m_themeCheckedColor;
    char m_macroPath[256] = {};
    char m_profilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;
    QMap<int, QString> m_keyNameMap;

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardClicked_Special(int keyDec, QString keyCharacter);
    void sigUpdateCustomLight();

public slots:
    void onKeyButtonClicked();
    void onKeyButtonClicked_Special();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onDragArea(int startX, int startY, int endX, int endY);
    void onDragAreaMousePress();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    keyboardButCustom *buildKey(cJSON *item, int row, int index);
    void buildSideLight(cJSON *item);
    void applyKeyThemeColors();

    Ui::keyboardPage *ui;
};
