/*
 * Builds one row of the custom-function list: a key label and a text naming what the key does,
 * each elided to a fixed width with the full text as tooltip when cut. setKeyInfo stores the key
 * record and the name map, then functionText picks a describing helper by the record's
 * operateType. setProfileName has to come before setKeyInfo, because a profile-switch row reads
 * the stored name when its text is built. A mouse press emits the key's code and label.
 */
#include "DCustomEventListItem.h"

#include "ui_DCustomEventListItem.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <cstdlib>

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListItem)
{
    ui->setupUi(this);
    // Labels and texts come from the profile file: shown as plain text.
    ui->label_Key->setTextFormat(Qt::PlainText);
    ui->label_CustomEvent->setTextFormat(Qt::PlainText);
    // The look of a row comes from the list it is in (one style sheet for
    // all rows, see DCustomEventWidget::rowStyleSheet).
}

DCustomEventListItem::~DCustomEventListItem() { delete ui; }

void DCustomEventListItem::setProfileName(const QString &name) { m_profileName = name; }

QString DCustomEventListItem::elide(const QString &text, int width)
{
    // The flag is reset first, so after each call it tells only about this text; the two labels
    // share it and each reads it right after its own elide.
    m_isTextElided = false;
    // Measured with the font the row inherits (as the rows always were),
    // whether or not the label has taken the list's style sheet yet: a row
    // filled again for another profile elides as a new one.
    const QFontMetrics metrics(font());
    // A text exactly as wide as the limit also counts as elided and so gets a tooltip.
    if (metrics.horizontalAdvance(text) >= width) {
        m_isTextElided = true;
        return metrics.elidedText(text, Qt::ElideRight, width);
    }
    return text;
}

void DCustomEventListItem::setKeyInfo(QMap<int, QString> keyNameMap, customKeyInfo info)
{
    // atoi gives 0 for an empty or non-numeric keyCode, and that 0 is what the click signal
    // carries.
    m_keyCode = std::atoi(info.keyCode);
    m_keyCharacter = QString::fromUtf8(info.keyChar);
    m_keyInfo = info;
    m_keyNameMap = keyNameMap;

    // A row shown again for another key keeps no tooltip of the key before.
    ui->label_Key->setText(elide(m_keyCharacter, 54));
    ui->label_Key->setToolTip(m_isTextElided ? m_keyCharacter : QString());

    // The text is built once and used for both the label and its tooltip.
    const QString text = functionText();
    ui->label_CustomEvent->setText(elide(text, 130));
    ui->label_CustomEvent->setToolTip(m_isTextElided ? text : QString());
}

QString DCustomEventListItem::functionText() const
{
    // Value is read as a number for the kinds that look up a table (0, 3, 4, 9); kinds 2, 6 and 8
    // use it as text instead.
    const int value = std::atoi(m_keyInfo.Value);
    switch (std::atoi(m_keyInfo.operateType)) {
    case 0:
        // A code missing from the name map yields an empty string, so the row shows no function
        // text.
        return m_keyNameMap.value(value);
    case 1:
        // The macro's play mode comes from the record's mode field, not from Value.
        return tr("Macro:") + macroModeText(std::atoi(m_keyInfo.mode));
    case 2:
        return combinationText(QString::fromUtf8(m_keyInfo.Value));
    case 3:
        return multimediaText(value);
    case 4:
        return mouseButtonText(value);
    case 5:
        return tr("Disable");
    case 6:
        return QString::fromUtf8(m_keyInfo.Value);
    case 7:
        // The name is whatever setProfileName stored last; Value is not looked up here.
        return tr("Profile:") + m_profileName;
    case 8:
        return QString::fromUtf8(m_keyInfo.Value);
    case 9:
        return shortcutText(value);
    default:
        // Any operateType outside 0 to 9 lands here; a non-numeric one reads as 0 through atoi and
        // is treated as a key name.
        return tr("Unknow");
    }
}

QString DCustomEventListItem::macroModeText(int mode) const
{
    switch (mode) {
    case 1:
        return tr("Play once");
    case 2:
        return tr("Play multiple times");
    case 3:
        return tr("Continous playback on/off");
    case 4:
        return tr("Play while assigned key is pressed");
    default:
        return QStringLiteral("Unknown");
    }
}

QString DCustomEventListItem::multimediaText(int value) const
{
    switch (value) {
    case 0:
        return tr("Volume Up");
    case 1:
        return tr("Volume Down");
    case 2:
        return tr("Mute");
    case 3:
        return tr("Play/Pause");
    case 4:
        return tr("Next track");
    case 5:
        return tr("Prev track");
    case 6:
        return tr("Stop");
    // There is no case 7, so a value of 7 shows "Unknown".
    case 8:
        return tr("Player");
    case 9:
        return tr("Calculator");
    case 10:
        return tr("Computer");
    case 11:
        return tr("Browser");
    case 12:
        return tr("Email");
    case 13:
        return tr("Screen brightness+");
    case 14:
        return tr("Screen brightness-");
    case 15:
        return tr("Search");
    default:
        return QStringLiteral("Unknown");
    }
}

QString DCustomEventListItem::mouseButtonText(int value) const
{
    switch (value) {
    case 0:
        return tr("Mouse Left");
    case 1:
        return tr("Mouse Center");
    case 2:
        return tr("Mouse Right");
    case 3:
        return tr("Wheel Up");
    case 4:
        return tr("Wheel Down");
    case 5:
        return tr("Mouse left side key-Go");
    case 6:
        return tr("Mouse left side key-Back");
    default:
        return QStringLiteral("Unknown");
    }
}

QString DCustomEventListItem::shortcutText(int value) const
{
    switch (value) {
    case 0:
        return tr("Close window");
    case 1:
        return QString();
    case 2:
        return tr("Show desktop");
    case 3:
        return tr("Open my computer");
    case 4:
        return tr("Lock computer");
    case 5:
        return tr("Copy");
    case 6:
        return tr("Cut");
    case 7:
        return tr("Stick");
    case 8:
        return tr("Find");
    case 9:
        return tr("New");
    case 10:
        return tr("Print");
    case 11:
        return tr("Save");
    default:
        return QStringLiteral("Unknown");
    }
}

QString DCustomEventListItem::combinationText(const QString &value) const
{
    // Index i names modifier bit i: bits 0 to 3 are the left-hand keys, bits 4 to 7 the right-hand
    // ones.
    static const char *const names[8]
        = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    // Value has the form "mask,key": "5,65" gives mask 5, bits 0 and 2, so L_CTRL and L_ALT, then
    // the map's name for 65 if present, joined as "L_CTRL+L_ALT+name".
    const QStringList parts = value.split(QLatin1Char(','));
    const int mask = parts.value(0).toInt();
    const int key = parts.value(1).toInt();
    QStringList collected;
    // A zero, negative or non-numeric mask (toInt gives 0) adds no modifier names; bits above 7
    // are ignored.
    if (mask > 0) {
        for (int bit = 0; bit < 8; ++bit) {
            if (mask & (1 << bit))
                collected << QLatin1String(names[bit]);
        }
    }
    // Without a comma there is no key part, so only modifiers show, even when the map holds key 0.
    if (parts.size() > 1 && m_keyNameMap.contains(key))
        collected << m_keyNameMap.value(key);
    return collected.join(QLatin1Char('+'));
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button emits the signal.
    Q_UNUSED(event)
    emit sigCustomEventItemMouseClicked(m_keyCode, m_keyCharacter);
}
