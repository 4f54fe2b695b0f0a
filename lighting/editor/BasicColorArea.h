#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class ArrowWidget;
class BasicColorItem;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A block of colour swatches: preset colours and a row of add slots. An add
// slot shows a plus button until the owner puts a user swatch into it; a
// right press on a user swatch offers to delete it again. The owner decides
// which colour fills a slot and keeps the user swatches.
//
// Mode 1: one row of nine presets and nine add slots; mode 0: two rows of
// five presets and five add slots. In the add row, position k always holds
// the add button or the swatch of slot k.
class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit BasicColorArea(QWidget *parent = nullptr);
    ~BasicColorArea() override;

    void setShowMode(int mode);
    void addColorItem(int slot, int r, int g, int b);
    void clearCustomColors();
    void removeCustomColors();
    void setAddColorVisible(bool visible);

    int m_showMode = 1;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_addRowLayout = nullptr;
    QList<BasicColorItem *> m_presetItems;
    QList<QPushButton *> m_addButtons;
    QList<BasicColorItem *> m_customItems;
    QPointer<BasicColorItem> m_rightPressedItem;
    QPointer<ArrowWidget> m_deleteBubble;

signals:
    void colorItemSelcSignal(const QColor &);
    void sigAddColor(int);
    void sigDeleteColor(int);

public slots:
    void onAddColor01();
    void onAddColor02();
    void onAddColor03();
    void onAddColor04();
    void onAddColor05();
    void onAddColor06();
    void onAddColor07();
    void onAddColor08();
    void onAddColor09();
    void onBasicColorItemMouseRightButtonPress();
    void onDeleteBasicColor();
    void onBasicColorItemMouseEnter();
    void onBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QHBoxLayout *addPresetRow(const QList<QColor> &colors);
    void restoreAddButton(int slot);
    BasicColorItem *customItemOfSlot(int slot) const;
};
