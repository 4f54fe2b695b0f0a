#pragma once

#include "dpiInfoData.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace Ui {
class DDpiConfigListItem;
}

// One DPI level in the list of the DPI view: its enable box, its active-level
// button ("Sniper" for level 6), its colour and its X/Y values. The row keeps
// its own copy of the level; the view saves it.
class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
public:
    DDpiConfigListItem(int index, QWidget *parent = nullptr);
    ~DDpiConfigListItem() override;

    void setDpiInfo(int usingIndex, dpiInfoData info);
    void setXYMode(int mode);
    void setValueXY(int dpi);
    void setValueX(int dpi);
    void setValueY(int dpi);
    void setColor(const QColor &color);
    void setSelected(bool selected);
    void setHasSet(bool hasSet);
    void emitMouseClicked();
    void emitSetToMouse();
    void emitHaveChanged();

    Ui::DDpiConfigListItem *ui;
    int m_index;
    dpiInfoData m_dpiInfo {};
    int m_xyMode = 0;
    QColor m_color;
    bool m_isMousePress = false;
    QString m_bgColor = QStringLiteral("0,0,0,1");
    QString m_hoverColor;
    QString m_selectedColor;
    QString m_textColor;
    QString m_textSelectedColor;
    QString m_fontFamily;

signals:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

public slots:
    void on_checkBox_Select_clicked();
    void on_radioButton_hasSet_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setSquareColor(int r, int g, int b);
    QString normalLook() const;
};
