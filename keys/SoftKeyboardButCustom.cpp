/*
 * Shows each key's state purely through style sheets, each made of a text part followed by a
 * background part, with a separate set for kind 0 and kind 1. The constructor fills both sets with
 * fixed defaults, and setThemeStyleSheet rebuilds them from RGB components. showSelected and
 * showNormal pick the set that matches the button's kind. The selected flags remember a mark so
 * that a theme change can put it back. Hovering always shows the selected look.
 */
#include "SoftKeyboardButCustom.h"

#include <QEvent>
#include <QMouseEvent>

SoftKeyboardButCustom::SoftKeyboardButCustom(int kind, QWidget *parent)
    : QToolButton(parent)
    , m_buttonKind(kind)
{
    // Kind 0's mark is a bottom border under the label; kind 1's mark, set below, frames the whole
    // key.
    m_softSelectedText = QStringLiteral("color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid "
                                        "#FF3135; border-radius:3px;");
    m_onboardSelectedText = QStringLiteral(
        "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; border-radius:3px;");
    m_softNormalText = QStringLiteral("color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid "
                                      "#7F8386; border-radius:3px;");
    m_onboardNormalText = QStringLiteral("color:#f5f5f5; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid "
                                         "#7F8386; border-radius:3px;");
    m_softBackground = QStringLiteral("background-color:#4b4b4b;");
    m_onboardBackground = QStringLiteral("background-color:#1e1e1e;");
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    showNormal();
    // Only kind 1 filters its own events, so only kind 1 can emit sigButtonMouseRightKeyClicked.
    if (m_buttonKind == 1)
        installEventFilter(this);
}

SoftKeyboardButCustom::~SoftKeyboardButCustom() = default;

QString SoftKeyboardButCustom::selectedText() const
{
    return m_buttonKind == 1 ? m_onboardSelectedText : m_softSelectedText;
}

QString SoftKeyboardButCustom::normalText() const { return m_buttonKind == 1 ? m_onboardNormalText : m_softNormalText; }

QString SoftKeyboardButCustom::background() const { return m_buttonKind == 1 ? m_onboardBackground : m_softBackground; }

void SoftKeyboardButCustom::showSelected() { setStyleSheet(selectedText() + background()); }

void SoftKeyboardButCustom::showNormal() { setStyleSheet(normalText() + background()); }

// Each argument is a set of comma-separated components that fills rgb(%1). Afterwards both kinds
// share one normal text and one background, and only the mark style still differs.
void SoftKeyboardButCustom::setThemeStyleSheet(
    const QString &textColour, const QString &markColour, const QString &backgroundColour)
{
    m_softSelectedText = QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid "
                                        "rgb(%1); border-radius:3px;")
                             .arg(markColour);
    m_onboardSelectedText = QStringLiteral(
        "color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border: 1px solid rgb(%1); border-radius:3px;")
                                .arg(markColour);
    const QString normal = QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid "
                                          "#7F8386; border-radius:3px;")
                               .arg(textColour);
    m_softNormalText = normal;
    m_onboardNormalText = normal;
    m_softBackground = QStringLiteral("background-color:rgb(%1);").arg(backgroundColour);
    m_onboardBackground = m_softBackground;
    // Re-applies the look from the stored flag, so a marked key stays marked in the new colours,
    // while a background set by status 2 to 4 is dropped.
    const bool selected = m_buttonKind == 1 ? m_isOnboardSelected : m_isSoftSelected;
    if (selected)
        showSelected();
    else
        showNormal();
}

void SoftKeyboardButCustom::resetLook()
{
    // Clears both kinds' flags and re-runs setKeyInfo, so a text set by setKeyFunction gives way
    // to the key's own label.
    m_isRestoreOnLeave = true;
    m_isSoftSelected = false;
    m_isOnboardSelected = false;
    setKeyInfo(m_keyDec, m_keyCharacter);
    const QString normal = normalText() + background();
    if (styleSheet() != normal)
        setStyleSheet(normal);
}

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    // Usages 144 and 145 get translated labels, and 226 and 230 both read Alt, whatever the layout
    // gives. The doubled ampersand on 36 makes the button show a literal & instead of treating it
    // as a mnemonic marker.
    switch (keyDec) {
    case 144:
        setText(tr("Korean/English"));
        break;
    case 145:
        setText(tr("Chinese"));
        break;
    case 226:
    case 230:
        setText(QStringLiteral("Alt"));
        break;
    case 36:
        setText(QStringLiteral("7&&"));
        break;
    default:
        setText(keyCharacter);
    }
}

void SoftKeyboardButCustom::setKeyFunction(int operateType, int value, const QString &text)
{
    m_functionType = operateType;
    m_functionValue = value;
    m_functionText = text;
    // The signal is emitted in every branch, even when the function did not change.
    if (text.isEmpty()) {
        setText(QString());
    } else if (m_buttonKind == 1) {
        QString shown = text;
        // Doubling the ampersand keeps it visible instead of letting it be read as a mnemonic
        // marker; kind 0 shows the text unchanged.
        shown.replace(QStringLiteral("7&"), QStringLiteral("7&&"));
        setText(shown);
    } else {
        setText(text);
    }
    emit sigKeyFunctionChanged();
}

void SoftKeyboardButCustom::setKeyStatus(int status)
{
    // Kind 1 knows only 0 and 1 and ignores other values. Kind 0 also takes 2, 3 and 4, which
    // replace the background with a fixed colour without touching m_isSoftSelected.
    if (m_buttonKind == 1) {
        if (status == 1) {
            m_isOnboardSelected = true;
            showSelected();
        } else if (status == 0) {
            m_isOnboardSelected = false;
            showNormal();
        }
        return;
    }
    switch (status) {
    case 0:
        m_isSoftSelected = false;
        showNormal();
        break;
    case 1:
        m_isSoftSelected = true;
        showSelected();
        break;
    case 2:
        setStyleSheet(normalText() + QStringLiteral("background-color:#2c74c1;"));
        break;
    case 3:
        setStyleSheet(normalText() + QStringLiteral("background-color:#22ba20;"));
        break;
    case 4:
        setStyleSheet(normalText() + QStringLiteral("background-color:#E81122;"));
        break;
    default:
        break;
    }
}

void SoftKeyboardButCustom::setRestoreOnLeave(bool restore) { m_isRestoreOnLeave = restore; }

// Call after setKeySize. For example, a 60 by 80 key with a 20 by 40 notch leaves rest sides of 40
// and 40.
void SoftKeyboardButCustom::setEnterKeyNotch(int notchWidth, int notchHeight)
{
    m_notchWidth = notchWidth;
    m_notchHeight = notchHeight;
    m_notchRestWidth = m_keyWidth - notchWidth;
    m_notchRestHeight = m_keyHeight - notchHeight;
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    // The press is always passed on, so the button still handles it as usual.
    if (m_buttonKind == 1 && watched == this && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    showSelected();
    if (m_buttonKind == 1)
        emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    // Kind 1 keeps a marked key marked. Kind 0 does not consult m_isSoftSelected, so its mark
    // survives a leave only when restore-on-leave is off.
    if (m_isRestoreOnLeave) {
        if (m_buttonKind != 1 || !m_isOnboardSelected)
            showNormal();
    }
    if (m_buttonKind == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
