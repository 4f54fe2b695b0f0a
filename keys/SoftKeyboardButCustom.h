#pragma once

#include <QString>
#include <QToolButton>

// One key of a keyboard built from buttons: the on-screen keyboard (kind 0)
// and the on-board layer view (kind 1). It keeps the key's usage and label
// and, on the on-board view, the key's function, and shows its state through
// style sheets.
class SoftKeyboardButCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit SoftKeyboardButCustom(int kind, QWidget *parent = nullptr);
    ~SoftKeyboardButCustom() override;

    void setThemeStyleSheet(const QString &textColour, const QString &markColour, const QString &backgroundColour);
    void setKeySize(int width, int height);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setKeyFunction(int operateType, int value, const QString &text);
    void setKeyStatus(int status);
    void setRestoreOnLeave(bool restore);
    // Back to the look of a new key: unmarked, restored on leave, its own text.
    void resetLook();
    void setEnterKeyNotch(int notchWidth, int notchHeight);

    int m_buttonKind = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    int m_keyWidth = 0;
    int m_keyHeight = 0;
    QString m_functionText;
    int m_functionType = -1;
    int m_functionValue = -1;
    bool m_isRestoreOnLeave = true;
    bool m_isSoftSelected = false;
    bool m_isOnboardSelected = false;
    QString m_softSelectedText;
    QString m_softNormalText;
    QString m_softBackground;
    QString m_onboardSelectedText;
    QString m_onboardNormalText;
    QString m_onboardBackground;
    bool m_isSpecialEnterKey = false;
    int m_enterKeyShape = 0;
    int m_notchWidth = 0;
    int m_notchHeight = 0;
    int m_notchRestWidth = 0;
    int m_notchRestHeight = 0;

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();
    // The key was given another function (or none).
    void sigKeyFunctionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString selectedText() const;
    QString normalText() const;
    QString background() const;
    void showSelected();
    void showNormal();
};
