/*
 * Builds the three-line bubble content for one key and fills it from the current profile. The
 * lines are the key's label, the kind of function assigned to it and the function itself.
 * setFileInfo must come before setKeyInfo: it stores the profile file path, the xml reader, the
 * profile index and the key-name map that setKeyInfo uses. setKeyInfo reads the key's record
 * through the xml reader, then maps its operateType, Value and mode fields to translated texts.
 * Long results are elided to fit the label.
 */
#include "keyboardKeyTool.h"

#include "xmlInterface.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstring>

namespace {

void copyPath(char (&buffer)[256], const char *path)
{
    // The buffer is emptied first. A null path, or one of 256 bytes or more, leaves an empty
    // string rather than a truncated path.
    buffer[0] = '\0';
    if (!path)
        return;
    const size_t n = std::strlen(path);
    if (n < sizeof buffer)
        std::memcpy(buffer, path, n + 1);
}

QLabel *makeLine(QWidget *parent, const QString &text, const QString &style)
{
    auto *label = new QLabel(text, parent);
    // Fixed at 200x34 so that each of the three lines keeps its place in the vertical layout
    // whatever text it holds.
    label->setFixedSize(200, 34);
    label->setAlignment(Qt::AlignCenter);
    // Stored texts and paths are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style);
    return label;
}

// Parses the leading decimal digits of a record field. Text with no digits gives 0, and "-1" gives
// -1.
int leadingInt(const char *text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

} // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    // The key and function lines use the 14pt style and the kind line uses 12pt; setTextStyle can
    // later replace the first two.
    const QString big = QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"微软雅黑\";");
    const QString small = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"微软雅黑\";");
    auto *layout = new QVBoxLayout(this);
    // Only the bottom margin is non-zero: 12 pixels of space below the last line.
    layout->setContentsMargins(0, 0, 0, 12);
    m_keyLabel = makeLine(this, QString(), big);
    m_functionTypeLabel = makeLine(this, tr("Default"), small);
    m_functionLabel = makeLine(this, QStringLiteral("ABC666666CFK"), big);
    layout->addWidget(m_keyLabel);
    layout->addWidget(m_functionTypeLabel);
    layout->addWidget(m_functionLabel);
}

keyboardKeyTool::~keyboardKeyTool() = default;

void keyboardKeyTool::setFileInfo(const char *profilePath, const char *macroPath, xmlInterface *xml, int profileIndex,
    const QMap<int, QString> &keyNameMap)
{
    copyPath(m_profilePath, profilePath);
    copyPath(m_macroPath, macroPath);
    m_xmlInterface = xml;
    m_profileIndex = profileIndex;
    m_keyNameMap = keyNameMap;
}

void keyboardKeyTool::setTextStyle(const QString &styleSheet)
{
    // The kind line is left out, so it keeps the 12pt style set in the constructor.
    m_keyLabel->setStyleSheet(styleSheet);
    m_functionLabel->setStyleSheet(styleSheet);
}

QString keyboardKeyTool::combinationText(const QString &value, const QMap<int, QString> &keyNameMap)
{
    static const char *const names[] = { "L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN" };
    const QStringList parts = value.split(QLatin1Char(','));
    // The first comma-separated field is a bit mask of modifiers; text that is not a number gives
    // 0, meaning no modifiers. For example, "5,30" gives mask 5 (bits 0 and 2), so L_CTRL and
    // L_ALT are added, then the map's name for 30, joined as "L_CTRL+L_ALT+name".
    const int mods = parts.value(0).trimmed().toInt();
    QStringList list;
    // Only bits 0 to 7 are looked at; higher bits of the mask are ignored.
    for (int bit = 0; bit < 8; ++bit) {
        if (mods & (1 << bit))
            list << QLatin1String(names[bit]);
    }
    if (parts.size() > 1) {
        const int key = parts.at(1).trimmed().toInt();
        // A key code missing from the map adds nothing, so the text ends at the last modifier, or
        // is empty.
        if (keyNameMap.contains(key))
            list << keyNameMap.value(key);
    }
    return list.join(QLatin1Char('+'));
}

void keyboardKeyTool::setKeyInfo(const QString &model, int keyDec, const QString &keyCharacter)
{
    m_keyLabel->setText(keyCharacter);
    // Every field is reset to "-1" before the read. With no reader, or a failed read, the type is
    // then -1 and the switch falls to its default: kind "Default" and the key's own label as
    // detail.
    for (char *field : { m_keyInfo.keyCode, m_keyInfo.keyChar, m_keyInfo.operateType, m_keyInfo.repeatNum,
             m_keyInfo.mode, m_keyInfo.Value })
        std::strcpy(field, "-1");
    if (m_xmlInterface) {
        m_xmlInterface->readKeyItem(m_profilePath, QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(keyDec).constData(), m_keyInfo);
    }
    // Example: operateType "4" and Value "2" select the Mouse case and give "Mouse Right".
    const int type = leadingInt(m_keyInfo.operateType);
    const int value = leadingInt(m_keyInfo.Value);
    const QString unknown = QStringLiteral("Unknown");
    QString kind = tr("Default");
    QString detail = keyCharacter;
    switch (type) {
    case 0:
        kind = tr("Remap key");
        // A remap target missing from the key-name map gives an empty detail.
        detail = m_keyNameMap.value(value);
        break;
    case 1: {
        kind = tr("Macro");
        switch (leadingInt(m_keyInfo.mode)) {
        case 1:
            detail = tr("Play once");
            break;
        case 2:
            detail = tr("Play multiple times");
            break;
        case 3:
            detail = tr("Continous playback on/off");
            break;
        case 4:
            detail = tr("Play while assigned key is pressed");
            break;
        default:
            detail = unknown;
        }
        break;
    }
    case 2:
        kind = tr("key combination");
        detail = combinationText(QString::fromUtf8(m_keyInfo.Value), m_keyNameMap);
        break;
    case 3: {
        kind = tr("Multimedia");
        const QString texts[] = { tr("Volume Up"), tr("Volume Down"), tr("Mute"), tr("Play/Pause"), tr("Next track"),
            tr("Prev track"), tr("Stop"), unknown, tr("Player"), tr("Calculator"), tr("Computer"), tr("Browser"),
            tr("Email"), tr("Screen brightness+"), tr("Screen brightness-"), tr("Search") };
        // The range check keeps out-of-table values on "Unknown". Entry 7 of the table is itself
        // "Unknown".
        detail = value >= 0 && value < 16 ? texts[value] : unknown;
        break;
    }
    case 4: {
        kind = tr("Mouse");
        const QString texts[] = { tr("Mouse Left"), tr("Mouse Center"), tr("Mouse Right"), tr("Wheel Up"),
            tr("Wheel Down"), tr("Mouse left side key-Go"), tr("Mouse left side key-Back") };
        detail = value >= 0 && value < 7 ? texts[value] : unknown;
        break;
    }
    case 5:
        kind = tr("Disable");
        detail = tr("Disable");
        break;
    case 6:
        kind = tr("Text");
        detail = QString::fromUtf8(m_keyInfo.Value);
        break;
    case 7: {
        kind = tr("Switch profile");
        ProfileInfo info {};
        QString name;
        if (m_xmlInterface
            && m_xmlInterface->readProfileInfo(m_profilePath, QByteArray::number(value).constData(), info))
            name = QString::fromUtf8(info.name);
        detail = tr("Profile:") + name;
        break;
    }
    case 8:
        kind = tr("Launch application");
        detail = QString::fromUtf8(m_keyInfo.Value);
        break;
    case 9: {
        kind = tr("Shortcuts");
        const QString texts[] = { tr("Close window"), QString(), tr("Show desktop"), tr("Open my computer"),
            tr("Lock computer"), tr("Copy"), tr("Cut"), tr("Stick"), tr("Find"), tr("New"), tr("Print"), tr("Save") };
        // Entry 1 of this table is an empty string, so that value shows a blank detail.
        detail = value >= 0 && value < 12 ? texts[value] : unknown;
        break;
    }
    case 10:
        kind = tr("Unknow");
        detail = keyCharacter;
        break;
    default:
        break;
    }
    // Checked after the switch, so these keys show this text whatever function their record holds.
    if (keyDec == -10 || (model == QLatin1String("KBD011RGB") && keyDec == 41))
        detail = tr("Cannot be remapped");
    // Measured with the font the label paints with: the one of its style sheet.
    m_functionLabel->ensurePolished();
    const QFontMetrics metrics(m_functionLabel->font());
    // A text of 140 pixels or more is cut to end in an ellipsis.
    if (metrics.horizontalAdvance(detail) >= 140)
        detail = metrics.elidedText(detail, Qt::ElideRight, 139);
    m_functionTypeLabel->setText(kind);
    m_functionLabel->setText(detail);
}
