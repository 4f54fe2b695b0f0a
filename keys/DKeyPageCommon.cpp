/*
 * Helpers shared by the key editor pages. They copy paths into the pages' fixed 256-byte buffers,
 * read and replace a key's entry in the key file through xmlInterface with the numbers turned into
 * decimal strings, and build style sheets from the current theme. Both the read and the replace
 * refuse a null interface or an empty path, which is what a refused copyPath leaves behind.
 */
#include "DKeyPageCommon.h"

#include "DDataManager.h"
#include "xmlInterface.h"

#include <QDebug>

#include <cstdlib>
#include <cstring>

bool DKeyPageCommon::copyPath(char (&buffer)[256], const char *path)
{
    // Emptying the buffer first means a null or too long path leaves an empty string rather than
    // the previous path.
    buffer[0] = '\0';
    if (!path)
        return false;
    const size_t n = std::strlen(path);
    // Example: 255 bytes plus the terminator fill the 256-byte buffer exactly; 256 bytes are
    // refused.
    if (n >= sizeof buffer) {
        qDebug() << "key page: path of" << n << "bytes does not fit, refused";
        return false;
    }
    std::memcpy(buffer, path, n + 1);
    return true;
}

bool DKeyPageCommon::readKeyItem(
    xmlInterface *xml, const char *keyFilePath, int profileIndex, int keyDec, customKeyInfo &info)
{
    // Each field is preset to "-1", so anything the xml read leaves unwritten reads as -1.
    for (char *field : { info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode, info.Value })
        std::strcpy(field, "-1");
    if (!xml || !keyFilePath || !*keyFilePath)
        return false;
    xml->readKeyItem(
        keyFilePath, QByteArray::number(profileIndex).constData(), QByteArray::number(keyDec).constData(), info);
    // A found entry is judged by keyCode alone; if it still reads -1, the entry counts as missing
    // even if other fields were filled.
    return toInt(info.keyCode) != -1;
}

bool DKeyPageCommon::replaceKeyItem(xmlInterface *xml, const char *keyFilePath, int profileIndex, int keyDec,
    const QString &keyCharacter, const char *operateType, const char *repeatNum, const char *mode,
    const QByteArray &value)
{
    if (!xml || !keyFilePath || !*keyFilePath)
        return false;
    // The numbers are kept in named locals so their constData pointers stay valid through the
    // call; the UTF-8 temporary of keyCharacter lives until the end of the full expression.
    const QByteArray config = QByteArray::number(profileIndex);
    const QByteArray code = QByteArray::number(keyDec);
    return xml->replaceKeyItem(keyFilePath, config.constData(), code.constData(), keyCharacter.toUtf8().constData(),
        operateType, repeatNum, mode, value.constData());
}

// Base-10 parse: null or non-numeric text gives 0, "-1" gives -1, and any text after the digits is
// ignored.
int DKeyPageCommon::toInt(const char *text) { return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : 0; }

// The sheets are built from this theme when they are called, so a page shows a new theme only
// after its setThemeStyleSheet runs again.
const ThemeColor &DKeyPageCommon::theme() { return DDataManager::instance()->m_themeColor; }

QString DKeyPageCommon::buttonSheet()
{
    const ThemeColor &t = theme();
    // Theme colors go inside rgb(...), so each holds comma-separated components, and hover appends
    // an alpha of 130 to them. The multi-argument arg fills both %6 places with TextCheckedColor.
    return QStringLiteral("QPushButton{font: 75 10pt \"%1\"; border-radius: 8px; border: 1px solid rgb(%2); "
                          "background-color: rgb(%3); color: rgb(%4);}"
                          "QPushButton:hover{background-color: rgba(%5, 130); border: 1px solid rgb(%6);}"
                          "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}")
        .arg(t.TextFont, t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor,
            t.DeviceControlHoverColor, t.TextCheckedColor);
}

QString DKeyPageCommon::selectButtonSheet()
{
    QString sheet = buttonSheet();
    // This works only while buttonSheet contains exactly "border-radius: 8px;"; if that text
    // changes there, this returns a plain copy.
    sheet.replace(QStringLiteral("border-radius: 8px;"), QStringLiteral("border-radius: 0px;"));
    return sheet;
}

QString DKeyPageCommon::labelSheet(int pointSize)
{
    const ThemeColor &t = theme();
    // Each chained arg fills the lowest remaining placeholder, so the order must stay color, size,
    // font.
    return QStringLiteral("QLabel{color: rgb(%1); font: 75 %2pt \"%3\";}")
        .arg(t.TextDefaultColor)
        .arg(pointSize)
        .arg(t.TextFont);
}

QString DKeyPageCommon::keyLabelSheet()
{
    const ThemeColor &t = theme();
    // %1 sets both the text and the border to the checked color.
    return QStringLiteral("QLabel{color: rgb(%1); border: 1px solid rgb(%1); font: 75 11pt \"%2\";}")
        .arg(t.TextCheckedColor, t.TextFont);
}

QString DKeyPageCommon::radioSheet()
{
    const ThemeColor &t = theme();
    // A checked radio takes the checked color for its text and a round, filled indicator.
    return QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\";}"
                          "QRadioButton{color: rgb(%1); font: 75 10pt \"%2\";}"
                          "QRadioButton:checked{color: rgb(%3);}"
                          "QRadioButton::indicator:checked{background-color: rgb(%3); border-radius: 6px; "
                          "border: 2px solid white;}")
        .arg(t.TextDefaultColor, t.TextFont, t.TextCheckedColor);
}

QString DKeyPageCommon::scrollAreaSheet()
{
    const ThemeColor &t = theme();
    return QStringLiteral("QScrollArea{background-color: rgb(%1);}"
                          "QScrollBar:vertical{width: 3px; background: transparent; margin: 3px 0px 3px 0px;}"
                          "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; "
                          "border-radius: 1px;}"
                          "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                          "{background: rgb(%2); border-radius: 3px;}")
        .arg(t.HomeBgColor, t.HomeScrollBarBgColor);
}

QString DKeyPageCommon::captureLineEditSheet()
{
    const ThemeColor &t = theme();
    // Used by the remap and combination pages for their capture line edits; the hover and pressed
    // borders switch to the checked color.
    return QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\";}"
                          "QLineEdit{color: rgb(%1); border: 1px solid rgb(%1); background-color: rgb(%3); "
                          "font: 75 10pt \"%2\";}"
                          "QLineEdit:hover{border: 1px solid rgb(%4);}"
                          "QLineEdit:pressed{border: 1px solid rgb(%4);}")
        .arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.TextCheckedColor);
}

QString DKeyPageCommon::textEditSheet()
{
    const ThemeColor &t = theme();
    // Same layout as captureLineEditSheet, for a QTextEdit.
    return QStringLiteral("QLabel{color: rgb(%1); font: 75 10pt \"%2\";}"
                          "QTextEdit{color: rgb(%1); border: 1px solid rgb(%1); background-color: rgb(%3); "
                          "font: 75 10pt \"%2\";}"
                          "QTextEdit:hover{border: 1px solid rgb(%4);}"
                          "QTextEdit:pressed{border: 1px solid rgb(%4);}")
        .arg(t.TextDefaultColor, t.TextFont, t.DeviceRightBgColor, t.TextCheckedColor);
}

QString DKeyPageCommon::comboSheet()
{
    const ThemeColor &t = theme();
    // The drop-down arrow images come from Qt resources, and the open state swaps to a second
    // image.
    return QStringLiteral(
        "QComboBox{background-color: rgb(%1); border: 1px solid rgb(%2); color: rgb(%2); font: 75 10pt \"%3\";}"
        "QComboBox:hover{border: 1px solid rgb(%4);}"
        "QComboBox QAbstractItemView::item{min-height: 40px; padding-left: 10px;}"
        "QComboBox::drop-down{width: 20px; border: none;}"
        "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px;}"
        "QComboBox::down-arrow:hover{image: url(:/images/publicIco/comboxDef.png);}"
        "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}")
        .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextFont, t.TextCheckedColor);
}
