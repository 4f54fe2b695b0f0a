#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class SoftKeyboardButCustom;

namespace Ui {
class DSoftKeyboardPage;
}

// The on-screen keyboard of the tool strip. The user clicks its keys to pick a
// remap target or the keys of a combination. Loading a layout also fills the
// key-label map (HID usage to label) that the key-assignment side names keys by.
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Shows the on-screen layout of the model's language; the keys of the
    // layout shown already are kept.
    void loadKeyboardInfo(const QString &modelName);
    void setThemeStyleSheet();
    // 0 remap target, 1 combination keys, 2 any other editor.
    void setSelectMode(int mode);
    // Whether the combination editor's capture field has the input focus.
    void setCaptureFocus(bool isFocus);
    // Un-marks every key chosen for the combination.
    void clickedKeyReset();
    // Gives one unmarked key its normal look back (combination mode with focus).
    void resetKeyStatus(int keyDec);

    // Fixed labels added after every layout.
    static void addFixedLabels(QMap<int, QString> &map, int languageNum);
    // Label of a layout key by its usage and the layout's language number.
    static QString keyLabel(int keyDec, const QString &character, int languageNum);

    Ui::DSoftKeyboardPage *ui;
    int m_selectMode = -1;
    bool m_isCaptureFocus = false;
    QMap<int, QString> m_keyNameMap;
    QList<SoftKeyboardButCustom *> m_markedKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_keyButtons;
    QString m_selectedColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_buttonColor = QStringLiteral("75,75,75");
    int m_layoutLanguageNum = 31;
    // Layout file whose keys are shown; empty while none is.
    QString m_builtLayout;
    QString m_deviceName;

public slots:
    void onKeyButtonClicked();

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
