#pragma once

#include <QWidget>

class QLabel;

// The operation menu of a macro list item: Export, Delete and Modify Name.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);

    QLabel *label_Export;
    QLabel *label_Delete;
    QLabel *label_ModifyNanme;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
