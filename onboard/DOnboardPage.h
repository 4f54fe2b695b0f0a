#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QWidget>

class ArrowWidget;
class SoftKeyboardButCustom;
class onboardKeyboardKeyTool;

namespace Ui {
class DOnboardPage;
}

// The small keyboard of on-board mode. Its keys come from the model's
// on-board layout file and show, as captions, the functions the current
// layer gives them. It exists only while on-board mode is on.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);
    ~DOnboardPage() override;

    static constexpr int KeyRows = 6;
    static constexpr int KeysPerRow = 22;
    static constexpr qint64 MaxLayoutFileSize = 1024 * 1024;

    void loadModelLayout(const QString &model);
    void loadKeyboardInfo(const QString &model);
    bool parseKeyboardInfo(const char *text);
    void changAppTheme();
    void clearKeyFunctions();
    void clearCurrentKey();

    static QSize viewSizeFor(const QString &model);
    static QString functionTypeName(int operateType);
    // The Fn key, and Esc of the keyboard that keeps it fixed, cannot be selected.
    static bool isFixedKey(const QString &model, int keyDec);

    // HID usages of the keys in download order, gaps (0) included.
    QList<int> keyDecList() const;
    SoftKeyboardButCustom *currentKey() const { return m_currentKey; }
    ArrowWidget *toolTipBubble() const { return m_toolTipBubble; }
    QString modelName() const { return m_modelName; }

    // The keys by HID usage (gaps share the entry of 0) and in layout order.
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
    QList<SoftKeyboardButCustom *> m_keyList;

signals:
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigOnboardLayoutUIAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onKeyFunctionChanged();

private:
    void removeKeys();
    void styleKeys();
    // The bubble's texts for a key: its label, its function's kind and the
    // function (or "Empty"), from what the key holds now.
    void fillBubble(onboardKeyboardKeyTool *tool, const SoftKeyboardButCustom *key) const;

    Ui::DOnboardPage *ui;
    QString m_modelName;
    int m_languageNum = 31;
    QFont m_viewFont;
    bool m_specialEnter = false;
    SoftKeyboardButCustom *m_currentKey = nullptr;
    ArrowWidget *m_toolTipBubble = nullptr;
    // The key the bubble is shown for, and the bubble's content.
    SoftKeyboardButCustom *m_bubbleKey = nullptr;
    onboardKeyboardKeyTool *m_bubbleTool = nullptr;
    QString m_selectedColor = QStringLiteral("255,49,53");
    QString m_keyTextColor = QStringLiteral("30,30,30");
    QString m_keyColor = QStringLiteral("30,30,30");
    QString m_fontFamily;
};
