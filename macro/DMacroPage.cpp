/*
 * Drives the macro page: the macros of the macro XML file in the left list, the events of the
 * shown macro as rows in the centre, and editors for inserting and modifying events on the right.
 * loadMacroList rebuilds the macro rows from the file, and onMacroItemMouseClicked loads the
 * chosen macro's events into rows. Every edit (modify, delete, insert, move, clear) changes the
 * rows first and then writes the file, either finding events by their mark or rewriting the whole
 * macro from the rows in layout order; after a failed write, saveFailed reloads the rows from the
 * file. Recording gathers events through addMacroEventItem into m_macroInfoList and saves them
 * when it stops. setXmlPath must come before any loading, since every read and write uses the
 * stored path and store.
 */
#include "DMacroPage.h"

#include "LayoutTools.h"
#include "ui_DMacroPage.h"

#include "CbNotice.h"
#include "DBoundMacroIndices.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DMacroListItem.h"
#include "MacroMouseButtons.h"
#include "xmlInterface.h"

#include <cjson/cJSON.h>

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>

namespace {

// Qt resource path of the key table that parseKeyboardInfo reads; loadKeyboardInfo skips reading
// it when the key map is already filled.
const char *const keyLayoutResource = ":/images/configDir/KeyInfo_KBD038RGB.config";

// These are the default dialogs. The constructor stores them in function members, and import and
// export call through those members.
QString openFileDialog(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

// Only directories are listed, and symbolic links are not resolved.
QString directoryDialog(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(
        parent, caption, dir, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// Copies text into a fixed field; the store cuts what does not fit on reading too.
template <size_t N> void setField(char (&field)[N], const QByteArray &text)
{
    // snprintf always writes a terminator and cuts the text to N-1 bytes. For example, an 8-byte
    // field given "abcdefghij" holds "abcdefg".
    std::snprintf(field, N, "%s", text.constData());
}

// Packs the text forms of an event into the fixed-size record the store writes. Every field except
// the code name is Latin-1.
macroEventInfo makeEvent(const QString &mark, const QString &delay, const QString &type, const QString &keyCode,
    const QString &codeName, const QString &operateExplain)
{
    macroEventInfo event {};
    setField(event.mark, mark.toLatin1());
    setField(event.delay, delay.toLatin1());
    setField(event.type, type.toLatin1());
    setField(event.keyCode, keyCode.toLatin1());
    // A long name is cut at a character boundary, not inside a UTF-8 sequence.
    QByteArray name = codeName.toUtf8();
    // When the field holds N bytes, only N-1 fit. The cut starts at N-1 and steps back over
    // continuation bytes (10xxxxxx) to the lead byte, so the whole split character is dropped. For
    // example, with N=4 and the bytes 61 E2 82 AC, indices 3 and 2 are continuation bytes and
    // index 1 is the lead, so only "a" is kept.
    if (name.size() >= int(sizeof event.codeName)) {
        int cut = int(sizeof event.codeName) - 1;
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    setField(event.codeName, name);
    setField(event.operateExplain, operateExplain.toLatin1());
    return event;
}

// The first three comma-separated components of a theme colour.
QColor themeRgb(const QString &value, int alpha)
{
    // For example, "12, 34,56" gives QColor(12,34,56,alpha). Fewer than three parts give black
    // with that alpha, and a part that is not a number reads as 0.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 3)
        return QColor(0, 0, 0, alpha);
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(), alpha);
}

} // namespace

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroPage)
{
    // The dialogs and the clock are function members, so the import and export paths call through
    // whatever is stored here.
    m_openFileDialog = openFileDialog;
    m_directoryDialog = directoryDialog;
    m_now = [] { return QDateTime::currentMSecsSinceEpoch(); };

    ui->setupUi(this);
    ui->radioButton_Delay->hide();
    m_desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    // One validator serves all three delay fields and keeps typed values within 0..65535.
    m_delayValidator = new QIntValidator(0, 65535, this);
    ui->lineEdit_DefaultDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_EnterDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DelayNum->setValidator(m_delayValidator);

    // The key tables are filled before any widget can deliver a key.
    loadKeyboardInfo();

    // The button ids are the delay modes that addMacroEventItem switches on: 0 keeps the recorded
    // delay, 1 uses zero, and 2 uses the default delay field.
    m_delayModeGroup = new QButtonGroup(this);
    m_delayModeGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayModeGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayModeGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_RecordDelay->setChecked(true);

    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    // The record frame is not a button. eventFilter toggles recording on a mouse release over it,
    // and watches the two key edits for focus and key events.
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    initDefaultState();

    // Each list layout ends with one item that clearLayoutKeepingLast keeps. Rows are always
    // inserted before it, and rowCount subtracts it.
    m_macroListLayout = ui->verticalLayout_17;
    m_eventListLayout = ui->verticalLayout_20;
    clearLayoutKeepingLast(m_macroListLayout);
    clearLayoutKeepingLast(m_eventListLayout);

    // The notice is a child of the page and is shown centred by showNotice.
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);

    connect(&m_windowsHook, SIGNAL(sigKeyboardRecviveStreamEX(int, int, int, int)), this,
        SLOT(onKeyboardRecviveStream(int, int, int, int)));
    connect(
        &m_windowsHook, SIGNAL(sigMouseRecviveStream(int, int, int)), this, SLOT(onMouseRecviveStream(int, int, int)));

    // The page starts with the record control in its not-recording look.
    applyRecordLook(false);
}

DMacroPage::~DMacroPage() { delete ui; }

void DMacroPage::setXmlPath(const char *macroFilePath, xmlInterface *xml)
{
    // The buffer is cleared first, so a refused path leaves none rather than the previous one. At
    // most 255 characters fit.
    m_macroFilePath[0] = '\0';
    // A path that does not fit is refused rather than cut to some other path.
    if (macroFilePath && std::strlen(macroFilePath) < sizeof m_macroFilePath)
        std::strcpy(m_macroFilePath, macroFilePath);
    else
        qDebug() << "---------- macro file path refused: too long ----------";
    m_xmlInterface = xml;
}

// The current macro index in Latin-1 is the key used by every store call that concerns the shown
// macro.
std::string DMacroPage::macroKey() const { return m_strMacroIndex.toLatin1().toStdString(); }

void DMacroPage::showNotice(const QString &text)
{
    // The notice is centred on the page's current size.
    m_notice->showText(text, QPoint((width() - 1) / 2, (height() - 1) / 2));
}

// ---- macro list and shown macro -------------------------------------------------

void DMacroPage::loadMacroList()
{
    // All macro rows go, and the current-item pointer is reset before the rows are rebuilt.
    clearLayoutKeepingLast(m_macroListLayout);
    m_macroItemList.clear();
    m_curMacroItem = nullptr;

    IndexNameList list;
    if (m_xmlInterface)
        m_xmlInterface->readMacroList(m_macroFilePath, list);
    // An empty or unreadable file shows the empty page and returns before the event view is
    // reloaded, so the current index and its rows stay as they were.
    if (list.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }

    QString firstIndex, firstName;
    for (const auto &pair : list) {
        const QString index = QString::fromUtf8(pair.first.c_str());
        const QString name = QString::fromUtf8(pair.second.c_str());
        auto *item = new DMacroListItem(ui->scrollAreaWidgetContents_2);
        connect(item, SIGNAL(sigMacroItemMouseClicked(QString, QString)), this,
            SLOT(onMacroItemMouseClicked(QString, QString)));
        connect(item, SIGNAL(sigModifyMacroItemNameIsEmpty()), this, SLOT(onModifyMacroItemNameIsEmpty()));
        connect(item, SIGNAL(sigModifyMacroItemNameSuccess()), this, SLOT(onModifyMacroItemNameSuccess()));
        connect(item, SIGNAL(sigModifyMacroItemNameFailed()), this, SLOT(onModifyMacroItemNameFailed()));
        connect(item, SIGNAL(sigExportMacroChildList(QString, QString)), this,
            SLOT(onExportMacroChildList(QString, QString)));
        connect(item, SIGNAL(sigDeleteMacro(QString, QString)), this, SLOT(onDeleteMacro(QString, QString)));
        item->setXmlPath(m_macroFilePath, m_xmlInterface);
        item->setMacroInfo(index, name);
        // Each row goes before the trailing layout item, keeping file order.
        m_macroListLayout->insertWidget(m_macroListLayout->count() - 1, item);
        // While recording, the recorded macro stays the selected one.
        const bool current = m_isRecording ? index == m_strMacroIndex : !m_curMacroItem;
        if (current && !m_curMacroItem) {
            m_curMacroItem = item;
            item->setSelected(true);
            firstIndex = index;
            firstName = name;
        }
        m_macroItemList.append(item);
    }
    // This is a direct call, so the sender is not one of the new rows and the item chosen above
    // stays current; the call still reloads the events of firstIndex. While recording, it returns
    // at once and keeps the rows of the recording.
    onMacroItemMouseClicked(firstIndex, firstName);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // Switching macros during a recording is ignored, so the collected events stay with the
    // recorded macro.
    if (m_isRecording)
        return;

    DMacroListItem *chosen = nullptr;
    // After a delete, m_selectFirstMacro forces the first row whatever the sender is. Otherwise a
    // row is chosen only if it sent the signal and is still in the list, which rules out direct
    // calls and rows already removed.
    if (m_selectFirstMacro && !m_macroItemList.isEmpty()) {
        chosen = m_macroItemList.first();
        m_selectFirstMacro = false;
    } else if (auto *item = qobject_cast<DMacroListItem *>(sender())) {
        if (m_macroItemList.contains(item))
            chosen = item;
    }
    // Choosing the current row, or no row, leaves the selection alone. Choosing another row moves
    // the selection and drops any events gathered for the old macro.
    if (chosen && chosen != m_curMacroItem) {
        for (DMacroListItem *item : qAsConst(m_macroItemList))
            item->setSelected(item == chosen);
        m_currentDelay = 0;
        m_totalTime = 0;
        m_selectedRowPos = 0;
        m_curMacroItem = chosen;
        m_macroInfoList.clear();
    }

    // This part always runs, even for the current macro, so a click reloads that macro's events
    // from the file and forgets the selected row.
    m_rowSelected = false;
    m_strMacroIndex = strMacroIndex;
    m_strMacroName = strMacroName;
    m_dwStart = 0;
    m_currentDelay = 0;
    m_totalTime = 0;
    m_recordMacroListDownOperateNum = 0;

    clearLayoutKeepingLast(m_eventListLayout);
    m_CatchKeyAndMouseItemList.clear();
    ui->label_TotalTime->setText(QStringLiteral("0 MS"));

    // The events are read into a list of their own; a missing store gives an empty list.
    std::list<macroEventInfo> events;
    if (m_xmlInterface)
        m_xmlInterface->readMacroItems(m_macroFilePath, macroKey().c_str(), events);
    // With no events, the old rows are already gone, the empty page shows and the total stays "0
    // MS".
    if (events.empty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        qDebug() << "-----------------------------onMacroItemMouseClicked[m_CatchKeyAndMouseItemList.count()]:Empty";
        return;
    }

    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const macroEventInfo &event : events) {
        const QString mark = QString::fromLatin1(event.mark);
        // Delays and codes are stored as text; text that is not a number reads as 0.
        const int delay = QString::fromLatin1(event.delay).toInt();
        const QString type = QString::fromLatin1(event.type);
        const int keyCode = QString::fromLatin1(event.keyCode).toInt();
        const QString explain = QString::fromLatin1(event.operateExplain);
        if (explain == QLatin1String("down"))
            ++m_recordMacroListDownOperateNum;
        // The code name is read as UTF-8 because makeEvent writes it that way; the other fields
        // are Latin-1.
        DCatchKeyAndMouseItem *row = makeRow(mark, delay, type, keyCode, QString::fromUtf8(event.codeName), explain);
        m_eventListLayout->insertWidget(m_eventListLayout->count() - 1, row);
        m_CatchKeyAndMouseItemList.append(row);
        // m_currentDelay ends as the last event's delay, and m_totalTime is the sum of all delays.
        // For example, delays 10, 0 and 25 give 35 MS.
        m_currentDelay = delay;
        m_totalTime += delay;
    }
    updateTotalTime();
}

DCatchKeyAndMouseItem *DMacroPage::makeRow(const QString &mark, int delay, const QString &type, int keyCode,
    const QString &codeName, const QString &operateExplain)
{
    // The row is parented to the event scroll content, but the caller places it in the layout.
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    connect(row, SIGNAL(sigKeyOrMouseEventClick(QString, QString, QString, QString, QString)), this,
        SLOT(onKeyOrMouseEventClick(QString, QString, QString, QString, QString)));
    connect(row, SIGNAL(sigMouseEnter(QString, QString)), this, SLOT(onMouseEnter(QString, QString)));
    connect(row, SIGNAL(sigMouseLeave(QString, QString)), this, SLOT(onMouseLeave(QString, QString)));
    // The delete signal carries no arguments; onDeleteKeyAndMouseEvent identifies the row through
    // sender().
    connect(row, SIGNAL(sigDeleteKeyAndMouseEvent()), this, SLOT(onDeleteKeyAndMouseEvent()));
    return row;
}

void DMacroPage::updateTotalTime()
{
    ui->label_TotalTime->setText(QString::number(m_totalTime) + QStringLiteral(" MS"));
}

// Sets the default choices of the right panel; it runs at construction and after every
// retranslation.
void DMacroPage::initDefaultState()
{
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);

    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));

    // At construction the name is empty and no store is set, so nothing loads. After a
    // retranslation, the shown macro is reloaded if its index is still in the file.
    if (!m_strMacroName.isEmpty() && m_xmlInterface
        && m_xmlInterface->findElement(m_macroFilePath, m_strMacroIndex.toLatin1().constData()))
        onMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
}

void DMacroPage::updataAllUI()
{
    // retranslateUi resets every text from the form, so the record label and the defaults are
    // applied again afterwards.
    ui->retranslateUi(this);
    ui->lineEdit_EnterDelayNum->clear();
    applyRecordLook(m_isRecording);
    initDefaultState();
}

void DMacroPage::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // The notice colours come from comma-separated theme values parsed by themeRgb, with fixed
    // alphas.
    m_notice->setFillColor(themeRgb(theme.AllBgColor, 200));
    m_notice->setTextColor(themeRgb(theme.TextCheckedColor, 255));
    m_notice->setFont(QFont(theme.TextFont));
    m_notice->setFontPixelSize(14);

    const QString font = theme.TextFont;
    const QString checked = theme.TextCheckedColor;
    const QString normal = theme.TextDefaultColor;
    const QString border = theme.MacroBorderColor;
    const QString rightBg = theme.MacroRightBgColor;

    // %1 is the normal colour, %2 the checked colour and %3 the font. A checked indicator is
    // filled with the checked colour inside a ring of the normal colour.
    const QString radio
        = QStringLiteral("QRadioButton{color:rgb(%1);font-family:\"%3\";font-weight:bold;font-size:10pt;}"
                         "QRadioButton:checked{color:rgb(%2);}"
                         "QRadioButton::indicator:checked{background-color:rgb(%2);border:2px solid "
                         "rgb(%1);border-radius:6px;width:8px;height:8px;}"
                         "QRadioButton::indicator:unchecked{border:2px solid rgb(%1);border-radius:6px;"
                         "width:8px;height:8px;}")
              .arg(normal, checked, font);
    // The placeholders are left open. Each use supplies, in order, the background, the text and
    // border colour, the hover and focus border colour, and the font.
    const QString lineEdit = QStringLiteral("QLineEdit{background-color:rgb(%1);color:rgb(%2);border:1px solid rgb(%2);"
                                            "border-radius:4px;font-family:\"%4\";font-weight:bold;font-size:8pt;}"
                                            "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%3);}");
    // The arguments fill, in order: background, text, border, hover background, hover and pressed
    // border plus pressed text, and pressed background.
    const QString button
        = QStringLiteral("QPushButton{background-color:rgb(%1);color:rgb(%2);border:1px solid rgb(%3);"
                         "border-radius:8px;}"
                         "QPushButton:hover{background-color:rgb(%4);border:1px solid rgb(%5);}"
                         "QPushButton:pressed{background-color:rgb(%6);color:rgb(%5);border:1px solid "
                         "rgb(%5);}")
              .arg(rightBg, normal, border, theme.MacroListItemSelectedColor, checked, theme.MacroListItemHoverColor);
    auto iconButton = [](const QString &def, const QString &sel) {
        return QStringLiteral("QPushButton{border-image:url(:/images/macro/%1);background:transparent;border:none;}"
                              "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/macro/%2);}")
            .arg(def, sel);
    };

    ui->frame_29->setStyleSheet(QStringLiteral("#frame_29{background-color:rgb(%1);}").arg(theme.MacroLeftBgColor));
    ui->frame_24->setStyleSheet(QStringLiteral("#frame_24{background-color:rgb(%1);}").arg(theme.MacroLeftBgColor)
        + radio
        + QStringLiteral("QLabel{color:rgb(%1);font-family:\"%2\";font-weight:bold;font-size:11pt;}")
              .arg(normal, font));
    ui->lineEdit_DefaultDelayNum->setStyleSheet(lineEdit.arg(theme.MacroLeftBgColor, normal, checked, font));
    ui->frame_Center->setStyleSheet(
        QStringLiteral("#frame_Center{background-color:rgb(%1);}").arg(theme.MacroCenterBgColor)
        + QStringLiteral("#label_TotalTime{color:rgb(%1);font-family:\"%2\";font-weight:bold;font-size:11pt;}")
              .arg(normal, font));
    const QString rightSheet = QStringLiteral("background-color:rgb(%1);}").arg(rightBg) + radio
        + QStringLiteral("QLabel{color:rgb(%1);}").arg(normal);
    ui->frame_6->setStyleSheet(QStringLiteral("#frame_6{") + rightSheet);
    ui->frame_5->setStyleSheet(QStringLiteral("#frame_5{") + rightSheet);
    for (QLineEdit *edit :
        { ui->lineEdit_EnterKey, ui->lineEdit_PressKey, ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum })
        edit->setStyleSheet(lineEdit.arg(rightBg, normal, checked, font));
    ui->pushButton_InsertMacro->setStyleSheet(button);
    ui->pushButton_ModifyMacro->setStyleSheet(button);

    // %1 is the edge and %2 the colour, giving a 2-pixel rule along one edge of a frame.
    const QString line = QStringLiteral("border:none;border-%1:2px solid rgb(%2);");
    ui->frame_2->setStyleSheet(
        QStringLiteral("#frame_2{") + line.arg(QStringLiteral("top"), border) + QLatin1Char('}'));
    ui->frame_4->setStyleSheet(
        QStringLiteral("#frame_4{") + line.arg(QStringLiteral("top"), border) + QLatin1Char('}'));
    ui->frame_8->setStyleSheet(
        QStringLiteral("#frame_8{") + line.arg(QStringLiteral("top"), border) + QLatin1Char('}'));
    ui->frame_10->setStyleSheet(
        QStringLiteral("#frame_10{") + line.arg(QStringLiteral("top"), border) + QLatin1Char('}'));
    ui->frame_26->setStyleSheet(
        QStringLiteral("#frame_26{") + line.arg(QStringLiteral("bottom"), border) + QLatin1Char('}'));

    const QString heading = QStringLiteral("color:rgb(%1);").arg(checked);
    for (QLabel *label :
        { ui->label_MacroGroup, ui->label_10, ui->label_12, ui->label_14, ui->label_InsertMacro, ui->label_Property })
        label->setStyleSheet(heading);

    ui->pushButton_Import->setStyleSheet(
        iconButton(QStringLiteral("downloadDef.png"), QStringLiteral("downloadSel.png")));
    ui->pushButton_Add->setStyleSheet(iconButton(QStringLiteral("addDef.png"), QStringLiteral("addSel.png")));
    ui->pushButton_ClearMacroLst->setStyleSheet(
        iconButton(QStringLiteral("clearMacroDef.png"), QStringLiteral("clearMacroSel.png")));
    ui->pushButton_MoveUp->setStyleSheet(iconButton(QStringLiteral("moveUpDef.png"), QStringLiteral("moveUpSel.png")));
    ui->pushButton_MoveDown->setStyleSheet(
        iconButton(QStringLiteral("moveDownDef.png"), QStringLiteral("moveDownSel.png")));
    ui->pushButton_2->setStyleSheet(iconButton(QStringLiteral("timeDef.png"), QStringLiteral("timeSel.png")));

    // Black at alpha 1 of 255, which is almost transparent.
    const QString clear = QStringLiteral("background-color:rgba(0,0,0,1);");
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea{") + clear + QStringLiteral("border:none;}"));
    ui->scrollArea_3->setStyleSheet(QStringLiteral("QScrollArea{") + clear + QStringLiteral("border:none;}"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{") + clear + QLatin1Char('}'));
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_3{") + clear + QLatin1Char('}'));

    // The scroll bar is 3 pixels wide, and its page areas take the theme's scroll bar background;
    // widget_5 gets this sheet now and widget_4 later.
    m_scrollBarStyleSheet = QStringLiteral(
        "QScrollBar:vertical{width:3px;margin:3px 0px 3px 0px;background:transparent;}"
        "QScrollBar::handle:vertical{background:rgba(0,0,0,51);min-height:20px;border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,77);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);border-radius:3px;}")
                                .arg(theme.HomeScrollBarBgColor);
    ui->widget_5->setStyleSheet(m_scrollBarStyleSheet);

    applyRecordLook(m_isRecording);
    // Rebuilding the macro list recreates its rows, so they pick up the new theme colours; rows
    // copy their colours only when built.
    loadMacroList();

    DDataManager *data = DDataManager::instance();
    // Each font is the application font of the given kind, resized to the given point size.
    auto fontOf = [data](int kind, int points) {
        QFont f = data->appFont(kind);
        f.setPointSize(points);
        return f;
    };
    for (QWidget *w : std::initializer_list<QWidget *> {
             ui->label_MacroGroup, ui->label_10, ui->label_12, ui->label_InsertMacro, ui->label_Property })
        w->setFont(fontOf(0, 12));
    for (QWidget *w :
        std::initializer_list<QWidget *> { ui->pushButton_InsertMacro, ui->pushButton_ModifyMacro, ui->label })
        w->setFont(fontOf(0, 11));
    // applyRecordLook applies m_pageFont to the record label every time it restyles it.
    m_pageFont = fontOf(0, 11);
    ui->label_14->setFont(fontOf(0, 18));
    for (QWidget *w : std::initializer_list<QWidget *> {
             ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13 })
        w->setFont(fontOf(1, 10));

    // widget_4 gets the same scroll bar sheet half a second later, through onScrollSheetSet.
    QTimer::singleShot(500, this, SLOT(onScrollSheetSet()));
}

void DMacroPage::onScrollSheetSet() { ui->widget_4->setStyleSheet(m_scrollBarStyleSheet); }

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width is split by tenths: 28% for each side panel and 44% for the centre. For example,
    // 1000 px of contents give maximum widths of 280, 280 and 440 px; 1009 px gives the same,
    // because of the integer division.
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(int(2.8 * tenth));
    ui->frame_Right->setMaximumWidth(int(2.8 * tenth));
    ui->frame_Center->setMaximumWidth(int(4.4 * tenth));
}

// ---- key tables -----------------------------------------------------------------

void DMacroPage::loadKeyboardInfo()
{
    // The tables are read only while the key map is still empty.
    if (!vkToHidMap.isEmpty())
        return;
    QFile file(QString::fromLatin1(keyLayoutResource));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    const QByteArray text = file.readAll();
    // QByteArray keeps a terminating zero after its data, so the text can go to the C parser as it
    // is.
    parseKeyboardInfo(text.constData());
}

void DMacroPage::parseKeyboardInfo(const char *text)
{
    // A null text or a parse failure leaves both maps as they were, and the fixed entries below
    // are not added either.
    cJSON *root = text ? cJSON_Parse(text) : nullptr;
    if (!root)
        return;
    // Rows EveryKeyInfo_Row01 to EveryKeyInfo_Row06 are read; a missing row or one that is not an
    // array is skipped.
    for (int n = 1; n <= 6; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "EveryKeyInfo_Row0%d", n);
        const cJSON *row = cJSON_GetObjectItem(root, name);
        if (!cJSON_IsArray(row))
            continue;
        const cJSON *key = nullptr;
        cJSON_ArrayForEach(key, row)
        {
            const cJSON *dec = cJSON_GetObjectItem(key, "Dec");
            const cJSON *qtDec = cJSON_GetObjectItem(key, "qtDec");
            // An entry without numeric Dec and qtDec is skipped. The maps are keyed by qtDec, with
            // Dec as the value of the first map.
            if (!cJSON_IsNumber(dec) || !cJSON_IsNumber(qtDec))
                continue;
            if (dec->valueint == -10)
                continue;
            QString label;
            const cJSON *character = cJSON_GetObjectItem(key, "Character");
            if (character) {
                // The label is the value as JSON text, without its double quotes.
                if (char *printed = cJSON_PrintUnformatted(character)) {
                    QByteArray bytes(printed);
                    // The printed buffer is freed as soon as it has been copied.
                    cJSON_free(printed);
                    bytes.replace('"', QByteArray());
                    label = QString::fromUtf8(bytes);
                }
            }
            if (dec->valueint == 52)
                label = QStringLiteral("' \"");
            // A later entry with the same qtDec replaces an earlier one in both maps.
            vkToHidMap.insert(qtDec->valueint, dec->valueint);
            vkToLabelMap.insert(qtDec->valueint, label);
        }
    }
    cJSON_Delete(root);
    qDebug() << "----------------------- *** Load Over *** ------------------------";

    // These fixed entries are inserted after the file's entries, so they replace any file entry
    // with the same key.
    const struct
    {
        int vk;
        int hid;
        const char *label;
    } fixed[] = {
        { 226, 100, "\\|" },
        { 981, 137, "\xef\xbf\xa5|-" },
        { 984, 135, "\\-" },
        { 986, 139, "\xe7\x84\xa1\xe5\xa4\x89\xe6\x8f\x9b" },
        { 987, 138, "\xe5\xa4\x89\xe6\x8f\x9b" },
        { 988, 136,
            "\xe3\x82\xab\xe3\x82\xbf\xe3\x82\xab\xe3\x83\x8a/\xe3\x81\xb2\xe3\x82\x89\xe3\x81\x8b\xe3\x81\xaa" },
    };
    for (const auto &pair : fixed) {
        vkToHidMap.insert(pair.vk, pair.hid);
        vkToLabelMap.insert(pair.vk, QString::fromUtf8(pair.label));
    }
}

// ---- recording ------------------------------------------------------------------

void DMacroPage::applyRecordLook(bool recording)
{
    // The theme is read on every call, so the look follows theme changes.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // m_pageFont is set by changAppTheme; until then it is a default QFont.
    ui->label->setFont(m_pageFont);
    if (recording) {
        ui->label->setText(tr("Stop"));
        ui->label->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(theme.TextCheckedColor));
        ui->frame_Record->setStyleSheet(QStringLiteral("#frame_Record{border:2px solid rgb(%1);border-radius:8px;}"
                                                       "#frame_Record:hover{border:2px solid rgb(%1);}")
                                            .arg(theme.TextCheckedColor));
        ui->frame_RecordIco->setStyleSheet(QStringLiteral("border-image:url(:/images/macro/recordSel.png);"));
    } else {
        ui->label->setText(tr("Record"));
        ui->label->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(theme.TextDefaultColor));
        ui->frame_Record->setStyleSheet(QStringLiteral("#frame_Record{border:2px solid rgb(%1);border-radius:8px;}"
                                                       "#frame_Record:hover{border:2px solid rgb(%2);}")
                                            .arg(theme.MacroBorderColor, theme.TextCheckedColor));
        ui->frame_RecordIco->setStyleSheet(QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
    }
}

void DMacroPage::setPanelsEnabled(bool enabled)
{
    ui->frame_6->setEnabled(enabled);
    ui->frame_5->setEnabled(enabled);
    ui->frame_Center->setEnabled(enabled);
}

void DMacroPage::switchRecordMacro()
{
    if (!m_isRecording) {
        // Recording cannot start without a current macro, and the click then does nothing.
        if (!m_curMacroItem)
            return;
        setFocus();
        // Mode 1 is the page recording; the key edits start capture with mode 2 in eventFilter.
        emit sigStartRecordMacro(1);
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        m_isRecording = true;
        applyRecordLook(true);
        showNotice(tr("Start record macro"));
        // Timing restarts at zero for the new recording.
        m_dwStart = 0;
        m_currentDelay = 0;
        updateTotalTime();
        // The editing panels are disabled, so no other edit writes the file while events are
        // gathered.
        setPanelsEnabled(false);
        return;
    }

    releaseHeldAtStop();
    emit sigStopRecordMacro();
    m_isRecording = false;
    applyRecordLook(false);
    showNotice(tr("Stop record macro"));
    // An empty recording writes nothing. A failed write shows a notice, and the reload below then
    // shows what the file really holds.
    if (!m_macroInfoList.isEmpty()) {
        const std::list<macroEventInfo> events(m_macroInfoList.begin(), m_macroInfoList.end());
        const bool saved = m_xmlInterface && m_xmlInterface->addMacroItems(m_macroFilePath, events, macroKey().c_str());
        if (!saved)
            showNotice(tr("Save macro failed"));
    }
    // m_isRecording is already false, so this reload is not ignored; it replaces the rows built
    // during recording with the file's contents.
    onMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
    // The gathered events are dropped only after they have been copied into the saved list.
    m_macroInfoList.clear();
    setPanelsEnabled(true);
    // This is emitted even when the save failed.
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool keyEdit = watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey;
    switch (event->type()) {
    // Releasing the mouse over the record frame toggles recording, whether it starts or stops.
    case QEvent::MouseButtonRelease:
        if (watched == ui->frame_Record)
            switchRecordMacro();
        break;
    case QEvent::Enter:
        // m_ignoreMouseEvents is set while the pointer is over the record frame and cleared when
        // it leaves.
        if (watched == ui->frame_Record)
            m_ignoreMouseEvents = true;
        break;
    case QEvent::Leave:
        if (watched == ui->frame_Record)
            m_ignoreMouseEvents = false;
        break;
    case QEvent::FocusIn:
        // Focus on either key edit sets m_ignoreMouseEvents and starts capture with mode 2; losing
        // focus stops the capture and clears m_keyEditFocused.
        if (keyEdit) {
            m_ignoreMouseEvents = true;
            emit sigStartRecordMacro(2);
            m_keyEditFocused = true;
        }
        break;
    case QEvent::FocusOut:
        if (keyEdit) {
            emit sigStopRecordMacro();
            m_keyEditFocused = false;
        }
        break;
    default:
        break;
    }
    // While a key edit has focus, each key press or release seen here is forwarded with the native
    // key, native modifiers, Qt key, 1 for a press or 0 for a release, and the keypad flag.
    if (m_keyEditFocused && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *key = static_cast<QKeyEvent *>(event);
        emit sigEventFilterKeyboardRecviveStream(int(key->nativeVirtualKey()), int(key->nativeModifiers()), key->key(),
            event->type() == QEvent::KeyPress ? 1 : 0, key->modifiers() & Qt::KeypadModifier);
    }
    // The base filter returns false, so the event is never consumed and the edits still get their
    // keys.
    return QWidget::eventFilter(watched, event);
}

bool DMacroPage::addMacroEventItem(
    QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain)
{
    // The layout holds one trailing item, so a count of maxEventRows + 1 means the row limit is
    // reached; the event is refused with a notice and false.
    if (m_eventListLayout->count() >= maxEventRows + 1) {
        showNotice(tr("The record of events has reached the limit"));
        return false;
    }
    int value = delay;
    // For example, a recorded delay of 80000 in mode 0 becomes 65535. In mode 2 with the default
    // field at "50", every event gets 50, and an empty default field gives 0.
    switch (m_delayModeGroup->checkedId()) {
    case 1:
        value = 0;
        break;
    case 2:
        value = std::min(ui->lineEdit_DefaultDelayNum->text().toInt(), 65535);
        break;
    default:
        value = std::min(delay, 65535);
        break;
    }
    // A negative value from any mode is raised to 0.
    value = std::max(value, 0);
    // The saved record and the shown row use the same clamped value, so the file and the view
    // agree.
    m_macroInfoList.append(
        makeEvent(mark, QString::number(value), type, QString::number(keyCode), codeName, operateExplain));
    m_totalTime += value;
    updateTotalTime();

    DCatchKeyAndMouseItem *row = makeRow(mark, value, type, keyCode, codeName, operateExplain);
    m_eventListLayout->insertWidget(m_eventListLayout->count() - 1, row);
    m_CatchKeyAndMouseItemList.append(row);
    // The position is 60 px per row, minus frame_11's height and 58. The scroll bar clamps a value
    // outside its range, so a few rows give the top.
    ui->scrollArea_3->verticalScrollBar()->setValue(
        60 * m_CatchKeyAndMouseItemList.size() - ui->frame_11->height() - 58);
    return true;
}

QString DMacroPage::createEventMark()
{
    // For example, "{1b4e28ba-2fa1-11d2-883f-0016d3cca427}" loses its braces and hyphens and is
    // cut to "1b4e28ba2fa111d2". The press and release of one inserted event share this mark.
    QString text = QUuid::createUuid().toString();
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return text.left(16).toLower();
}

// ---- event editing --------------------------------------------------------------

int DMacroPage::rowCount() const { return m_eventListLayout->count() - 1; }

DCatchKeyAndMouseItem *DMacroPage::rowAt(int position) const
{
    // The position is a layout index. rowCount leaves out the trailing item, so that item is never
    // returned as a row.
    if (position < 0 || position >= rowCount())
        return nullptr;
    // qobject_cast gives null for any widget that is not an event row.
    return qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(position)->widget());
}

void DMacroPage::takeRow(DCatchKeyAndMouseItem *row)
{
    // Deletion waits for the event loop, because takeRow is called from a slot that the row's own
    // signal invoked.
    m_CatchKeyAndMouseItemList.removeOne(row);
    m_eventListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
}

int DMacroPage::countDownRows() const
{
    int downs = 0;
    // Only rows whose explain is exactly "down" count.
    for (const DCatchKeyAndMouseItem *row : m_CatchKeyAndMouseItemList)
        downs += row->operateExplain == QLatin1String("down") ? 1 : 0;
    return downs;
}

void DMacroPage::saveFailed()
{
    // Show what the file really holds rather than edits it does not have.
    showNotice(tr("Save macro failed"));
    // The reload throws away the row changes that did not reach the file.
    onMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
}

void DMacroPage::onKeyOrMouseEventClick(
    QString delay, QString type, QString keyCode, QString codeName, QString operateExplain)
{
    Q_UNUSED(keyCode)
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    m_selectedRow = row;
    // 0 means a press and 1 anything else; contains is used, so any explain containing "down"
    // counts as a press.
    m_selectedIsUp = operateExplain.contains(QLatin1String("down")) ? 0 : 1;
    m_selectedMark = row->mark;
    // The layout position of the row; insert and move both work from this index.
    m_selectedRowPos = m_eventListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            ui->radioButton_1left->setChecked(true);
        else if (codeName.contains(QLatin1String("Center")))
            ui->radioButton_2center->setChecked(true);
        else if (codeName.contains(QLatin1String("Right")))
            ui->radioButton_3right->setChecked(true);
    } else {
        // The maximum length becomes the name's length, and at least 1.
        ui->lineEdit_PressKey->setMaxLength(std::max(1, codeName.length()));
        ui->lineEdit_PressKey->setText(codeName);
    }
    m_rowSelected = true;

    // First, rows with the same mark but the other explain get the pair highlight and every other
    // row loses it. Then the clicked row and all rows with its mark and explain take the selected
    // look. For example, clicking a key press highlights its release and marks the press selected.
    for (DCatchKeyAndMouseItem *other : qAsConst(m_CatchKeyAndMouseItemList))
        other->setPairHighlight(other->mark == row->mark && other->operateExplain != operateExplain);
    row->setPairHighlight(true);
    for (DCatchKeyAndMouseItem *other : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (other->mark == row->mark && other->operateExplain == operateExplain)
            other->setSelectedStyle(true);
    }
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList)) {
        // Only the first partner found changes; the loop stops there.
        if (row->mark == selectMark && row->operateExplain != selectOperateExplain) {
            row->setPairHighlight(true);
            return;
        }
    }
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (row->mark == selectMark && row->operateExplain != selectOperateExplain) {
            row->setPairHighlight(false);
            return;
        }
    }
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}

void DMacroPage::on_radioButton_Key_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Key); }

void DMacroPage::on_radioButton_Mouse_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Mouse); }

void DMacroPage::on_radioButton_Delay_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Delay); }

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    // Modify needs a row chosen by a click first.
    if (!m_rowSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedRow;
    if (!row)
        return;
    const QString text = ui->lineEdit_PressKey->text();
    const bool keyboard = ui->radioButton_KeyboardEvent->isChecked();
    // A keyboard event needs key text; for a mouse event the text is not used.
    if (text.isEmpty() && keyboard) {
        showNotice(tr("Please enter a key"));
        return;
    }

    QString code, name;
    // Unchanged text keeps the row's code and name, and also resets charDefDec to that code.
    // Changed text is paired with whatever charDefDec holds at the moment.
    if (text == row->codeName) {
        code = row->keyCode;
        charDefDec = row->keyCode.toInt();
        name = row->codeName;
    } else {
        code = QString::number(charDefDec);
        name = text;
    }
    const QString type = keyboard ? QStringLiteral("key") : QStringLiteral("mouse");
    const MouseButtonCodes *button = nullptr;
    // For a mouse event, the chosen button replaces the code and name with its press or release
    // values, matching the side of the selected row.
    if (!keyboard) {
        if (ui->radioButton_1left->isChecked())
            button = &leftButton;
        else if (ui->radioButton_2center->isChecked())
            button = &middleButton;
        else if (ui->radioButton_3right->isChecked())
            button = &rightButton;
        if (button) {
            code = QString::number(m_selectedIsUp == 1 ? button->up : button->down);
            name = QString::fromLatin1(m_selectedIsUp == 1 ? button->upName : button->downName);
        }
    }

    const QString delayText = ui->lineEdit_DelayNum->text();
    const int newDelay = delayText.toInt();
    // The total moves by the difference. For example, a total of 100 with an old delay of 30 and a
    // new one of 50 gives 120.
    m_totalTime = m_totalTime - row->delay.toInt() + newDelay;
    updateTotalTime();
    row->setDelayTime(newDelay);

    const std::string path = m_macroFilePath;
    const std::string key = macroKey();
    const QByteArray mark = m_selectedMark.toLatin1();
    // Items of one mark are told apart by their order, which is that of the rows.
    const bool byMark = !m_selectedMark.isEmpty();
    // The event and its partner are one save of the macro file.
    xmlInterface::Batch batch;
    // With a mark, the store finds the item by the mark and by its ordinal among rows with that
    // mark. Without a mark, nothing is written here and the macro is rewritten whole below.
    bool saved = m_xmlInterface
        && (!byMark
            || m_xmlInterface->modifyMacroItem(path, key.c_str(), mark.constData(), markOrdinal(row),
                makeEvent(m_selectedMark, delayText, type, code, name, row->operateExplain)));
    // The row shows the new values whether or not the write worked; a failed save reloads the rows
    // from the file.
    row->setEventInfo(newDelay, type, code.toInt(), name, row->operateExplain);

    DCatchKeyAndMouseItem *partner = nullptr;
    // The partner is the first row with the same mark and the other explain. It keeps its own
    // delay.
    for (DCatchKeyAndMouseItem *other : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (byMark && other->mark == m_selectedMark && other->operateExplain != row->operateExplain) {
            partner = other;
            break;
        }
    }
    if (partner) {
        QString partnerCode = code, partnerName = name;
        // A mouse partner gets the opposite side of the same button; a key partner gets the same
        // code and name.
        if (type == QLatin1String("mouse") && button) {
            partnerCode = QString::number(m_selectedIsUp == 1 ? button->down : button->up);
            partnerName = QString::fromLatin1(m_selectedIsUp == 1 ? button->downName : button->upName);
        }
        saved = saved
            && m_xmlInterface->modifyMacroItem(path, key.c_str(), mark.constData(), markOrdinal(partner),
                makeEvent(m_selectedMark, partner->delay, type, partnerCode, partnerName, partner->operateExplain));
        partner->setEventInfo(partner->delay.toInt(), type, partnerCode.toInt(), partnerName, partner->operateExplain);
    }
    // An event without a mark cannot be found by it: the macro is written whole.
    if (saved && !byMark)
        saved = rewriteShownMacro();
    // The commit runs even after an earlier failure, and both the commit and every write before it
    // must succeed.
    saved = batch.commit() && saved;
    if (!saved) {
        saveFailed();
        return;
    }
    showNotice(tr("Modify successful"));
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row || !m_CatchKeyAndMouseItemList.contains(row))
        return;
    const QString mark = row->mark;
    // Counted before any removal, this is the number of rows carrying the mark, including the
    // clicked row.
    int sharing = 0;
    for (const DCatchKeyAndMouseItem *other : qAsConst(m_CatchKeyAndMouseItemList))
        sharing += other->mark == mark ? 1 : 0;
    takeRow(row);
    m_totalTime -= row->delay.toInt();
    // Only the first other row with the same mark is removed, whatever its explain.
    for (DCatchKeyAndMouseItem *other : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (other->mark == mark) {
            m_totalTime -= other->delay.toInt();
            takeRow(other);
            break;
        }
    }
    // Removing by mark takes exactly the rows removed here only when the mark is
    // a real one carried by at most these two events; otherwise the macro is
    // written whole from the rows left.
    bool saved = false;
    if (!mark.isEmpty() && sharing <= 2) {
        const QByteArray markBytes = mark.toLatin1();
        saved = m_xmlInterface
            && m_xmlInterface->removeMacroItemsByMark(m_macroFilePath, macroKey().c_str(), markBytes.constData());
    } else {
        saved = rewriteShownMacro();
    }
    updateTotalTime();
    m_rowSelected = false;
    // Count what is left: an event without partner is not always a press.
    m_recordMacroListDownOperateNum = countDownRows();
    if (!saved) {
        saveFailed();
        return;
    }
    // Reached only when the file write succeeded.
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

void DMacroPage::insertMacroEventItem(
    QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain, int position)
{
    DCatchKeyAndMouseItem *row = makeRow(mark, delay, type, keyCode, codeName, operateExplain);
    // The position is clamped to 0..rowCount(), so the row never lands after the trailing item.
    // The list is appended to and does not follow layout order; code that needs order reads the
    // layout, as rewriteShownMacro and markOrdinal do.
    m_eventListLayout->insertWidget(std::max(0, std::min(position, rowCount())), row);
    m_CatchKeyAndMouseItemList.append(row);
}

bool DMacroPage::rewriteShownMacro()
{
    if (!m_xmlInterface)
        return false;
    const std::string path = m_macroFilePath;
    const std::string key = macroKey();
    // Events are gathered in layout order, so the file order matches what is shown.
    // m_macroInfoList is cleared both before and after.
    m_macroInfoList.clear();
    for (int i = 0; i < rowCount(); ++i) {
        if (const DCatchKeyAndMouseItem *row = rowAt(i))
            m_macroInfoList.append(
                makeEvent(row->mark, row->delay, row->type, row->keyCode, row->codeName, row->operateExplain));
    }
    const std::list<macroEventInfo> events(m_macroInfoList.begin(), m_macroInfoList.end());
    m_macroInfoList.clear();
    // The macro's name is written again along with its events, which is why a rename must keep
    // m_strMacroName current.
    return m_xmlInterface->rewriteMacro(path, key.c_str(), m_strMacroName.toUtf8().constData(), events);
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_rowSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    // Inserting a key needs strKeyChar to hold its text.
    if (strKeyChar.isEmpty() && ui->radioButton_Key->isChecked()) {
        showNotice(tr("Please enter a key"));
        return;
    }
    if (m_eventListLayout->count() >= maxEventRows + 1) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    // Only presses are inserted; a delay belongs to an event and is set by Modify.
    if (!ui->radioButton_Key->isChecked() && !ui->radioButton_Mouse->isChecked())
        return;

    m_currentMark = createEventMark();
    // Insert-after moves the position past the selected row, and m_selectedRowPos itself moves
    // with it. For example, with row 3 selected, the press goes to 4 and the release to 5, and the
    // stored position becomes 4.
    if (ui->radioButton_InsertAfter->isChecked())
        m_selectedRowPos += 1;
    const int position = m_selectedRowPos;
    if (ui->radioButton_Key->isChecked()) {
        insertMacroEventItem(
            m_currentMark, 0, QStringLiteral("key"), charDefDec, strKeyChar, QStringLiteral("down"), position);
        insertMacroEventItem(
            m_currentMark, 0, QStringLiteral("key"), charDefDec, strKeyChar, QStringLiteral("up"), position + 1);
    } else {
        // The middle or right button is used if its radio is checked; otherwise the left one.
        const MouseButtonCodes *button = ui->radioButton_MouseCenter->isChecked() ? &middleButton
            : ui->radioButton_MouseRight->isChecked()                             ? &rightButton
                                                                                  : &leftButton;
        insertMacroEventItem(m_currentMark, 0, QStringLiteral("mouse"), button->down,
            QString::fromLatin1(button->downName), QStringLiteral("down"), position);
        insertMacroEventItem(m_currentMark, 0, QStringLiteral("mouse"), button->up, QString::fromLatin1(button->upName),
            QStringLiteral("up"), position + 1);
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    // The new pair adds exactly one press.
    m_recordMacroListDownOperateNum += 1;
    // The new pair has a fresh mark, but the macro is still rewritten whole from the rows.
    if (!rewriteShownMacro()) {
        saveFailed();
        return;
    }
    showNotice(tr("Insert successful"));
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_strMacroName.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    // The view is cleared before the write; if the write fails, saveFailed reloads what the file
    // holds.
    clearLayoutKeepingLast(m_eventListLayout);
    m_CatchKeyAndMouseItemList.clear();
    const std::string path = m_macroFilePath;
    const std::string key = macroKey();
    const bool saved
        = m_xmlInterface && m_xmlInterface->rewriteMacro(path, key.c_str(), m_strMacroName.toUtf8().constData(), {});
    m_macroInfoList.clear();
    m_rowSelected = false;
    m_totalTime = 0;
    updateTotalTime();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    m_recordMacroListDownOperateNum = 0;
    if (!saved) {
        saveFailed();
        return;
    }
    showNotice(tr("Clear record macro successful"));
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

void DMacroPage::on_pushButton_MoveUp_clicked() { moveSelectedRow(-1); }

void DMacroPage::on_pushButton_MoveDown_clicked() { moveSelectedRow(1); }

void DMacroPage::moveSelectedRow(int step)
{
    if (!m_rowSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *current = rowAt(m_selectedRowPos);
    DCatchKeyAndMouseItem *other = rowAt(m_selectedRowPos + step);
    // At either end of the list there is no neighbour, and nothing moves.
    if (!current || !other)
        return;
    // An event never passes its partner.
    if (current->mark == other->mark && current->operateExplain != other->operateExplain)
        return;
    // The ordinal is taken before the move. The store is told the mark, the direction (1 for up, 0
    // for down) and which of the mark's items moves.
    const int which = markOrdinal(current);
    m_eventListLayout->removeWidget(current);
    // Removing the row and inserting it at the old position plus step swaps it with its neighbour.
    // For example, with rows A,B,C, B at 1 and a step of -1: removing B gives A,C, and inserting
    // at 0 gives B,A,C.
    m_eventListLayout->insertWidget(m_selectedRowPos + step, current);
    m_selectedRowPos += step;
    bool saved = false;
    if (current->mark.isEmpty()) {
        saved = rewriteShownMacro();
    } else {
        const QByteArray mark = current->mark.toLatin1();
        saved = m_xmlInterface
            && m_xmlInterface->moveMacroItem(
                m_macroFilePath, macroKey().c_str(), mark.constData(), step < 0 ? 1 : 0, which);
    }
    if (!saved) {
        saveFailed();
        return;
    }
    emit sigMacroListHaveChanged(m_strMacroIndex, m_strMacroName);
}

int DMacroPage::markOrdinal(const DCatchKeyAndMouseItem *row) const
{
    // Counts rows with the same mark that come before this one in layout order. For example, marks
    // x,y,x,x with the row at position 3 give 2; a row not in the layout gets the total count.
    int ordinal = 0;
    for (int i = 0; i < rowCount(); ++i) {
        const DCatchKeyAndMouseItem *other = rowAt(i);
        if (other == row)
            return ordinal;
        if (other && other->mark == row->mark)
            ++ordinal;
    }
    return ordinal;
}

// ---- whole macros ---------------------------------------------------------------

void DMacroPage::onModifyMacroItemNameIsEmpty() { showNotice(tr("Macro name can't be empty")); }

void DMacroPage::onModifyMacroItemNameSuccess()
{
    // The shown macro keeps its new name when the page writes it back whole.
    auto *item = qobject_cast<DMacroListItem *>(sender());
    // Only a rename of the shown macro changes m_strMacroName; renaming another macro leaves it
    // alone.
    if (item && item == m_curMacroItem && item->macroIndex() == m_strMacroIndex)
        m_strMacroName = item->macroName();
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameFailed() { showNotice(tr("Modify macro name failed")); }

QSet<QByteArray> DMacroPage::boundMacroIndices() const
{
    if (!m_xmlInterface)
        return {};
    // The device folders are scanned again on every call.
    return DBoundMacroIndices::read(*m_xmlInterface, DDataManager::instance()->m_userConfigPath);
}

void DMacroPage::on_pushButton_Add_clicked()
{
    IndexNameList list;
    if (m_xmlInterface)
        m_xmlInterface->readMacroList(m_macroFilePath, list);
    // The smallest positive index that no macro uses, so that a new macro never
    // shares its index with another one (also when the file holds an index 0),
    // nor with a deleted macro whose copies keys still play.
    QSet<QByteArray> used = boundMacroIndices();
    for (const auto &pair : list)
        used.insert(QByteArray(pair.first.c_str()));
    // For example, used indices {1,2,4} give 3.
    long long index = 1;
    while (used.contains(QByteArray::number(index)))
        ++index;
    const QByteArray indexText = QByteArray::number(index);
    const QByteArray name = QByteArrayLiteral("Macro") + indexText;
    // A null store or a failed write shows a failure and leaves the list untouched.
    if (!m_xmlInterface || !m_xmlInterface->addMacro(m_macroFilePath, indexText.constData(), name.constData())) {
        showNotice(tr("Add macro failed"));
        return;
    }
    loadMacroList();
    showNotice(tr("Add macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    // A missing dialog function counts as a cancelled dialog.
    const QString file = m_openFileDialog
        ? m_openFileDialog(this, tr("Open macro file"), m_desktopPath, tr("Macro files(*.xml)"))
        : QString();
    if (file.isEmpty())
        return;
    if (!m_xmlInterface) {
        showNotice(tr("Import macro failed"));
        return;
    }
    // The file comes from outside: refuse what is not a readable macro file of sane size.
    const QFileInfo info(file);
    const std::string source = QFile::encodeName(file).toStdString();
    IndexNameList sourceList;
    // A path that is not a file, or is too large, is not read. The list then stays empty and the
    // import fails.
    if (info.isFile() && info.size() <= maxImportFileSize)
        m_xmlInterface->readMacroList(source, sourceList);
    if (sourceList.empty()) {
        showNotice(tr("Import macro failed"));
        return;
    }

    IndexNameList list;
    m_xmlInterface->readMacroList(m_macroFilePath, list);
    // The new index is one past the last index in the file, not the smallest free one as in Add,
    // and is then moved past bound indices. For example, a last index of 7 with bound {8,9} gives
    // 10; an empty file starts from 1.
    long long index = list.empty() ? 1 : QByteArray(list.back().first.c_str()).toLongLong() + 1;
    // Past the indices of deleted macros that keys still play too.
    const QSet<QByteArray> bound = boundMacroIndices();
    while (bound.contains(QByteArray::number(index)))
        ++index;
    const QByteArray indexText = QByteArray::number(index);
    QString name = info.fileName();
    // The name is the file name up to its first dot, so "my.macro.xml" gives "my".
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // A file named ".xml" gives no name; a macro without a name could not be
    // told apart in the list nor cleared, so it is named like an added one.
    if (name.isEmpty())
        name = QStringLiteral("Macro") + QString::fromLatin1(indexText);

    // Every field must fit its record whole, and the macro must be one the page can hold.
    std::list<macroEventInfo> events;
    // Only the last macro listed in the imported file is taken.
    if (!m_xmlInterface->readMacroItemsWhole(source, sourceList.back().first.c_str(), events)
        || events.size() > size_t(maxEventRows)) {
        showNotice(tr("Import macro failed"));
        return;
    }

    // The events go through a list of their own: a recording may be filling
    // m_macroInfoList meanwhile.
    // The macro and its events are one save of the macro file.
    xmlInterface::Batch batch;
    bool saved = m_xmlInterface->addMacro(m_macroFilePath, indexText.constData(), name.toUtf8().constData());
    if (saved && !events.empty() && !m_xmlInterface->addMacroItems(m_macroFilePath, events, indexText.constData())) {
        // No half-imported macro is left behind.
        m_xmlInterface->removeElement(m_macroFilePath, indexText.constData());
        saved = false;
    }
    saved = batch.commit() && saved;
    // The list is reloaded whether or not the import worked.
    loadMacroList();
    showNotice(saved ? tr("Import macro successful") : tr("Import macro failed"));
}

QString DMacroPage::exportFileName(const QString &macroName, const QString &macroIndex)
{
    // The name must stay one file inside the chosen directory.
    QString name = macroName;
    // For example, "a/b\c" becomes "a_b_c". A name that is blank, "." or ".." becomes Macro
    // followed by the index.
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Macro") + macroIndex;
    return name + QStringLiteral(".xml");
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString dir = m_directoryDialog ? m_directoryDialog(this, tr("Save directory"), m_desktopPath) : QString();
    if (dir.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    const QByteArray index = strMacroIndex.toLatin1();
    // Read into a list of its own, leaving the events of a running recording alone.
    std::list<macroEventInfo> events;
    if (m_xmlInterface)
        m_xmlInterface->readMacroItems(m_macroFilePath, index.constData(), events);
    // The target is inside the chosen directory; a file already there with that name is the
    // rename's concern.
    const QString target = QDir(dir).filePath(exportFileName(strMacroName, strMacroIndex));

    // Build the file beside the target and put it in place whole.
    bool saved = false;
    // The XXXXXX is replaced with a unique part. The file lives in the target directory, so the
    // later rename stays within one file system.
    QTemporaryFile temp(QDir(dir).filePath(QStringLiteral(".macro-export-XXXXXX.xml")));
    if (m_xmlInterface && temp.open()) {
        // It is closed straight away because only its unique name is needed; the store writes by
        // path. temp still removes the file when it goes out of scope if it was not renamed away.
        temp.close();
        const std::string tempPath = QFile::encodeName(temp.fileName()).toStdString();
        // The exported macro is named Macro followed by its index, not by its displayed name.
        const QByteArray name = QByteArrayLiteral("Macro") + index;
        {
            // The work file is written once, whole, before it is put in place.
            xmlInterface::Batch batch;
            saved = m_xmlInterface->createXmlFile(tempPath)
                && m_xmlInterface->addMacro(tempPath, index.constData(), name.constData())
                && m_xmlInterface->addMacroItems(tempPath, events, index.constData());
            saved = batch.commit() && saved;
        }
        // The rename happens only after the batch has committed the whole work file.
        saved = saved && std::rename(tempPath.c_str(), QFile::encodeName(target).constData()) == 0;
        // The work file was private; the exported file is an ordinary one.
        if (saved)
            QFile::setPermissions(target,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                    | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    showNotice(saved ? tr("Export macro successful") : tr("Export macro failed"));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    if (m_isRecording)
        return;
    // Only a row still in the list can delete its macro.
    auto *item = qobject_cast<DMacroListItem *>(sender());
    if (!item || !m_macroItemList.contains(item))
        return;
    const QByteArray key = strMacroIndex.toLatin1();
    // The file comes first; the list changes only after the element was removed.
    if (!m_xmlInterface || !m_xmlInterface->removeElement(m_macroFilePath, key.constData())) {
        showNotice(tr("Delete macro failed"));
        return;
    }
    m_macroListLayout->removeWidget(item);
    item->hide();
    item->deleteLater();
    m_macroItemList.removeOne(item);
    if (m_curMacroItem == item)
        m_curMacroItem = nullptr;
    showNotice(tr("Delete macro successful"));

    // Deleting another macro leaves the event view alone; only deleting the shown one changes it.
    if (strMacroIndex == m_strMacroIndex) {
        m_curMacroItem = nullptr;
        IndexNameList list;
        m_xmlInterface->readMacroList(m_macroFilePath, list);
        // The first row is picked through m_selectFirstMacro, while the index and name passed come
        // from the file's first entry.
        if (!list.empty() && !m_macroItemList.isEmpty()) {
            m_selectFirstMacro = true;
            onMacroItemMouseClicked(
                QString::fromUtf8(list.front().first.c_str()), QString::fromUtf8(list.front().second.c_str()));
        } else {
            // Nothing left to show: no rows of a macro that is gone.
            m_strMacroIndex.clear();
            m_strMacroName.clear();
            clearLayoutKeepingLast(m_eventListLayout);
            m_CatchKeyAndMouseItemList.clear();
            m_rowSelected = false;
            m_totalTime = 0;
            m_recordMacroListDownOperateNum = 0;
            updateTotalTime();
            ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        }
    }
}
