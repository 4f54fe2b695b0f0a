/*
 * Declares the macro list row. The page gives it the file path and store, its index and name, and
 * its selection. The row reports clicks, rename results and export or delete requests as signals,
 * most of them carrying the index and name.
 */
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class xmlInterface;

namespace Ui {
class DMacroListItem;
}

// One macro in the list of the macro page: its name, selection on a press,
// renaming in place and the operation menu (export, delete, rename).
class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    void setXmlPath(const char *macroFilePath, xmlInterface *store);
    void setMacroInfo(QString index, QString name);
    void setSelected(bool on);
    bool isSelected() const { return m_selected; }

    QString macroIndex() const { return m_macroIndex; }
    QString macroName() const { return m_macroName; }
    ArrowWidget *menuBubble() const;

    Ui::DMacroListItem *ui;

signals:
    void sigMacroItemMouseClicked(QString, QString);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    void sigModifyMacroItemNameFailed();
    void sigExportMacroChildList(QString, QString);
    void sigDeleteMacro(QString, QString);

public slots:
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void enterRenameMode();
    void applyFrameStyle();

    // setXmlPath copies a path here only if it fits with its terminator; otherwise the buffer
    // stays empty.
    char m_macroFilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    // The value stays "-1" until setMacroInfo sets it. It is the key the rename writes under and
    // the index every signal carries.
    QString m_macroIndex = QStringLiteral("-1");
    QString m_macroName;
    // A guarded pointer, so onCloseMenuWidow can tell when the bubble has already been destroyed.
    QPointer<ArrowWidget> m_menuBubble;
    // Read by applyFrameStyle to choose between the selected look and the hover look.
    bool m_selected = false;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
};
