#pragma once

#include "WindowsHookInterface.h"
#include "macroEventInfo.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QIntValidator;
class QVBoxLayout;
class xmlInterface;

namespace Ui {
class DMacroPage;
}

// The MACRO page: the macro list with add, import, export, rename and delete;
// recording of key and mouse events relayed by the main window; the event list
// of the shown macro with inserting, modifying, deleting and moving events; and
// the tables that turn Windows virtual-key codes into HID usages and labels.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    void setXmlPath(const char *macroFilePath, xmlInterface *xml);
    void loadMacroList();
    void updataAllUI();
    void changAppTheme();
    void initDefaultState();

    // Key tables.
    void loadKeyboardInfo();
    void parseKeyboardInfo(const char *text);

    // Recording.
    void switchRecordMacro();
    void keyBoardPress(QString label, int hidUsage);
    // Adds a row to the recording; false when the row limit refuses it.
    bool addMacroEventItem(
        QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    static QString createEventMark();

    // Event editing.
    void insertMacroEventItem(
        QString mark, int delay, QString type, int keyCode, QString codeName, QString operateExplain, int position);

    // The name an exported macro file gets in the chosen directory: the macro
    // name made safe to use as one file name.
    static QString exportFileName(const QString &macroName, const QString &macroIndex);
    // Import files larger than this are refused.
    static constexpr qint64 maxImportFileSize = 1024 * 1024;
    // At most this many events of a macro are shown, recorded or imported.
    static constexpr int maxEventRows = 40;
    // At most this many key and button presses are recorded into one macro.
    static constexpr int maxDownEvents = 20;

    // Test seams: the file dialogs of import and export. Empty means cancelled.
    QString (*m_openFileDialog)(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
        = nullptr;
    QString (*m_directoryDialog)(QWidget *parent, const QString &caption, const QString &dir) = nullptr;
    // The clock of recorded delays: milliseconds since the epoch.
    std::function<qint64()> m_now;

    Ui::DMacroPage *ui;
    QString m_desktopPath;
    QVBoxLayout *m_macroListLayout = nullptr;
    QVBoxLayout *m_eventListLayout = nullptr;
    bool m_isRecording = false;
    CbNotice *m_notice = nullptr;
    char m_macroFilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    WindowsHookInterface m_windowsHook;
    QMap<int, QString> m_openKeyMarks;
    // Press code of each mouse button whose release is not recorded yet, with its mark.
    QMap<int, QString> m_openButtonMarks;
    QMap<int, QString> vkToLabelMap;
    QMap<int, int> vkToHidMap;
    QList<macroEventInfo> m_macroInfoList;
    int m_currentDelay = 0;
    int64_t m_dwStart = 0;
    QString m_lastKeyLabel;
    int m_lastKeyCode = -1;
    int m_totalTime = 0;
    int m_recordMacroListDownOperateNum = 0;
    QList<DCatchKeyAndMouseItem *> m_CatchKeyAndMouseItemList;
    bool m_ignoreMouseEvents = false;
    DMacroListItem *m_curMacroItem = nullptr;
    QList<DMacroListItem *> m_macroItemList;
    QString m_strMacroIndex;
    QString m_strMacroName;
    bool m_selectFirstMacro = false;
    bool m_rowSelected = false;
    int m_selectedRowPos = 0;
    QString strKeyChar;
    int charDefDec = -1;
    QString m_currentMark;
    bool m_isMacroPageCurrent = false;
    QString m_scrollBarStyleSheet;
    QPointer<DCatchKeyAndMouseItem> m_selectedRow;
    QString m_selectedMark;
    int m_selectedIsUp = -1;
    QFont m_pageFont;
    bool m_keyEditFocused = false;
    QButtonGroup *m_delayModeGroup = nullptr;
    QIntValidator *m_delayValidator = nullptr;

signals:
    void sigStartRecordMacro(int EventStatus);
    void sigStopRecordMacro();
    // A key pressed (flag 1) or released (0) in a key field; keypad is set for
    // a key of the numeric keypad.
    void sigEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag, bool keypad);
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

public slots:
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onScrollSheetSet();
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, int mouseSel, int flag);

    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);
    void onDeleteKeyAndMouseEvent();
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_Delay_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onModifyMacroItemNameFailed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showNotice(const QString &text);
    DCatchKeyAndMouseItem *makeRow(const QString &mark, int delay, const QString &type, int keyCode,
        const QString &codeName, const QString &operateExplain);
    DCatchKeyAndMouseItem *rowAt(int position) const;
    int rowCount() const;
    void takeRow(DCatchKeyAndMouseItem *row);
    void updateTotalTime();
    void takeDelay();
    // Records a release for every key and button still held, at the stop time.
    void releaseHeldAtStop();
    void applyRecordLook(bool recording);
    void setPanelsEnabled(bool enabled);
    int countDownRows() const;
    bool rewriteShownMacro();
    void moveSelectedRow(int step);
    // Place of a row among the rows carrying its mark, in display order.
    int markOrdinal(const DCatchKeyAndMouseItem *row) const;
    void saveFailed();
    std::string macroKey() const;
    // Indices of the macros that keys of some device are bound to; a new
    // macro takes none of them.
    QSet<QByteArray> boundMacroIndices() const;
};
