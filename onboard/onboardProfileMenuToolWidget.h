#pragma once

#include <QWidget>

namespace Ui {
class onboardProfileMenuToolWidget;
}

// The pop-up menu of the on-board bars: the configuration menu (create,
// export, import, delete, rename) or the layer menu (presets and clean layer).
// A release on an item closes the menu, then emits the item's signal.
class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit onboardProfileMenuToolWidget(int menuKind, QWidget *parent = nullptr);
    ~onboardProfileMenuToolWidget() override;

    // 0 layer menu, 1 configuration menu, 2 layer menu without Mac and Dvorak.
    void setMenuType(int type);
    // The FN preset only for a wireless keyboard with receiver (type 3).
    void setFnItemVisible(int deviceType);

    Ui::onboardProfileMenuToolWidget *ui;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigFN();
    void sigConfigCleanLayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
