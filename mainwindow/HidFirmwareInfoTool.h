#pragma once

#include <QWidget>

class QLabel;

// A fixed-height panel with two centred lines of text.
class HidFirmwareInfoTool : public QWidget
{
    Q_OBJECT
public:
    explicit HidFirmwareInfoTool(QWidget *parent = nullptr);

    void setInfo(const QString &first, const QString &second);

    QLabel *firstLabel() const { return m_firstLabel; }
    QLabel *secondLabel() const { return m_secondLabel; }

private:
    QLabel *m_firstLabel = nullptr;
    QLabel *m_secondLabel = nullptr;
};
