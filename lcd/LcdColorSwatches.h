#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QPushButton;

// A row of preset colour swatches for the LCD's theme colour.
class LcdColorSwatches : public QWidget
{
    Q_OBJECT
public:
    explicit LcdColorSwatches(QWidget *parent = nullptr);

    static QList<QColor> presetColors();
    QList<QPushButton *> swatches() const { return m_swatches; }

signals:
    void colorItemSelcSignal(const QColor &color);

private:
    QList<QPushButton *> m_swatches;
};
